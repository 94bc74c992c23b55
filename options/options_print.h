// The table of selected and default options that each converter writes to
// the progress file once per run, after the banner and before the first
// stage: a boxed text table, or in XML mode the element qv_options. Every row
// goes through print_option_line, so the options gate, classify mode and XML
// mode act on each row alike.
//
// The rows are data (kOptionRows): a row is printed when its tests hold, with
// at most one value from option_settings.
#ifndef BRIDGES_OPTIONS_OPTIONS_PRINT_H
#define BRIDGES_OPTIONS_OPTIONS_PRINT_H

#include <cstddef>
#include <cstdint>

#include "options/option_settings.h"

// The rule between the column heads and the rows, and at the end.
extern const char kOptionsColumnRule[];

// A test on one field of option_settings.
enum class RowTest : uint8_t {
    kAlways,
    kIntIs,       // int_field == value
    kIntIsNot,    // int_field != value
    kIntAtLeast,  // int_field >= value
    kRealIsNot,   // real_field != value; a NaN differs from every value
    kRealAbove,   // real_field > value; a NaN is above nothing
    kTextSet,     // text_field holds a text
    kEnvFileSet,  // env_file is not empty
    kCopsSet,     // cops_data_file holds a text
    kColourSet,   // the first entity_colour value is 0 or more
};

struct OptionTest {
    RowTest test;
    int32_t OptionSettings::*int_field;
    double OptionSettings::*real_field;
    char* OptionSettings::*text_field;
    double value;
};

// The value a row shows, handed to print_option_line after the format.
enum class RowValue : uint8_t {
    kNone,
    kInt,       // int_field
    kReal,      // real_field
    kText,      // text_field (none shows as the empty text)
    kEnvFile,   // env_file
    kCops,      // cops_data_file
    kColour,    // the three entity_colour values
    kViewName,  // text_field, or "Active View" when none
    kOnOff,     // "ON " when int_field is not 0, else "OFF"
};

struct OptionShown {
    RowValue value;
    int32_t OptionSettings::*int_field;
    double OptionSettings::*real_field;
    char* OptionSettings::*text_field;
};

// Printed when both tests hold.
struct OptionRow {
    OptionTest when;
    OptionTest and_when;
    const char* format;
    OptionShown shown;
};

extern const OptionRow kOptionRows[];
extern const size_t kOptionRowCount;

// Writes the options table to the open progress file: the system lines and
// the head, the mask row and the mask table (mask_path empty or none: no mask
// row; mask_print_mode: the mask table), every row of kOptionRows whose tests
// hold, and the end. In XML mode, with the options gate on, the rows lie in a
// qv_options element (xml_section 3 while it is open, 0 afterwards); with
// the gate off, nothing at all is written in XML mode. Call it once, after
// parse_options has returned 0 and the progress file is open.
void print_options(const char* mask_path);

// Hands a constant row of the options table to print_option_line as its
// format, so that XML mode sees its cells. Never pass user text as a row.
void print_option_row(const char* row);

#endif
