// The message printers: print_screen writes to standard output; six printers
// write one message category each to the progress file; and
// print_system_information writes the system line of the options table.
//
// Each printer takes a printf format and its arguments, and does nothing
// without a format or while its gate (a field of option_settings) is off; the
// progress-file printers also do nothing while no progress file is open. A
// progress-file message is written in one of three modes and the file is
// flushed after it:
// - plain: the message unchanged;
// - classify (option_settings.classify): a category tag at the start of the
//   line, in place of a known prefix of the error, info and debug messages;
// - XML (option_settings.progress_xml): the message as an element qv_<category>
//   (see xml_element.h); info messages and option rows only while an XML
//   section is open (xml_section not 0), option rows as qv_opt elements.
// With both modes on, error, info, debug and footer messages take XML while
// header and option lines take classify, escaped as element text so that the
// file stays well-formed.
//
// User text is never a format: pass it as an argument ("%s").
#ifndef BRIDGES_REPORT_PRINTERS_H
#define BRIDGES_REPORT_PRINTERS_H

#include <cstdarg>

#if defined(__MINGW32__)
#define BRIDGES_PRINTF_FORMAT(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define BRIDGES_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#endif

// Gate screenprint. Flushes standard output before and after the message; a
// write that reports 0 or less is followed by the line
// "ERROR: using vprintf, return val %d\n" whatever the gate says.
void print_screen(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// Gate errors; tag "ERROR: "; element qv_error. A message that is only a
// known prefix writes nothing.
void print_error(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// Gate info; tag "INFO : "; element qv_info, only inside an XML section and
// without a leading newline. A message that is only a known prefix is written
// unchanged.
void print_info(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// Gate debug; tag "DEBUG: "; element qv_debug. A message that is only a known
// prefix writes nothing.
void print_debug(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// Gate options; tag "OPTS : ". In XML mode, inside a section: a row of fields
// separated by | becomes a qv_opt element (field 1 the Name attribute, field 3
// less its last character the Description, field 2 formatted the content);
// anything else becomes qv_info.
void print_option_line(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// Gate header; tag "HDR : "; element qv_head while the header section is open
// (xml_section 1), else qv_info.
void print_header_line(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// Gate footer; tag "FTR  : "; element qv_footer.
void print_footer_line(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

// The same printers taking a va_list, which they consume.
void vprint_screen(const char* format, va_list args);
void vprint_error(const char* format, va_list args);
void vprint_info(const char* format, va_list args);
void vprint_debug(const char* format, va_list args);
void vprint_option_line(const char* format, va_list args);
void vprint_header_line(const char* format, va_list args);
void vprint_footer_line(const char* format, va_list args);

// Writes "\n" and "  System Information   : Windows\n" through print_info with
// the info gate lifted for the two lines (and restored), or through
// print_screen while no progress file is open.
void print_system_information();

#endif
