// What both converters do when a run stops at start-up: the usage path, a
// progress file that cannot be opened, files of the run that would be taken,
// words the code page cannot hold and paths past MAX_PATH, with the exit
// code 3 and at most one confirm line.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/deep_folder_win32.h"
#include "tests/e2e/converter_e2e_win32.h"
#include "tests/folder_link_win32.h"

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

    // A progress file that names the one path given is never opened.
    const std::string input = work(GetParam()->input);
    ScopedEnv prog_file("QVC_PROG_FILE", input.c_str());
    r = run({GetParam()->input});
    EXPECT_EQ(r.exit_code, 3u);
    EXPECT_EQ(r.console, eol(std::string(GetParam()->usage) + "Error: Progress file [" + input +
                             "] is the input file - run stopped\n"));
    EXPECT_EQ(read_binary(input), "part data\n");
    EXPECT_EQ(starts(), "");
}

TEST_P(StartUpE2E, ProgressFileThatCannotOpenWritesOneConfirmLine) {
    struct Case {
        Words words;  // after the input and output, before confirm 5 confirm 6
        std::string line;
    };
    const Case cases[] = {
        {{"progress_file", "missing\\run.log"},
         "Failed To Open New Progress File\nCheck permissions on file [missing\\run.log]\n"},
        // An empty path names no file: opening it fails as for any other.
        {{"progress_file", ""}, "Failed To Open New Progress File\nCheck permissions on file []\n"},
        {{"progress_file", "run.log", "append_progress_file", ""},
         "Failed To Append Progress File [] (dosnt exists)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        DeleteFileA(confirm_file().c_str());
        Words words = {GetParam()->input, GetParam()->output};
        words.insert(words.end(), c.words.begin(), c.words.end());
        words.insert(words.end(), {"confirm", "5", "confirm", "6"});
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol(c.line));
        EXPECT_EQ(read_binary(confirm_file()), eol("13\n"));
        EXPECT_FALSE(path_exists(tmp_ + "\\qv_confirm6"));
        EXPECT_EQ(starts(), "");
        EXPECT_EQ(read_binary(work(GetParam()->input)), "part data\n");
        EXPECT_FALSE(path_exists(work(GetParam()->output)));
        EXPECT_FALSE(path_exists(work("run.log")));
        EXPECT_FALSE(path_exists(log_path()));
    }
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
    // Too long for the parser's mask buffer, but still the user's mask file.
    const std::string long_mask = std::string(120, 'm') + ".msk";
    const Case cases[] = {
        {{out, "progress_file", in}, false, progress(in, "input")},
        {{out, "PROGRESS_FILE", alias}, false, progress(alias, "input")},
        {{out, "append_progress_file", out}, false, progress(out, "output")},
        {{out, "progress_file", ".\\PART.ZNT"}, false, progress(".\\PART.ZNT", "intermediate")},
        {{out, "mask", "m.msk", "progress_file", "m.msk"}, false, progress("m.msk", "mask")},
        {{out, "env_file", "s.env", "progress_file", ".\\S.ENV"},
         false,
         progress(".\\S.ENV", "env_file")},
        {{out, "material_mapping_file", "mm.txt", "append_progress_file", "mm.txt"},
         false,
         progress("mm.txt", "material_mapping_file")},
        {{out, "mask", long_mask, "progress_file", long_mask},
         false,
         "Error - 'mask' filename too long - ignored\n" + progress(long_mask, "mask")},
        // The stages' progress file: the last progress_file word in any letter
        // case, whatever the parser made of it.
        {{out, "progress_file", in, "append_progress_file", "run2.log"},
         false,
         progress(in, "input")},
        {{out, "Progress_File", in}, false, progress(in, "input")},
        {{out, "env_file", "progress_file", in}, false, progress(in, "input")},
        {{out, "Progress_File", out}, false, progress(out, "output")},
        {{out, "Progress_File", "part.znt"}, false, progress("part.znt", "intermediate")},
        // Every append_progress_file word hands the stages a path they may
        // append to, ahead of the parser's progress file, in any letter case
        // and wherever a progress_file pair taken out leaves it.
        {{out, "append_progress_file", in, "progress_file", "run.log"},
         false,
         progress(in, "input")},
        {{out, "Append_Progress_File", out, "progress_file", "run.log"},
         false,
         progress(out, "output")},
        {{out, "append_progress_file", "progress_file", "run.log", in},
         false,
         progress(in, "input")},
        {{out, "attributes_file", "at.txt", "append_progress_file", "at.txt", "progress_file",
          "run.log"},
         false,
         progress("at.txt", "attributes_file")},
        // A file word in any letter case names a file the stages may read.
        {{out, "Env_File", "s.env", "progress_file", "s.env"},
         false,
         progress("s.env", "env_file")},
        {{out, "Mask", "m.msk", "progress_file", "m.msk"}, false, progress("m.msk", "mask")},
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
    write_binary(work("s.env"), "settings\n");
    write_binary(work("mm.txt"), "materials\n");
    write_binary(work("at.txt"), "attributes\n");
    write_binary(work(long_mask), "a long mask\n");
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
        EXPECT_EQ(read_binary(work("s.env")), "settings\n");
        EXPECT_EQ(read_binary(work("mm.txt")), "materials\n");
        EXPECT_EQ(read_binary(work("at.txt")), "attributes\n");
        EXPECT_EQ(read_binary(work(long_mask)), "a long mask\n");
        EXPECT_FALSE(path_exists(work("run.log")));
        EXPECT_FALSE(path_exists(work("run2.log")));
        EXPECT_FALSE(path_exists(log_path()));
    }
}

