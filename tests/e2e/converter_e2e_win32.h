// What the end-to-end tests of the two converters share: a sample
// installation of stand-in sub-converters in a fresh folder, the environment
// set here, the program started in a work folder as a caller would, and the
// texts that both programs write alike (boxes, footers, the banner's shape,
// the options table, refusal lines). Paths on the command line are relative
// to the work folder, so the children get them as given.
#ifndef BRIDGES_TESTS_E2E_CONVERTER_E2E_WIN32_H
#define BRIDGES_TESTS_E2E_CONVERTER_E2E_WIN32_H

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "report/header.h"
#include "tests/e2e/program_run_win32.h"
#include "tests/options_table_texts.h"
#include "tests/sample_install_win32.h"
#include "tests/test_support.h"

using Words = std::vector<std::string>;

// The options table with every option at its default.
inline const std::string kDefaultOptions =
    std::string(kSystemLines) + kHead + kNoOptionRows + kTail;

// What tells the two programs apart in these tests.
struct ConverterTexts {
    const char* program;      // built beside the test program
    const char* translator;   // the banner's second line
    const char* labels[2];    // the input table's rows: input, output
    const char* default_log;  // the default progress file's name in TEMP
    const char* input;        // the input and output files of a plain run
    const char* output;
    const char* usage;    // the usage line
    const char* no_data;  // the footer's message when no output was written
    const char* created;  // the footer's message when the output was written
};

inline const ConverterTexts kInbridgeTexts = {
    "Inbridge.exe",
    "STEP - Siemens NX(2212) Corvanta Version 27.3.001",
    {"STEP Part", "NX File"},
    "qvcprogressB5.log",
    "part.stp",
    "part.prt",
    "  Usage - STEP-NX <input step> <output nx> \n",
    "No data written to NX  file",
    "NX  file successfully created",
};

inline const ConverterTexts kOutbridgeTexts = {
    "Outbridge.exe",
    "Siemens NX(2212) - STEP Corvanta Version 27.3.001",
    {"NX Part", "STEP File"},
    "qvcprogress5B.log",
    "part.prt",
    "part.stp",
    "  Usage - NX-STEP <input nx> <output step> \n",
    "No data written to STEP  file",
    "STEP  file successfully created",
};

// The lines of a box of asterisks around `texts`, each line led by two blanks.
inline std::string box(const std::vector<std::string>& texts) {
    size_t width = 0;
    for (const std::string& t : texts)
        width = std::max(width, t.size());
    std::string rule = "  " + std::string(width + 4, '*') + "\n";
    std::string out = rule;
    for (const std::string& t : texts)
        out += "  * " + t + std::string(width - t.size() + 1, ' ') + "*\n";
    return out + rule;
}

// The footer box: the message, and the output's name when a file was made.
inline std::string footer(const std::string& message, const std::string& name = "") {
    return name.empty() ? box({message}) : box({message, name});
}

