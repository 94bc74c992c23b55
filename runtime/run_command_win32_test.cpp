/*
 * Exercises both runners against runner_child.exe, a helper program beside the test binary whose
 * first argument selects an action. Runner builds on ProgressLogTest and opens or closes
 * progress_fp on the fixture's log file, so each check can compare the file's text before and
 * after a call. runner_start_failure, runner_wait_outcome and runner_exit_code_outcome are also
 * called directly with made-up platform numbers, because a real child rarely makes those paths
 * occur. Captured sets the process's standard-output handle to a fresh file around each captured
 * run, reads back what the runner copied, and checks that the handle was restored.
 */
#include "runtime/run_command_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "runtime/strlist.h"
#include "tests/test_support.h"

namespace {

// Only the program path is quoted, so a path with blanks stays one word. The arguments are
// appended as given.
std::string child_line(const std::string& args) {
    return "\"" + sibling_program("runner_child.exe") + "\" " + args;
}

// Binary mode writes the "\r\n" line ends unchanged. A failed open ends the function through
// ASSERT_NE before fputs.
void write_text(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs(text.c_str(), f);
    fclose(f);
}

class Runner : public ProgressLogTest {
  protected:
    // Append mode keeps the lines earlier calls wrote, so tests compare against a snapshot taken
    // before each call.
    void open_log() {
        progress_fp = fopen(log_.c_str(), "a");
        ASSERT_NE(progress_fp, nullptr);
    }
    void close_log() {
        // Setting progress_fp to null is what the runner checks, so after this its messages go to
        // the console or nowhere.
        fclose(progress_fp);
        progress_fp = nullptr;
    }
};

TEST_F(Runner, ChildExitCodesAndTheFailedLine) {
    std::string script = scratch_.file("exit3.cmd");
    // A .cmd script started directly as the command line also gives its exit code back, here 3.
    write_text(script, "@echo off\r\nexit /b 3\r\n");
    struct Case {
        std::string line;
        uint32_t result;
        const char* message;
    };
    const Case cases[] = {
        {child_line("exit 0"), 0, ""},
        {child_line("exit 3"), 3, "Error: Subprocess failed - 3\n"},
        // A child's own 101 reads like a failed start to the callers.
        {child_line("exit 101"), 101, "Error: Subprocess failed - 101\n"},
        {"\"" + script + "\"", 3, "Error: Subprocess failed - 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case adds at most one line, and exit 0 adds none, since only a non-zero result is
        // reported.
        std::string before = log();
        EXPECT_EQ(run_command(c.line.c_str(), 0, 0), c.result);
        EXPECT_EQ(log(), before + eol(c.message));

        // Without an open progress file the same result comes back silently.
        close_log();
        std::string closed = log();
        EXPECT_EQ(run_command(c.line.c_str(), 0, 0), c.result);
        EXPECT_EQ(log(), closed);
        // The log is reopened so the next case starts with the progress file open again.
        open_log();
    }
}

TEST_F(Runner, MissingProgramGives104) {
    std::string line = "\"" + scratch_.file("missing.exe") + "\" a b";
    EXPECT_EQ(run_command(line.c_str(), 0, 0), 104u);
    EXPECT_EQ(log(), eol("Error: CreateProcess: In conversion File or path is not found\n"));

    // Classify mode puts its own tag in place of the message's "Error: ".
    option_settings.classify = 1;
    EXPECT_EQ(run_command(line.c_str(), 0, 0), 104u);
    EXPECT_EQ(log(), eol("Error: CreateProcess: In conversion File or path is not found\n"
                         "ERROR: CreateProcess: In conversion File or path is not found\n"));

    // The errors gate silences the runner like every other error message.
    option_settings.errors = 0;
    EXPECT_EQ(run_command(line.c_str(), 0, 0), 104u);
    close_log();
    EXPECT_EQ(run_command(line.c_str(), 0, 0), 104u);
    EXPECT_EQ(log(), eol("Error: CreateProcess: In conversion File or path is not found\n"
                         "ERROR: CreateProcess: In conversion File or path is not found\n"));
}

TEST_F(Runner, NoCommandLineFailsToStart) {
    EXPECT_EQ(run_command(nullptr, 0, 0), 101u);
    // 87 is ERROR_INVALID_PARAMETER from start_child's null check. It takes the default branch, so
    // the result is 101 with the number in the line.
    EXPECT_EQ(log(), eol("Error: CreateProcess: Unknown return 87\n"));
    HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
    // The captured runner has already made its pipe before the start fails, so this checks that
    // standard output is still restored on that path.
    EXPECT_EQ(run_command_captured(nullptr, 0, 0, nullptr), 101u);
    EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), before);
}

