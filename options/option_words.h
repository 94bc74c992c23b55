// The translator option vocabulary as data: every option word the parser
// knows, how its letter case is matched, what value follows it and which
// fields of option_settings it changes. parse_options (option_parser.h) walks
// these tables; only the few words whose rule fits no column get code of
// their own (units, entity colour, simplify_solids, equip_id).
//
// Ownership: every table, gate and text here is static, constant data that
// lives for the whole process. Nothing is freed.
#ifndef BRIDGES_OPTIONS_OPTION_WORDS_H
#define BRIDGES_OPTIONS_OPTION_WORDS_H

#include <cstddef>
#include <cstdint>

#include "options/option_settings.h"

// How the letters of a command-line word must match a table word.
enum class Letters : uint8_t {
    kLowerOrUpper,  // the form shown, or the same word all in capitals
    kAsShown,       // the form shown only ("-mF", the lower-only words)
    kAnyCase,       // A-Z and a-z compare alike
};

// A test applied before a group's members: a word that passes it is decided
// by that group alone, even when it is none of the members.
struct OptionGate {
    bool contains;         // false: the word starts with the text
    const char* texts[2];  // the lower-case forms; the second may be none
    Letters letters;       // kLowerOrUpper or kAsShown
};

// What follows an option word on the command line.
enum class ValueKind : uint8_t {
    kNone,          // nothing
    kText,          // the following word, copied (or referred to) as is
    kIntAtLeast0,   // integer >= 0; negative: invalid message, not consumed
    kInt,           // integer of any value, always consumed
    kIntRaisedTo1,  // integer, raised to 1 when below 1, always consumed
    kRealAbove0,    // real > 0, consumed only when in range
    kRealBelow10,   // real in (0, 10), consumed only when in range
    kRealAngle,     // real in [0, 90), consumed only when in range
    kPeekReal,      // real of any sign, stored but never consumed
    kUnits,         // a unit word (not consumed) or a real > 0 (consumed)
    kThreeInts,     // three integers, all consumed, or none
    kInputPath,     // nothing follows; takes argument word 1 instead
};

// Where a value goes.
enum class ValueTarget : uint8_t {
    kNothing,
    kIntField,      // int_field
    kRealField,     // real_field
    kOwnedText,     // text_field: a heap copy replacing the earlier one
    kArgumentText,  // cops_data_file: the argument word itself, not copied
    kMaskPath,      // the caller's mask path buffer
    kProgressPath,  // progress_path of the report state
    kEnvFile,       // the fixed env_file buffer
    kEquipId,       // the fixed equip_id buffer
    kSimplifyTols,  // simplify_faces_tol, and a tenth to simplify_edges_tol
    kEntityColour,  // the three elements of entity_colour
};

// One change to an int field: set to value, or (add) increase by it.
struct FieldChange {
    int32_t OptionSettings::*field;
    int32_t value;
    bool add;
};

struct OptionValue {
    ValueKind kind;
    ValueTarget target;
    int32_t OptionSettings::*int_field;
    double OptionSettings::*real_field;
    char* OptionSettings::*text_field;
    // Printed when no value follows; none: nothing is said.
    const char* missing;
    // 1: a missing value sets completion_code to 1.
    bool missing_sets_completion;
    // Printed with the value word in place of %s when it is out of range;
    // none: nothing is said.
    const char* invalid;
    // When has_fallback: the value the target takes when no value is taken.
    bool has_fallback;
    double fallback;
    // For a text that names a file the run reads or hands to its stages: the
    // file's role in messages ("mask", "env_file", ...). None otherwise.
    const char* file_role;
};

// One word of the first chain. Consecutive words with the same gate form one
// gated group; a word of none (with a gate) stands for every word that passes
// the gate and matched no earlier member.
struct OptionWord {
    const OptionGate* gate;
    const char* word;
    Letters letters;
    // Applied when the word takes effect: always for a word without a text
    // value, and only once its text is there for a word that takes one.
    FieldChange changes[3];
    OptionValue value;
};

// One word of the second chain (report gates); several rows may share a word.
struct GateWord {
    const char* word;
    int32_t OptionSettings::*field;
    int32_t value;
};

// A unit word after "units": millimetres per model unit.
struct UnitWord {
    const char* word;
    double millimetres;
};

extern const OptionWord kFirstChain[];
extern const size_t kFirstChainCount;
extern const GateWord kSecondChain[];
extern const size_t kSecondChainCount;
extern const UnitWord kUnitWords[];
extern const size_t kUnitWordCount;

#endif