// Every asctime time made neutral, and the process id in every STEP-BOM work
// folder.
inline std::string neutral(const std::string& text) {
    static const std::regex time(
        "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
    static const std::regex work("\\\\[0-9]+_stepx_dir");
    return std::regex_replace(std::regex_replace(text, time, "<time>"), work, "\\<pid>_stepx_dir");
}

// What follows the options table of a plain progress file.
inline std::string after_options(const std::string& log) {
    const std::string table_end = eol(kTail);
    size_t end = log.rfind(table_end);
    return end == std::string::npos ? "<no options table>\n" + log
                                    : log.substr(end + table_end.size());
}

// The refusal line of a child word.
inline std::string refused(const std::string& shown, const char* reason) {
    return "Error: Child argument refused [" + shown + "] - it " + reason + "\n";
}

// Option words that would change what a child's command line does, after
// the two paths, and the line that refuses them in each child's line.
struct HostileWords {
    Words words;
    std::string refusal;
};

inline std::vector<HostileWords> hostile_words() {
    const char* quote = "holds a double quote";
    const char* percent = "holds a percent sign";
    const std::string injection = "x\"&echo INJECTED>inj.txt&\"";
    const std::string cmdline = "%CMDCMDLINE:~-1%&echo INJECTED>inj.txt";
    return {
        {{injection}, refused(injection, quote)},
        {{cmdline}, refused(cmdline, percent)},
        {{"%TEMP%"}, refused("%TEMP%", percent)},
        {{"one\n&echo INJECTED>inj.txt"},
         refused("one\\x0A&echo INJECTED>inj.txt", "holds a control character")},
        {{"C:\\out\\", "header"}, refused("C:\\out\\", "ends in a backslash")},
    };
}

// An output path that would break out of its quotes, with the extension
// `ext`. No file can have such a name, so nothing can tell it from the input:
// the run stops at start-up with `line`, before any child's line is built.
struct HostileOutput {
    std::string path;
    std::string line;
};

inline HostileOutput hostile_output(const std::string& ext) {
    const std::string path = "x\"&echo INJECTED>inj.txt&\"." + ext;
    return {path, "Error: Output file [" + path +
                      "] cannot be told apart from the input file - run stopped\n"};
}

// A run with the words progress_file run.log confirm 5, whose progress file
// a stage takes away: the options table of run.log, the words as each
// child's line shows them before and after its fixed words, and as the
// stand-in logs them.
struct LostProgressWords {
    Words words = {"progress_file", "run.log", "confirm", "5"};
    std::string options =
        std::string(kSystemLines) + kHead +
        "| confirm       | ON                 | Create file containing exit code |\n" +
        kNoOptionRows + kTail;
    std::string user = "\"confirm\" \"5\" ";
    std::string tail = " \"append_progress_file\" \"run.log\"";
    std::string start_user = "[confirm] [5] ";
    std::string start_tail = " [append_progress_file] [run.log]";
};

class ConverterE2E : public ::testing::Test {
  protected:
    explicit ConverterE2E(const ConverterTexts& texts) : texts_(texts) {}

    // Runs the program in the work folder with `words` after the program.
    ProgramRun run(const Words& words) {
        ProgramRun r = run_program(sibling_program(texts_.program), words, work_);
        EXPECT_TRUE(r.started);
        r.console = neutral(r.console);
        return r;
    }

    // The same with words in UTF-8, which reach the program's UTF-16 command
    // line whole.
    ProgramRun run_utf8(const Words& words) {
        ProgramRun r = run_program_utf8(sibling_program(texts_.program), words, work_);
        EXPECT_TRUE(r.started);
        r.console = neutral(r.console);
        return r;
    }

    // The banner and input table, alike on the console and in a plain
    // progress file; the time reads <time>.
    std::string banner(const std::string& in, const std::string& out,
                       const std::string& progress) const {
        return "\n" + box({kOwnerLine, texts_.translator}) + "\n  <time>\n \n  Input \n" +
               row(texts_.labels[0]) + in + "\n" + row(texts_.labels[1]) + out + "\n" +
               row("Progress File") + progress + "\n \n";
    }

    std::string work(const std::string& name) const { return work_ + "\\" + name; }
    std::string file(const std::string& name) const { return neutral(read_binary(work(name))); }
    std::string log_path() const { return tmp_ + "\\" + texts_.default_log; }
    std::string log() const { return neutral(read_binary(log_path())); }
    std::string starts() const { return neutral(install_.starts()); }
    std::string confirm_file() const { return tmp_ + "\\qv_confirm5"; }

    // Clears what an earlier case of a lost progress file left: the folder
    // standing at run.log, the file taken away and the confirm file.
    void clear_lost_progress() const {
        RemoveDirectoryA(work("run.log").c_str());
        DeleteFileA(work("run.log.taken").c_str());
        DeleteFileA(confirm_file().c_str());
    }

    ScratchFolder scratch_;
    SampleInstall install_{scratch_};
    std::string tmp_ = scratch_.mkdir("tmp");
    std::string work_ = scratch_.mkdir("work");
    // The temporary folder of the run, and no other choice of the progress
    // file's or the work folder's place; put back before the folder goes.
    ScopedEnv temp_{"TEMP", tmp_.c_str()};
    ScopedEnv tmp_env_{"TMP", tmp_.c_str()};
    ScopedEnv prog_file_{"QVC_PROG_FILE", nullptr};
    ScopedEnv qvc_temp_{"QVC_TEMP_DIR", nullptr};
    ScopedEnv qv_temp_{"QV_TEMP_DIR", nullptr};
    ScopedEnv qv_tmp_{"QV_TMP_DIR", nullptr};

  private:
    // An input table row up to its value: the labels line up at 14 columns.
    static std::string row(const char* label) {
        return "    " + std::string(label) + std::string(14 - strlen(label), ' ') + ": ";
    }

    const ConverterTexts& texts_;
};

#endif
