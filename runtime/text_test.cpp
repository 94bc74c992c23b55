#include "runtime/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/test_support.h"

namespace {

// Runs an in-place edit on a copy of text.
template <typename Edit>
std::string edited(const char* text, Edit edit) {
    std::string buf(text);
    // Making the terminator one of buf's own characters keeps an edit that writes or moves it
    // inside buf's size.
    buf.push_back('\0');
    edit(&buf[0]);
    // c_str() reads only up to the first terminator, so a text shortened by an edit (removals
    // close up) comes back at its new length, not buf's old size.
    return std::string(buf.c_str());
}

// "abc" with n = 5 needs 3 + 5 + 1 = 9 bytes; the strcat below fills exactly those nine.
TEST(Text, DupExtraLeavesRoomBehindTheCopy) {
    char* t = str_dup_extra("abc", 5);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "abc");
    // The five spare bytes and a terminator must be writable (ASan checks).
    strcat(t, "defgh");
    EXPECT_STREQ(t, "abcdefgh");
    free(t);

    EXPECT_EQ(take(str_dup_extra("abc", 0)), "abc");
    EXPECT_EQ(take(str_dup_extra("", 0)), "");
    EXPECT_EQ(str_dup_extra(nullptr, 3), nullptr);
    // A negative n would leave no room for the copy itself.
    EXPECT_EQ(take(str_dup_extra("abcdef", -4)), "abcdef");
}

// Each failing call must leave t pointing at the same block, which shows nothing was reallocated
// or freed.
TEST(Text, AppendAllocReplacesTheBlock) {
    char* t = static_cast<char*>(malloc(3));
    strcpy(t, "ab");
    char* before = t;
    EXPECT_EQ(str_append_alloc(&t, ""), 0);
    EXPECT_EQ(t, before);
    EXPECT_EQ(str_append_alloc(&t, nullptr), 0);
    EXPECT_EQ(t, before);
    EXPECT_EQ(str_append_alloc(&t, "cd"), 1);
    EXPECT_STREQ(t, "abcd");
    free(t);

    char* empty = static_cast<char*>(malloc(1));
    empty[0] = '\0';
    // An empty *text refuses the append even with a non-empty suffix, as the header's rule says.
    EXPECT_EQ(str_append_alloc(&empty, "x"), 0);
    EXPECT_STREQ(empty, "");
    free(empty);

    char* none = nullptr;
    EXPECT_EQ(str_append_alloc(&none, "x"), 0);
    EXPECT_EQ(none, nullptr);
    // Here the pointer to the text is itself none, not just the text.
    EXPECT_EQ(str_append_alloc(nullptr, "x"), 0);
}

TEST(Text, Concat3OwnsOneResultAtATime) {
    // The result must be the exported buffer itself, not a copy.
    const char* r = str_concat3("b", "a", "c");
    EXPECT_STREQ(r, "abc");
    EXPECT_EQ(r, concat3_buf);
    // Other functions' static results leave it alone.
    str_substring_nl("xyz", 0, 1, nullptr);
    wstr_to_str(L"w");
    EXPECT_STREQ(concat3_buf, "abc");
    EXPECT_STREQ(str_concat3("b", nullptr, nullptr), "b");
    EXPECT_STREQ(str_concat3("b", "a", nullptr), "ab");
    EXPECT_STREQ(str_concat3("b", nullptr, "c"), "bc");
    // A none text gives no result and still frees the previous one, so concat3_buf ends as none.
    EXPECT_EQ(str_concat3(nullptr, "a", "c"), nullptr);
    EXPECT_EQ(concat3_buf, nullptr);
}

TEST(Text, WideToBytes) {
    // 0xE9 and 0xFF are below 256, so each becomes the byte of the same value.
    const wchar_t wide[] = {L'a', 0xE9, 0xFF, L'z', 0};
    EXPECT_STREQ(wstr_to_str(wide), "a\xE9\xFFz");
    EXPECT_EQ(wstr_buf, wstr_to_str(wide));
    EXPECT_STREQ(wstr_to_str(L""), "");
    const wchar_t beyond[] = {L'a', 0x20AC, L'b', 0};  // the euro sign has no byte
    EXPECT_STREQ(wstr_to_str(beyond), "a?b");
    // As with str_concat3, a none call frees the last result and leaves wstr_buf none.
    EXPECT_EQ(wstr_to_str(nullptr), nullptr);
    EXPECT_EQ(wstr_buf, nullptr);
}

