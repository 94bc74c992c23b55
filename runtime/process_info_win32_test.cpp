/*
 * Exercises the process-information calls against real processes and the memory log against
 * scripted sizes. Children are started suspended so that their entries stay in the process list
 * while they are queried, and a child whose object has gone gives the id of a process no longer
 * running. The memory-log tests feed `scripted_measure` through `memlog_write_to`, so each step's
 * size is chosen; the log's counters are process-wide globals, which the fixture sets to 0 before
 * and after each test. Only the last test touches the log's fixed path, and it puts back the file
 * and folder it finds.
 */
#include "runtime/process_info_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/test_support.h"

namespace {

// The measured count includes the terminator, so the text is resized to n - 1: "abc" gives n = 4
// and a wide text of 3 units.
std::wstring widen(const std::string& text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

// Takes over a malloc text; "(none)" stands for none.
std::string take(char* text) {
    // Copied before the free, so that a none text still gives a string to compare.
    std::string copy = text ? text : "(none)";
    free(text);
    return copy;
}

// A child of this test process, started suspended so that it stays in the
// process list until the object goes.
class SuspendedChild {
  public:
    // The command line goes into a writable buffer because CreateProcessW may change it. The child
    // is suspended, so it never runs and stays until the destructor ends it.
    explicit SuspendedChild(const std::wstring& program) {
        STARTUPINFOW startup;
        memset(&startup, 0, sizeof startup);
        startup.cb = sizeof startup;
        std::wstring line = L"\"" + program + L"\" exit 0";
        started_ = CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, FALSE,
                                  CREATE_SUSPENDED, nullptr, nullptr, &startup, &process_);
    }
    // Waiting for the end before closing the handles means the id is out of the process list once
    // the object is gone.
    ~SuspendedChild() {
        if (!started_)
            return;
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    SuspendedChild(const SuspendedChild&) = delete;
    SuspendedChild& operator=(const SuspendedChild&) = delete;

    bool started() const { return started_; }
    int32_t id() const { return static_cast<int32_t>(process_.dwProcessId); }

  private:
    // Zeroed, so id() is 0 when the start failed.
    PROCESS_INFORMATION process_{};
    BOOL started_ = FALSE;
};

std::wstring runner_child() {
    return widen(sibling_program("runner_child.exe"));
}

// The id of a child that has ended and whose handles are closed, so that no
// process runs under it.
int32_t ended_process_id() {
    // The child's destructor runs at the return, so the caller gets an id whose process has
    // already ended.
    SuspendedChild child(runner_child());
    EXPECT_TRUE(child.started());
    return child.id();
}

TEST(ProcessInfo, WorkingSetGrowsAfterTouchingABlock) {
    // 64 << 20 = 67108864 bytes, touched once in every 4096-byte page below.
    const size_t size = 64u << 20;
    uint32_t before = process_working_set_mb();
    EXPECT_GT(before, 0u);
    char* block =
        static_cast<char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(block, nullptr);
    // Pages join the working set when they are first written.
    for (size_t i = 0; i < size; i += 4096)
        static_cast<volatile char*>(block)[i] = 1;
    uint32_t after = process_working_set_mb();
    VirtualFree(block, 0, MEM_RELEASE);
    // At least most of the 64 megabytes, and not kilobytes or bytes.
    EXPECT_GE(after, before + 56) << "before " << before << "Meg, after " << after << "Meg";
    EXPECT_LT(after, before + 320) << "before " << before << "Meg, after " << after << "Meg";
}

TEST(ProcessInfo, ExeNameOfOwnProcessAndOfAChild) {
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, n);
    // find_last_of gives npos for a path without a backslash, and npos + 1 wraps to 0, keeping the
    // whole name.
    std::string own = path.substr(path.find_last_of('\\') + 1);
    EXPECT_EQ(take(process_exe_name(-1)), own);
    EXPECT_EQ(take(process_exe_name(current_pid())), own);

    SuspendedChild child(runner_child());
    ASSERT_TRUE(child.started());
    EXPECT_EQ(take(process_exe_name(child.id())), "runner_child.exe");

    // take turns the none from an ended process into "(none)".
    EXPECT_EQ(take(process_exe_name(ended_process_id())), "(none)");
}

TEST(ProcessInfo, ExeNameShowsABlankForACharacterTheCodePageLacks) {
    // Code page 1252 has é as 0xE9 but no form for the kanji U+65E5, which must come out as a
    // blank.
    if (GetACP() != 1252)
        GTEST_SKIP() << "needs the code page 1252, which lacks the kanji";
    ScratchFolder scratch;
    std::wstring program = widen(scratch.path()) + L"\\kid_\x65e5\x00e9.exe";
    // TRUE makes the copy fail when the target exists; the scratch folder is new, so it does not.
    ASSERT_TRUE(CopyFileW(runner_child().c_str(), program.c_str(), TRUE));
    SuspendedChild child(program);
    ASSERT_TRUE(child.started());
    EXPECT_EQ(take(process_exe_name(child.id())), "kid_ \xe9.exe");
}

TEST(ProcessInfo, ParentIdOfAChildIsThisProcess) {
    SuspendedChild child(runner_child());
    ASSERT_TRUE(child.started());
    // -5 cannot be a parent id here, so a match shows the value was stored.
    int32_t parent = -5;
    EXPECT_EQ(process_parent_id(child.id(), &parent), 1);
    EXPECT_EQ(parent, current_pid());

    // -1 finds the own process's entry.
    int32_t own_parent = -5;
    int32_t by_id = -6;
    EXPECT_EQ(process_parent_id(-1, &own_parent), 1);
    EXPECT_EQ(process_parent_id(current_pid(), &by_id), 1);
    EXPECT_EQ(own_parent, by_id);

    // A none `parent` gives 0 even for a process that exists.
    EXPECT_EQ(process_parent_id(child.id(), nullptr), 0);
}

TEST(ProcessInfo, ProcessNotRunningLeavesTheParentUntouched) {
    // The sentinel shows that a failed lookup leaves *parent as it was.
    int32_t parent = 12345;
    EXPECT_EQ(process_parent_id(ended_process_id(), &parent), 0);
    EXPECT_EQ(parent, 12345);
}

TEST(ProcessInfo, ConversionKeepsEveryCharacterWhole) {
    // 200 units of é take 400 UTF-8 bytes, and 150 kanji pairs (300 units) take 600 bytes in code
    // page 932, both past 259.
    const std::wstring long_accented(200, L'\x00e9');
    std::string long_utf8;
    for (int i = 0; i < 200; i++)
        long_utf8 += "\xc3\xa9";
    std::wstring long_kanji;
    std::string long_sjis;
    for (int i = 0; i < 150; i++) {
        long_kanji += L"\x65e5\x672c";
        long_sjis += "\x93\xfa\x96\x7b";
    }
    struct Case {
        const char* name;
        std::wstring wide;
        int length;
        unsigned code_page;
        std::string text;
    };
    const Case cases[] = {
        // Longer than 259 bytes, so a fixed area of 260 would cut them.
        {"UTF-8, two bytes a character", long_accented, 200, CP_UTF8, long_utf8},
        {"Shift-JIS, two bytes a character", long_kanji, 300, 932, long_sjis},
        {"a character the code page lacks", L"kid_\x65e5\x00e9.exe", 10, 1252, "kid_ \xe9.exe"},
        {"only the units asked for", L"abc.exe", 3, 1252, "abc"},
        {"no units", L"abc", 0, 1252, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char* text = wide_to_code_page(c.wide.c_str(), c.length, c.code_page);
        ASSERT_NE(text, nullptr);
        // strlen against the expected size checks that the terminator falls right after the last
        // byte and that no byte inside is zero.
        EXPECT_EQ(strlen(text), c.text.size());
        EXPECT_EQ(take(text), c.text);
    }
    EXPECT_EQ(wide_to_code_page(nullptr, 3, 1252), nullptr);
    EXPECT_EQ(wide_to_code_page(L"abc", -1, 1252), nullptr);
    // A code page that does not exist converts nothing.
    EXPECT_EQ(wide_to_code_page(L"abc", 3, 12345), nullptr);
}

// --- Memory-usage log ---

uint32_t scripted_mb = 0;
// Reads the global set before each step, so the log sees the size that step chose.
uint32_t scripted_measure() {
    return scripted_mb;
}

class MemLog : public ::testing::Test {
  protected:
    // The counters outlive a test, so they start each one at 0; TearDown leaves 0 for whatever
    // runs next.
    void SetUp() override {
        memlog_baseline_mb = 0;
        memlog_total_mb = 0;
    }
    void TearDown() override {
        memlog_baseline_mb = 0;
        memlog_total_mb = 0;
    }
    ScratchFolder scratch_;
};

TEST_F(MemLog, BaselineAndDeltaLinesAccumulate) {
    struct Step {
        const char* label;
        int mode;
        uint32_t mb;
        const char* line;
        int32_t baseline, total;
    };
    // Each step's baseline and total trace the rule: from baseline 40, sizes 50 and 55 give deltas
    // 10 and 15 and totals 10 and 25; baseline 42 then size 30 gives delta -12 and total 25 - 12 =
    // 13.
    const Step steps[] = {
        // A reset opens nothing: the log does not exist after it.
        {"x", -1, 99, "", 0, 0},
        // Before any baseline the delta counts from 0.
        {"a", 0, 37, "\tMEM USAGE a -  37Meg delta 37Meg Totol Usage 37Meg\n", 0, 37},
        {"x", -1, 99, "", 0, 0},
        {"start", 1, 40, "MEM USAGE start -  40Meg \n", 40, 0},
        {"step", 0, 50, "\tMEM USAGE step -  50Meg delta 10Meg Totol Usage 10Meg\n", 40, 10},
        {"step", 0, 55, "\tMEM USAGE step -  55Meg delta 15Meg Totol Usage 25Meg\n", 40, 25},
        // Any mode other than -1 and 0 sets a baseline and keeps the total.
        {"start", 2, 42, "MEM USAGE start -  42Meg \n", 42, 25},
        {"down", 0, 30, "\tMEM USAGE down -  30Meg delta -12Meg Totol Usage 13Meg\n", 42, 13},
        {nullptr, 0, 42, "\tMEM USAGE  -  42Meg delta 0Meg Totol Usage 13Meg\n", 42, 13},
        {"x", -1, 99, "", 0, 0},
    };
    std::string log = scratch_.file("mem.txt");
    std::string expected;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.label ? s.label : "(none)") + " " + std::to_string(s.mode));
        scripted_mb = s.mb;
        StdoutCapture out;
        // 0 because the log opened, so nothing reaches standard output, and the file is closed
        // again after the line.
        EXPECT_EQ(memlog_write_to(log.c_str(), s.label, s.mode, scripted_measure), 0);
        EXPECT_EQ(out.finish(), "");
        EXPECT_EQ(memlog_fp, nullptr);
        expected += eol(s.line);
        // The first step is a reset, so the file must not exist until the first written line.
        EXPECT_EQ(path_exists(log), !expected.empty());
        EXPECT_EQ(read_binary(log), expected);
        EXPECT_EQ(memlog_baseline_mb, s.baseline);
        EXPECT_EQ(memlog_total_mb, s.total);
    }
}

