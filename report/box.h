// The asterisk box that frames the banner and the footer:
//
//   ********************
//   * first text       *
//   * second text      *
//   ********************
//
// For texts of at most `width` characters the rule is width + 4 asterisks and
// every line "  * text" padded with blanks to a closing asterisk, so that
// every line is width + 6 characters before its newline.
#ifndef BRIDGES_REPORT_BOX_H
#define BRIDGES_REPORT_BOX_H

#include <cstddef>
#include <string>

// A printf-style printer: print_screen, print_header_line, print_footer_line.
using LinePrinter = void (*)(const char* format, ...);

// The greater of width and the length of text.
size_t box_width(size_t width, const char* text);

// width + 4 asterisks, without the leading blanks or a newline.
std::string box_rule(size_t width);

// Writes text as one box line through print, in the form "  * %s%*c\n".
// text must be at most width characters long.
void print_box_line(LinePrinter print, const char* text, size_t width);

#endif
