// What both converters do when a run stops at start-up: the usage path, a
// progress file that cannot be opened, and files of the run that would be
// taken, with the exit code 3 and at most one confirm line.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/converter_e2e_win32.h"

namespace {

class StartUpE2E : public ConverterE2E,
                   public ::testing::WithParamInterface<const ConverterTexts*> {
  protected:
    StartUpE2E() : ConverterE2E(*GetParam()) {}
    void SetUp() override { write_binary(work(GetParam()->input), "part data\n"); }
};

TEST_P(StartUpE2E, UsageEndsAtStartWithExitCode3) {
    write_binary(log_path(), "an earlier run\n");
    ProgramRun r = run({GetParam()->input});
    EXPECT_EQ(r.exit_code, 3u);
    EXPECT_EQ(r.console, eol(GetParam()->usage + footer(GetParam()->no_data)));
    // Every report gate is still off, so the emptied file gets nothing.
    EXPECT_EQ(log(), "");
    EXPECT_EQ(starts(), "");
}

TEST_P(StartUpE2E, ProgressFileThatCannotOpenWritesOneConfirmLine) {
    ProgramRun r = run({GetParam()->input, GetParam()->output, "progress_file", "missing\\run.log",
                        "confirm", "5", "confirm", "6"});
    EXPECT_EQ(r.exit_code, 3u);
    EXPECT_EQ(
        r.console,
        eol("Failed To Open New Progress File\nCheck permissions on file [missing\\run.log]\n"));
    EXPECT_EQ(read_binary(tmp_ + "\\qv_confirm5"), eol("13\n"));
    EXPECT_FALSE(path_exists(tmp_ + "\\qv_confirm6"));
    EXPECT_EQ(starts(), "");
    EXPECT_FALSE(path_exists(work(GetParam()->output)));
}

// A progress file that would take one of the run's files, or an output that
// names the input, stops the run before any file is opened: the user's files
// stay as they were, and no progress file is made.
TEST_P(StartUpE2E, FilesOfTheRunTakenStopTheRunAndTouchNothing) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    const std::string alias = "alias" + in.substr(in.find('.'));
    struct Case {
        Words words;        // after the input and before confirm 5
        bool prog_file_in;  // QVC_PROG_FILE names the input
        std::string line;
    };
    auto progress = [](const std::string& name, const char* role) {
        return "Error: Progress file [" + name + "] is the " + role + " file - run stopped\n";
    };
    const Case cases[] = {
        {{out, "progress_file", in}, false, progress(in, "input")},
        {{out, "PROGRESS_FILE", alias}, false, progress(alias, "input")},
        {{out, "append_progress_file", out}, false, progress(out, "output")},
        {{out, "progress_file", ".\\PART.ZNT"}, false, progress(".\\PART.ZNT", "intermediate")},
        {{out, "mask", "m.msk", "progress_file", "m.msk"}, false, progress("m.msk", "mask")},
        {{out}, true, progress(work(in), "input")},
        {{".\\" + in},
         false,
         "Error: Output file [.\\" + in + "] is the input file - run stopped\n"},
        {{alias, "progress_file", "run.log"},
         false,
         "Error: Output file [" + alias + "] is the input file - run stopped\n"},
    };
    write_binary(work(out), "an earlier output\n");
    write_binary(work("part.znt"), "an earlier intermediate file\n");
    write_binary(work("m.msk"), "a mask\n");
    ASSERT_TRUE(CreateHardLinkA(work(alias).c_str(), work(in).c_str(), nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string prog_file = work(in);
        ScopedEnv env("QVC_PROG_FILE", c.prog_file_in ? prog_file.c_str() : nullptr);
        DeleteFileA(confirm_file().c_str());
        Words words = {in};
        words.insert(words.end(), c.words.begin(), c.words.end());
        words.insert(words.end(), {"confirm", "5"});
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol(c.line));
        EXPECT_EQ(read_binary(confirm_file()), eol("13\n"));
        EXPECT_EQ(starts(), "");
        EXPECT_EQ(read_binary(work(in)), "part data\n");
        EXPECT_EQ(read_binary(work(out)), "an earlier output\n");
        EXPECT_EQ(read_binary(work("part.znt")), "an earlier intermediate file\n");
        EXPECT_EQ(read_binary(work("m.msk")), "a mask\n");
        EXPECT_FALSE(path_exists(work("run.log")));
        EXPECT_FALSE(path_exists(log_path()));
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, StartUpE2E,
                         ::testing::Values(&kInbridgeTexts, &kOutbridgeTexts),
                         [](const ::testing::TestParamInfo<const ConverterTexts*>& info) {
                             std::string name = info.param->program;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
