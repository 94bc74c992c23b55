// The process-wide report state shared by the printers, the progress file,
// the option parser, the runner and the two mains. Single-threaded; nothing
// guards it.
#ifndef BRIDGES_REPORT_REPORT_STATE_H
#define BRIDGES_REPORT_REPORT_STATE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int kProgressPathSize = 32768;
constexpr int kProgramCodeSize = 11;
// The size xml_scratch starts with; a longer message makes it grow.
constexpr int kXmlScratchSize = 4160;

// The open progress file, or none while none is open.
extern FILE* progress_fp;
// Path of the progress file: at most kProgressPathSize - 1 characters.
extern char progress_path[kProgressPathSize];
// 0 normal; 1 after a missing value of one of nine options; -998 after a
// start-up failure; -997 set by the confirm writer.
extern int32_t completion_code;
// Number of script-stage child runs that failed; never negative.
extern int32_t error_count;
// The ten-character program code and its terminator.
extern char program_code[kProgramCodeSize];
// The open XML section of the progress file: 0 none, 1 header, 3 options.
extern int32_t xml_section;
// Heap buffer into which an XML-mode printer formats one whole message before
// write_xml_element writes it; none until the first such message. The
// printers own it and grow it to fit each message, so no message is cut for
// its length; it holds nothing between calls. xml_scratch_size is its size in
// bytes (0 while it is none).
extern char* xml_scratch;
extern size_t xml_scratch_size;

#endif
