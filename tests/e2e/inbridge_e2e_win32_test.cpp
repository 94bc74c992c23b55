// Inbridge.exe from end to end, as a caller runs it (converter_e2e_win32.h):
// its console, progress file, confirm file, children's words, output and exit
// code compared exactly.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/converter_e2e_win32.h"
#include "tests/folder_link_win32.h"

namespace {

// The content of every input file; as the expected outputs show, each stage copies what it reads
// and adds a line with its own name.
const char kStep[] = "STEP data\n";
// Written after the stages of any run that gets past start-up, even when stages fail or are
// refused, and the exit code stays 0 in those runs.
const char kCompletion[] = "STEP->NX  returning completion code 0\n";

const char kCreated[] = "NX  file successfully created";
// Expected when a part file stood before the run and a stage failed or none ran. Examples are the
// earlier-part cases and the case where the intermediate is the output.
const char kIncomplete[] = "Incomplete NX  file created";
const char* const kNoData = kInbridgeTexts.no_data;

// Runs Inbridge.exe in the fixture's work folder and builds the exact lines each stage is expected
// to report and to receive.
class InbridgeE2E : public ConverterE2E {
  protected:
    InbridgeE2E() : ConverterE2E(kInbridgeTexts) {}
    // Every run starts with the STEP input in the work folder, so tests that use another input
    // write it themselves.
    void SetUp() override { write_binary(work("part.stp"), kStep); }