TEST_F(MemLog, LinesGoToStandardOutputWhenTheLogCannotBeOpened) {
    // The folder is never made, so every open fails and each line goes to standard output.
    std::string folder = scratch_.file("missing");
    std::string log = folder + kSep + "mem.txt";
    struct Step {
        int mode;
        uint32_t mb;
        const char* line;
    };
    const Step steps[] = {
        {1, 42, "MEM USAGE start -  42Meg \n"},
        {0, 50, "\tMEM USAGE start -  50Meg delta 8Meg Totol Usage 8Meg\n"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        scripted_mb = s.mb;
        StdoutCapture out;
        // The return is the count of characters printed: the line's length. The second step's
        // delta is 50 - 42 = 8.
        EXPECT_EQ(memlog_write_to(log.c_str(), "start", s.mode, scripted_measure),
                  static_cast<int>(strlen(s.line)));
        EXPECT_EQ(out.finish(), eol(s.line));
        EXPECT_EQ(memlog_fp, nullptr);
    }
    // The failed open makes no folder.
    EXPECT_FALSE(path_exists(folder));
    EXPECT_EQ(memlog_baseline_mb, 42);
    EXPECT_EQ(memlog_total_mb, 8);
}

// The log keeps its fixed path. The test puts back what it finds there.
TEST_F(MemLog, WritesToItsFixedPath) {
    const std::string folder = "C:\\TEMP";
    const std::string log = kMemlogPath;
    EXPECT_EQ(log, folder + "\\VelmoraMemLog.txt");
    // CreateDirectoryA fails when the folder already exists, so only a folder this test made is
    // removed after it.
    bool made_folder = CreateDirectoryA(folder.c_str(), nullptr) != 0;
    bool existed = path_exists(log);
    std::string before = read_binary(log);

    // A reset opens nothing, so the log exists afterwards only if it existed before.
    EXPECT_EQ(memlog_write("fixed", -1), 0);
    EXPECT_EQ(path_exists(log), existed);
    EXPECT_EQ(memlog_write("fixed", 1), 0);
    // The bytes past the old content are the one appended line.
    std::string added = read_binary(log).substr(before.size());

    if (existed)
        write_binary(log, before);
    else
        DeleteFileA(log.c_str());
    if (made_folder)
        RemoveDirectoryA(folder.c_str());

    // Built from the baseline that memlog_write took from the real working set, which must be
    // above 0.
    std::string expected =
        eol("MEM USAGE fixed -  " + std::to_string(memlog_baseline_mb) + "Meg \n");
    EXPECT_EQ(added, expected);
    EXPECT_GT(memlog_baseline_mb, 0);
}

}  // namespace
