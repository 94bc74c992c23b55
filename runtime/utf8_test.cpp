#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string convert(const char* text, char* (*fn)(const char*) = latin1_to_utf8) {
    char* out = fn(text);
    std::string s = out ? out : "<none>";
    free(out);
    return s;
}

TEST(Utf8, ValidityFollowsByteStructureOnly) {
    struct Case {
        const char* text;
        int want;
    };
    const Case cases[] = {
        {nullptr, 1},
        {"", 1},
        {"plain ascii \x7f", 1},
        {"\xc3\xa9", 1},
        {"caf\xc3", 0},  // cut short by the end of the text
        {"\x80"
         "abc",
         0},                      // continuation byte where a character starts
        {"\xc0\x80", 1},          // overlong forms are not rejected
        {"\xf8\x80\x80\x80", 1},  // nor lead bytes past 0xF4
        {"\xe2\x82\xac", 1},
        {"\xe2\x82"
         "a",
         0},
        {"\xf0\x9f\x98", 0},
        {"a\xe9"
         "b",
         0},  // Latin-1 é between letters
        {"\xc3\xa9\xbf", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_valid_utf8(c.text), c.want) << (c.text ? c.text : "<none>");
        EXPECT_EQ(isValidUTF8(c.text), c.want);
    }
}

TEST(Utf8, Latin1BytesBecomeTwoByteForms) {
    EXPECT_EQ(convert("\xe9"), "\xc3\xa9");
    EXPECT_EQ(convert("\x80"), "\xc2\x80");
    EXPECT_EQ(convert("\xbf"), "\xc2\xbf");
    EXPECT_EQ(convert("\xc0"), "\xc3\x80");
    EXPECT_EQ(convert("\xff"), "\xc3\xbf");
    EXPECT_EQ(convert("a\x7f z"), "a\x7f z");
    EXPECT_EQ(convert(""), "");
    EXPECT_EQ(convert(nullptr), "<none>");
    EXPECT_EQ(convert("a\xe9"
                      "b",
                      latin1ToUTF8),
              "a\xc3\xa9"
              "b");
    // Already UTF-8 text is converted again: the input is always Latin-1.
    EXPECT_EQ(convert("\xc3\xa9"), "\xc3\x83\xc2\xa9");
}

TEST(Utf8, EveryLatin1TextConvertsToValidUtf8) {
    std::string all;
    for (int b = 1; b < 256; b++)
        all += static_cast<char>(b);
    EXPECT_EQ(is_valid_utf8(all.c_str()), 0);
    std::string utf8 = convert(all.c_str());
    EXPECT_EQ(utf8.size(), 127u + 2 * 128u);
    EXPECT_EQ(is_valid_utf8(utf8.c_str()), 1);
}

}  // namespace
