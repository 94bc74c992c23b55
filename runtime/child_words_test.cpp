/*
 * Tests of the child-word check. The first test drives child_word_refusal directly for both a .cmd
 * and an .exe child. The rest run check_child_words under ProgressLogTest and compare what it
 * logs: one line per refused word, nothing for words that pass, the length limit for a .cmd line,
 * and the tag used when classify is on.
 */
#include "runtime/child_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "runtime/strlist.h"
#include "tests/test_support.h"

namespace {

TEST(ChildWords, RefusalOfOneWord) {
    struct Case {
        const char* word;
        const char* as_cmd;  // the refusal for a .cmd child, or none
        const char* as_exe;  // the refusal for an .exe child, or none
    };
    const char* quote = "it holds a double quote";
    const char* control = "it holds a control character";
    const char* percent = "it holds a percent sign";
    const char* backslash = "it ends in a backslash";
    // Shell signs such as &, <, |, ^ and ! pass, as do 0x7F and bytes above 127. Only quotes,
    // bytes below 0x20, % for a .cmd child and a trailing backslash are refused. "%dir%\\" shows
    // the percent test coming before the backslash test.
    const Case cases[] = {
        {"plain", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"two words & <more> | ^x (y) !z! 'q'", nullptr, nullptr},
        {"C:\\dir\\file.stp", nullptr, nullptr},
        {"\xE9t\xE9", nullptr, nullptr},
        {"\x7F", nullptr, nullptr},
        {"x\"&echo INJECTED>file&\"", quote, quote},
        {"\"", quote, quote},
        {"%CMDCMDLINE:~-1%&echo INJECTED", percent, nullptr},
        {"%TEMP%", percent, nullptr},
        {"100%", percent, nullptr},
        {"line\nfeed", control, control},
        {"tab\there", control, control},
        {"\x1F", control, control},
        {"cr\r", control, control},
        {"C:\\out\\", backslash, backslash},
        {"\\", backslash, backslash},
        {"%dir%\\", percent, backslash},
        {"quote\"\\", quote, quote},  // the first refusal found names the word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const char* as_cmd = child_word_refusal(c.word, 1);
        const char* as_exe = child_word_refusal(c.word, 0);
        EXPECT_STREQ(as_cmd, c.as_cmd);
        EXPECT_STREQ(as_exe, c.as_exe);
    }
    // A null word gives no refusal for either kind of child.
    EXPECT_EQ(child_word_refusal(nullptr, 1), nullptr);
    EXPECT_EQ(child_word_refusal(nullptr, 0), nullptr);
}

using ChildWordsReport = ProgressLogTest;

// The script path and part.stp pass. Every other word gets its own line in list order, with the
// newline shown as \x0A.
TEST_F(ChildWordsReport, EveryRefusedWordIsNamed) {
    StrList words;
    words.append("C:\\inst\\bin\\STEPa_znt.cmd");
    words.append("part.stp");
    words.append("%TEMP%");
    words.append("x\"&echo INJECTED>file&\"");
    words.append("two\nlines");
    words.append("C:\\out\\");
    EXPECT_EQ(check_child_words(words, 1), 0);
    EXPECT_EQ(log(), eol("Error: Child argument refused [%TEMP%] - it holds a percent sign\n"
                         "Error: Child argument refused [x\"&echo INJECTED>file&\"] - it holds a "
                         "double quote\n"
                         "Error: Child argument refused [two\\x0Alines] - it holds a control "
                         "character\n"
                         "Error: Child argument refused [C:\\out\\] - it ends in a backslash\n"));

    // The log keeps growing, so the .exe run's lines are compared as what follows the earlier
    // text. %TEMP% passes for an .exe child.
    std::string before = log();
    EXPECT_EQ(check_child_words(words, 0), 0);
    EXPECT_EQ(log(), before + eol("Error: Child argument refused [x\"&echo INJECTED>file&\"] - it "
                                  "holds a double quote\n"
                                  "Error: Child argument refused [two\\x0Alines] - it holds a "
                                  "control character\n"
                                  "Error: Child argument refused [C:\\out\\] - it ends in a "
                                  "backslash\n"));
}

// An empty list passes. The null item is skipped both by the word scan and by the length count.
TEST_F(ChildWordsReport, WordsThatPassWriteNothing) {
    StrList words;
    EXPECT_EQ(check_child_words(words, 1), 1);
    words.append("C:\\inst\\bin\\znt_nx2306.cmd");
    words.append("a & b");
    words.append("none");
    words.set(2, nullptr);  // an item without text is never joined
    EXPECT_EQ(check_child_words(words, 1), 1);
    EXPECT_EQ(check_child_words(words, 0), 1);
    EXPECT_EQ(log(), "");
}

// The joined line of a .cmd child may be as long as the command interpreter's
// limit and no longer; a program's line has no such limit here.
TEST_F(ChildWordsReport, CmdLineLongerThanTheInterpreterTakesIsRefused) {
    const char* script = "C:\\inst\\bin\\STEPa_znt.cmd";
    // The script and two words: each quoted, one blank between them.
    size_t fixed = strlen(script) + 2 + 1 + 2 + 1 + 2;
    std::string first(100, 'a');
    std::string second(kCmdLineLimit - fixed - first.size(), 'b');
    StrList words;
    words.append(script);
    words.append(first.c_str());
    words.append(second.c_str());
    ASSERT_EQ(strlen(words.join_quoted(" ")), static_cast<size_t>(kCmdLineLimit));
    EXPECT_EQ(check_child_words(words, 1), 1);
    EXPECT_EQ(log(), "");

    // One more byte makes 8192, which a .cmd child refuses and an .exe child accepts. The empty
    // word then adds a blank and two quotes, giving 8195.
    words.set(2, (second + "b").c_str());
    EXPECT_EQ(check_child_words(words, 1), 0);
    EXPECT_EQ(check_child_words(words, 0), 1);
    words.append("");  // an empty word still takes its quotes and a blank
    EXPECT_EQ(check_child_words(words, 1), 0);
    EXPECT_EQ(log(), eol("Error: Child command line refused - 8192 characters, the command "
                         "interpreter runs at most 8191\n"
                         "Error: Child command line refused - 8195 characters, the command "
                         "interpreter runs at most 8191\n"));
}

// With classify set, the test expects the same line under the upper-case "ERROR:" tag.
TEST_F(ChildWordsReport, ClassifyTagsTheRefusalAsAnError) {
    option_settings.classify = 1;
    StrList words;
    words.append("50%");
    EXPECT_EQ(check_child_words(words, 1), 0);
    EXPECT_EQ(log(), eol("ERROR: Child argument refused [50%] - it holds a percent sign\n"));
}

}  // namespace
