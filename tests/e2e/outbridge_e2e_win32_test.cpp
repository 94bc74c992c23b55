// Outbridge.exe from end to end, as a caller runs it (converter_e2e_win32.h):
// its console, progress file, confirm file, children's words, output and exit
// code compared exactly. Its exit code follows the output and the problems
// the run counted, so every case checks it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/converter_e2e_win32.h"
#include "tests/folder_link_win32.h"

namespace {

// The normal run expects part.stp to hold this text followed by one line per stage name
// (nx2306_znt, then znt_STEP), so comparing part.stp shows which stages ran and in what order.
const char kNx[] = "NX data\n";

const char kCreated[] = "STEP  file successfully created";
const char kCreatedReadErrors[] = "STEP  file created - read errors in translation";
// The no-data footer text is taken from the shared converter texts, while the two "created" texts
// above are spelled out here.
const char* const kNoData = kOutbridgeTexts.no_data;

const char kIssuesReading[] = "Issues reading NX data\n";
const char kIssuesWriting[] = "Issues writing STEP data\n";

// The completion code is logged apart from the exit code. For example, a failed first stage with a
// STEP file still made logs completion(1) but exits 0.
std::string completion(int code) {
    return "NX->STEP  returning completion code " + std::to_string(code) + "\n";
}

class OutbridgeE2E : public ConverterE2E {
  protected:
    OutbridgeE2E() : ConverterE2E(kOutbridgeTexts) {}
    void SetUp() override { write_binary(work("part.prt"), kNx); }

    // Starts a case of a table afresh, after a new SampleInstall has put back
    // the stand-ins' defaults: no start is logged yet, and no STEP file is
    // left from an earlier case.
    void fresh_case() {
        // Emptied so that the starts a case compares are only its own.
        write_binary(scratch_.file("starts.log"), "");
        // The return value is ignored, so a case whose STEP file is already gone goes on. Cases
        // that want an older STEP file write it after this call.
        std::remove(work("part.stp").c_str());
    }

