// Inbridge's two stages against the sample installation: the words each child
// gets, the progress-file hand-over, and what a failed or refused run counts.
#include "inbridge/inbridge_stages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "tests/sample_install_win32.h"
#include "tests/test_support.h"

namespace {

// Each test runs a stage against the sample installation built in the scratch folder, then
// compares the child's starts and the log.
class InbridgeStages : public ProgressLogTest {
  protected:
    void SetUp() override {
        ProgressLogTest::SetUp();
        // Debug is set before each test, and the expected logs hold the print_debug lines: the
        // opening line and the failure line.
        option_settings.debug = 1;
        // The STEP input exists with one header line; znt_ is a path in the scratch folder for the
        // child to write.
        step_ = scratch_.write("in.stp", "ISO-10303-21;\n");
        znt_ = scratch_.file("in.znt");
    }

    // The argument vector of main: program, input, output, then `words`.
    std::vector<const char*> argv(std::vector<const char*> words) {
        std::vector<const char*> v = {"Inbridge.exe", step_.c_str(), "out.prt"};
        v.insert(v.end(), words.begin(), words.end());
        return v;
    }
    int step_to_znt(const std::vector<const char*>& v) {
        return convert_step_to_znt(step_.c_str(), znt_.c_str(), static_cast<int32_t>(v.size()),
                                   v.data());
    }
    int znt_to_nx(const std::vector<const char*>& v, const std::string& nx) {
        return convert_znt_to_nx(znt_.c_str(), nx.c_str(), static_cast<int32_t>(v.size()),
                                 v.data());
    }

