// The fresh work folder on a real temporary directory.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/files.h"
#include "runtime/temp_paths.h"
#include "tests/test_support.h"

namespace {

// The temporary directory is the scratch folder, and nothing is cached
// before or after.
class WorkDir : public ::testing::Test {
  protected:
    WorkDir() : qvc_("QVC_TEMP_DIR", scratch_.path().c_str()) {}
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        free(temp_dir_cache);
        temp_dir_cache = nullptr;
    }

    ScratchFolder scratch_;
    ScopedEnv qvc_;
};

TEST_F(WorkDir, AFreshEmptyFolderEachTime) {
    const std::string want = scratch_.path() + "\\" + std::to_string(current_pid()) + "_stepx_dir";
    EXPECT_EQ(take(make_temp_work_dir("stepx_dir")), want);
    EXPECT_NE(is_directory(want.c_str()), 0);

    // What an earlier run left there goes first, read-only files included.
    write_binary(want + "\\old.txt", "old");
    SetFileAttributesA((want + "\\old.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryA((want + "\\sub").c_str(), nullptr);
    write_binary(want + "\\sub\\deep.txt", "deep");
    EXPECT_EQ(take(make_temp_work_dir("stepx_dir")), want);
    EXPECT_TRUE(std::filesystem::is_empty(want));

    // None is the empty name.
    const std::string bare = scratch_.path() + "\\" + std::to_string(current_pid()) + "_";
    EXPECT_EQ(take(make_temp_work_dir(nullptr)), bare);
    EXPECT_NE(is_directory(bare.c_str()), 0);
}

// A folder that cannot be made anew is never handed out: its old content
// would pass for the new run's.
TEST_F(WorkDir, NoneWhenTheFolderCannotBeMadeAnew) {
    const std::string path = scratch_.path() + "\\" + std::to_string(current_pid()) + "_busy";
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    write_binary(path + "\\held.txt", "held");
    HANDLE held = CreateFileA((path + "\\held.txt").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(take(make_temp_work_dir("busy")), "<none>");
    CloseHandle(held);

    const std::string plain = scratch_.path() + "\\" + std::to_string(current_pid()) + "_plain";
    write_binary(plain, "x");
    EXPECT_EQ(take(make_temp_work_dir("plain")), "<none>");
    EXPECT_EQ(read_binary(plain), "x");
}

// Without any of the variables the folder c:\TEMP serves, when there is one.
// Made here only under Wine, whose drive C: belongs to the build.
TEST_F(WorkDir, FallsBackToTheFolderCTemp) {
    bool under_wine = GetProcAddress(GetModuleHandleA("ntdll"), "wine_get_version") != nullptr;
    bool made = false;
    if (!is_directory("c:\\TEMP")) {
        if (!under_wine)
            GTEST_SKIP() << "this machine has no folder c:\\TEMP";
        made = CreateDirectoryA("c:\\TEMP", nullptr);
        ASSERT_TRUE(made);
    }
    {
        ScopedEnv a("QVC_TEMP_DIR", nullptr);
        ScopedEnv b("QV_TEMP_DIR", nullptr);
        ScopedEnv c("QV_TMP_DIR", nullptr);
        ScopedEnv d("TEMP", nullptr);
        ScopedEnv e("TMP", nullptr);
        EXPECT_EQ(shown(temp_dir()), "c:\\TEMP");
        EXPECT_EQ(take(unique_temp_file_path("run", "log")),
                  "c:\\TEMP\\" + std::to_string(current_pid()) + "_run.log");
        // The answer is kept: a variable set later is not read until the
        // cache is cleared.
        ScopedEnv later("TEMP", scratch_.path().c_str());
        EXPECT_EQ(shown(temp_dir()), "c:\\TEMP");
        forget();
        EXPECT_EQ(shown(temp_dir()), scratch_.path());
    }
    if (made)
        RemoveDirectoryA("c:\\TEMP");
}

TEST_F(WorkDir, NoneWithoutATemporaryDirectory) {
    if (is_directory("c:\\TEMP"))
        GTEST_SKIP() << "this machine has the folder c:\\TEMP";
    ScopedEnv a("QVC_TEMP_DIR", nullptr);
    ScopedEnv b("QV_TEMP_DIR", nullptr);
    ScopedEnv c("QV_TMP_DIR", nullptr);
    ScopedEnv d("TEMP", nullptr);
    ScopedEnv e("TMP", nullptr);
    EXPECT_EQ(make_temp_work_dir("stepx_dir"), nullptr);
}

}  // namespace