// The output and the intermediate file are not there yet: another name for
// their folder (a link to it, the \\?\ prefix, the other drive letter) or a
// stream of theirs still names them, and the progress file never takes their
// place. Nor does a link whose target is missing: it cannot be told from a
// file still to be made.
TEST_P(StartUpE2E, FilesStillToBeMadeTakenByAnotherNameStopTheRun) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    FolderLink link(work("link"), work_);
    ASSERT_TRUE(link.made());
    FileLink to_out(work("to_out.log"), work(out));
    FileLink to_znt(work("to_znt.log"), work("part.znt"));
    ASSERT_TRUE(to_out.made() && to_znt.made());
    to_out.dangle();
    to_znt.dangle();
    const std::string other_drive = other_drive_name(work_);
    ASSERT_FALSE(other_drive.empty());
    const char* is = "is the";
    const char* cannot = "cannot be told apart from the";
    struct Case {
        std::string progress;
        const char* verdict;
        const char* role;
    };
    const Case cases[] = {
        {"link\\" + out, is, "output"},
        {"\\\\?\\" + work(out), is, "output"},
        {other_drive + "\\" + out, is, "output"},
        {out + "::$DATA", is, "output"},
        {"link\\part.znt", is, "intermediate"},
        {"\\\\?\\" + work("part.znt"), is, "intermediate"},
        {other_drive + "\\PART.ZNT", is, "intermediate"},
        {"PART.ZNT:log", is, "intermediate"},
        // The input exists, so the link is not the input; the output is not
        // there to tell.
        {"to_out.log", cannot, "output"},
        {"to_znt.log", cannot, "output"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        DeleteFileA(confirm_file().c_str());
        ProgramRun r = run({in, out, "progress_file", c.progress, "confirm", "5"});
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol("Error: Progress file [" + c.progress + "] " + c.verdict + " " +
                                 c.role + " file - run stopped\n"));
        EXPECT_EQ(read_binary(confirm_file()), eol("13\n"));
        EXPECT_EQ(starts(), "");
        EXPECT_EQ(read_binary(work(in)), "part data\n");
        EXPECT_FALSE(path_exists(work(out)));
        EXPECT_FALSE(path_exists(work("part.znt")));
        EXPECT_FALSE(path_exists(log_path()));
    }
}

// A file named in UTF-8 in the work folder, through the wide file calls.
std::filesystem::path utf8_named(const std::string& folder, const std::string& name) {
    return std::filesystem::path(widen(folder, CP_ACP)) / widen(name, CP_UTF8);
}

