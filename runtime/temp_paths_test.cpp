#include "runtime/temp_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "tests/test_support.h"

namespace {

// The temporary directory's variables, in the order they are read.
const char* const kTempVariables[] = {"QVC_TEMP_DIR", "QV_TEMP_DIR", "QV_TMP_DIR", "TEMP", "TMP"};

void forget_temp_dir() {
    free(temp_dir_cache);
    temp_dir_cache = nullptr;
}

// Every test starts with none of the variables set, QV_INST unset and no
// cached temporary directory, and leaves none cached.
class TempPaths : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kTempVariables)
            env_.emplace_back(new ScopedEnv(name, nullptr));
        env_.emplace_back(new ScopedEnv("QV_INST", nullptr));
        forget_temp_dir();
    }
    void TearDown() override {
        forget_temp_dir();
        // Last set, first put back, so that each variable ends as it began.
        while (!env_.empty())
            env_.pop_back();
    }
    void set(const char* name, const std::string& value) {
        env_.emplace_back(new ScopedEnv(name, value.c_str()));
    }
    // A temporary directory in the scratch folder; on other systems than
    // Windows it ends in a slash, so that the backslash the builders add
    // starts a name inside it.
    std::string scratch_temp() {
        std::string dir = scratch_.path() + (kSep == '/' ? "/" : "");
        set("TEMP", dir);
        return dir;
    }

    std::vector<std::unique_ptr<ScopedEnv>> env_;
    ScratchFolder scratch_;
};

TEST_F(TempPaths, FirstSetVariableInItsOrder) {
    for (size_t first = 0; first < 5; first++) {
        SCOPED_TRACE(kTempVariables[first]);
        forget_temp_dir();
        std::vector<std::unique_ptr<ScopedEnv>> env;
        for (size_t i = first; i < 5; i++) {
            std::string value = "D:\\t" + std::to_string(i);
            env.emplace_back(new ScopedEnv(kTempVariables[i], value.c_str()));
        }
        EXPECT_EQ(shown(temp_dir()), "D:\\t" + std::to_string(first));
        EXPECT_EQ(temp_dir(), temp_dir_cache);
    }
}

TEST_F(TempPaths, TheFirstAnswerIsKept) {
    set("TEMP", "D:\\tmp");
    const char* first = temp_dir();
    EXPECT_EQ(shown(first), "D:\\tmp");
    set("QVC_TEMP_DIR", "E:\\other");
    set("TEMP", "F:\\changed");
    EXPECT_EQ(temp_dir(), first);
    EXPECT_EQ(shown(temp_dir()), "D:\\tmp");
}

TEST_F(TempPaths, NoAnswerIsNotKept) {
    if (is_directory("c:\\TEMP"))
        GTEST_SKIP() << "this machine has the folder c:\\TEMP";
    EXPECT_EQ(temp_dir(), nullptr);
    EXPECT_EQ(temp_file_path("a", "b"), nullptr);
    EXPECT_EQ(unique_temp_file_path("a", "b"), nullptr);
    EXPECT_EQ(temp_subdir_file_path("s", "a", "b"), nullptr);
    EXPECT_EQ(unique_temp_subdir_file_path("s", "a", "b"), nullptr);
    set("TMP", "D:\\late");
    EXPECT_EQ(shown(temp_dir()), "D:\\late");
}

#ifndef _WIN32
// The Windows runtime cannot hold a variable set to the empty text.
TEST_F(TempPaths, AnEmptyValueCountsAsSet) {
    set("QV_TMP_DIR", "");
    set("TEMP", "D:\\tmp");
    EXPECT_EQ(shown(temp_dir()), "");
    EXPECT_EQ(take(temp_file_path("a", "b")), "\\a.b");
}
#endif