TEST(Text, EqualNocase) {
    EXPECT_EQ(str_equal_nocase("Part.STP", "part.stp"), 1);
    EXPECT_EQ(str_equal_nocase("", ""), 1);
    EXPECT_EQ(str_equal_nocase("ab", "abc"), 0);
    EXPECT_EQ(str_equal_nocase("ab", "ac"), 0);
    EXPECT_EQ(str_equal_nocase("\xC9", "\xE9"), 0);  // 0x80 and up never change case
    EXPECT_EQ(str_equal_nocase("[", "{"), 0);        // nor do the bytes beside the letters
    EXPECT_EQ(str_equal_nocase(nullptr, "a"), 0);
    EXPECT_EQ(str_equal_nocase("a", nullptr), 0);
}

TEST(Text, EndsAndStartsWith) {
    struct Case {
        const char* text;
        const char* part;
        int flag;
        int ends;
        int starts;
    };
    // Each row checks both functions at once: "abc" with "ab" and flag 1 gives ends 0 and starts
    // 1.
    const Case cases[] = {
        {"part.xml", "xml", 0, 1, 0},
        {"part.xml", "XML", 0, 1, 0},
        {"part.xml", "XML", 1, 0, 0},
        {"part.xml", "xml", 1, 1, 0},
        {"xml", "xml", 0, 0, 0},  // equal lengths never match
        {"xml", "xml", 1, 0, 0},
        {"abc", "ab", 1, 0, 1},
        {"ab", "ab", 1, 0, 0},
        {"ABC", "ab", 0, 0, 1},
        {"ABC", "ab", 1, 0, 0},
        {"a", "", 1, 1, 1},  // the empty part matches any non-empty text
        {"", "", 1, 0, 0},
        {"ab", "abc", 0, 0, 0},
        {nullptr, "a", 0, 0, 0},
        {"a", nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text) + " / " + shown(c.part) + " flag " + std::to_string(c.flag));
        EXPECT_EQ(str_ends_with(c.text, c.part, c.flag), c.ends);
        EXPECT_EQ(str_starts_with(c.text, c.part, c.flag), c.starts);
    }
}

TEST(Text, DigitsAndAlphaOrPunct) {
    EXPECT_EQ(str_is_digits(""), 1);
    EXPECT_EQ(str_is_digits("0123456789"), 1);
    EXPECT_EQ(str_is_digits("-1"), 0);
    EXPECT_EQ(str_is_digits("1 "), 0);
    EXPECT_EQ(str_is_digits(nullptr), 0);
    EXPECT_EQ(str_is_digits("/"), 0);  // the bytes either side of 0-9
    EXPECT_EQ(str_is_digits(":"), 0);

    // '-' is the one punctuation byte not counted, so "12-34" gives 0 while "1.5" gives 1.
    EXPECT_EQ(str_has_alpha_or_punct("12-34"), 0);
    EXPECT_EQ(str_has_alpha_or_punct("1.5"), 1);
    EXPECT_EQ(str_has_alpha_or_punct("12 34"), 0);
    EXPECT_EQ(str_has_alpha_or_punct("x"), 1);
    EXPECT_EQ(str_has_alpha_or_punct("~"), 1);
    EXPECT_EQ(str_has_alpha_or_punct("1\t2\xE9"), 0);  // controls and high bytes are no class
    EXPECT_EQ(str_has_alpha_or_punct(""), 0);
    EXPECT_EQ(str_has_alpha_or_punct(nullptr), 0);
    // The edges of the punctuation range and of the digits inside it.
    EXPECT_EQ(str_has_alpha_or_punct("1!"), 1);
    EXPECT_EQ(str_has_alpha_or_punct("1/"), 1);
    EXPECT_EQ(str_has_alpha_or_punct("1:"), 1);
    EXPECT_EQ(str_has_alpha_or_punct("1\x1F"), 0);
}

TEST(Text, InPlaceEdits) {
    // '[' and '{' sit beside the letter ranges and 0xE9 is a high byte; none of them change case.
    EXPECT_EQ(edited("aZ\xE9[x", str_to_lower), "az\xE9[x");
    EXPECT_EQ(edited("aZ\xE9{x", str_to_upper), "AZ\xE9{X");
    EXPECT_EQ(edited("a/b/c", [](char* t) { str_replace_char(t, '/', '\\'); }), "a\\b\\c");
    EXPECT_EQ(edited("a b c", [](char* t) { str_remove_char(t, ' '); }), "abc");
    // Tab, CR and LF are below 0x20 and 0x80 and 0xFF are high, so all go; 0x7F stays.
    EXPECT_EQ(edited("a\tb\r\nc\x7f\x80\xFF", str_remove_controls), "abc\x7f");
    EXPECT_EQ(edited("a\x1F b\x01", str_remove_controls), "a b");  // 0x1F goes, 0x20 stays
    EXPECT_EQ(edited("ab  ", str_trim_trailing_blanks), "ab");
    // The tab stops the trim, so only the blank after it goes.
    EXPECT_EQ(edited("ab\t ", str_trim_trailing_blanks), "ab\t");
    EXPECT_EQ(edited("   ", str_trim_trailing_blanks), "");
    EXPECT_EQ(edited("", str_trim_trailing_blanks), "");
    EXPECT_EQ(edited("\"abc\"", str_unquote), "abc");
    EXPECT_EQ(edited("\"\"", str_unquote), "");
    // A lone quote is one character, fewer than the two needed to unquote.
    EXPECT_EQ(edited("\"", str_unquote), "\"");
    EXPECT_EQ(edited("\"abc", str_unquote), "\"abc");
    // None is accepted by every edit.
    str_to_lower(nullptr);
    str_to_upper(nullptr);
    str_replace_char(nullptr, 'a', 'b');
    str_remove_char(nullptr, 'a');
    str_remove_controls(nullptr);
    str_trim_trailing_blanks(nullptr);
    str_unquote(nullptr);
}