// Words that the ANSI code page cannot hold reach main as look-alikes: the
// run would take a file the user never named.
TEST_P(StartUpE2E, WordsTheCodePageCannotHoldStopTheRun) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    const std::string in_ext = in.substr(in.find('.'));
    const std::string out_ext = out.substr(out.find('.'));
    const std::string alpha_in = "\xce\xb1" + in_ext;  // Greek alpha
    struct Case {
        Words words;  // UTF-8, before confirm 5
        int word;     // the position the line gives
    };
    const Case cases[] = {
        {{in, "d\xce\xb1t\xce\xb1" + out_ext}, 2},
        {{alpha_in, out}, 1},
        {{"\xe6\xbc\xa2\xe5\xad\x97" + in_ext, out}, 1},  // two kanji
        {{in, out, "x\xef\xbc\x82 header"}, 3},           // a full-width quotation mark
        // A word that stopped the run never names the confirm file: neither a
        // full-width digit nor a full-width "confirm" asks for qv_confirm7.
        {{in, out, "confirm", "\xef\xbc\x97"}, 4},
        {{in, out,
          "\xef\xbd\x83\xef\xbd\x8f\xef\xbd\x8e\xef\xbd\x86\xef\xbd\x89\xef\xbd\x92\xef\xbd\x8d",
          "7"},
         3},
    };
    write_binary(work("data" + out_ext), "the user's data\n");
    write_binary(work("a" + in_ext), "the user's a\n");
    {
        std::ofstream alpha(utf8_named(work_, alpha_in), std::ios::binary);
        alpha << "the user's alpha\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        DeleteFileA(confirm_file().c_str());
        Words words = c.words;
        words.insert(words.end(), {"confirm", "5"});
        ProgramRun r = run_utf8(words);
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol("Error: Command line word " + std::to_string(c.word) +
                                 " cannot be held in the code page - run stopped\n"));
        EXPECT_EQ(read_binary(confirm_file()), eol("13\n"));
        EXPECT_FALSE(path_exists(tmp_ + "\\qv_confirm7"));
        EXPECT_EQ(starts(), "");
        EXPECT_EQ(read_binary(work("data" + out_ext)), "the user's data\n");
        EXPECT_EQ(read_binary(work("a" + in_ext)), "the user's a\n");
        std::ifstream alpha(utf8_named(work_, alpha_in), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(alpha), {}), "the user's alpha\n");
        EXPECT_FALSE(path_exists(work(out)));
        EXPECT_FALSE(path_exists(log_path()));
    }

    // A word the code page holds runs as any other.
    if (GetACP() != 1252)
        return;
    ProgramRun r = run_utf8({in, "caf\xc3\xa9" + out_ext});
    EXPECT_EQ(r.exit_code, 0u);
    EXPECT_TRUE(std::filesystem::exists(utf8_named(work_, "caf\xc3\xa9" + out_ext)));
    EXPECT_NE(starts(), "");
}

// Past MAX_PATH the ANSI file calls fail while the C runtime under Wine still
// opens the file, so no check could judge such a path: the run stops first.
TEST_P(StartUpE2E, PathsPastMaxPathStopTheRun) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    const std::string deep(250, 'd');
    DeepFolder folder(work_, deep);
    ASSERT_TRUE(folder.made());
    folder.write(in, "deep part data\n");
    folder.write(out, "an earlier deep output\n");
    struct Case {
        Words words;  // before confirm 5
        std::string path;
    };
    // An output with no extension whose full path fits, at 257 characters,
    // while its intermediate file's does not.
    const std::string no_ext(256 - work_.size(), 'o');
    const Case cases[] = {
        {{in, no_ext}, no_ext + ".znt"},
        {{deep + "\\" + in, out, "progress_file", deep + "\\.\\" + in}, deep + "\\" + in},
        {{deep + "\\" + in, deep + "\\.\\" + in}, deep + "\\" + in},
        {{in, deep + "\\" + out}, deep + "\\" + out},
        {{in, out, "progress_file", deep + "\\run.log"}, deep + "\\run.log"},
        {{in, out, "progress_file", "run.log", "Progress_File", deep + "\\run.log"},
         deep + "\\run.log"},
        {{in, out, "append_progress_file", deep + "\\run.log", "progress_file", "run.log"},
         deep + "\\run.log"},
        {{in, out, "env_file", deep + "\\s.env"}, deep + "\\s.env"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[1]);
        DeleteFileA(confirm_file().c_str());
        Words words = c.words;
        words.insert(words.end(), {"confirm", "5"});
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol("Error: Path [" + c.path +
                                 "] has no full path under 260 characters - run stopped\n"));
        EXPECT_EQ(read_binary(confirm_file()), eol("13\n"));
        EXPECT_EQ(starts(), "");
        EXPECT_EQ(read_binary(work(in)), "part data\n");
        EXPECT_EQ(folder.read(in), "deep part data\n");
        EXPECT_EQ(folder.read(out), "an earlier deep output\n");
        EXPECT_FALSE(folder.exists("part.znt"));
        EXPECT_FALSE(folder.exists("run.log"));
        EXPECT_FALSE(path_exists(work("run.log")));
        EXPECT_FALSE(path_exists(work(out)));
        EXPECT_FALSE(path_exists(work(no_ext)));
        EXPECT_FALSE(path_exists(log_path()));
    }
}