TEST_F(Runner, NoWaitReturnsOneWhileTheChildRunsOn) {
    std::string marker = scratch_.file("done.txt");
    EXPECT_EQ(run_command(child_line("touch 700 \"" + marker + "\"").c_str(), 0, 1), 1u);
    // This check relies on the child not yet having made the marker when run_command returns. The
    // loop then waits up to 100 × 50 ms, that is 5 s.
    EXPECT_FALSE(path_exists(marker));
    for (int i = 0; i < 100 && !path_exists(marker); i++)
        Sleep(50);
    EXPECT_TRUE(path_exists(marker));
    // A result of 1 from not waiting is returned without a "Subprocess failed" message.
    EXPECT_EQ(log(), "");
}

TEST_F(Runner, StartFailureTable) {
    struct Row {
        uint32_t number;
        uint32_t code;
        const char* lines;
    };
    const Row rows[] = {
        {2, 104, "Error: CreateProcess: In conversion File or path is not found\n"},
        {7, 102, "Error: CreateProcess: In conversion Argument list exceeds 1024 bytes\n"},
        {8, 105,
         "Error: CreateProcess: In conversion Specified file is not executable or has invalid "
         "executable-file format\n"},
        {12, 101,
         "Error: CreateProcess: In conversion Not enough memory is available to execute new "
         "process\nError: CreateProcess: Unknown return 12\n"},
        {22, 103, "Error: CreateProcess: In conversion mode argument is invalid\n"},
        {3, 101, "Error: CreateProcess: Unknown return 3\n"},
        {193, 101, "Error: CreateProcess: Unknown return 193\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        std::string before = log();
        EXPECT_EQ(runner_start_failure(row.number, 0, 1), row.code);
        // Each row adds its own lines to the log. For 12 that is the memory message followed by
        // the "Unknown return 12" line.
        EXPECT_EQ(log(), before + eol(row.lines));
    }
    // The captured runner's line carries no number.
    std::string before = log();
    // console is 1 but the progress file is open, so the lines still go to the log and not to
    // standard output.
    EXPECT_EQ(runner_start_failure(12, 1, 0), 101u);
    EXPECT_EQ(log(), before + eol("Error: CreateProcess: In conversion Not enough memory is "
                                  "available to execute new process\n"
                                  "Error: CreateProcess: Unknown return\n"));
}

TEST_F(Runner, WaitOutcomes) {
    PROCESS_INFORMATION child;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string line = child_line("exit 7");
    // The child has exited before any outcome is settled, and the helpers never close the handle.
    // That lets the same handle serve every call below.
    ASSERT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &child));
    ASSERT_EQ(WaitForSingleObject(child.hProcess, INFINITE), WAIT_OBJECT_0);

    EXPECT_EQ(runner_wait_outcome(WAIT_OBJECT_0, child.hProcess, 0), 7u);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(runner_wait_outcome(WAIT_ABANDONED, child.hProcess, 0), 107u);
    EXPECT_EQ(runner_wait_outcome(WAIT_TIMEOUT, child.hProcess, 0), 109u);
    // The failed-wait branch reads the last-error number set here, 5, and returns it.
    SetLastError(5);
    EXPECT_EQ(runner_wait_outcome(WAIT_FAILED, child.hProcess, 0), 5u);
    // A failure with no last-error number must still not read as success.
    SetLastError(0);
    EXPECT_EQ(runner_wait_outcome(WAIT_FAILED, child.hProcess, 0), 1u);
    EXPECT_EQ(log(), eol("Error: WaitForSingleObject: Wait Abandoned\n"
                         "Error: WaitForSingleObject: Time out\n"
                         "Error: WaitForSingleObject: Failed\n"
                         "Error: WaitForSingleObject: Failed\n"));

    // An exit code that cannot be read gives the last-error number, and 1
    // when that number is 0.
    EXPECT_EQ(runner_wait_outcome(WAIT_OBJECT_0, nullptr, 0), 6u);  // ERROR_INVALID_HANDLE
    SetLastError(0);
    // A failed read with last-error 0 gives 1. A successful read of exit code 0 gives 0 just
    // below.
    EXPECT_EQ(runner_exit_code_outcome(0, 0, 0), 1u);
    EXPECT_EQ(runner_exit_code_outcome(1, 0, 0), 0u);

    // The captured runner's console gets the lines only without a progress
    // file; with one, its messages go there and the exit-code lines nowhere.
    struct Case {
        bool log_open;
        const char* console;
        const char* logged;
    };
    // With the file open, both timeouts are logged and the console gets nothing. Without it, only
    // the console-1 calls print: the exit-code line, the timeout, and the failed read's two lines.
    const Case cases[] = {
        {true, "", "Error: WaitForSingleObject: Time out\nError: WaitForSingleObject: Time out\n"},
        {false,
         "=======================> GetExitCodeProcess:1 7\n"
         "Error: WaitForSingleObject: Time out\n"
         "=======================> GetExitCodeProcess:0 0\n"
         "=======================> GetLastError:6\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log_open ? "progress file open" : "no progress file");
        // The log is closed only for the second case, which is the last one, so it is not
        // reopened.
        if (!c.log_open)
            close_log();
        std::string before = log();
        StdoutCapture console(scratch_.file("console.txt"));
        EXPECT_EQ(runner_wait_outcome(WAIT_OBJECT_0, child.hProcess, 1), 7u);
        EXPECT_EQ(runner_wait_outcome(WAIT_TIMEOUT, child.hProcess, 1), 109u);
        EXPECT_EQ(runner_wait_outcome(WAIT_OBJECT_0, nullptr, 1), 6u);
        // With the console off, only the progress file gets the message.
        EXPECT_EQ(runner_wait_outcome(WAIT_TIMEOUT, child.hProcess, 0), 109u);
        // The console text covers the four calls above, and the log gains only what the first case
        // sends there.
        EXPECT_EQ(console.finish(), eol(c.console));
        EXPECT_EQ(log(), before + eol(c.logged));
    }
    // The test closes the child's handles itself, since runner_wait_outcome left them open.
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
}