TEST(Text, ContainsAndFindDifferAfterAFailedPartialMatch) {
    struct Case {
        const char* text;
        const char* sub;
        int contains;
        int find;
    };
    // str_find on "aaab" with "aab": offsets 0 and 1 match 'a' and 'a', offset 2 'a' fails against
    // 'b', offset 3 'b' fails against sub[0] 'a', so -1; str_contains still finds the match at 1.
    const Case cases[] =
        {
            {"abc", "ab", 1, 0},    {"xab", "ab", 1, 1},
            {"aab", "ab", 1, -1},  // str_find misses a match inside a failed one
            {"aaab", "aab", 1, -1}, {"abab", "ab", 1, 0},
            {"xxabc", "abc", 1, 2}, {"abc", "", 1, 0},
            {"", "", 0, -1},        {"", "a", 0, -1},
            {"ab", "abc", 0, -1},   {"abc", "abc", 1, 0},
            {"abc", "x", 0, -1},    {nullptr, "a", 0, -1},
            {"a", nullptr, 0, -1},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text) + " / " + shown(c.sub));
        EXPECT_EQ(str_contains(c.text, c.sub), c.contains);
        EXPECT_EQ(str_find(c.text, c.sub), c.find);
    }
}

TEST(Text, NthNumber) {
    struct Case {
        const char* text;
        int n;
        int want;
    };
    // A hundred zeros before 42 still give 42, showing a long run is read whole.
    const std::string long_zeros = std::string(100, '0') + "42";
    // Eighty nines saturate run 0 to INT_MAX, and the 7 after 'y' is run 1.
    const std::string huge = "x" + std::string(80, '9') + "y7";
    const Case cases[] = {
        {"a7", 0, 7},
        {"abc", 0, -1},
        {"12", -1, -1},
        {"x12.034", 0, 12},
        {"x12.034", 1, 34},  // leading zeros add nothing
        {"x12.034", 2, -1},
        {"-5+6", 1, 6},  // signs only separate runs
        {"", 0, -1},
        {nullptr, 0, -1},
        {"2147483647", 0, INT_MAX},
        {"2147483648", 0, INT_MAX},   // saturates rather than overflowing
        {long_zeros.c_str(), 0, 42},  // a run longer than 63 digits is read whole
        {huge.c_str(), 0, INT_MAX},
        {huge.c_str(), 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text) + " n " + std::to_string(c.n));
        EXPECT_EQ(str_nth_number(c.text, c.n), c.want);
    }
}

