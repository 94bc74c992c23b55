#include "convert/intermediate_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "tests/folder_link_win32.h"
#include "tests/test_support.h"

namespace {

class Intermediate : public ProgressLogTest {
  protected:
    void SetUp() override {
        ProgressLogTest::SetUp();
        GetCurrentDirectoryA(MAX_PATH, saved_cwd_);
        SetCurrentDirectoryA(scratch_.path().c_str());
        scratch_.mkdir("sub");
    }
    void TearDown() override {
        SetCurrentDirectoryA(saved_cwd_);
        ProgressLogTest::TearDown();
    }
    char saved_cwd_[MAX_PATH] = "";
};

// The files of a plain command line: an input, an output and the files of
// option words.
std::vector<CommandLineFile> files_of(const char* input, const char* output,
                                      std::vector<CommandLineFile> options = {}) {
    std::vector<CommandLineFile> files = {{input, "input"}, {output, "output"}};
    files.insert(files.end(), options.begin(), options.end());
    return files;
}

TEST_F(Intermediate, AFileOfTheCommandLineRunsNoStageAndDeletesNothing) {
    std::string in = scratch_.write("part.znt", "the user's input");
    std::string out = scratch_.write("OUT.ZNT", "the user's output");
    std::string mask = scratch_.write("m.znt", "the user's mask");
    std::string env = scratch_.write("settings.znt", "the user's environment");
    // Another name for the input file.
    std::string link = scratch_.file("link.stp");
    ASSERT_TRUE(CreateHardLinkA(link.c_str(), in.c_str(), nullptr));
    struct Case {
        std::string intermediate, input, output;
        std::vector<CommandLineFile> options;
        const char* which;
    };
    const Case cases[] = {
        {in, in, "part.prt", {}, "input"},
        {"part.znt", in, "part.prt", {}, "input"},
        {"PART.ZNT", "sub\\..\\part.znt", "x.prt", {}, "input"},
        {scratch_.path() + "/part.znt", ".\\Part.Znt", "x.prt", {}, "input"},
        {"part.znt", link, "part.prt", {}, "input"},
        {"out.znt", "in.stp", out, {}, "output"},
        {out, "in.stp", "sub\\..\\out.znt", {}, "output"},
        {"m.znt", "in.stp", "m.prt", {{"a.msk", "mask"}, {"M.ZNT", "mask"}}, "mask"},
        {"settings.znt", "in.stp", "settings.prt", {{".\\settings.znt", "env_file"}}, "env_file"},
    };
    std::string expected;
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intermediate + " " + c.input + " " + c.output);
        EXPECT_EQ(prepare_intermediate(c.intermediate.c_str(),
                                       files_of(c.input.c_str(), c.output.c_str(), c.options)),
                  0);
        EXPECT_EQ(error_count, ++count);
        expected += eol("Error: Intermediate file [" + c.intermediate + "] is the " + c.which +
                        " file - no stage run\n");
    }
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(read_binary(in), "the user's input");
    EXPECT_EQ(read_binary(out), "the user's output");
    EXPECT_EQ(read_binary(mask), "the user's mask");
    EXPECT_EQ(read_binary(env), "the user's environment");
}

// No file can have the output's name, so every call on it fails with more
// than "not found" and nothing can say that it is another file than the
// leftover: no stage runs then either, and the leftover stays.
TEST_F(Intermediate, AFileThatCannotBeToldApartRunsNoStage) {
    scratch_.write("part.znt", "stale");
    EXPECT_EQ(prepare_intermediate("part.znt", files_of("part.stp", "a<b.prt")), 0);
    EXPECT_EQ(error_count, 1);
    EXPECT_EQ(read_binary(scratch_.file("part.znt")), "stale");
    EXPECT_EQ(log(), eol("Error: Intermediate file [part.znt] cannot be told apart from the "
                         "output file - no stage run\n"));
}