TEST_F(Runner, ListRunsEveryItemQuotedAndIsDestroyed) {
    // An empty list, or one without texts, starts nothing.
    EXPECT_EQ(run_command_list(new StrList(), 0, 0), 0);
    StrList* no_texts = new StrList();
    no_texts->append("x");
    // The list keeps one item but that item has no text, so no line is joined and nothing starts.
    no_texts->set(0, nullptr);
    EXPECT_EQ(run_command_list(no_texts, 0, 0), 0);
    EXPECT_EQ(run_command_list(nullptr, 0, 0), 0);

    std::string args = scratch_.file("args.txt");
    StrList* list = new StrList();
    list->append(sibling_program("runner_child.exe").c_str());
    list->append("args");
    list->append(args.c_str());
    list->append("a b");
    list->append("c&d");
    EXPECT_EQ(run_command_list(list, 0, 0),
              0);  // the sanitizer-free build relies on no double free
    // Each item is quoted, so "a b" reaches the child as one argument and "c&d" unsplit. The child
    // wrote one per line.
    EXPECT_EQ(read_binary(args), "a b\nc&d\n");

    StrList* failing = new StrList();
    failing->append(sibling_program("runner_child.exe").c_str());
    failing->append("exit");
    failing->append("4");
    EXPECT_EQ(run_command_list(failing, 0, 0), 4);
    // The child's exit code 4 comes back from run_command_list and is reported once in the log.
    EXPECT_EQ(log(), eol("Error: Subprocess failed - 4\n"));
}

// Captures what run_command_captured copies to the process's standard-output
// handle, and checks that the handle is the caller's again afterwards.
class Captured : public Runner {
  protected:
    uint32_t run(const std::string& args, const char* const* prefixes, int show_window = 0) {
        // The serial number gives each run its own output file, so one case's copy never mixes
        // with another's.
        std::string out = scratch_.file("out" + std::to_string(++serial_) + ".txt");
        HANDLE file = CreateFileA(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
        // The runner saves this file as the caller's standard output, and drain_pipe copies the
        // child's chunks into it.
        SetStdHandle(STD_OUTPUT_HANDLE, file);
        uint32_t result = run_command_captured(child_line(args).c_str(), show_window, 0, prefixes);
        // The handle must be the file again, which shows the runner restored what it saved. The
        // test then puts back its own handle.
        EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), file);
        SetStdHandle(STD_OUTPUT_HANDLE, before);
        CloseHandle(file);
        copied_ = read_binary(out);
        return result;
    }
    std::string copied_;
    int serial_ = 0;
};

