#include "runtime/full_path_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/deep_folder_win32.h"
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
    EXPECT_NE(search, INVALID_HANDLE_VALUE)
        << "FindFirstFileA(" << name << "): error " << GetLastError();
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
    // Every ANSI file call fails past MAX_PATH; the wide ones still judge.
    std::string deep = ".\\" + std::string(280, 'd') + "\\a_long_model_name.stp";
    DeepFolder deep_folder(folder.path(), std::string(250, 'e'));
    ASSERT_TRUE(deep_folder.made());
    deep_folder.write("deep.stp", "deep model");
    const std::string deep_file = deep_folder.path() + "\\deep.stp";
    ASSERT_TRUE(deep_folder.hard_link("deep.stp", folder.file("deep_alias.stp")));
    FolderLink deep_link(folder.file("deep_link"), deep_folder.path());
    // Links whose targets are missing: one to the file still to be made, one
    // to a file gone for good.
    FileLink to_not_yet(folder.file("to_not_yet.log"), not_yet);
    FileLink to_gone(folder.file("to_gone.log"), folder.file("gone.stp"));
    to_not_yet.dangle();
    to_gone.dangle();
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
        // Past MAX_PATH: a folder that is not there holds no file, and an
        // existing file is judged by its identity.
        {deep, model, kApart},
        {deep, "not_yet.prt", kApart},
        {deep_file, "deep_alias.stp", kSame},
        {deep_file, model, kApart},
        {deep_folder.path() + "\\not_yet.prt", "not_yet.prt", kApart},
        {deep_link.made() ? "deep_link\\not_yet.prt" : deep_folder.path() + "\\not_yet.prt",
         deep_folder.path() + "\\NOT_YET.PRT", kSame},
        // Devices: no disk file is behind them, whatever the other name, the
        // same device included.
        {"NUL", model, kApart},
        {"nul", "not_yet.prt", kApart},
        {"nul.log", model, kApart},
        {"CON", model, kApart},
        {"NUL", "nul", kApart},
        {"\\\\.\\NUL", "nul.log", kApart},
        {"CON", "con", kApart},
        {"NUL", "a<b.stp", kApart},
        // A link whose target is missing may lead to a name with nothing
        // behind it, but never to an existing file.
        {"to_not_yet.log", "not_yet.prt", Sameness::kCannotTell},
        {"to_gone.log", "not_yet.prt", Sameness::kCannotTell},
        {"to_not_yet.log", model, kApart},
        {"to_not_yet.log", "NUL", kApart},
        // Stream names: the part before the colon is the file.
        {"not_yet.prt::$DATA", "not_yet.prt", kSame},
        {"a_long_model_name.stp:log", model, kSame},
        {"not_yet.prt:log:$DATA", ".\\NOT_YET.PRT", kSame},
        {"not_yet.prt:log", model, kApart},
    };
    EXPECT_TRUE(link.made() && deep_link.made()) << "no folder link could be made";
    EXPECT_TRUE(to_not_yet.made() && to_gone.made()) << "no file link could be made";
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

// Text in code page 932 (Shift-JIS) from UTF-16.
std::string in_932(const std::wstring& wide) {
    int size = WideCharToMultiByte(932, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return "";
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(932, 0, wide.c_str(), -1, &text[0], size, nullptr, nullptr);
    text.resize(static_cast<size_t>(size) - 1);
    return text;
}

// In a double-byte code page the platform counts a path in UTF-16
// characters, and the second byte of a character can be 0x5C, the
// backslash: the trim walks the path by characters.
TEST(PathText, DoubleByteCodePageCountsAndTrimsByCharacters) {
    if (!IsValidCodePage(932))
        GTEST_SKIP() << "no code page 932";
    // "ソ" is 0x83 0x5C and "表" 0x95 0x5C in code page 932.
    const std::string so = in_932(L"\u30bd");
    const std::string hyo = in_932(L"\u8868");
    ASSERT_EQ(so, "\x83\x5c");
    ASSERT_EQ(hyo, "\x95\x5c");

    // 142 characters in 272 bytes: under MAX_PATH as the platform counts.
    const std::wstring wide_long = L"C:\\" + std::wstring(130, L'\u8868') + L"\\part.stp";
    const std::string long_path = in_932(wide_long);
    EXPECT_EQ(long_path.size(), 272u);
    EXPECT_EQ(utf16_length(long_path, 932), 142u);
    EXPECT_TRUE(full_path_fits(long_path, 932));
    const std::string too_long = in_932(L"C:\\" + std::wstring(MAX_PATH - 3, L'\u8868'));
    EXPECT_EQ(utf16_length(too_long, 932), static_cast<size_t>(MAX_PATH));
    EXPECT_FALSE(full_path_fits(too_long, 932));
    EXPECT_TRUE(full_path_fits(too_long.substr(0, too_long.size() - 2), 932));
    EXPECT_EQ(utf16_length("", 932), 0u);

    const std::string dir = "C:\\d" + so + "\\";
    const struct {
        std::string path;
        std::string trimmed;
    } cases[] = {
        {dir + hyo + ".stp", dir + hyo + ".stp"},
        {dir + so, dir + so},
        {dir + so + "\\\\", dir + so},
        {dir + hyo + "\\" + so, dir + hyo + "\\" + so},
        {"C:\\", "C:\\"},
        {"C:\\\\", "C:\\"},
        {so, so},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(without_trailing_separators(c.path, 932), c.trimmed);
    }
}

}  // namespace