    // The report line of each stage for part.prt, part.znt and part.stp:
    // `user` goes before the fixed words, `tail` after them.
    std::string nx_line(const std::string& user = "", const std::string& tail = "") const {
        // For example, nx_line("\"units\" ") puts "units" between "part.znt" and "noheader". A
        // tail such as the progress-file words goes after "nofooter", before the newline.
        return "CMD LINE : \"" + install_.bin("nx2306_znt.cmd") + "\" \"part.prt\" \"part.znt\" " +
               user + "\"noheader\" \"nofooter\"" + tail + "\n";
    }
    std::string step_line(const std::string& user = "", const std::string& tail = "") const {
        // Same shape as nx_line, with three more fixed words after "nofooter" that only the STEP
        // stage gets.
        return "CMD LINE : \"" + install_.bin("znt_STEP.cmd") + "\" \"part.znt\" \"part.stp\" " +
               user +
               "\"noheader\" \"nofooter\" \"nolistents\" \"noscreenprint\" "
               "\"run_as_subprocess\"" +
               tail + "\n";
    }
    // The words each stage's child received, as the stand-in logs them.
    static std::string nx_start(const std::string& user = "", const std::string& tail = "") {
        // Here `user` is in bracket form, such as "[units] ", which the table test builds from its
        // option word.
        return "nx2306_znt [part.prt] [part.znt] " + user + "[noheader] [nofooter]" + tail + "\n";
    }
    static std::string step_start(const std::string& user = "", const std::string& tail = "") {
        return "znt_STEP [part.znt] [part.stp] " + user +
               "[noheader] [nofooter] [nolistents] [noscreenprint] [run_as_subprocess]" + tail +
               "\n";
    }
};

TEST_F(OutbridgeE2E, NormalRunConvertsThroughBothStagesAndRemovesTheIntermediate) {
    ProgramRun r = run({"part.prt", "part.stp"});
    EXPECT_EQ(r.exit_code, 0u);
    std::string head = banner("part.prt", "part.stp", log_path());
    // The console shows only the banner and footer. The log adds the options table, both command
    // lines and the completion line in between.
    EXPECT_EQ(r.console, eol(head + footer(kCreated, "part.stp")));
    EXPECT_EQ(log(), eol(head + kDefaultOptions + nx_line() + step_line() + completion(0) +
                         footer(kCreated, "part.stp")));
    // The first stage's words are written out in full here; they equal nx_start() with no user
    // words.
    EXPECT_EQ(starts(), "nx2306_znt [part.prt] [part.znt] [noheader] [nofooter]\n" + step_start());
    EXPECT_EQ(file("part.stp"), "NX data\nnx2306_znt\nznt_STEP\n");
    // The intermediate file is gone after a successful run.
    EXPECT_FALSE(path_exists(work("part.znt")));
    EXPECT_EQ(file("part.prt"), kNx);
}

TEST_F(OutbridgeE2E, ExitCodeFollowsTheStepFileAndTheProblemsCounted) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* word;     // an option word after the paths, or none
        bool older;           // a STEP file of an earlier run is there before
        std::string console;  // the option parser's lines
        std::string rest;     // after the options table, up to the footer
        // The code in the completion line: 1 whenever a stage failed or the parser complained,
        // even when exit_code is 0.
        int completion;
        std::string footer;
        // 1 only when no STEP file was made and a problem was counted. The "nothing fails, nothing
        // written" case shows that a missing STEP file alone still exits 0.
        DWORD exit_code;
    };
    // Exit 4 is what the second stage reports in every case here where the first stage wrote no
    // intermediate file.
    const std::string failed3 = "Error: Subprocess failed - 3\n";
    const std::string failed4 = "Error: Subprocess failed - 4\n";
    const std::string no_units = "Error - Units option specified but no value supplied\n";
    const std::string units = "\"units\" ";
    // For example, "units without a value, STEP file made": the parser prints no_units before the
    // banner, both stages still get "units", completion is 1, the footer says read errors, and the
    // exit code is 0.
    const Case cases[] = {
        {"first stage fails, STEP file made", [] { SampleInstall::exit_code("nx2306_znt", 3); },
         nullptr, false, "", nx_line() + failed3 + kIssuesReading + step_line(), 1,
         footer(kCreated, "part.stp"), 0},
        {"first stage fails and writes nothing",
         [] {
             SampleInstall::exit_code("nx2306_znt", 3);
             // With no intermediate written, the second stage fails with 4 as well, so both
             // failures are logged.
             SampleInstall::no_output("nx2306_znt");
         },
         nullptr, false, "",
         nx_line() + failed3 + kIssuesReading + step_line() + failed4 + kIssuesWriting, 1,
         footer(kNoData), 1},
        {"second stage fails, STEP file made", [] { SampleInstall::exit_code("znt_STEP", 1); },
         nullptr, false, "",
         nx_line() + step_line() + "Error: Subprocess failed - 1\n" + kIssuesWriting, 1,
         footer(kCreated, "part.stp"), 0},
        {"second stage crashes (0xC0000005), STEP file made",
         [] { SampleInstall::exit_code("znt_STEP", static_cast<int>(0xC0000005u)); }, nullptr,
         false, "",
         nx_line() + step_line() + "Error: Subprocess failed - -1073741819\n" + kIssuesWriting, 1,
         footer(kCreated, "part.stp"), 0},
        {"second stage fails and writes nothing",
         [] {
             SampleInstall::exit_code("znt_STEP", 1);
             SampleInstall::no_output("znt_STEP");
         },
         nullptr, false, "",
         nx_line() + step_line() + "Error: Subprocess failed - 1\n" + kIssuesWriting, 1,
         footer(kNoData), 1},
        {"first stage fails over a stale intermediate file",
         [this] {
             // This stale intermediate must not be fed to the second stage: the expected lines
             // match the case where it is absent.
             write_binary(work("part.znt"), "stale\n");
             SampleInstall::exit_code("nx2306_znt", 3);
             SampleInstall::no_output("nx2306_znt");
         },
         nullptr, false, "",
         nx_line() + failed3 + kIssuesReading + step_line() + failed4 + kIssuesWriting, 1,
         footer(kNoData), 1},
        {"nothing fails, nothing written", [] { SampleInstall::no_output("znt_STEP"); }, nullptr,
         false, "", nx_line() + step_line(), 0, footer(kNoData), 0},
        {"units without a value, STEP file made", [] {}, "units", false, no_units,
         nx_line(units) + step_line(units), 1, footer(kCreatedReadErrors, "part.stp"), 0},
        {"units without a value, nothing written", [] { SampleInstall::no_output("znt_STEP"); },
         "units", false, no_units, nx_line(units) + step_line(units), 1, footer(kNoData), 1},
        {"both stages fail and leave an older STEP file alone",
         [] {
             SampleInstall::exit_code("nx2306_znt", 3);
             SampleInstall::no_output("nx2306_znt");
         },
         nullptr, true, "",
         nx_line() + failed3 + kIssuesReading + step_line() + failed4 + kIssuesWriting, 1,
         footer(kNoData), 1},
        {"second stage fails and rewrites an older STEP file",
         [] { SampleInstall::exit_code("znt_STEP", 1); }, nullptr, true, "",
         nx_line() + step_line() + "Error: Subprocess failed - 1\n" + kIssuesWriting, 1,
         footer(kCreated, "part.stp"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        fresh_case();
        if (c.older)
            write_binary(work("part.stp"), "earlier STEP\n");
        // Run after fresh_case and the older file, so that the setup's changes are the last before
        // the run.
        c.setup();
        Words words = {"part.prt", "part.stp"};
        std::string user;
        if (c.word) {
            words.push_back(c.word);
            user = "[" + std::string(c.word) + "] ";
        }
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_EQ(r.console,
                  eol(c.console + banner("part.prt", "part.stp", log_path()) + c.footer));
        // Only the log after the options table is compared, because the table differs with the
        // option word.
        EXPECT_EQ(after_options(log()), eol(c.rest + completion(c.completion) + c.footer));
        EXPECT_EQ(starts(), nx_start(user) + step_start(user));
        // The intermediate file is never left behind, the stale one included.
        EXPECT_FALSE(path_exists(work("part.znt")));
    }
}

TEST_F(OutbridgeE2E, MissingVariablesAndScriptsStartNoChildAndCountAFailedRun) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool older;        // a STEP file of an earlier run is there before
        std::string rest;  // after the options table, up to the footer
        std::string starts;
        std::string footer;
        DWORD exit_code;
    };
    const std::string no_inst = "Expected 'QV_INST' to define INSTALLED DIRECTORY\n";
    const std::string no_version = "Expected 'QV_NX_VERSION_STRING' to define NX version\n";
    // Each case completes this message with the script's name and a closing bracket.
    const std::string missing = "Expected Exe doesnt exist [" + install_.bin("");
    const std::string no_input = "Error: Subprocess failed - 4\n" + std::string(kIssuesWriting);
    // QV_INST missing is reported once per stage and no child starts. A missing version variable
    // or NX script skips only the first stage, and the second then fails with 4 for want of input.
    const Case cases[] = {
        {"QV_INST unset", [] { set_env("QV_INST", nullptr); }, false, no_inst + no_inst, "",
         footer(kNoData), 1},
        {"QV_INST unset beside an older STEP file", [] { set_env("QV_INST", nullptr); }, true,
         no_inst + no_inst, "", footer(kNoData), 1},
        {"both variables unset",
         [] {
             set_env("QV_INST", nullptr);
             set_env("QV_NX_VERSION_STRING", nullptr);
         },
         false, no_version + no_inst, "", footer(kNoData), 1},
        {"QV_NX_VERSION_STRING unset", [] { set_env("QV_NX_VERSION_STRING", nullptr); }, false,
         no_version + step_line() + no_input, step_start(), footer(kNoData), 1},
        {"NX script missing", [this] { DeleteFileA(install_.bin("nx2306_znt.cmd").c_str()); },
         false, missing + "nx2306_znt.cmd]\n" + step_line() + no_input, step_start(),
         footer(kNoData), 1},
        {"STEP script missing", [this] { DeleteFileA(install_.bin("znt_STEP.cmd").c_str()); },
         false, nx_line() + missing + "znt_STEP.cmd]\n", nx_start(), footer(kNoData), 1},
        {"STEP script missing beside an older STEP file",
         [this] { DeleteFileA(install_.bin("znt_STEP.cmd").c_str()); }, true,
         nx_line() + missing + "znt_STEP.cmd]\n", nx_start(), footer(kNoData), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        fresh_case();
        if (c.older)
            write_binary(work("part.stp"), "earlier STEP\n");
        c.setup();
        ProgramRun r = run({"part.prt", "part.stp"});
        EXPECT_EQ(r.exit_code, c.exit_code);
        // Every case in this table completes with code 1 and the no-data footer.
        EXPECT_EQ(after_options(log()), eol(c.rest + completion(1) + c.footer));
        EXPECT_EQ(starts(), c.starts);
        if (c.older) {
            // A stage that never starts leaves an older STEP file untouched.
            EXPECT_EQ(file("part.stp"), "earlier STEP\n");
        }
    }
}

