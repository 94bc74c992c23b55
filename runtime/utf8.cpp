/*
 * Tests whether a NUL-terminated text has UTF-8 byte structure and widens Latin-1 texts to newly
 * allocated UTF-8 copies; the camel-case functions forward to the snake-case ones.
 */
#include "runtime/utf8.h"

#include <cstdlib>
#include <cstring>

int is_valid_utf8(const char* text) {
    if (!text)
        return 1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned char lead = *p++;
        int follow;
        // The lead byte fixes how many continuation bytes must follow: 0x80 to 0xBF cannot start a
        // character, and every byte from 0xF0 up, 0xF8 to 0xFF included, expects three.
        if (lead < 0x80)
            follow = 0;
        else if (lead < 0xC0)
            return 0;
        else if (lead < 0xE0)
            follow = 1;
        else if (lead < 0xF0)
            follow = 2;
        else
            follow = 3;
        // The terminator is no continuation byte, so a short character stops
        // here before anything past the end is read.
        for (int i = 0; i < follow; i++, p++) {
            if (*p < 0x80 || *p > 0xBF)
                return 0;
        }
    }
    return 1;
}

char* latin1_to_utf8(const char* text) {
    if (!text)
        return nullptr;
    size_t len = strlen(text);
    // Each input byte yields one or two output bytes, so twice the length plus the terminator is
    // enough; for example 0xE9 gives 0xC3 0xA9.
    char* out = static_cast<char*>(malloc(2 * len + 1));
    if (!out)
        return nullptr;
    char* o = out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        if (*p < 0x80) {
            *o++ = static_cast<char>(*p);
        } else {
            *o++ = static_cast<char>(0xC0 | (*p >> 6));
            *o++ = static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    *o = '\0';
    return out;
}

int isValidUTF8(const char* text) {
    return is_valid_utf8(text);
}

char* latin1ToUTF8(const char* text) {
    return latin1_to_utf8(text);
}
