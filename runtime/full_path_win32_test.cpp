#include "runtime/full_path_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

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

// The path of the same file under Wine's other drive, Z:, which is the host's
// root; empty elsewhere.
std::string other_drive_name(const std::string& path) {
    std::string host = wine_host_path(path);
    if (host.empty())
        return "";
    for (char& c : host)
        c = c == '/' ? '\\' : c;
    return "Z:" + host;
}

TEST(SameFile, TellsAnotherNameForAFileFromAnotherFile) {
    ScratchFolder folder;
    char saved[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, saved);
    SetCurrentDirectoryA(folder.path().c_str());
    std::string model = folder.write("a_long_model_name.stp", "model");
    std::string other = folder.write("other.stp", "model");
    folder.mkdir("sub");
    std::string hard_link = folder.file("hard_link.stp");
    ASSERT_TRUE(CreateHardLinkA(hard_link.c_str(), model.c_str(), nullptr));
    char short_name[MAX_PATH] = "";
    GetShortPathNameA(model.c_str(), short_name, MAX_PATH);
    std::string other_drive = other_drive_name(model);
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {model, model, true},
        {"A_LONG_MODEL_NAME.STP", model, true},
        {"sub\\..\\.\\a_long_model_name.stp", "a_long_model_name.stp", true},
        {"not_yet.prt", ".\\NOT_YET.PRT", true},
        {hard_link, model, true},
        {short_name, model, true},
        {other_drive.empty() ? model : other_drive, model, true},
        {other, model, false},
        {"not_yet.prt", model, false},
        {"not_yet.prt", "not_yet.znt", false},
        {"stra\xdf"
         "e.stp",
         "strasse.stp", false},
        {"sub", "sub\\", true},
        {"sub", model, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " | " + c.b);
        EXPECT_EQ(same_file(c.a.c_str(), c.b.c_str()), c.same);
        EXPECT_EQ(same_file(c.b.c_str(), c.a.c_str()), c.same);
    }
    SetCurrentDirectoryA(saved);
}

}  // namespace
