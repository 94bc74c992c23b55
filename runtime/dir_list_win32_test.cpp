/*
 * Tests dir_list and dir_size_kb on real scratch folders. Listings are sorted before comparison,
 * because the order the find calls return is not fixed. The size tests build one tree and read it
 * with and without recursion and with different endings.
 */
#include "runtime/dir_list_win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/test_support.h"
#include "runtime/text.h"

namespace {


// Starts at from, so entries already in the list before the call can be left out.
std::vector<std::string> items(const StrList& list, uint32_t from = 0) {
    std::vector<std::string> out;
    for (uint32_t i = from; i < list.count; i++)
        out.push_back(list.get(i));
    return out;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The entry already in the list stays first. The subfolder appears by name only, and its contents
// are not listed.
TEST(DirList, AppendsEveryEntryBehindWhatTheListHolds) {
    ScratchFolder dir;
    dir.write("b.txt", "x");
    dir.write("a.stp", "");
    dir.mkdir("sub");
    dir.write("sub\\inner.txt", "x");
    StrList list;
    list.append("kept");
    EXPECT_EQ(dir_list(dir.path().c_str(), list), 1);
    ASSERT_GE(list.count, 1u);
    EXPECT_STREQ(list.get(0), "kept");
    EXPECT_EQ(sorted(items(list, 1)),
              (std::vector<std::string>{".", "..", "a.stp", "b.txt", "sub"}));
}

TEST(DirList, EmptyDirectoryGivesDotAndDotDot) {
    ScratchFolder dir;
    StrList list;
    list.append("x");
    EXPECT_EQ(dir_list(dir.path().c_str(), list), 1);
    EXPECT_EQ(sorted(items(list, 1)), (std::vector<std::string>{".", ".."}));
}

// A trailing "\" or "/" still lists the folder. The drive root is checked for a windows entry
// without regard to case.
TEST(DirList, TrailingSeparatorsAndDriveRoots) {
    ScratchFolder dir;
    dir.write("f", "x");
    for (const std::string& path : {dir.path() + "\\", dir.path() + "/"}) {
        SCOPED_TRACE(path);
        StrList list;
        EXPECT_EQ(dir_list(path.c_str(), list), 1);
        EXPECT_EQ(sorted(items(list)), (std::vector<std::string>{".", "..", "f"}));
    }
    StrList root;
    EXPECT_EQ(dir_list("C:\\", root), 1);
    bool windows = false;
    for (uint32_t i = 0; i < root.count; i++)
        windows |= str_equal_nocase(root.get(i), "windows");
    EXPECT_TRUE(windows);
}

// The missing name holds "%s", so the error line must show the path exactly as given. A failed
// listing leaves the list as it was, and a null directory gives 0 with no output.
TEST(DirList, FailurePrintsTheDirectoryUnchanged) {
    ScratchFolder dir;
    std::string missing = dir.file("missing%s\\");
    StrList list;
    list.append("kept");
    StdoutCapture out;
    EXPECT_EQ(dir_list(missing.c_str(), list), 0);
    EXPECT_EQ(out.finish(), "ERROR : Unable to open Directory [" + missing + "]\r\n");
    EXPECT_EQ(items(list), (std::vector<std::string>{"kept"}));

    StdoutCapture quiet;
    EXPECT_EQ(dir_list(nullptr, list), 0);
    EXPECT_EQ(quiet.finish(), "");
}

// Files of 999, 1000, 1001 and 2500 bytes count 0 + 0 + 1 + 2. Names differ
// in more than case, since the file system ignores case.
class DirSize : public ::testing::Test {
  protected:
    // Besides the sizes named above, other.STP counts 4, inner.txt (1024 bytes) counts 1 and
    // deep.stp (3000 bytes) counts 3. Only the last two lie below the top folder.
    void SetUp() override {
        dir_.write("a999", std::string(999, 'x'));
        dir_.write("b1000", std::string(1000, 'x'));
        dir_.write("c1001", std::string(1001, 'x'));
        dir_.write("part.stp", std::string(2500, 'x'));
        dir_.write("other.STP", std::string(4000, 'x'));
        dir_.mkdir("sub.stp");
        dir_.write("sub.stp\\inner.txt", std::string(1024, 'x'));
        dir_.mkdir("sub.stp\\deeper");
        dir_.write("sub.stp\\deeper\\deep.stp", std::string(3000, 'x'));
    }
    ScratchFolder dir_;
};

TEST_F(DirSize, ThousandsPerFileAndTheRecursionFlag) {
    const char* d = dir_.path().c_str();
    // Without recursion only the five top files count, giving 7. Recursion adds the 1 and the 3
    // from the subfolders, giving 11.
    EXPECT_EQ(dir_size_kb(d, nullptr, 0), 0 + 0 + 1 + 2 + 4);
    EXPECT_EQ(dir_size_kb(d, nullptr, 1), 0 + 0 + 1 + 2 + 4 + 1 + 3);
}

TEST_F(DirSize, EndingInExactCaseAndNeverOnFolders) {
    const char* d = dir_.path().c_str();
    EXPECT_EQ(dir_size_kb(d, "stp", 0), 2);
    EXPECT_EQ(dir_size_kb(d, "STP", 0), 4);
    // sub.stp is entered however its name ends, because the ending is tested only on files.
    EXPECT_EQ(dir_size_kb(d, "stp", 1), 2 + 3);  // sub.stp is entered, inner.txt is not counted
    EXPECT_EQ(dir_size_kb(d, ".txt", 1), 1);     // the folder sub.stp does not filter
}

// A file, a missing path and null each give 0 with nothing printed, since the directory check
// stops them before dir_list could print its error.
TEST_F(DirSize, NoDirectoryGivesZero) {
    StdoutCapture out;
    EXPECT_EQ(dir_size_kb(dir_.file("a999").c_str(), nullptr, 1), 0);
    EXPECT_EQ(dir_size_kb(dir_.file("missing").c_str(), nullptr, 1), 0);
    EXPECT_EQ(dir_size_kb(nullptr, nullptr, 1), 0);
    EXPECT_EQ(out.finish(), "");  // no listing was tried
}

}  // namespace