// A device is no file: the log may go to NUL, and a mask may be read from it,
// as before the same-file checks; two words may name one device.
TEST_P(StartUpE2E, DevicesAreNoFileAndRunAsBefore) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    const std::string created = footer(GetParam()->created, out);
    const Words cases[] = {
        {"progress_file", "NUL"},
        {"progress_file", "nul"},
        {"progress_file", "nul.log"},
        {"progress_file", "NUL", "mask", "NUL"},
        {"progress_file", "NUL", "env_file", "NUL"},
        {"progress_file", "\\\\.\\NUL", "Attributes_File", "nul"},
    };
    for (const Words& words : cases) {
        const std::string& device = words[1];
        SCOPED_TRACE(device + " " + words.back());
        DeleteFileA(work(out).c_str());
        Words all = {in, out};
        all.insert(all.end(), words.begin(), words.end());
        ProgramRun r = run(all);
        EXPECT_EQ(r.exit_code, 0u);
        EXPECT_EQ(r.console, eol(banner(in, out, device) + created));
        EXPECT_NE(starts().find("[append_progress_file] [" + device + "]"), std::string::npos);
        EXPECT_TRUE(path_exists(work(out)));
        EXPECT_EQ(read_binary(work(in)), "part data\n");
    }
    // With the default progress file there, NUL as the mask file.
    write_binary(log_path(), "an earlier run\n");
    DeleteFileA(work(out).c_str());
    ProgramRun r = run({in, out, "mask", "NUL"});
    EXPECT_EQ(r.exit_code, 0u);
    EXPECT_EQ(r.console, eol(banner(in, out, log_path()) + created));
    EXPECT_TRUE(path_exists(work(out)));
}

// The confirm file is one of the program's own: when it names a file of the
// command line it gets no line, and the console says so, also when that
// file's path is too long for the ANSI file calls.
TEST_P(StartUpE2E, ConfirmFileThatNamesAFileOfTheRunGetsNoLine) {
    const std::string confirm = confirm_file();
    write_binary(confirm, "part data\n");
    ProgramRun r =
        run({confirm, GetParam()->output, "progress_file", "missing\\run.log", "confirm", "5"});
    EXPECT_EQ(r.exit_code, 3u);
    EXPECT_EQ(r.console,
              eol("Failed To Open New Progress File\nCheck permissions on file [missing\\run.log]\n"
                  "Error: Confirm file [" +
                  confirm + "] is the input file - no line written\n"));
    EXPECT_EQ(read_binary(confirm), "part data\n");
    EXPECT_EQ(starts(), "");
    DeleteFileA(confirm.c_str());

    // The input past MAX_PATH, and the confirm file another name for it.
    DeepFolder folder(work_, std::string(250, 'd'));
    ASSERT_TRUE(folder.made());
    const std::string in = "model_x" + std::string(GetParam()->input).substr(4);
    folder.write(in, "deep part data\n");
    ASSERT_TRUE(folder.hard_link(in, confirm));
    const std::string deep_in = folder.path() + "\\" + in;
    r = run({deep_in, "o" + std::string(GetParam()->output).substr(4), "progress_file", "run.log",
             "confirm", "5"});
    EXPECT_EQ(r.exit_code, 3u);
    EXPECT_EQ(r.console, eol("Error: Path [" + deep_in +
                             "] has no full path under 260 characters - run stopped\n"
                             "Error: Confirm file [" +
                             confirm + "] is the input file - no line written\n"));
    EXPECT_EQ(folder.read(in), "deep part data\n");
    EXPECT_EQ(starts(), "");
    EXPECT_FALSE(path_exists(work("run.log")));
    DeleteFileA(confirm.c_str());
}

// An environment variable with a UTF-16 value (given in UTF-8), as a caller's
// environment holds it, for the object's lifetime; the former value comes
// back afterwards.
class ScopedWideEnv {
  public:
    ScopedWideEnv(const char* name, const std::string& utf8) : former_(name, getenv(name)) {
        _wputenv((widen(name, CP_ACP) + L"=" + widen(utf8, CP_UTF8)).c_str());
    }

  private:
    ScopedEnv former_;  // sets the value it has, and puts it back at the end
};