TEST_F(TempPaths, BuiltPaths) {
    set("TEMP", "D:\\tmp");
    const std::string pid = std::to_string(current_pid());
    const std::string long_name(400, 'n');
    struct Case {
        char* got;
        std::string want;
    };
    const Case cases[] = {
        {temp_file_path("run", "log"), "D:\\tmp\\run.log"},
        {temp_file_path("run", nullptr), "D:\\tmp\\run"},
        {temp_file_path("run", ""), "D:\\tmp\\run."},
        {unique_temp_file_path("run", "log"), "D:\\tmp\\" + pid + "_run.log"},
        {unique_temp_file_path("run", nullptr), "D:\\tmp\\" + pid + "_run"},
        {temp_file_path(long_name.c_str(), "log"), "D:\\tmp\\" + long_name + ".log"},
        {temp_file_path(nullptr, "log"), "<none>"},
        {unique_temp_file_path(nullptr, nullptr), "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(take(c.got), c.want);

    // A directory that ends in a backslash gets a second one.
    forget_temp_dir();
    set("TEMP", "D:\\tmp\\");
    EXPECT_EQ(take(temp_file_path("run", "log")), "D:\\tmp\\\\run.log");
}

TEST_F(TempPaths, SubfolderPathsMakeTheSubfolder) {
    std::string temp = scratch_temp();
    const std::string pid = std::to_string(current_pid());
    std::string sub = temp + "\\sub";
    EXPECT_EQ(take(temp_subdir_file_path("sub", "f", "txt")), sub + "\\f.txt");
    EXPECT_NE(is_directory(sub.c_str()), 0);
    // An existing subfolder is fine.
    EXPECT_EQ(take(unique_temp_subdir_file_path("sub", "f", nullptr)), sub + "\\" + pid + "_f");
    EXPECT_EQ(take(temp_subdir_file_path("sub", "f", nullptr)), sub + "\\f");
    EXPECT_EQ(take(unique_temp_subdir_file_path("sub", "f", "txt")), sub + "\\" + pid + "_f.txt");
    EXPECT_EQ(take(temp_subdir_file_path(nullptr, "f", "txt")), "<none>");

    // A plain file where the subfolder should be.
    write_binary(temp + "\\plain", "x");
    EXPECT_EQ(take(temp_subdir_file_path("plain", "f", "txt")), "<none>");
}

TEST_F(TempPaths, AMissingTemporaryDirectory) {
    std::string missing = scratch_.file("missing") + kSep;
    set("TEMP", missing);
    EXPECT_EQ(shown(temp_dir()), missing);
    EXPECT_EQ(take(temp_file_path("a", nullptr)), missing + "\\a");
    // One level is made: the temporary directory itself must exist.
    EXPECT_EQ(take(temp_subdir_file_path("sub", "a", nullptr)), "<none>");
    EXPECT_FALSE(path_exists(missing));
}

TEST_F(TempPaths, Installation) {
    EXPECT_EQ(install_dir(), nullptr);
    EXPECT_EQ(install_path("\\x"), nullptr);
    EXPECT_EQ(install_bin_file("tool.exe"), nullptr);

    // QV_INST ending in a separator: the bin path gets a backslash more.
    std::string inst = scratch_.path() + kSep;
#ifdef _WIN32
    scratch_.mkdir("bin");
    scratch_.write("bin\\tool.exe", "x");
#else
    scratch_.write("\\bin\\tool.exe", "x");
#endif
    set("QV_INST", inst);
    EXPECT_EQ(take(install_dir()), inst);
    EXPECT_EQ(take(install_path("\\x")), inst + "\\x");
    EXPECT_EQ(take(install_path(nullptr)), inst);
    EXPECT_EQ(take(install_bin_file("tool.exe")), inst + "\\bin\\tool.exe");
    EXPECT_EQ(take(install_bin_file("missing.exe")), "<none>");
    EXPECT_EQ(take(install_bin_file(nullptr)), "<none>");

    // A plain file or a missing folder is no installation folder, but its
    // path is still built.
    std::string file = scratch_.write("plain", "x");
    set("QV_INST", file);
    EXPECT_EQ(take(install_dir()), "<none>");
    EXPECT_EQ(take(install_path("\\y")), file + "\\y");
    set("QV_INST", scratch_.file("missing"));
    EXPECT_EQ(take(install_dir()), "<none>");
}

TEST_F(TempPaths, FolderOfAnExistingFile) {
    const std::string& dir = scratch_.path();
    std::string file = scratch_.write("part.stp", "x");
    const std::string doubled = dir + kSep + kSep + "part.stp";
    // A slash after the last backslash does not count: the backslash
    // decides. (Where the slash is the separator, the backslash is part of
    // the name a\b, and the answer is the same folder a.)
    const std::string slash_last = dir + kSep + "a\\b/part.stp";
    std::filesystem::create_directories(std::filesystem::path(slash_last).parent_path());
    std::filesystem::create_directory(dir + kSep + "a");
    write_binary(slash_last, "x");
    struct Case {
        std::string path;
        std::string want;
    };
    const Case cases[] = {
        {file, dir},
        {doubled, dir},  // one more separator goes
        {slash_last, dir + kSep + "a"},
        {scratch_.file("missing.stp"), "<none>"},
        {dir, "<none>"},  // a folder is no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const char* got = path_dir_of_file(c.path.c_str());
        EXPECT_EQ(shown(got), c.want);
        EXPECT_EQ(got, file_dir_buf);
    }
    EXPECT_EQ(path_dir_of_file(nullptr), nullptr);

    // A name without separators names a file in the current folder.
    std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    EXPECT_EQ(shown(path_dir_of_file("part.stp")), "<none>");
    std::filesystem::current_path(saved);
}

}  // namespace
