// What both converters do when a run stops at start-up: the usage path and a
// progress file that cannot be opened, with the exit code 3 and at most one
// confirm line.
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

INSTANTIATE_TEST_SUITE_P(BothPrograms, StartUpE2E,
                         ::testing::Values(&kInbridgeTexts, &kOutbridgeTexts),
                         [](const ::testing::TestParamInfo<const ConverterTexts*>& info) {
                             std::string name = info.param->program;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
