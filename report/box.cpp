#include "report/box.h"

#include <cstring>

size_t box_width(size_t width, const char* text) {
    size_t length = strlen(text);
    return length > width ? length : width;
}

std::string box_rule(size_t width) {
    return std::string(width + 4, '*');
}

void print_box_line(LinePrinter print, const char* text, size_t width) {
    // The closing asterisk is padded to the field width with blanks.
    int field = static_cast<int>(width - strlen(text) + 2);
    print("  * %s%*c\n", text, field, '*');
}
