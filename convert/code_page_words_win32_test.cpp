/*
 * Drives the comparison of main's words against UTF-16 words through tables of hand-made pairs,
 * each traced by its case name, then the environment checks, and last one run on the test
 * program's own command line; only that last test needs a particular code page and skips
 * elsewhere.
 */
#include "convert/code_page_words_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CodePageWords, TheFirstWordTheCodePageCannotHold) {
    struct Case {
        const char* name;
        std::vector<const char*> words;
        std::vector<const wchar_t*> wide;
        int32_t off;
    };
    // In the full-width quote case the runtime gives five words against four: words 1 and 2 match,
    // word 3 "x" differs from its UTF-16 word, so 3 comes out; in "one word less" nothing differs
    // and 2, past the shorter list, comes out.
    const Case cases[] = {
        {"plain words", {"p", "in.stp", "out.prt"}, {L"p", L"in.stp", L"out.prt"}, 0},
        {"a real question mark", {"p", "a?.stp", "o"}, {L"p", L"a?.stp", L"o"}, 0},
        {"best fit", {"p", "in.stp", "data.prt"}, {L"p", L"in.stp", L"d\u03b1t\u03b1.prt"}, 2},
        {"no character at all", {"p", "??.stp", "o"}, {L"p", L"\u6f22\u5b57.stp", L"o"}, 1},
        {"a full-width quote split anew",
         {"p", "in", "out", "x", "header"},
         {L"p", L"in", L"out", L"x\uff02 header"},
         3},
        {"one word more", {"p", "in", "out", "extra"}, {L"p", L"in", L"out"}, 3},
        {"one word less", {"p", "in"}, {L"p", L"in", L"out"}, 2},
        {"nothing but the program", {"p"}, {L"p", L"in"}, 1},
        // The program's own path names no file of the run.
        {"the program's folder", {"C:\\d?r\\p.exe", "in"}, {L"C:\\d\u03b1r\\p.exe", L"in"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(first_word_off_code_page(static_cast<int32_t>(c.words.size()), c.words.data(),
                                           static_cast<int32_t>(c.wide.size()), c.wide.data()),
                  c.off);
    }
}

// Which words a pair such as "confirm 7" may be read from: only those that
// are the user's own, and none past a split that differs.
TEST(CodePageWords, WordsHeldOneByOne) {
    struct Case {
        const char* name;
        std::vector<const char*> words;
        std::vector<const wchar_t*> wide;
        // One flag per word of `words`, so the size follows argc, not the UTF-16 count.
        std::vector<bool> held;
    };
    // In "split anew" the lists are six and five words long: word 3 differs, word 4 is compared
    // against "7" and fails, and word 5, which has no partner, is cleared because the counts
    // differ.
    const Case cases[] = {
        {"plain", {"p", "in", "out"}, {L"p", L"in", L"out"}, {true, true, true}},
        {"a full-width digit",
         {"p", "in", "out", "confirm", "7", "confirm", "5"},
         {L"p", L"in", L"out", L"confirm", L"\uff17", L"confirm", L"5"},
         {true, true, true, true, false, true, true}},
        {"a full-width word",
         {"p", "in", "out", "confirm", "7"},
         {L"p", L"in", L"out", L"\uff43\uff4f\uff4e\uff46\uff49\uff52\uff4d", L"7"},
         {true, true, true, false, true}},
        {"split anew",
         {"p", "in", "out", "x", "confirm", "7"},
         {L"p", L"in", L"out", L"x\uff02 confirm", L"7"},
         {true, true, true, false, false, false}},
        {"one word less", {"p", "in"}, {L"p", L"in", L"out"}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(words_held_in_code_page(static_cast<int32_t>(c.words.size()), c.words.data(),
                                          static_cast<int32_t>(c.wide.size()), c.wide.data()),
                  c.held);
    }
}

// Both null means the variable is unset on both sides and passes; one null alone means the two
// views disagree.
TEST(CodePageWords, EnvironmentValuesAreHeldOnlyAsGiven) {
    EXPECT_EQ(value_held_in_code_page("C:\\inst", L"C:\\inst"), 1);
    EXPECT_EQ(value_held_in_code_page("data.log", L"d\u03b1t\u03b1.log"), 0);
    EXPECT_EQ(value_held_in_code_page("C:\\?", L"C:\\\u6f22"), 0);
    EXPECT_EQ(value_held_in_code_page(nullptr, nullptr), 1);
    EXPECT_EQ(value_held_in_code_page("x", nullptr), 0);
    EXPECT_EQ(value_held_in_code_page(nullptr, L"x"), 0);
    // A name getenv cannot find passes without asking Windows for it.
    EXPECT_EQ(variable_fits_code_page("BRIDGES_NEVER_SET"), 1);
    EXPECT_EQ(variables_fit_code_page({"BRIDGES_NEVER_SET", "PATH"}), 1);
}

TEST(CodePageWords, WordsTheCodePageHoldsPass) {
    // The ANSI bytes of the first word are written for code page 1252, so the comparison only
    // means something there.
    if (GetACP() != 1252)
        GTEST_SKIP() << "code page " << GetACP();
    const char* words[] = {"p", "caf\xe9.prt", "out.prt"};
    const wchar_t* wide[] = {L"p", L"caf\u00e9.prt", L"out.prt"};
    EXPECT_EQ(first_word_off_code_page(3, words, 3, wide), 0);
    // This test program's own words.
    EXPECT_EQ(words_fit_code_page(__argc, __argv), 1);
}

}  // namespace