    // The report line of each stage for part.stp, part.znt and part.prt:
    // `user` goes before the fixed words, `tail` after them.
    std::string step_line(const std::string& user = "", const std::string& tail = "") const {
        // The STEP stage's script gets the input, the intermediate named after the output with a
        // .znt extension, the user's words, and then five fixed words; each word is quoted.
        return "CMD LINE : \"" + install_.bin("STEPa_znt.cmd") + "\" \"part.stp\" \"part.znt\" " +
               user +
               "\"noheader\" \"nofooter\" \"run_as_subprocess\" \"nolistents\" "
               "\"noscreenprint\"" +
               tail + "\n";
    }
    std::string nx_line(const std::string& user = "", const std::string& tail = "") const {
        // The ZNT stage reads the intermediate and writes the output, and gets only three fixed
        // words where the STEP stage gets five.
        return "CMD LINE : \"" + install_.bin("znt_nx2306.cmd") + "\" \"part.znt\" \"part.prt\" " +
               user + "\"noheader\" \"nofooter\" \"noscreenprint\"" + tail + "\n";
    }
    // The words each stage's child received, as the stand-in logs them.
    static std::string step_start(const std::string& user = "", const std::string& tail = "") {
        // The children log each received word in brackets without quotes, led by the script's name
        // without its extension.
        return "STEPa_znt [part.stp] [part.znt] " + user +
               "[noheader] [nofooter] [run_as_subprocess] [nolistents] [noscreenprint]" + tail +
               "\n";
    }
    static std::string nx_start(const std::string& user = "", const std::string& tail = "") {
        return "znt_nx2306 [part.znt] [part.prt] " + user +
               "[noheader] [nofooter] [noscreenprint]" + tail + "\n";
    }
};

// A plain run shows only the banner and footer on the console. The default progress file in TEMP
// also gets the options table, each stage's command line and the completion line.
TEST_F(InbridgeE2E, NormalRunConvertsThroughBothStagesAndRemovesTheIntermediate) {
    ProgramRun r = run({"part.stp", "part.prt"});
    EXPECT_EQ(r.exit_code, 0u);
    // Without a progress_file word the banner names the default log in the TEMP folder that the
    // fixture set.
    std::string head = banner("part.stp", "part.prt", log_path());
    EXPECT_EQ(r.console, eol(head + footer(kCreated, "part.prt")));
    EXPECT_EQ(log(), eol(head + kDefaultOptions + step_line() + nx_line() + kCompletion +
                         footer(kCreated, "part.prt")));
    EXPECT_EQ(starts(), step_start() + nx_start());
    // Both stage names follow the data, so the output went through the intermediate and the second
    // stage.
    EXPECT_EQ(file("part.prt"), "STEP data\nSTEPa_znt\nznt_nx2306\n");
    // Without debug, the intermediate is deleted once the run is over.
    EXPECT_FALSE(path_exists(work("part.znt")));
    EXPECT_EQ(file("part.stp"), kStep);
}

// The debug word adds a Convert line before each stage and is handed to both children ahead of
// their fixed words. It also keeps the intermediate, which then holds only the first stage's work.
TEST_F(InbridgeE2E, DebugKeepsTheIntermediateAndReportsEachStage) {
    ProgramRun r = run({"part.stp", "part.prt", "debug"});
    EXPECT_EQ(r.exit_code, 0u);
    EXPECT_EQ(after_options(log()),
              eol("Convert STEP part.stp to ZNT part.znt\n" + step_line("\"debug\" ") +
                  "Convert ZNT part.znt to NX part.prt\n" + nx_line("\"debug\" ") + kCompletion +
                  footer(kCreated, "part.prt")));
    EXPECT_EQ(starts(), step_start("[debug] ") + nx_start("[debug] "));
    EXPECT_EQ(file("part.znt"), "STEP data\nSTEPa_znt\n");
}

// The footer depends on the output file. It says no data when the output is absent or was left
// untouched, and Incomplete when an earlier file was written over in a run where a stage failed.
// Otherwise it says created. A failing first stage does not stop the second.
TEST_F(InbridgeE2E, FooterTellsWhatTheRunLeft) {
    struct Case {
        const char* name;
        bool existed_before;
        const char* failing;  // the stand-in that exits 3, or none
        const char* silent;   // the stand-in that writes nothing, or none
        std::string failure;  // the runner's lines
        std::string footer;
    };
    const std::string failed = "Error: Subprocess failed - 3\n";
    const Case cases[] = {
        {"existed, stage failed", true, "STEPa_znt", nullptr, failed,
         footer(kIncomplete, "part.prt")},
        {"new, stage failed", false, "STEPa_znt", nullptr, failed, footer(kCreated, "part.prt")},
        {"existed, nothing failed", true, nullptr, nullptr, "", footer(kCreated, "part.prt")},
        // Every stage reported success, but the output is the earlier one.
        {"existed, nothing written", true, nullptr, "znt_nx2306", "", footer(kNoData)},
        {"no output", false, nullptr, "znt_nx2306", "", footer(kNoData)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new installation in the same scratch folder before the case's
        // stages are told to fail or stay silent.
        SampleInstall install(scratch_);
        // Removed first so that existed_before alone decides whether a part stood before the run.
        std::remove(work("part.prt").c_str());
        if (c.existed_before)
            write_binary(work("part.prt"), "earlier part\n");
        if (c.failing)
            SampleInstall::exit_code(c.failing, 3);
        if (c.silent)
            SampleInstall::no_output(c.silent);
        // Exit code 0 in every case: a failing stage never changes the program's exit code.
        ProgramRun r = run({"part.stp", "part.prt"});
        EXPECT_EQ(r.exit_code, 0u);
        EXPECT_EQ(after_options(log()),
                  eol(step_line() + c.failure + nx_line() + kCompletion + c.footer));
        EXPECT_EQ(r.console, eol(banner("part.stp", "part.prt", log_path()) + c.footer));
    }
}

// The progress_file word puts the log at the given path, relative to the work folder, and shows
// that path in the banner. Each child then gets append_progress_file and the path after its fixed
// words and writes its own line into the file. The default log in TEMP is never made.
TEST_F(InbridgeE2E, ProgressFileWordHandsTheFileToEachChildInTurn) {
    ProgramRun r = run({"part.stp", "part.prt", "progress_file", "run.log"});
    EXPECT_EQ(r.exit_code, 0u);
    std::string tail = " \"append_progress_file\" \"run.log\"";
    EXPECT_EQ(file("run.log"),
              eol(banner("part.stp", "part.prt", "run.log") + kDefaultOptions +
                  step_line("", tail) + "  stand-in STEPa_znt\n" + nx_line("", tail) +
                  "  stand-in znt_nx2306\n" + kCompletion + footer(kCreated, "part.prt")));
    EXPECT_EQ(starts(), step_start("", " [append_progress_file] [run.log]") +
                            nx_start("", " [append_progress_file] [run.log]"));
    EXPECT_FALSE(path_exists(log_path()));
}

// Checks what happens when the installation lacks an environment variable or a stage script, or
// when children fail. The log after the options table and the children started are compared
// exactly.
TEST_F(InbridgeE2E, MissingInstallationPiecesAndFailingChildren) {
    struct Case {
        const char* name;
        std::function<void(SampleInstall&)> setup;
        Words words;
        std::string rest;  // after the options table
        std::string starts;
    };
    const std::string no_inst = "Expected 'QV_INST' to define INSTALLED DIRECTORY\n";
    const std::string no_version = "Expected 'QV_NX_VERSION_STRING' to define NX version\n";
    const std::string failed = "Error: Subprocess failed - 3\n";
    const std::string end = kCompletion;
    // A missing QV_INST is reported once per stage and starts nothing. A missing NX script or NX
    // version string refuses only the second stage, after the first has run.
    const Case cases[] = {
        {"QV_INST unset",
         [](SampleInstall&) { set_env("QV_INST", nullptr); },
         {},
         no_inst + no_inst + end + footer(kNoData),
         ""},
        {"QV_INST unset beside an older part",
         [this](SampleInstall&) {
             // With an earlier part in place the same refusals end in Incomplete instead of no
             // data, although no stage ran.
             set_env("QV_INST", nullptr);
             write_binary(work("part.prt"), "earlier part\n");
         },
         {},
         no_inst + no_inst + end + footer(kIncomplete, "part.prt"),
         ""},
        {"NX script missing beside an older part",
         [this](SampleInstall& i) {
             // Only the second stage's script is deleted, so the first stage still runs and its
             // line and start are expected.
             DeleteFileA(i.bin("znt_nx2306.cmd").c_str());
             write_binary(work("part.prt"), "earlier part\n");
         },
         {},
         step_line() + "Expected EXE doesnt exist [" + install_.bin("znt_nx2306.cmd") + "]\n" +
             end + footer(kIncomplete, "part.prt"),
         step_start()},
        {"QV_NX_VERSION_STRING unset",
         [](SampleInstall&) { set_env("QV_NX_VERSION_STRING", nullptr); },
         {},
         step_line() + no_version + end + footer(kNoData),
         step_start()},
        {"NX script missing",
         [](SampleInstall& i) { DeleteFileA(i.bin("znt_nx2306.cmd").c_str()); },
         {},
         step_line() + "Expected EXE doesnt exist [" + install_.bin("znt_nx2306.cmd") + "]\n" +
             end + footer(kNoData),
         step_start()},
        {"NX child exits 3",
         [](SampleInstall&) { SampleInstall::exit_code("znt_nx2306", 3); },
         {},
         step_line() + nx_line() + failed + end + footer(kCreated, "part.prt"),
         step_start() + nx_start()},
        {"both children exit 3, with debug",
         [this](SampleInstall&) {
             // Under debug each failure is followed by a line naming the stage's side, reading
             // STEP or writing NX. Without debug, as in the NX child exits 3 case, only the
             // failure line appears.
             SampleInstall::exit_code("STEPa_znt", 3);
             SampleInstall::exit_code("znt_nx2306", 3);
             write_binary(work("part.prt"), "earlier part\n");
         },
         {"debug"},
         "Convert STEP part.stp to ZNT part.znt\n" + step_line("\"debug\" ") + failed +
             "Issues reading STEP data\nConvert ZNT part.znt to NX part.prt\n" +
             nx_line("\"debug\" ") + failed + "Issues writing NX data\n" + end +
             footer(kIncomplete, "part.prt"),
         step_start("[debug] ") + nx_start("[debug] ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        // Emptied so that starts() compares only the children this case starts.
        write_binary(scratch_.file("starts.log"), "");
        std::remove(work("part.prt").c_str());
        // Runs after the installation and the cleanup, so a case's changes to the environment or
        // the scripts apply to this run only.
        c.setup(install);
        Words words = {"part.stp", "part.prt"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 0u);
        EXPECT_EQ(after_options(log()), eol(c.rest));
        EXPECT_EQ(starts(), c.starts);
    }
}

// A stage that takes the progress file away ends the log without the completion line or footer.
// The console shows only the banner, and no confirm file is written though confirm 5 is asked for.
TEST_F(InbridgeE2E, ProgressFileLostToAStageEndsWithoutFooterOrConfirmLine) {
    struct Case {
        const char* name;
        int nx_exit;  // the NX stage's exit code
    };
    // Inbridge exits 0 after any run and leaves the confirm file to start-up
    // failures, whatever the stages did.
    const Case cases[] = {
        {"NX stage fails", 3},
        {"nothing fails", 0},
    };
    // The words progress_file run.log confirm 5, with the options table and the quoting the
    // children's lines are expected to show for them.
    const LostProgressWords w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        write_binary(scratch_.file("starts.log"), "");
        SampleInstall::exit_code("znt_nx2306", c.nx_exit);
        // The NX stage takes the progress file away. The lines written up to then are read from
        // run.log.taken.
        SampleInstall::take_progress("znt_nx2306");
        // Removes what the previous case left at run.log, its moved file and the confirm file, so
        // each case starts clean.
        clear_lost_progress();
        Words words = {"part.stp", "part.prt"};
        words.insert(words.end(), w.words.begin(), w.words.end());
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 0u);
        std::string head = banner("part.stp", "part.prt", "run.log");
        // Only the banner reaches the console: the footer is not shown once the progress file is
        // gone.
        EXPECT_EQ(r.console, eol(head));
        EXPECT_EQ(file("run.log.taken"),
                  eol(head + w.options + step_line(w.user, w.tail) + "  stand-in STEPa_znt\n" +
                      nx_line(w.user, w.tail) + "  stand-in znt_nx2306\n"));
        EXPECT_EQ(starts(),
                  step_start(w.start_user, w.start_tail) + nx_start(w.start_user, w.start_tail));
        // The output is still complete, whichever exit code the NX stage gave.
        EXPECT_EQ(file("part.prt"), "STEP data\nSTEPa_znt\nznt_nx2306\n");
        EXPECT_FALSE(path_exists(confirm_file()));
    }
}

// The classify word tags each log line by its part: the header opens with HDR. Command lines and
// the completion line get INFO, and each footer line gets FTR.
TEST_F(InbridgeE2E, ClassifyTagsEveryLine) {
    ProgramRun r = run({"part.stp", "part.prt", "classify"});
    EXPECT_EQ(r.exit_code, 0u);
    std::string text = log();
    EXPECT_EQ(text.substr(0, 8), eol("HDR : \n"));
    std::string tail = "INFO : " + step_line("\"classify\" ") +
                       "INFO : " + nx_line("\"classify\" ") + "INFO : " + kCompletion;
    std::string box_lines = footer(kCreated, "part.prt");
    // Walks the footer box line by line. Since the box ends in a newline, at lands exactly on its
    // size after the last line, and find never returns npos inside the loop.
    for (size_t at = 0; at < box_lines.size(); at = box_lines.find('\n', at) + 1)
        tail += "FTR  : " + box_lines.substr(at, box_lines.find('\n', at) + 1 - at);
    // Compared from the first tagged command line on, which skips the banner and options table.
    size_t first = text.find("INFO : CMD LINE");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.substr(first), eol(tail));
}

// The Linux path of a file, or the empty text when not under Wine.
std::string unix_path(const std::string& path) {
    using ToUnix = char* (*)(const wchar_t*);
    // Only Wine's kernel32 exports this call, so its absence means the test is not under Wine and
    // the empty text is returned.
    FARPROC found = GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    if (!found)
        return "";
    ToUnix to_unix = reinterpret_cast<ToUnix>(reinterpret_cast<void (*)()>(found));
    std::wstring wide(path.begin(), path.end());
    char* name = to_unix(wide.c_str());
    std::string out = name ? name : "";
    // Wine allocates the returned name on the process heap, so it is freed there once copied.
    HeapFree(GetProcessHeap(), 0, name);
    return out;
}

// What xmllint --noout (libxml2's, a Linux program) says about a file: empty
// when it is well-formed. Wine starts a Linux program without a process to
// wait for, so a shell writes the verdict to a file and then a mark, which is
// awaited for up to 20 seconds.
std::string xmllint_verdict(const std::string& file, const ScratchFolder& scratch) {
    std::string verdict = scratch.file("xmllint.txt");
    std::string mark = scratch.file("xmllint.done");
    DeleteFileA(verdict.c_str());
    DeleteFileA(mark.c_str());
    // Single quotes keep paths with blanks whole under sh. Both of xmllint's output streams go to
    // the verdict file, and the mark is made only after xmllint has returned, so a present mark
    // means the verdict is complete.
    std::string line = "/bin/sh -c \"xmllint --noout '" + unix_path(file) + "' >'" +
                       unix_path(verdict) + "' 2>&1; : >'" + unix_path(mark) + "'\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessA may write into its command line, so it gets a writable copy with a
    // terminator.
    std::vector<char> writable(line.begin(), line.end());
    writable.push_back('\0');
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return "xmllint did not start";
    // The handles are closed at once, since under Wine this process cannot be waited on; the mark
    // file shows completion instead.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    // 200 waits of 100 ms give the 20 seconds.
    for (int i = 0; i < 200 && !path_exists(mark); i++)
        Sleep(100);
    if (!path_exists(mark))
        return "xmllint did not finish";
    return read_binary(verdict);
}

// With progress_xml the progress file must stay well-formed while both children append their
// elements. It is checked for a STEP input and for a STEP-BOM input.
TEST_F(InbridgeE2E, XmlProgressFileStaysWellFormedWithTheChildrensElements) {
    write_binary(work("part.stpx"), kStep);
    for (const char* input : {"part.stp", "part.stpx"}) {
        SCOPED_TRACE(input);
        ProgramRun r = run({input, "part.prt", "progress_file", "run.xml", "progress_xml"});
        EXPECT_EQ(r.exit_code, 0u);
        std::string xml = file("run.xml");
        // The program still runs outside Wine, but its XML can only be checked by the Linux tool.
        if (unix_path(work("run.xml")).empty())
            GTEST_SKIP() << "xmllint runs only under Wine";
        EXPECT_EQ(xmllint_verdict(work("run.xml"), scratch_), "");
        // A .stpx input goes through the STEP-BOM converter instead of the STEP stage script.
        std::string first_child = std::string(input) == "part.stp" ? "STEPa_znt" : "stepbom_znt";
        size_t options_end = xml.find("</qv_options>");
        ASSERT_NE(options_end, std::string::npos);
        // Each child's line becomes a qv_info element, and the footer becomes a qv_foot element
        // whose Version attribute is empty.
        EXPECT_EQ(xml.substr(options_end),
                  eol("</qv_options>\n<qv_info>stand-in " + first_child +
                      "</qv_info>\n<qv_info>stand-in znt_nx2306</qv_info>\n"
                      "<qv_foot Output_type=\"NX \" Version=\"\" \n  Name=\"part.prt\"\n"
                      "  Message=\"NX  file successfully created\"/>\n</qv_progress>\n"));
    }
}

// Checks that .stpx, .xml and packed .stpxZ inputs go through the installation's STEP-BOM
// converter. It is given the progress file with append_progress_file and quiet, and its output
// goes on to the NX stage as usual.
TEST_F(InbridgeE2E, StepBomInputGoesThroughTheInstallationsPrograms) {
    struct Case {
        const char* input;
        Words words;
        std::string first;  // the route's lines
        std::string starts;
        std::string nx_user;  // the user's words in the NX stage's line
    };
    const std::string converter = "CMD LINE : \"" + install_.bin("stepbom_znt.exe") + "\" ";
    // The work folder is in TEMP and named after the process id, which neutral() turns into <pid>.
    const std::string folder = tmp_ + "\\<pid>_stepx_dir";
    const std::string log_words = "\"append_progress_file\" \"" + log_path() + "\" \"quiet\"";
    const std::string log_start = "[append_progress_file] [" + log_path() + "] [quiet]";
    // A read_pmi word reaches the converter as tag_name read_pmi and the NX stage as itself. A
    // .stpxZ input is first unpacked into the work folder and converted from there.
    const Case cases[] = {
        {"part.stpx",
         {},
         "read_stepbom - part.stpx input okay\n" + converter + "\"part.stpx\" \"part.znt\" " +
             log_words + "\n  stand-in stepbom_znt\nread_stepbom - part.stpx kvx created okay\n",
         "stepbom_znt [part.stpx] [part.znt] " + log_start + "\n",
         ""},
        {"part.xml",
         {"read_pmi"},
         "read_stepbom - part.xml input okay\n" + converter + "\"part.xml\" \"part.znt\" " +
             log_words +
             " \"tag_name\" \"read_pmi\"\n  stand-in stepbom_znt\n"
             "read_stepbom - part.xml kvx created okay\n",
         "stepbom_znt [part.xml] [part.znt] " + log_start + " [tag_name] [read_pmi]\n",
         "\"read_pmi\" "},
        {"part.stpxZ",
         {},
         "CMD LINE : \"" + install_.bin("unzip.exe") + "\" \"-o\" \"part.stpxZ\" \"-d\" \"" +
             folder + "\"\nread_stepbom - " + folder + "\\part.stpx unzipped okay\n" + converter +
             "\"" + folder + "\\part.stpx\" \"part.znt\" " + log_words +
             "\n  stand-in stepbom_znt\nread_stepbom - " + folder +
             "\\part.stpx kvx created okay\n",
         "unzip [-o] [part.stpxZ] [-d] [" + folder + "]\nstepbom_znt [" + folder +
             "\\part.stpx] [part.znt] " + log_start + "\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SampleInstall install(scratch_);
        write_binary(scratch_.file("starts.log"), "");
        write_binary(work(c.input), kStep);
        Words words = {c.input, "part.prt"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 0u);
        std::string nx_user = c.nx_user;
        // The bracketed form of the same user word, as the NX child logs it.
        std::string nx_start_user = nx_user.empty() ? "" : "[read_pmi] ";
        EXPECT_EQ(after_options(log()),
                  eol(c.first + nx_line(nx_user) + kCompletion + footer(kCreated, "part.prt")));
        EXPECT_EQ(starts(), c.starts + nx_start(nx_start_user));
        // The converter's name takes the STEP stage's place in the output.
        EXPECT_EQ(file("part.prt"), "STEP data\nstepbom_znt\nznt_nx2306\n");
        EXPECT_FALSE(path_exists(work("part.znt")));
    }
}

// When the STEP-BOM route fails, its message goes to the log and to the console. No intermediate
// is made, so the NX stage fails with 4 or is refused, and the footer says no data.
TEST_F(InbridgeE2E, StepBomRouteFailuresLeaveTheNxStageNothingToConvert) {
    struct Case {
        const char* name;
        const char* input;
        std::function<void(SampleInstall&)> setup;
        std::string screen;  // the route's message, also on the console
        std::string route;   // the route's other lines
        std::string nx;      // the NX stage's lines
    };
    const std::string folder = tmp_ + "\\<pid>_stepx_dir";
    const std::string nx_failed = nx_line() + "Error: Subprocess failed - 4\n";
    // Never created, so pointing QV_TEMP_DIR at it leaves no folder to unpack into.
    const std::string missing_dir = scratch_.file("missing");
    const Case cases[] = {
        {"QV_INST unset", "part.stpx", [](SampleInstall&) { set_env("QV_INST", nullptr); },
         "read_stepbom - QV_INST not set\n", "",
         "Expected 'QV_INST' to define INSTALLED DIRECTORY\n"},
        {"converter missing", "part.stpx",
         [](SampleInstall& i) { DeleteFileA(i.bin("stepbom_znt.exe").c_str()); },
         "read_stepbom - EXE " + install_.bin("stepbom_znt.exe") + " not found \n", "", nx_failed},
        {"unpacker missing", "part.stpxZ",
         [](SampleInstall& i) { DeleteFileA(i.bin("unzip.exe").c_str()); },
         "read_stepbom - EXE " + install_.bin("unzip.exe") + " not found \n", "", nx_failed},
        {"no work folder", "part.stpxZ",
         [missing_dir](SampleInstall&) { set_env("QV_TEMP_DIR", missing_dir.c_str()); },
         "read_stepbom - no work folder to unpack part.stpxZ into\n", "", nx_failed},
        {"package unpacks nothing", "part.stpxZ",
         [](SampleInstall&) { SampleInstall::no_output("unzip"); },
         "read_stepbom - " + folder + "\\part.stpx unzipped step file not found\n",
         "CMD LINE : \"" + install_.bin("unzip.exe") + "\" \"-o\" \"part.stpxZ\" \"-d\" \"" +
             folder + "\"\n",
         nx_failed},
        {"converter writes nothing", "part.stpx",
         [](SampleInstall&) { SampleInstall::no_output("stepbom_znt"); }, "",
         "read_stepbom - part.stpx input okay\nCMD LINE : \"" + install_.bin("stepbom_znt.exe") +
             "\" \"part.stpx\" \"part.znt\" \"append_progress_file\" \"" + log_path() +
             "\" \"quiet\"\n  stand-in stepbom_znt\n",
         nx_failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        // Cleared for each case and put back after it, so only the no-work-folder case sees a
        // QV_TEMP_DIR.
        ScopedEnv no_work_folder("QV_TEMP_DIR", nullptr);
        c.setup(install);
        write_binary(work(c.input), kStep);
        ProgramRun r = run({c.input, "part.prt"});
        EXPECT_EQ(r.exit_code, 0u);
        // In the log the route's other lines come before its console message.
        std::string route = c.screen.empty() ? c.route : c.route + c.screen;
        EXPECT_EQ(after_options(log()), eol(route + c.nx + kCompletion + footer(kNoData)));
        // Of the route's lines, only its message reaches the console between the banner and
        // footer.
        EXPECT_EQ(r.console,
                  eol(banner(c.input, "part.prt", log_path()) + c.screen + footer(kNoData)));
        EXPECT_FALSE(path_exists(work("part.prt")));
    }
}

// The converter takes the progress file away. The log must be closed while the converter runs,
// since reopening it afterwards fails and the console shows that failure.
TEST_F(InbridgeE2E, StepBomConverterRunsWithTheProgressFileClosed) {
    // The converter takes the progress file away: the route must have closed
    // it for the run, and then cannot open it again.
    SampleInstall::take_progress("stepbom_znt");
    write_binary(work("part.stpx"), kStep);
    ProgramRun r = run({"part.stpx", "part.prt", "progress_file", "run.log"});
    EXPECT_EQ(r.exit_code, 0u);
    std::string head = banner("part.stpx", "part.prt", "run.log");
    // After the failed reopen neither the completion line nor the footer is written, though the NX
    // stage still runs.
    EXPECT_EQ(r.console, eol(head + "Failed To Append Progress File [run.log] (permissions ?)\n"));
    EXPECT_EQ(file("run.log.taken"),
              eol(head + kDefaultOptions + "read_stepbom - part.stpx input okay\nCMD LINE : \"" +
                  install_.bin("stepbom_znt.exe") +
                  "\" \"part.stpx\" \"part.znt\" \"append_progress_file\" \"run.log\" "
                  "\"quiet\"\n  stand-in stepbom_znt\n"));
    EXPECT_EQ(file("part.prt"), "STEP data\nstepbom_znt\nznt_nx2306\n");
}

// Each refused option word appears once for each child's line, so its refusal line is expected
// twice. No child starts, no injected command runs and the exit code stays 0.
TEST_F(InbridgeE2E, HostileWordsStartNothing) {
    struct Case {
        Words words;
        std::string refusals;
    };
    std::vector<Case> cases;
    for (const HostileWords& hostile : hostile_words()) {
        Words words = {"part.stp", "part.prt"};
        words.insert(words.end(), hostile.words.begin(), hostile.words.end());
        // The same refusal twice: once for the STEP stage's line and once for the NX stage's.
        cases.push_back({words, hostile.refusal + hostile.refusal});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.back());
        ProgramRun r = run(c.words);
        EXPECT_EQ(r.exit_code, 0u);
        EXPECT_EQ(after_options(log()), eol(c.refusals + kCompletion + footer(kNoData)));
        EXPECT_EQ(starts(), "");
        EXPECT_FALSE(path_exists(work("inj.txt")));
    }
    // An output path that breaks out of its quotes stops the run at start-up. The exit code is 3,
    // the console holds only the stop line, and no progress file or child appears.
    const HostileOutput out = hostile_output("prt");
    write_binary(work("part.stpx"), kStep);
    for (const char* input : {"part.stp", "part.stpx"}) {
        SCOPED_TRACE(input);
        // Removed so that the check below shows this run made no progress file.
        std::remove(log_path().c_str());
        ProgramRun r = run({input, out.path});
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol(out.line));
        EXPECT_FALSE(path_exists(log_path()));
        EXPECT_EQ(starts(), "");
        EXPECT_FALSE(path_exists(work("inj.txt")));
    }
}

TEST_F(InbridgeE2E, IntermediateFileNeverCostsAUserFile) {
    // Declared outside the cases so that the setup and check lambdas share it by reference, and
    // the check can remove the link after the run.
    std::unique_ptr<FileLink> link;
    struct Case {
        const char* name;
        std::function<void()> setup;
        Words words;
        std::string rest;
        std::string starts;
        std::function<void()> check;
    };
    const std::string failed3 = "Error: Subprocess failed - 3\n";
    const std::string failed4 = "Error: Subprocess failed - 4\n";
    const Case cases[] = {
        {"dot in a folder name",
         [this] {
             // A dot in a folder name must not be taken for the extension. The intermediate for
             // rel.2\part is rel.2\part.znt, and the unrelated rel.znt stays as it was.
             CreateDirectoryA(work("rel.2").c_str(), nullptr);
             write_binary(work("rel.znt"), "unrelated\n");
         },
         {"part.stp", "rel.2\\part"},
         "CMD LINE : \"" + install_.bin("STEPa_znt.cmd") +
             "\" \"part.stp\" \"rel.2\\part.znt\" \"noheader\" \"nofooter\" "
             "\"run_as_subprocess\" \"nolistents\" \"noscreenprint\"\n"
             "CMD LINE : \"" +
             install_.bin("znt_nx2306.cmd") +
             "\" \"rel.2\\part.znt\" \"rel.2\\part\" \"noheader\" \"nofooter\" "
             "\"noscreenprint\"\n" +
             kCompletion + footer(kCreated, "rel.2\\part"),
         "STEPa_znt [part.stp] [rel.2\\part.znt] [noheader] [nofooter] [run_as_subprocess] "
         "[nolistents] [noscreenprint]\nznt_nx2306 [rel.2\\part.znt] [rel.2\\part] [noheader] "
         "[nofooter] [noscreenprint]\n",
         [this] {
             EXPECT_EQ(file("rel.znt"), "unrelated\n");
             EXPECT_FALSE(path_exists(work("rel.2\\part.znt")));
         }},
        {"intermediate is the input",
         [this] { write_binary(work("part.znt"), "user data\n"); },
         {"part.znt", "part.prt"},
         "Error: Intermediate file [part.znt] is the input file - no stage run\n" +
             std::string(kCompletion) + footer(kNoData),
         "",
         [this] { EXPECT_EQ(file("part.znt"), "user data\n"); }},
        {"intermediate is the output",
         [this] { write_binary(work("part.znt"), "user data\n"); },
         {"part.stp", "PART.ZNT"},
         "Error: Intermediate file [PART.znt] is the output file - no stage run\n" +
             std::string(kCompletion) + footer(kIncomplete, "PART.ZNT"),
         "",
         [this] { EXPECT_EQ(file("part.znt"), "user data\n"); }},
        {"intermediate is an option word's file",
         [this] { write_binary(work("part.znt"), "user settings\n"); },
         {"part.stp", "part.prt", "env_file", "part.znt"},
         "Error: Intermediate file [part.znt] is the env_file file - no stage run\n" +
             std::string(kCompletion) + footer(kNoData),
         "",
         [this] {
             EXPECT_EQ(file("part.znt"), "user settings\n");
             EXPECT_FALSE(path_exists(work("part.prt")));
         }},
        {"stale leftover",
         [this] {
             write_binary(work("part.znt"), "stale\n");
             SampleInstall::exit_code("STEPa_znt", 3);
             SampleInstall::no_output("STEPa_znt");
         },
         {"part.stp", "part.prt"},
         step_line() + failed3 + nx_line() + failed4 + kCompletion + footer(kNoData),
         step_start() + nx_start(),
         [this] {
             EXPECT_FALSE(path_exists(work("part.prt")));
             EXPECT_FALSE(path_exists(work("part.znt")));
         }},
        // Wine shows a host link to a file as the file, and deleting it
        // deletes its target: the leftover stays, and so does the document.
        {"leftover that is a link to another file",
         [this, &link] {
             write_binary(work("important.doc"), "the user's document\n");
             // Under Wine the link reads as the document itself. The run refuses to delete the
             // leftover, so neither the link nor the document is lost, even with debug.
             link = std::make_unique<FileLink>(work("part.znt"), work("important.doc"));
             ASSERT_TRUE(link->made());
         },
         {"part.stp", "part.prt", "debug"},
         "Error: Leftover intermediate file [part.znt] cannot be deleted - no stage run\n" +
             std::string(kCompletion) + footer(kNoData),
         "",
         [this, &link] {
             EXPECT_EQ(file("important.doc"), "the user's document\n");
             EXPECT_EQ(file("part.znt"), "the user's document\n");
             EXPECT_FALSE(path_exists(work("part.prt")));
             // Removes the link inside the check, while the case's document is still in scope.
             link.reset();
         }},
        // The link's name and its target's differ only in letter case, so
        // the target's path reads as the link's own ignoring case.
        {"leftover that is a link to its name in another letter case",
         [this, &link] {
             write_binary(work("PART.ZNT"), "the user's file\n");
             // The link's target differs from its name only in letter case, so the leftover is
             // refused here too.
             link = std::make_unique<FileLink>(work("part.znt"), work("PART.ZNT"));
             ASSERT_TRUE(link->made());
         },
         {"part.stp", "part.prt"},
         "Error: Leftover intermediate file [part.znt] cannot be deleted - no stage run\n" +
             std::string(kCompletion) + footer(kNoData),
         "",
         [this, &link] {
             EXPECT_EQ(file("PART.ZNT"), "the user's file\n");
             EXPECT_FALSE(path_exists(work("part.prt")));
             link.reset();
             // Removing the link leaves its target's content as it was.
             EXPECT_EQ(file("PART.ZNT"), "the user's file\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstall install(scratch_);
        write_binary(scratch_.file("starts.log"), "");
        // Runs after the new installation and the emptied starts.log, so a case's changes apply
        // only to its own run.
        c.setup();
        ProgramRun r = run(c.words);
        EXPECT_EQ(r.exit_code, 0u);
        EXPECT_EQ(after_options(log()), eol(c.rest));
        EXPECT_EQ(starts(), c.starts);
        c.check();
    }
}

}  // namespace