// Environment values reach getenv through best fit too: a run on the
// look-alike would take the user's file or start another installation.
TEST_P(StartUpE2E, EnvironmentValuesTheCodePageCannotHoldStopTheRun) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    const std::string alpha = "\xce\xb1";
    // What the look-alikes name: a user's file, a user's folder holding a
    // file of the default progress file's name, another installation, a
    // folder for the confirm file and one to unpack into.
    write_binary(work("data.log"), "the user's data\n");
    const std::string sab = scratch_.mkdir("sab");
    write_binary(sab + "\\" + GetParam()->default_log, "the user's log\n");
    const std::string insta = scratch_.mkdir("insta");
    CreateDirectoryA((insta + "\\bin").c_str(), nullptr);
    for (const char* name : {"STEPa_znt.cmd", "znt_nx2306.cmd", "nx2306_znt.cmd", "znt_STEP.cmd",
                             "stand_in.exe", "unzip.exe", "stepbom_znt.exe"}) {
        CopyFileA(install_.bin(name).c_str(), (insta + "\\bin\\" + name).c_str(), FALSE);
    }
    scratch_.mkdir("tmp\\ta");
    scratch_.mkdir("wa");
    write_binary(work("pkg.stpxZ"), "a packed package\n");
    struct Case {
        const char* variable;
        std::string value;  // UTF-8
        Words words;        // before confirm 5
        bool inbridge_only;
        bool confirm = true;  // false: the two paths alone, no option word
    };
    const Case cases[] = {
        {"QVC_PROG_FILE", work("d" + alpha + "t" + alpha + ".log"), {in, out}, false},
        {"QVC_TEMP_DIR", scratch_.file("s" + alpha + "b"), {in, out}, false},
        {"QV_INST",
         insta.substr(0, insta.size() - 1) + alpha,
         {in, out, "progress_file", "run.log"},
         false},
        {"QV_NX_VERSION_STRING", "2306" + alpha, {in, out, "progress_file", "run.log"}, false},
        {"TEMP", tmp_ + "\\t" + alpha, {in, out, "progress_file", "run.log"}, false},
        // Only Inbridge unpacks a package.
        {"QV_TEMP_DIR",
         scratch_.file("w" + alpha),
         {"pkg.stpxZ", out, "progress_file", "run.log"},
         true},
        {"QV_TEMP_DIR", scratch_.file("w" + alpha), {"pkg.stpxZ", out}, true, false},
    };
    for (const Case& c : cases) {
        if (c.inbridge_only && GetParam() != &kInbridgeTexts)
            continue;
        SCOPED_TRACE(std::string(c.variable) + " " + c.words.back());
        DeleteFileA(confirm_file().c_str());
        ScopedWideEnv env(c.variable, c.value);
        Words words = c.words;
        if (c.confirm)
            words.insert(words.end(), {"confirm", "5"});
        ProgramRun r = run(words);
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol("Error: Environment variable " + std::string(c.variable) +
                                 " cannot be held in the code page - run stopped\n"));
        // No confirm file can be named through a TEMP that cannot be held.
        EXPECT_EQ(read_binary(confirm_file()),
                  std::string(c.variable) == "TEMP" || !c.confirm ? "" : eol("13\n"));
        EXPECT_FALSE(path_exists(tmp_ + "\\ta\\qv_confirm5"));
        EXPECT_EQ(starts(), "");
        EXPECT_EQ(read_binary(work("data.log")), "the user's data\n");
        EXPECT_EQ(read_binary(sab + "\\" + GetParam()->default_log), "the user's log\n");
        EXPECT_EQ(read_binary(work("pkg.stpxZ")), "a packed package\n");
        EXPECT_FALSE(path_exists(work("run.log")));
        EXPECT_FALSE(path_exists(log_path()));
        EXPECT_FALSE(path_exists(work(out)));
    }

    // A value the code page holds runs as any other.
    if (GetACP() != 1252)
        return;
    ScopedWideEnv env("QVC_PROG_FILE", work("caf\xc3\xa9.log"));
    ProgramRun r = run({in, out});
    EXPECT_EQ(r.exit_code, 0u);
    EXPECT_TRUE(std::filesystem::exists(utf8_named(work_, "caf\xc3\xa9.log")));
    EXPECT_NE(starts(), "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, StartUpE2E,
                         ::testing::Values(&kInbridgeTexts, &kOutbridgeTexts),
                         [](const ::testing::TestParamInfo<const ConverterTexts*>& info) {
                             std::string name = info.param->program;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
