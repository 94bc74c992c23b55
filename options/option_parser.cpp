/*
 * Turns the words of a command line into values in the shared option_settings record.
 * parse_options resets the completion code, error count, XML section and the record's defaults,
 * then walks the words from index 3. For each word, first_chain matches it against kFirstChain
 * and, through apply_word, may take the following words as its values; second_chain then tries the
 * last word taken against kSecondChain. Values land in the record, the caller's mask path buffer
 * or progress_path, and messages go to standard output. Words that name files are listed in
 * option_files, which each parse empties first.
 */
#include "options/option_parser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "options/decimal_numbers.h"
#include "options/option_settings.h"
#include "options/option_words.h"
#include "report/report_state.h"
#include "runtime/text.h"

namespace {

// Case changes touch A-Z and a-z only, whatever the locale.
char upper_ascii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upper_ascii(const char* text) {
    std::string upper(text);
    for (char& c : upper)
        c = upper_ascii(c);
    return upper;
}

// Whole words, byte for byte, under the letters rule of the table word.
bool word_matches(const char* word, const char* table_word, Letters letters) {
    // An exact match always counts. Otherwise kAsShown needs it, kAnyCase compares both sides
    // upper-cased, and any other rule accepts the table word fully upper-cased. With table word
    // mm, MM passes under both, Mm only under kAnyCase, and a word of another length never, since
    // both must end together.
    if (strcmp(word, table_word) == 0)
        return true;
    if (letters == Letters::kAsShown)
        return false;
    for (; *word != '\0' && *table_word != '\0'; ++word, ++table_word) {
        const bool same = letters == Letters::kAnyCase
                              ? upper_ascii(*word) == upper_ascii(*table_word)
                              : *word == upper_ascii(*table_word);
        if (!same)
            return false;
    }
    return *word == '\0' && *table_word == '\0';
}

// Null texts are skipped. A gate text must start the word or, with contains, appear anywhere in
// it, and kLowerOrUpper also tries the text upper-cased. With text ab, abc passes, ABc passes only
// under kLowerOrUpper, and xab only with contains.
bool passes_gate(const char* word, const OptionGate& gate) {
    for (const char* text : gate.texts) {
        if (text == nullptr)
            continue;
        const size_t length = strlen(text);
        if (gate.contains) {
            if (strstr(word, text) != nullptr)
                return true;
            if (gate.letters == Letters::kLowerOrUpper &&
                strstr(word, upper_ascii(text).c_str()) != nullptr) {
                return true;
            }
        } else {
            if (strncmp(word, text, length) == 0)
                return true;
            if (gate.letters == Letters::kLowerOrUpper &&
                strncmp(word, upper_ascii(text).c_str(), length) == 0) {
                return true;
            }
        }
    }
    return false;
}

void say(const char* text) {
    fputs(text, stdout);
    fflush(stdout);
}

// Writes format with word in place of its %s. The word is never read as a
// format.
void say_with(const char* format, const char* word) {
    // Only the first %s is replaced: the text before it is written raw, then the word, then the
    // rest. fwrite and fputs interpret nothing, so any other % is printed as it stands; with no %s
    // the format is printed whole.
    const char* mark = strstr(format, "%s");
    if (mark == nullptr) {
        say(format);
        return;
    }
    fwrite(format, 1, static_cast<size_t>(mark - format), stdout);
    fputs(word, stdout);
    say(mark + 2);
}

// Copies text into buffer when it fits; a cut path would name another file.
bool copy_whole(char* buffer, size_t size, const char* text) {
    // One byte must stay for the terminator: a buffer of 4 takes abc but refuses abcd, and a
    // refused text leaves the buffer unchanged.
    const size_t length = strlen(text);
    if (length >= size)
        return false;
    memcpy(buffer, text, length + 1);
    return true;
}

// Replaces an owned text; a copy that cannot be made leaves the field none.
void replace_owned(char** field, const char* text) {
    // The old text is freed first, so after a failed allocation the field is null and the old
    // value gone; the field must hold allocated memory or null.
    free(*field);
    const size_t size = strlen(text) + 1;
    *field = static_cast<char*>(malloc(size));
    if (*field != nullptr)
        memcpy(*field, text, size);
}

void apply_changes(const OptionWord& row) {
    // A change either sets the field or adds to it, and adding stops at INT32_MAX, so 2147483640
    // plus 10 gives 2147483647; rows with a null field are skipped.
    for (const FieldChange& change : row.changes) {
        if (change.field == nullptr)
            continue;
        int32_t& field = option_settings.*change.field;
        if (!change.add) {
            field = change.value;
        } else if (field > INT32_MAX - change.value) {
            field = INT32_MAX;
        } else {
            field += change.value;
        }
    }
}

bool in_range(ValueKind kind, double value) {
    // Kinds not listed accept any number; kRealBelow10 takes 9.5 but not 10, and kRealAngle takes
    // 0 but not 90.
    switch (kind) {
        case ValueKind::kRealAbove0:
        case ValueKind::kUnits:
            return value > 0.0;
        case ValueKind::kRealBelow10:
            return value > 0.0 && value < 10.0;
        case ValueKind::kRealAngle:
            return value >= 0.0 && value < 90.0;
        default:
            return true;
    }
}

// The command line being walked.
struct CommandLine {
    int32_t argc;
    const char* const* argv;
    char* mask_path;  // the caller's buffer, or none
};

void missing(const OptionValue& value) {
    if (value.missing != nullptr)
        say(value.missing);
    if (value.missing_sets_completion)
        completion_code = 1;
}

void fall_back(const OptionValue& value) {
    if (!value.has_fallback)
        return;
    if (value.target == ValueTarget::kIntField) {
        option_settings.*value.int_field = static_cast<int32_t>(value.fallback);
    } else if (value.target == ValueTarget::kRealField) {
        option_settings.*value.real_field = value.fallback;
    }
}

void not_taken(const OptionValue& value, const char* word) {
    if (value.invalid != nullptr)
        say_with(value.invalid, word);
    fall_back(value);
}

// Stores the number in the word after word i; returns the last index
// consumed.
int32_t store_number(const CommandLine& line, const OptionValue& value, int32_t i) {
    // The caller has checked that word i + 1 exists. Returning i leaves that word unconsumed, so
    // the main loop reads it again as an option. This happens for refused values, for unit words,
    // and always for kPeekReal, which stores but never consumes.
    const char* word = line.argv[i + 1];
    switch (value.kind) {
        case ValueKind::kInt:
            option_settings.*value.int_field = decimal_int(word);
            return i + 1;
        case ValueKind::kIntRaisedTo1: {
            const int32_t number = decimal_int(word);
            // Numbers below 1 become 1, so -3 stores 1.
            option_settings.*value.int_field = number < 1 ? 1 : number;
            return i + 1;
        }
        case ValueKind::kIntAtLeast0: {
            const int32_t number = decimal_int(word);
            if (number < 0) {
                not_taken(value, word);
                return i;
            }
            option_settings.*value.int_field = number;
            return i + 1;
        }
        case ValueKind::kPeekReal: {
            double number = 0.0;
            if (decimal_real(word, &number))
                option_settings.*value.real_field = number;
            else
                not_taken(value, word);
            return i;
        }
        case ValueKind::kUnits:
            for (size_t u = 0; u < kUnitWordCount; ++u) {
                if (word_matches(word, kUnitWords[u].word, Letters::kLowerOrUpper)) {
                    option_settings.*value.real_field = kUnitWords[u].millimetres;
                    return i;  // a unit word is read again as an option word
                }
            }
            break;
        default:
            break;
    }
    // The remaining kinds, and kUnits when no unit word matched, need a real number that in_range
    // accepts; for kUnits that is any number above 0.
    double number = 0.0;
    if (!decimal_real(word, &number) || !in_range(value.kind, number)) {
        not_taken(value, word);
        return i;
    }
    // One number sets both simplify tolerances, the edge one a tenth of it: 0.5 gives 0.5 and
    // 0.05.
    if (value.target == ValueTarget::kSimplifyTols) {
        option_settings.simplify_faces_tol = number;
        option_settings.simplify_edges_tol = number / 10.0;
    } else {
        option_settings.*value.real_field = number;
    }
    return i + 1;
}

// Stores a text value; false when it was refused.
bool store_text(const CommandLine& line, const OptionWord& row, const char* text) {
    switch (row.value.target) {
        case ValueTarget::kOwnedText:
            replace_owned(&(option_settings.*row.value.text_field), text);
            return true;
        case ValueTarget::kArgumentText:
            // Keeps the argument's own pointer, not a copy, so the value lasts only as long as
            // argv.
            option_settings.cops_data_file = text;
            return true;
        case ValueTarget::kMaskPath:
            if (line.mask_path == nullptr)
                return true;
            if (copy_whole(line.mask_path, kMaskPathSize, text))
                return true;
            break;
        case ValueTarget::kProgressPath:
            if (copy_whole(progress_path, kProgressPathSize, text))
                return true;
            break;
        case ValueTarget::kEnvFile:
            if (copy_whole(option_settings.env_file, kEnvFileSize, text))
                return true;
            break;
        default:
            return true;
    }
    // A refused path returns false, so the row's changes are skipped, though apply_word still
    // consumes the word.
    say_with("Error - '%s' filename too long - ignored\n", row.word);
    return false;
}

// Applies the word at index i, found as row; returns the last index consumed.
int32_t apply_word(const CommandLine& line, const OptionWord& row, int32_t i) {
    const OptionValue& value = row.value;
    const bool available = i + 1 < line.argc;
    switch (value.kind) {
        case ValueKind::kNone:
            apply_changes(row);
            return i;
        case ValueKind::kInputPath: {
            apply_changes(row);
            // An identifier that nothing opens: cutting it to fit is harmless.
            const char* input = line.argv[1];
            const size_t length = strlen(input);
            const size_t kept = length < kEquipIdSize - 1 ? length : kEquipIdSize - 1;
            memcpy(option_settings.equip_id, input, kept);
            option_settings.equip_id[kept] = '\0';
            return i;
        }
        case ValueKind::kText:
            if (!available) {
                missing(value);
                return i;
            }
            // The file is listed before store_text runs, so a path refused as too long is still
            // listed.
            if (value.file_role != nullptr)
                option_files.push_back({value.file_role, line.argv[i + 1]});
            if (store_text(line, row, line.argv[i + 1]))
                apply_changes(row);
            return i + 1;
        case ValueKind::kThreeInts:
            // Three words must follow. With argc 7 and i of 3, words 4 to 6 are read; with i of 4
            // only two remain and the value is reported missing.
            if (i + 3 >= line.argc) {
                missing(value);
                return i;
            }
            apply_changes(row);
            for (int k = 0; k < 3; ++k) {
                option_settings.entity_colour[k] = decimal_int(line.argv[i + 1 + k]);
            }
            return i + 3;
        default:
            // Changes apply before the value is checked, so they hold even when the value is
            // missing or refused.
            apply_changes(row);
            if (!available) {
                missing(value);
                fall_back(value);
                return i;
            }
            return store_number(line, value, i);
    }
}

// Tries the first chain on word i; returns the index of the last word
// consumed (i when none was).
int32_t first_chain(const CommandLine& line, int32_t i) {
    // Rows without a gate are tried one at a time. Adjacent rows sharing one gate pointer form a
    // group that is tested once. A passing word goes to the first member whose word matches or
    // that has no word; a word that passes but matches none ends the search with no effect. A
    // failing gate skips the whole group. Grouping compares neighbours, so a gate's members must
    // be adjacent, or they form separate groups.
    const char* word = line.argv[i];
    for (size_t r = 0; r < kFirstChainCount;) {
        const OptionWord& row = kFirstChain[r];
        if (row.gate == nullptr) {
            if (word_matches(word, row.word, row.letters))
                return apply_word(line, row, i);
            ++r;
            continue;
        }
        size_t end = r + 1;
        while (end < kFirstChainCount && kFirstChain[end].gate == row.gate)
            ++end;
        if (passes_gate(word, *row.gate)) {
            for (size_t m = r; m < end; ++m) {
                const OptionWord& member = kFirstChain[m];
                if (member.word == nullptr || word_matches(word, member.word, member.letters)) {
                    return apply_word(line, member, i);
                }
            }
            return i;  // passed the gate but is no member: no effect, no later group
        }
        r = end;
    }
    return i;
}

void second_chain(const char* word) {
    // Every matching row applies in table order, so a later row for the same field wins. The word
    // is the last one first_chain consumed, which is the value word when the option took one.
    for (size_t r = 0; r < kSecondChainCount; ++r) {
        const GateWord& row = kSecondChain[r];
        if (word_matches(word, row.word, Letters::kLowerOrUpper)) {
            option_settings.*row.field = row.value;
        }
    }
}

}  // namespace

