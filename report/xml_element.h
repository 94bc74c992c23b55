// Writing message texts into the XML progress file: one element per message
// (write_xml_element) and the escaped character data that elements, attribute
// values and, with classify mode also on, header and option lines share
// (write_xml_text).
//
// The converters' texts are Latin-1 bytes while the file is read as UTF-8, and
// they may hold any byte, so every text goes through the same rules: the five
// special characters become entities, control bytes other than TAB, LF and
// CR become blanks (each named by a line on standard output), and bytes from
// 0x80 up are written as their two-byte UTF-8 form.
//
// Neither function keeps or frees the caller's text.
#ifndef BRIDGES_REPORT_XML_ELEMENT_H
#define BRIDGES_REPORT_XML_ELEMENT_H

#include <cstdio>

// Writes `text` as the element qv_ + `name` to the open progress file and
// flushes nothing (the printers flush). A final newline of the text is
// dropped; a text that was only a newline gives the element with two blanks
// inside. Writes nothing for an empty text, for a none name or text, or while
// no progress file is open.
void write_xml_element(const char* name, const char* text);

// Writes `text` to `fp` escaped as above. With `latin1` zero, bytes from 0x80
// up are written unchanged (for a text that is already UTF-8). A control byte
// prints "Invalid character code \"%d\" found in %s\n" with the byte's value
// and the whole text. Nothing for a none file or text.
void write_xml_text(FILE* fp, const char* text, int latin1);

#endif
