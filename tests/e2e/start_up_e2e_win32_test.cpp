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
        EXPECT_EQ(read_binary(work(long_mask)), "a long mask\n");
        EXPECT_FALSE(path_exists(work("run.log")));
        EXPECT_FALSE(path_exists(log_path()));
    }
}

// The output and the intermediate file are not there yet: another name for
// their folder (a link to it, the \\?\ prefix, the other drive letter) still
// names them, and the progress file never takes their place.
TEST_P(StartUpE2E, FilesStillToBeMadeTakenByAnotherNameStopTheRun) {
    const std::string in = GetParam()->input;
    const std::string out = GetParam()->output;
    FolderLink link(work("link"), work_);
    ASSERT_TRUE(link.made());
    const std::string other_drive = other_drive_name(work_);
    ASSERT_FALSE(other_drive.empty());
    struct Case {
        std::string progress;
        const char* role;
    };
    const Case cases[] = {
        {"link\\" + out, "output"},
        {"\\\\?\\" + work(out), "output"},
        {other_drive + "\\" + out, "output"},
        {"link\\part.znt", "intermediate"},
        {"\\\\?\\" + work("part.znt"), "intermediate"},
        {other_drive + "\\PART.ZNT", "intermediate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        DeleteFileA(confirm_file().c_str());
        ProgramRun r = run({in, out, "progress_file", c.progress, "confirm", "5"});
        EXPECT_EQ(r.exit_code, 3u);
        EXPECT_EQ(r.console, eol("Error: Progress file [" + c.progress + "] is the " + c.role +
                                 " file - run stopped\n"));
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
    const Case cases[] = {
        {{deep + "\\" + in, out, "progress_file", deep + "\\.\\" + in}, deep + "\\" + in},
        {{deep + "\\" + in, deep + "\\.\\" + in}, deep + "\\" + in},
        {{in, deep + "\\" + out}, deep + "\\" + out},
        {{in, out, "progress_file", deep + "\\run.log"}, deep + "\\run.log"},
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
        EXPECT_FALSE(path_exists(work(out)));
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