std::vector<OptionFile> option_files;

const char* file_word_role(const char* word) {
    // Rows without a word are skipped. The first row whose word str_equal_nocase finds equal, by a
    // result of 1, gives its role.
    for (size_t r = 0; r < kFirstChainCount; ++r) {
        const OptionWord& row = kFirstChain[r];
        if (row.word && row.value.file_role && str_equal_nocase(word, row.word) == 1)
            return row.value.file_role;
    }
    return nullptr;
}

int32_t parse_options(int32_t argc, const char* const* argv, char* mask_path, const char* usage) {
    option_files.clear();
    // With too few words this prints the usage text and returns 1, leaving the record and the mask
    // path as they were; option_files is already empty.
    if (argc < 3) {
        if (usage != nullptr)
            say(usage);
        return 1;
    }
    if (mask_path != nullptr)
        mask_path[0] = '\0';
    completion_code = 0;
    error_count = 0;
    xml_section = 0;
    option_settings_apply_defaults(&option_settings);

    const CommandLine line = {argc, argv, mask_path};
    // j is never below i, so each pass moves on by at least one word, and value words are not read
    // again as options.
    for (int32_t i = 3; i < argc;) {
        const int32_t j = first_chain(line, i);
        second_chain(argv[j]);
        i = j + 1;
    }
    return 0;
}
