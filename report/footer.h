// The footer of a run: the completion message that callers read as the
// outcome, boxed on the console with the output name and the number of files,
// and in the progress file as footer lines or, in XML mode, as one qv_foot
// element.
//
// The messages are data (kFooterMessages); each form takes the output type
// and the version for its two %s.
#ifndef BRIDGES_REPORT_FOOTER_H
#define BRIDGES_REPORT_FOOTER_H

#include <cstddef>
#include <cstdint>

struct FooterMessage {
    int32_t type;  // the result type of the run
    const char* form;
    // Used instead while completion_code is not 0; none: form in any case.
    const char* form_after_read_errors;
    // The output types that keep form after read errors outside viewer mode.
    bool neutral_output_keeps_form;
};

// One row per result type; a type without a row takes the row of
// kFooterDefaultType.
extern const FooterMessage kFooterMessages[];
extern const size_t kFooterMessageCount;
constexpr int32_t kFooterDefaultType = 1;

// The result types the converters choose from at the end of a run.
constexpr int32_t kFooterIncomplete = 0;
constexpr int32_t kFooterCreated = 1;
constexpr int32_t kFooterNoData = 2;

// Prints the footer of a run whose progress file is open. output_type names
// the kind of output file and version follows it at once in the message (the
// mains pass a format name and a blank, and the empty text); name is the
// output path, or none; parts is the number of files created (a line for 2 or
// more); type is the result type: the name line is left out for 2 (no data
// written) and 3 (write failure). Reads completion_code, viewer_mode,
// progress_xml and the footer gate. None for output_type or version prints as
// the empty text. Keeps none of its arguments.
void print_footer(const char* output_type, const char* version, const char* name, int32_t parts,
                  int32_t type);

#endif
