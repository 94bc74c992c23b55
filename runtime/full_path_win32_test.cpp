#include "runtime/full_path_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/folder_link_win32.h"
#include "tests/test_support.h"

namespace {

TEST(FullPath, ResolvesAgainstTheCurrentFolder) {
    ScratchFolder folder;
    char saved[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, saved);
    SetCurrentDirectoryA(folder.path().c_str());
    const std::string here = folder.path();
    struct Case {
        const char* path;
        std::string full;
    };
    const Case cases[] = {
        {"part.znt", here + "\\part.znt"},
        {".\\sub\\..\\part.znt", here + "\\part.znt"},
        {"sub/part.znt", here + "\\sub\\part.znt"},
        {"sub\\", here + "\\sub"},
        {"C:\\", "C:\\"},
        {"C:\\a\\\\b", "C:\\a\\b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(full_path(c.path), c.full);
    }
    SetCurrentDirectoryA(saved);
}

// `name` in `folder` by its 8.3 short name. Only the last name is shortened:
// Wine makes a short name from the first four letters and a 15-bit hash, so
// two entries of a busy folder such as Temp that begin alike (every test's
// scratch folder does) can share one, and a short path through the folder
// then leads into the other entry and finds nothing. The scratch folder holds
// no other name that begins as the model's does. A failed call fails the test
// with the platform's error instead of handing on an empty name.
std::string short_name_in(const std::string& folder, const std::string& name) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\" + name).c_str(), &entry);
    EXPECT_NE(search, INVALID_HANDLE_VALUE) << "FindFirstFileA(" << name << "): error "
                                            << GetLastError();
    if (search == INVALID_HANDLE_VALUE)
        return "";
    FindClose(search);
    EXPECT_NE(entry.cAlternateFileName[0], '\0') << "no short name for " << name;
    return entry.cAlternateFileName[0] ? folder + "\\" + entry.cAlternateFileName : "";
}

TEST(SameFile, TellsAnotherNameForAFileFromAnotherFile) {
    ScratchFolder folder;
    char saved[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, saved);
    SetCurrentDirectoryA(folder.path().c_str());
    std::string model = folder.write("a_long_model_name.stp", "model");
    std::string other = folder.write("other.stp", "model");
    std::string sub = folder.mkdir("sub");
    std::string hard_link = folder.file("hard_link.stp");
    ASSERT_TRUE(CreateHardLinkA(hard_link.c_str(), model.c_str(), nullptr));
    std::string short_name = short_name_in(folder.path(), "a_long_model_name.stp");
    ASSERT_FALSE(short_name.empty());
    // A file still to be made, reached by other names for its folder.
    std::string not_yet = folder.file("not_yet.prt");
    FolderLink link(folder.file("link"), folder.path());
    std::string prefixed = "\\\\?\\" + not_yet;
    std::string other_drive = other_drive_name(model);
    std::string other_drive_not_yet = other_drive_name(not_yet);
    // Every ANSI file call fails past MAX_PATH.
    std::string deep = ".\\" + std::string(280, 'd') + "\\a_long_model_name.stp";
    struct Case {
        std::string a, b;
        Sameness same;
    };
    const Sameness kSame = Sameness::kSame, kApart = Sameness::kApart;
    const Case cases[] = {
        {model, model, kSame},
        {"A_LONG_MODEL_NAME.STP", model, kSame},
        {"sub\\..\\.\\a_long_model_name.stp", "a_long_model_name.stp", kSame},
        {"not_yet.prt", ".\\NOT_YET.PRT", kSame},
        {"not_yet.prt. .", "not_yet.prt", kSame},
        {hard_link, model, kSame},
        {short_name, model, kSame},
        {other_drive.empty() ? model : other_drive, model, kSame},
        {link.made() ? "link\\not_yet.prt" : not_yet, not_yet, kSame},
        {prefixed, "not_yet.prt", kSame},
        {other_drive_not_yet.empty() ? not_yet : other_drive_not_yet, not_yet, kSame},
        {link.made() ? "link\\a_long_model_name.stp" : model, model, kSame},
        {other, model, kApart},
        {"not_yet.prt", model, kApart},
        {"not_yet.prt", "not_yet.znt", kApart},
        {"sub\\not_yet.prt", "not_yet.prt", kApart},
        {"missing\\not_yet.prt", "not_yet.prt", kApart},
        {"stra\xdf"
         "e.stp",
         "strasse.stp", kApart},
        {"sub", "sub\\", kSame},
        {"sub", model, kApart},
        // No file can have this name, so a call fails with more than "not found".
        {"a<b.stp", model, Sameness::kCannotTell},
        {deep, model, Sameness::kCannotTell},
        {deep, "not_yet.prt", Sameness::kCannotTell},
    };
    EXPECT_TRUE(link.made()) << "no folder link could be made";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " | " + c.b);
        EXPECT_EQ(same_file(c.a.c_str(), c.b.c_str()), c.same);
        EXPECT_EQ(same_file(c.b.c_str(), c.a.c_str()), c.same);
    }
    SetCurrentDirectoryA(saved);
}

TEST(PathFits, OnlyFullPathsShorterThanMaxPath) {
    std::string root = "C:\\" + std::string(MAX_PATH - 4, 'r');
    EXPECT_TRUE(path_fits(root.c_str()));  // MAX_PATH - 1 characters
    EXPECT_FALSE(path_fits((root + "x").c_str()));
    EXPECT_FALSE(path_fits((".\\" + std::string(300, 'd') + "\\in.stp").c_str()));
    EXPECT_FALSE(path_fits(""));
    EXPECT_TRUE(path_fits("in.stp"));

    // A short relative path whose full path reaches MAX_PATH.
    ScratchFolder folder;
    char saved[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, saved);
    SetCurrentDirectoryA(folder.path().c_str());
    const size_t rest = MAX_PATH - folder.path().size() - 1;
    EXPECT_TRUE(path_fits(std::string(rest - 1, 'f').c_str()));
    EXPECT_FALSE(path_fits(std::string(rest, 'f').c_str()));
    EXPECT_FALSE(path_fits(std::string(rest + 1, 'f').c_str()));
    SetCurrentDirectoryA(saved);
}

}  // namespace