TEST_F(Intermediate, LeftoverIsDeletedBeforeTheStagesAndTheFileAfterThem) {
    std::string znt = scratch_.write("part.znt", "stale");
    EXPECT_EQ(prepare_intermediate(znt.c_str(), files_of("part.stp", "part.prt")), 1);
    EXPECT_FALSE(path_exists(znt));
    EXPECT_EQ(prepare_intermediate(znt.c_str(), files_of("part.stp", "part.prt")), 1);
    EXPECT_EQ(error_count, 0);
    EXPECT_EQ(log(), "");

    write_binary(znt, "made by the first stage");
    option_settings.debug = 1;
    finish_intermediate(znt.c_str());
    EXPECT_TRUE(path_exists(znt));
    option_settings.debug = 0;
    finish_intermediate(znt.c_str());
    EXPECT_FALSE(path_exists(znt));
    finish_intermediate(znt.c_str());
    EXPECT_EQ(log(), "");
}

TEST_F(Intermediate, LeftoverThatCannotBeDeletedRunsNoStage) {
    std::string znt = scratch_.write("part.znt", "stale");
    ASSERT_TRUE(SetFileAttributesA(znt.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(prepare_intermediate(znt.c_str(), files_of("part.stp", "part.prt")), 0);
    EXPECT_EQ(error_count, 1);
    EXPECT_EQ(log(), eol("Error: Leftover intermediate file [" + znt +
                         "] cannot be deleted - no stage run\n"));
    SetFileAttributesA(znt.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A leftover that is a link is never deleted through it. Where the platform
// shows the link as one (Windows), deleting it removes the link alone; where
// it shows the link as the file it leads to (Wine), deleting it would delete
// that file, so the leftover stays and no stage runs. So it goes for a link
// whose target is missing, which a stage would write through, and for a
// link to a file whose name differs from the link's only in letter case.
TEST_F(Intermediate, LeftoverLinkIsNeverDeletedThroughIt) {
    std::string doc = scratch_.write("important.doc", "the user's document");
    std::string znt = scratch_.file("part.znt");
    // Both there, so that only the leftover check can tell a link whose
    // target is missing.
    scratch_.write("part.stp", "the user's input");
    scratch_.write("part.prt", "an earlier output");
    struct Case {
        const char* target;
        const char* content;  // none: the target is missing
    };
    const Case cases[] = {
        {"important.doc", "the user's document"},
        {"gone.doc", nullptr},
        {"PART.ZNT", "the user's file"},
    };
    std::string expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        error_count = 0;
        const std::string target = scratch_.file(c.target);
        if (c.content)
            write_binary(target, c.content);
        {
            FileLink link(znt, target);
            ASSERT_TRUE(link.made());
            if (!c.content)
                link.dangle();
            const bool shown_as_link = is_link(znt);
            EXPECT_EQ(prepare_intermediate(znt.c_str(), files_of("part.stp", "part.prt")),
                      shown_as_link ? 1 : 0);
            EXPECT_EQ(read_binary(doc), "the user's document");
            if (c.content) {
                EXPECT_EQ(read_binary(target), c.content);
            } else {
                EXPECT_FALSE(path_exists(target));
            }
            if (shown_as_link) {
                EXPECT_FALSE(entry_exists(znt));
            } else {
                EXPECT_EQ(error_count, 1);
                expected += eol("Error: Leftover intermediate file [" + znt +
                                "] cannot be deleted - no stage run\n");
            }
            EXPECT_EQ(log(), expected);
        }
    }
    // A plain leftover in a folder reached through a link is deleted.
    FolderLink folder_link(scratch_.file("link"), scratch_.path());
    ASSERT_TRUE(folder_link.made());
    scratch_.write("sub\\part.znt", "stale");
    EXPECT_EQ(prepare_intermediate("link\\sub\\part.znt", files_of("part.stp", "part.prt")), 1);
    EXPECT_FALSE(path_exists(scratch_.file("sub\\part.znt")));
    // So is one reached in another letter case.
    scratch_.write("sub\\part.znt", "stale");
    EXPECT_EQ(prepare_intermediate("sub\\PART.ZNT", files_of("part.stp", "part.prt")), 1);
    EXPECT_FALSE(path_exists(scratch_.file("sub\\part.znt")));
}

}  // namespace
