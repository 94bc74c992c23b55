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

}  // namespace