TEST_F(Captured, DropsChunksThatBeginWithAPrefix) {
    const char* const warn[] = {"WARN", nullptr};
    const char* const none_first[] = {nullptr, "WARN"};
    const char* const two[] = {"WARN", "NOTE", nullptr};
    // "WARN" is exactly as long as the prefix that drops it.
    const std::string chunks =
        "chunks 200 \"WARN: one\" kept1 WARN \"NOTE x\" WA \"WARNING\" kept2";
    struct Case {
        const char* const* prefixes;
        const char* copied;
    };
    const Case cases[] = {
        {warn, "kept1NOTE xWAkept2"},
        {two, "kept1WAkept2"},  // a chunk shorter than a prefix never matches it
        {nullptr, "WARN: onekept1WARNNOTE xWAWARNINGkept2"},
        {none_first, "WARN: onekept1WARNNOTE xWAWARNINGkept2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(chunks, c.prefixes), 0u);
        EXPECT_EQ(copied_, c.copied);
    }
    // The short chunk lands in a buffer that still holds "WARNING" from the
    // chunk before, so only the length check keeps it.
    EXPECT_EQ(run("chunks 200 WARNING WA", warn), 0u);
    EXPECT_EQ(copied_, "WA");
    // The child exits with 0 in every run, so nothing is logged.
    EXPECT_EQ(log(), "");
}

TEST_F(Captured, DrainsMoreThanAPipeHoldsBeforeWaiting) {
    // More than a pipe holds: if the runner waited before reading, the child would block on a full
    // pipe and the test would never finish.
    EXPECT_EQ(run("bytes 1048576", nullptr), 0u);
    EXPECT_EQ(copied_.size(), 1048576u);
}

TEST_F(Captured, ExitCodeAndMessages) {
    EXPECT_EQ(run("exit 3", nullptr), 3u);
    EXPECT_EQ(log(), eol("Error: Subprocess failed - 3\n"));

    // Without a progress file, with the window shown, the console gets them.
    close_log();
    StdoutCapture console(scratch_.file("console.txt"));
    // With the window shown and no progress file, the console gets the exit-code line and the
    // failure line. The hidden run below adds nothing.
    EXPECT_EQ(run("exit 3", nullptr, 1), 3u);
    EXPECT_EQ(run("exit 3", nullptr, 0), 3u);  // hidden: nowhere
    EXPECT_EQ(console.finish(), eol("=======================> GetExitCodeProcess:1 3\n"
                                    "Error: Subprocess failed - 3\n"));
}

TEST_F(Captured, FailedStartRestoresStandardOutput) {
    std::string missing = "\"" + scratch_.file("missing.exe") + "\"";
    HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
    // The start fails after the pipe is set up, and the caller's handle is back afterwards.
    EXPECT_EQ(run_command_captured(missing.c_str(), 0, 0, nullptr), 104u);
    EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), before);
    EXPECT_EQ(log(), eol("Error: CreateProcess: In conversion File or path is not found\n"));

    close_log();
    StdoutCapture console(scratch_.file("console.txt"));
    // With show_window 1 and no progress file, the start-failure line goes to the console, without
    // its number.
    EXPECT_EQ(run_command_captured(missing.c_str(), 1, 0, nullptr), 104u);
    EXPECT_EQ(console.finish(),
              eol("Error: CreateProcess: In conversion File or path is not found\n"));
}

TEST_F(Captured, NoWaitMakesNoPipe) {
    std::string marker = scratch_.file("done.txt");
    HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
    std::string line = child_line("touch 0 \"" + marker + "\"");
    EXPECT_EQ(run_command_captured(line.c_str(), 0, 1, nullptr), 1u);
    // With no_wait set no pipe is made, so the standard-output handle is never changed and the
    // child still runs to completion.
    EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), before);
    for (int i = 0; i < 100 && !path_exists(marker); i++)
        Sleep(50);
    EXPECT_TRUE(path_exists(marker));
}

}  // namespace