TEST(Text, SubstringWithLineEndOrFallback) {
    struct Case {
        const char* text;
        int start;
        int n;
        const char* fallback;
        const char* want;
    };
    // "abcdef" with start 5: start + 1 = 6 is not less than the length 6, so the fallback is
    // returned; start 4 with n 10 is cut to the two remaining characters.
    const Case cases[] = {
        {"abcdef", 2, 3, "F", "cde\n"},
        {"abcdef", 4, 10, "F", "ef\n"},
        {"abcdef", 0, 6, "F", "abcdef\n"},
        {"abcdef", 5, 1, "F", "F"},  // start at the last character
        {"abcdef", 9, 1, "F", "F"},
        {"abcdef", 2, 0, "F", "F"},
        {"abcdef", 5, 1, nullptr, ""},
        {"abcdef", -1, 2, "F", "F"},
        {"abcdef", INT_MAX, 2, "F", "F"},
        {"abcdef", 1, INT_MAX, "F", "bcdef\n"},
        {nullptr, 0, 2, "F", "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text) + " " + std::to_string(c.start) + " " + std::to_string(c.n));
        const char* r = str_substring_nl(c.text, c.start, c.n, c.fallback);
        // The fallback copy is also the static result, so every row returns substring_buf.
        EXPECT_EQ(r, substring_buf);
        EXPECT_STREQ(r, c.want);
    }
}

TEST(Text, SplitLast) {
    struct Case {
        const char* text;
        const char* left;
        const char* part;
    };
    // A trailing separator leaves an empty part, and text without a separator moves whole to dest,
    // leaving text empty.
    const Case cases[] = {
        {"a\\b\\c", "a\\b", "c"}, {"a\\", "a", ""}, {"abc", "", "abc"},
        {"\\x", "", "x"},         {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[32];
        strcpy(text, c.text);
        char dest[8];
        EXPECT_EQ(str_split_last(text, dest, sizeof dest, '\\'), 1);
        EXPECT_STREQ(text, c.left);
        EXPECT_STREQ(dest, c.part);
    }

    char dest[4] = "old";
    // A none text leaves dest as it was, yet gives 1 because dest is given.
    EXPECT_EQ(str_split_last(nullptr, dest, sizeof dest, '\\'), 1);
    EXPECT_STREQ(dest, "old");
    // With dest also none the result is 0.
    EXPECT_EQ(str_split_last(nullptr, nullptr, 0, '\\'), 0);

    char text[] = "a\\b";
    // Text is given but dest is none, so nothing changes and the result is 0.
    EXPECT_EQ(str_split_last(text, nullptr, 0, '\\'), 0);
    EXPECT_STREQ(text, "a\\b");
}

TEST(Text, SplitLastRefusesADestinationTooSmall) {
    char text[] = "dir\\name.stp";
    char dest[9] = "untouchd";
    // "name.stp" is 8 characters plus a terminator, so a dest_size of 8 is refused and both
    // buffers keep their contents.
    EXPECT_EQ(str_split_last(text, dest, 8, '\\'), 0);  // needs 9 bytes
    EXPECT_STREQ(text, "dir\\name.stp");
    EXPECT_STREQ(dest, "untouchd");
    EXPECT_EQ(str_split_last(text, dest, sizeof dest, '\\'), 1);
    EXPECT_STREQ(text, "dir");
    EXPECT_STREQ(dest, "name.stp");
}

TEST(Text, ReplaceSuffix) {
    EXPECT_EQ(take(str_replace_suffix("part.stp", ".stp", ".prt")), "part.prt");
    EXPECT_EQ(take(str_replace_suffix("a.b", ".b", ".longer")), "a.longer");
    // The old ending equals the whole text, so it is not shorter than the text and gives none.
    EXPECT_EQ(take(str_replace_suffix(".stp", ".stp", ".prt")), "<none>");
    // The suffix test is byte for byte, so ".STP" does not match ".stp".
    EXPECT_EQ(take(str_replace_suffix("part.STP", ".stp", ".prt")), "<none>");
    // An empty old ending matches any longer text, so the new ending is just appended.
    EXPECT_EQ(take(str_replace_suffix("part", "", ".prt")), "part.prt");
    EXPECT_EQ(take(str_replace_suffix("part.stp", ".stp", "")), "part");
    EXPECT_EQ(take(str_replace_suffix("part.stp", nullptr, ".prt")), "<none>");
    EXPECT_EQ(take(str_replace_suffix("part.stp", ".stp", nullptr)), "<none>");
    EXPECT_EQ(take(str_replace_suffix(nullptr, ".stp", ".prt")), "<none>");
}

TEST(Text, ReplaceAll) {
    struct Case {
        const char* text;
        const char* old_part;
        const char* new_part;
        const char* want;
    };
    // "aaaa" with "aa" replaces offsets 0-1, then resumes at 2, giving "bb"; "xabab" shows the
    // result growing when the new part is longer than the old one.
    const Case cases[] = {
        {"aXbXc", "X", "YY", "aYYbYYc"},
        {"a-b-c", "-", "", "abc"},
        {"ab", "ab", "x", "<none>"},  // text not longer than the old part
        {"abc", "x", "y", "<none>"},
        {"aab", "ab", "x", "<none>"},  // the match inside a failed one is missed
        {"xab", "ab", "", "x"},
        {"xabab", "ab", "LONGER", "xLONGERLONGER"},
        {"aaaa", "aa", "b", "bb"},  // left to right, without overlap
        {"abc", "", "y", "<none>"},
        {nullptr, "a", "b", "<none>"},
        {"abc", nullptr, "b", "<none>"},
        {"abc", "a", nullptr, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text) + " / " + shown(c.old_part) + " / " + shown(c.new_part));
        EXPECT_EQ(take(str_replace_all(c.text, c.old_part, c.new_part)), c.want);
    }
}

}  // namespace