TEST_F(OutbridgeE2E, ClassifyTellsTheMissingVariableFromTheStagesReport) {
    set_env("QV_NX_VERSION_STRING", nullptr);
    // "classify" makes every log line carry a level tag, and it is passed on to the stage that
    // runs.
    ProgramRun r = run({"part.prt", "part.stp", "classify"});
    EXPECT_EQ(r.exit_code, 1u);
    std::string tail =
        "ERROR: Expected 'QV_NX_VERSION_STRING' to define NX version\nINFO : " +
        step_line("\"classify\" ") +
        "ERROR: Subprocess failed - 4\nINFO : Issues writing STEP data\nINFO : " + completion(1);
    std::string box_lines = footer(kNoData);
    // Each pass takes one footer line with its newline. This relies on every line, the last
    // included, ending in '\n', so that `at` reaches size().
    for (size_t at = 0; at < box_lines.size(); at = box_lines.find('\n', at) + 1)
        tail += "FTR  : " + box_lines.substr(at, box_lines.find('\n', at) + 1 - at);
    std::string text = log();
    size_t first = text.find("ERROR: Expected");
    // ASSERT stops here, printing the whole log, so that substr is never called with npos.
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.substr(first), eol(tail));
}

TEST_F(OutbridgeE2E, FailingStageHandsTheProgressFileBackToTheUsersPath) {
    SampleInstall::exit_code("znt_STEP", 1);
    // The user's progress file replaces the default log for the whole run.
    ProgramRun r = run({"part.prt", "part.stp", "progress_file", "run.log"});
    // The STEP stage fails yet a STEP file is made, so the exit code stays 0.
    EXPECT_EQ(r.exit_code, 0u);
    // These words are added to both stages' lines so that the children append to the user's file.
    const std::string tail = " \"append_progress_file\" \"run.log\"";
    // The failure line, the completion line and the footer follow the
    // children's lines in the user's file.
    EXPECT_EQ(file("run.log"),
              eol(banner("part.prt", "part.stp", "run.log") + kDefaultOptions + nx_line("", tail) +
                  "  stand-in nx2306_znt\n" + step_line("", tail) + "  stand-in znt_STEP\n" +
                  kIssuesWriting + completion(1) + footer(kCreated, "part.stp")));
    // No default log is made when the user names a progress file.
    EXPECT_FALSE(path_exists(log_path()));
}