    SampleInstall install_{scratch_};
    std::string step_;
    std::string znt_;
};

TEST_F(InbridgeStages, ProgressFileIsHandedToTheChildAndTakenBackFromTheUsersPath) {
    std::string run_log = scratch_.write("run.log", "converter line\r\n");
    auto v = argv({"progress_file", run_log.c_str(), "noinfo"});
    EXPECT_EQ(step_to_znt(v), 0);
    EXPECT_EQ(error_count, 0);
    std::string script = install_.bin("STEPa_znt.cmd");
    // The child gets the input, the output, the user's own words, the stage's words, and last the
    // progress path after append_progress_file, which stands in place of progress_file.
    EXPECT_EQ(install_.starts(), "STEPa_znt [" + step_ + "] [" + znt_ +
                                     "] [noinfo] [noheader] [nofooter] [run_as_subprocess] "
                                     "[nolistents] [noscreenprint] [append_progress_file] [" +
                                     run_log + "]\n");
    // The sample script appends its name to the input's contents, so this shows that the child ran
    // on this input and this output.
    EXPECT_EQ(read_binary(znt_), "ISO-10303-21;\nSTEPa_znt\n");
    EXPECT_EQ(log(), eol("Convert STEP " + step_ + " to ZNT " + znt_ + "\nCMD LINE : \"" + script +
                         "\" \"" + step_ + "\" \"" + znt_ +
                         "\" \"noinfo\" \"noheader\" \"nofooter\" \"run_as_subprocess\" "
                         "\"nolistents\" \"noscreenprint\" \"append_progress_file\" \"" +
                         run_log + "\"\n"));
    // The user's file is the progress file from now on.
    print_error("after the stage\n");
    // The progress file is buffered, so it is flushed before the file is read back.
    fflush(progress_fp);
    // The user's earlier line comes first, then the child's, then the runner's: each write
    // appended, so the hand-over lost nothing.
    EXPECT_EQ(read_binary(run_log),
              "converter line\r\n  stand-in STEPa_znt\r\nafter the stage\r\n");
}

TEST_F(InbridgeStages, FailedChildIsCountedAndTheFileStaysOpenForTheRunner) {
    // The sample NX script is set to exit with 3, and that code comes back as the stage's result.
    SampleInstall::exit_code("znt_nx2306", 3);
    write_binary(znt_, "intermediate\n");
    std::string nx = scratch_.file("out.prt");
    EXPECT_EQ(znt_to_nx(argv({}), nx), 3);
    EXPECT_EQ(error_count, 1);
    EXPECT_EQ(install_.starts(),
              "znt_nx2306 [" + znt_ + "] [" + nx + "] [noheader] [nofooter] [noscreenprint]\n");
    // No progress path was given, so the progress file stayed open and holds the runner's
    // Subprocess failed line before the stage's failure line.
    EXPECT_EQ(log(), eol("Convert ZNT " + znt_ + " to NX " + nx + "\nCMD LINE : \"" +
                         install_.bin("znt_nx2306.cmd") + "\" \"" + znt_ + "\" \"" + nx +
                         "\" \"noheader\" \"nofooter\" \"noscreenprint\"\n"
                         "Error: Subprocess failed - 3\nIssues writing NX data\n"));

    // A second failure adds to the count.
    EXPECT_EQ(znt_to_nx(argv({}), nx), 3);
    EXPECT_EQ(error_count, 2);
}

TEST_F(InbridgeStages, MissingVariableOrScriptStartsNothingAndCountsAFailedRun) {
    // Each case is one way a stage can stop before it starts a child.
    struct Case {
        bool nx;  // the NX stage, else the STEP stage
        const char* unset[2];
        const char* removed;  // a script taken away, or none
        std::string line;     // after the opening line
    };
    const std::string no_inst = "Expected 'QV_INST' to define INSTALLED DIRECTORY\n";
    const std::string no_version = "Expected 'QV_NX_VERSION_STRING' to define NX version\n";
    const std::string missing = "Expected EXE doesnt exist [" + install_.bin("");
    // Unsetting both NX variables gives only the version line, because the NX stage tests that
    // variable first.
    const Case cases[] = {
        {false, {"QV_INST", nullptr}, nullptr, no_inst},
        {true, {"QV_NX_VERSION_STRING", nullptr}, nullptr, no_version},
        {true, {"QV_INST", nullptr}, nullptr, no_inst},
        {true, {"QV_INST", "QV_NX_VERSION_STRING"}, nullptr, no_version},
        {false, {nullptr, nullptr}, "STEPa_znt.cmd", missing + "STEPa_znt.cmd]\n"},
        {true, {nullptr, nullptr}, "znt_nx2306.cmd", missing + "znt_nx2306.cmd]\n"},
    };
    std::string nx = scratch_.file("out.prt");
    std::string run_log = scratch_.file("run.log");
    auto v = argv({"progress_file", run_log.c_str()});
    for (const Case& c : cases) {
        SampleInstall install(scratch_);
        for (const char* name : c.unset) {
            if (name)
                set_env(name, nullptr);
        }
        if (c.removed)
            DeleteFileA(install.bin(c.removed).c_str());
        // The log is compared from this point on, because every case appends to the same log.
        std::string before = log();
        int counted = error_count;
        std::string opening = c.nx ? "Convert ZNT " + znt_ + " to NX " + nx + "\n"
                                   : "Convert STEP " + step_ + " to ZNT " + znt_ + "\n";
        // 1 is kStageNotRun, the result of a stage that started no child.
        EXPECT_EQ(c.nx ? znt_to_nx(v, nx) : step_to_znt(v), 1);
        EXPECT_EQ(error_count, counted + 1);
        EXPECT_EQ(install.starts(), "");
        EXPECT_EQ(log(), before + eol(opening + c.line));
        // The user's progress path is never opened, because no hand-over happens without a child.
        EXPECT_FALSE(path_exists(run_log));
    }
}

TEST_F(InbridgeStages, RefusedWordStartsNothingAndCountsAsAFailedRun) {
    std::string run_log = scratch_.file("run.log");
    // Two words are refused here, one for its percent sign and one for its trailing backslash.
    auto v = argv({"progress_file", run_log.c_str(), "%TEMP%", "C:\\out\\"});
    EXPECT_EQ(step_to_znt(v), 1);
    EXPECT_EQ(error_count, 1);
    EXPECT_EQ(install_.starts(), "");
    // Nothing ran, so the progress file was not handed over.
    EXPECT_FALSE(path_exists(run_log));
    // Each refused word writes its own error line, and the failure line comes once after them.
    EXPECT_EQ(log(), eol("Convert STEP " + step_ + " to ZNT " + znt_ +
                         "\nError: Child argument refused [%TEMP%] - it holds a percent sign\n"
                         "Error: Child argument refused [C:\\out\\] - it ends in a backslash\n"
                         "Issues reading STEP data\n"));
}

}  // namespace
