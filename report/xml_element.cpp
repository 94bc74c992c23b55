/*
 * Escapes message texts for the progress file: escape builds an escaped copy byte by byte, naming
 * each blanked control byte on standard output, and put_escaped then writes that copy, sending it
 * through latin1_to_utf8 only when the caller asks and a byte from 0x80 up remains. write_xml_text
 * uses this pair directly, while write_xml_element wraps it in qv_ tags after dropping one final
 * newline.
 */
#include "report/xml_element.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "report/report_state.h"
#include "runtime/utf8.h"

namespace {

const char* entity_for(unsigned char c) {
    switch (c) {
        case '"':
            return "&quot;";
        case '&':
            return "&amp;";
        case '\'':
            return "&apos;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return nullptr;
    }
}

bool is_blanked_control(unsigned char c) {
    // DEL (0x7F) and bytes from 0x80 up fall outside this range and pass through unchanged.
    return c >= 0x01 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The escaped form of text[0..len); `named` is the text the console lines name.
std::string escape(const char* text, size_t len, const char* named) {
    std::string out;
    out.reserve(len + 16);
    for (size_t i = 0; i < len; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (const char* entity = entity_for(c)) {
            out += entity;
        } else if (is_blanked_control(c)) {
            out += ' ';
            // One console line per blanked byte, each naming the whole text passed as named, so a
            // text with two control bytes prints it twice.
            printf("Invalid character code \"%d\" found in %s\n", c, named);
            fflush(stdout);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool has_high_byte(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80)
            return true;
    }
    return false;
}

// Writes escaped text, converted from Latin-1 when asked and needed; without
// memory for the conversion the bytes go out unconverted.
void put_escaped(FILE* fp, const std::string& escaped, int latin1) {
    // Entities and blanks are ASCII, so converting after escaping gives the same bytes as
    // converting first.
    if (latin1 && has_high_byte(escaped)) {
        char* utf8 = latin1_to_utf8(escaped.c_str());
        if (utf8) {
            fputs(utf8, fp);
            free(utf8);
            return;
        }
    }
    fputs(escaped.c_str(), fp);
}

}  // namespace

void write_xml_text(FILE* fp, const char* text, int latin1) {
    if (!fp || !text)
        return;
    put_escaped(fp, escape(text, strlen(text), text), latin1);
}

void write_xml_element(const char* name, const char* text) {
    if (!progress_fp || !name || !text || !*text)
        return;
    size_t len = strlen(text);
    // Only one final newline goes: "c\n\n" keeps "c\n" inside the element.
    if (text[len - 1] == '\n')
        len--;
    if (len == 0) {
        fprintf(progress_fp, "<qv_%s>  </qv_%s>\n", name, name);
        return;
    }
    std::string body(text, len);
    fprintf(progress_fp, "<qv_%s> ", name);
    // Element texts are always taken as Latin-1, and the console lines name the text without its
    // dropped newline.
    put_escaped(progress_fp, escape(body.c_str(), len, body.c_str()), 1);
    // No blank before the closing tag when the text ends in an entity.
    bool ends_in_entity = entity_for(static_cast<unsigned char>(body[len - 1])) != nullptr;
    fprintf(progress_fp, ends_in_entity ? "</qv_%s>\n" : " </qv_%s>\n", name);
}
