// The check of child words against a real command interpreter and a real
// program: what passes arrives unchanged, and no refused payload starts
// anything.
#include "runtime/child_words.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "runtime/run_command_win32.h"
#include "runtime/strlist.h"
#include "tests/test_support.h"

namespace {

class ChildWordsLive : public ProgressLogTest {
  protected:
    void SetUp() override {
        ProgressLogTest::SetUp();
        // A payload that ran would write into the current folder.
        GetCurrentDirectoryA(MAX_PATH, saved_cwd_);
        SetCurrentDirectoryA(scratch_.path().c_str());
    }
    void TearDown() override {
        SetCurrentDirectoryA(saved_cwd_);
        ProgressLogTest::TearDown();
    }

    // A script that writes each of its first `count` arguments, as %1, %2 and
    // so on give them, on a line of args.txt beside it.
    std::string write_script(size_t count) {
        std::string path = scratch_.file("record.cmd");
        std::string text = "@echo off\r\n";
        for (size_t i = 1; i <= count; i++) {
            text += ">>\"%~dp0args.txt\" echo %" + std::to_string(i) + "\r\n";
        }
        FILE* f = fopen(path.c_str(), "wb");
        fputs(text.c_str(), f);
        fclose(f);
        return path;
    }

    // What a stage does: check the words, and only then join and run them.
    uint32_t checked_run(const std::string& program, const std::vector<std::string>& args,
                         int is_cmd, int* passed) {
        StrList words;
        words.append(program.c_str());
        for (const std::string& a : args)
            words.append(a.c_str());
        *passed = check_child_words(words, is_cmd);
        if (!*passed)
            return 1;
        return run_command(words.join_quoted(" "), 0, 0);
    }

    char saved_cwd_[MAX_PATH] = "";
};

TEST_F(ChildWordsLive, WordsThatPassReachTheScriptUnchanged) {
    const std::vector<std::string> words = {
        "plain", "two words", "a&b|c", "<in>out>", "^caret", "semi;c,=x", "(paren)", "!bang!",
    };
    std::string script = write_script(words.size());
    int passed = 0;
    EXPECT_EQ(checked_run(script, words, 1, &passed), 0u);
    EXPECT_EQ(passed, 1);
    std::string expected;
    for (const std::string& w : words)
        expected += "\"" + w + "\"\r\n";
    EXPECT_EQ(read_binary(scratch_.file("args.txt")), expected);
    EXPECT_EQ(log(), "");
}

TEST_F(ChildWordsLive, RefusedPayloadsStartNothing) {
    std::string script = write_script(1);
    const std::string payloads[] = {
        "x\"&echo INJECTED>file&\"",
        "%CMDCMDLINE:~-1%&echo INJECTED",
        "%TEMP%",
        "one\n&echo INJECTED>file",
        "C:\\out\\",
    };
    for (const std::string& payload : payloads) {
        SCOPED_TRACE(payload);
        int passed = 1;
        checked_run(script, {payload}, 1, &passed);
        EXPECT_EQ(passed, 0);
    }
    EXPECT_FALSE(path_exists(scratch_.file("args.txt")));
    EXPECT_FALSE(path_exists(scratch_.file("file")));
    EXPECT_EQ(log(),
              eol("Error: Child argument refused [x\"&echo INJECTED>file&\"] - it holds a "
                  "double quote\n"
                  "Error: Child argument refused [%CMDCMDLINE:~-1%&echo INJECTED] - it holds "
                  "a percent sign\n"
                  "Error: Child argument refused [%TEMP%] - it holds a percent sign\n"
                  "Error: Child argument refused [one\\x0A&echo INJECTED>file] - it "
                  "holds a control character\n"
                  "Error: Child argument refused [C:\\out\\] - it ends in a backslash\n"));
}

// A line at the interpreter's limit still runs the script; one character more
// is refused before anything starts.
TEST_F(ChildWordsLive, CmdLineAtTheInterpretersLimitRuns) {
    // The script only leaves a mark: echoing the long word would itself make
    // a script line past the limit.
    std::string script = scratch_.write("mark.cmd", "@type nul > \"%~dp0ran.txt\"\r\n");
    std::string ran = scratch_.file("ran.txt");
    size_t room = kCmdLineLimit - (script.size() + 2 + 1 + 2);
    int passed = 0;
    EXPECT_EQ(checked_run(script, {std::string(room, 'a')}, 1, &passed), 0u);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(path_exists(ran));

    std::remove(ran.c_str());
    checked_run(script, {std::string(room + 1, 'a')}, 1, &passed);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(path_exists(ran));
}

TEST_F(ChildWordsLive, ProgramWordsArriveUnchangedAndTrailingBackslashIsRefused) {
    std::string args = scratch_.file("exe_args.txt");
    const std::vector<std::string> words = {"args", args, "a b", "%TEMP%", "C:\\dir\\sub", "x&y"};
    int passed = 0;
    EXPECT_EQ(checked_run(sibling_program("runner_child.exe"), words, 0, &passed), 0u);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(read_binary(args), "a b\n%TEMP%\nC:\\dir\\sub\nx&y\n");

    // "C:\out\" would reach the program as C:\out" followed by the next word.
    std::string args2 = scratch_.file("exe_args2.txt");
    checked_run(sibling_program("runner_child.exe"), {"args", args2, "C:\\out\\", "next"}, 0,
                &passed);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(path_exists(args2));
}

}  // namespace