TEST_F(OutbridgeE2E, ProgressFileLostToAStageEndsWithoutFooterAndConfirmsAFailure) {
    struct Case {
        const char* name;
        int step_exit;        // the STEP stage's exit code
        std::string confirm;  // qv_confirm5 afterwards, empty for none
        DWORD exit_code;
    };
    const Case cases[] = {
        {"STEP stage fails", 1, "15\n", 1},
        {"nothing fails", 0, "", 0},
    };
    const LostProgressWords w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        fresh_case();
        SampleInstall::exit_code("znt_STEP", c.step_exit);
        SampleInstall::take_progress("znt_STEP");
        // Clears what an earlier case left, so each case's confirm file and taken file are its
        // own.
        clear_lost_progress();
        Words words = {"part.prt", "part.stp"};
        words.insert(words.end(), w.words.begin(), w.words.end());
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, c.exit_code);
        std::string head = banner("part.prt", "part.stp", "run.log");
        // No completion line, no footer, though the STEP file is there.
        EXPECT_EQ(r.console, eol(head));
        EXPECT_EQ(file("run.log.taken"),
                  eol(head + w.options + nx_line(w.user, w.tail) + "  stand-in nx2306_znt\n" +
                      step_line(w.user, w.tail) + "  stand-in znt_STEP\n"));
        EXPECT_EQ(starts(),
                  nx_start(w.start_user, w.start_tail) + step_start(w.start_user, w.start_tail));
        EXPECT_EQ(file("part.stp"), "NX data\nnx2306_znt\nznt_STEP\n");
        // An empty expected confirm text is compared through eol as well.
        EXPECT_EQ(read_binary(confirm_file()), eol(c.confirm));
    }
}

