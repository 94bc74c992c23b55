// The banner and header of a run: a boxed banner (the owner line and the
// translator line), the local time and the input table (one row per label,
// then the progress-file path), on the console through print_screen and in
// the progress file through print_header_line, or in XML mode as the
// qv_header section of the document.
#ifndef BRIDGES_REPORT_HEADER_H
#define BRIDGES_REPORT_HEADER_H

#include <cstdint>
#include <ctime>
#include <string>

// The banner's first line: exactly 40 characters.
extern const char kOwnerLine[];

// Prints the banner and the input table. source and target name the two
// systems, each followed at once by its version text (which may be empty);
// version is the program's version. labels and values hold count texts each,
// row by row. Call it once, after open_progress_file has succeeded and before
// print_options. None for a text prints as the empty text; a count below 1,
// or none for labels or values, prints no rows. Reads viewer_mode and
// progress_xml; in XML mode it opens and closes the header section
// (xml_section 1, then 0). Keeps none of its arguments.
void print_header(const char* source, const char* source_version, const char* target,
                  const char* target_version, const char* version, int32_t count,
                  const char* const* labels, const char* const* values);

// The time as the runtime's asctime writes it (24 characters and a newline,
// as in "Wed Jan 02 02:03:55 1980\n"), with the day of the month always in two
// digits. A weekday or month out of range shows as "???".
std::string asctime_text(const struct tm& when);

#endif
