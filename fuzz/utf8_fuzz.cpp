// libFuzzer target for the UTF-8 test and the Latin-1 conversion.
// - A valid UTF-8 text, encoded here from the input read as code points,
//   passes is_valid_utf8 unchanged; cut inside its last character, it fails.
// - latin1_to_utf8 of any text (the input up to a NUL) is valid UTF-8 of one
//   byte per ASCII byte and two per other byte, and decodes back to the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/utf8.h"

namespace {

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

// Appends the UTF-8 form of a code point from 1 to 0x10FFFF; returns its
// length in bytes.
size_t append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

void check_valid_text(const uint8_t* data, size_t size) {
    std::string text;
    size_t last = 0;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        uint32_t cp =
            (static_cast<uint32_t>(data[i]) << 16 | data[i + 1] << 8 | data[i + 2]) % 0x10FFFF;
        last = append_utf8(text, cp + 1);
    }
    const std::string copy = text;
    check(is_valid_utf8(text.c_str()) == 1);
    check(text == copy);
    if (last > 1) {
        std::string cut = text.substr(0, text.size() - 1);
        check(is_valid_utf8(cut.c_str()) == 0);
    }
}

void check_latin1(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    char* utf8 = latin1_to_utf8(text.c_str());
    check(utf8 != nullptr);
    check(is_valid_utf8(utf8) == 1);
    std::string back;
    size_t length = strlen(utf8);
    size_t want = 0;
    for (unsigned char c : text)
        want += c < 0x80 ? 1 : 2;
    check(length == want);
    for (size_t i = 0; i < length; i++) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            back += static_cast<char>(c);
        } else {
            check((c == 0xC2 || c == 0xC3) && i + 1 < length);
            back += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
        }
    }
    check(back == text);
    free(utf8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check_valid_text(data, size);
    check_latin1(data, size);
    std::string any(reinterpret_cast<const char*>(data), size);
    is_valid_utf8(any.c_str());
    return 0;
}