// Wine shows a host link to a file as the file, and deleting it deletes its
// target: a leftover intermediate file that is such a link stays, no stage
// runs, and the document it leads to is neither deleted nor overwritten.
TEST_F(OutbridgeE2E, LeftoverIntermediateLinkCostsNoUserFile) {
    write_binary(work("important.doc"), "the user's document\n");
    // The link must exist before the run, or the case would test an ordinary missing file.
    FileLink link(work("part.znt"), work("important.doc"));
    ASSERT_TRUE(link.made());
    // "debug" changes nothing that is compared here; the refusal and exit code are the same
    // checks.
    ProgramRun r = run({"part.prt", "part.stp", "debug"});
    EXPECT_EQ(r.exit_code, 1u);
    const std::string refusal =
        "Error: Leftover intermediate file [part.znt] cannot be deleted - no stage run\n";
    EXPECT_EQ(r.console, eol(banner("part.prt", "part.stp", log_path()) + footer(kNoData)));
    EXPECT_EQ(after_options(log()), eol(refusal + completion(1) + footer(kNoData)));
    EXPECT_EQ(starts(), "");
    EXPECT_EQ(file("important.doc"), "the user's document\n");
    // The link still leads to the document, so it was neither deleted nor replaced.
    EXPECT_EQ(file("part.znt"), "the user's document\n");
    // No stage ran, so no STEP file is made.
    EXPECT_FALSE(path_exists(work("part.stp")));
}

TEST_F(OutbridgeE2E, HostileWordsStartNothing) {
    struct Case {
        Words words;
        std::string refusals;  // both stages' lines
    };
    // Each stage refuses its line and counts a failed run.
    std::vector<Case> cases;
    for (const HostileWords& hostile : hostile_words()) {
        Words words = {"part.prt", "part.stp"};
        words.insert(words.end(), hostile.words.begin(), hostile.words.end());
        // Each hostile word is refused by both stages in turn: the first refusal is followed by
        // the reading issue, the second by the writing issue.
        cases.push_back(
            {words, hostile.refusal + kIssuesReading + hostile.refusal + kIssuesWriting});
    }
    for (const Case& c : cases) {
        // The hostile word is last, so it names the case.
        SCOPED_TRACE(c.words.back());
        ProgramRun r = run(c.words);
        EXPECT_EQ(r.exit_code, 1u);
        EXPECT_EQ(after_options(log()), eol(c.refusals + completion(1) + footer(kNoData)));
        EXPECT_EQ(starts(), "");
        // inj.txt is the file a hostile word would make if any of it reached a shell.
        EXPECT_FALSE(path_exists(work("inj.txt")));
    }
    const HostileOutput out = hostile_output("stp");
    // Removed so that the check below proves this run made no log.
    std::remove(log_path().c_str());
    ProgramRun r = run({"part.prt", out.path});
    // A hostile output path exits 3 before any banner: the console holds only the refusal line and
    // no stage starts.
    EXPECT_EQ(r.exit_code, 3u);
    EXPECT_EQ(r.console, eol(out.line));
    EXPECT_FALSE(path_exists(log_path()));
    EXPECT_EQ(starts(), "");
    EXPECT_FALSE(path_exists(work("inj.txt")));
}

}  // namespace
