// Windows-only behaviour of the file functions: drive roots, backslash paths
// and files that exist but cannot be opened.
#include <windows.h>

#include <direct.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/files.h"
#include "tests/test_support.h"

namespace {

// Holds a file open with no sharing, so that nobody else can open it.
class ExclusiveOpen {
  public:
    explicit ExclusiveOpen(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~ExclusiveOpen() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

TEST(FilesWin32, DriveRootsAreDirectories) {
    // Wine maps Z: to the host's root; C: is its own drive. A root is tried
    // as "Z:" first, which the runtime's status call refuses, then as given.
    for (const char* path : {"Z:\\", "Z:/", "C:\\", "c:\\windows", "C:\\windows\\",
                             "C:\\windows\\\\", "C:/windows/", "C:\\windows/\\"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(is_directory(path), 0);
    }
    // A bare drive is no directory path; is_drive_spec tells it.
    EXPECT_EQ(is_directory("Z:"), 0);
    EXPECT_EQ(is_directory("C:\\no_such_folder_here\\"), 0);
}

TEST(FilesWin32, FolderWithTrailingBackslashes) {
    ScratchFolder dir;
    std::string d = dir.path();
    ASSERT_NE(d.find('\\'), std::string::npos);
    EXPECT_EQ(is_directory((d + "\\").c_str()), is_directory(d.c_str()));
    EXPECT_EQ(is_directory((d + "\\\\").c_str()), is_directory(d.c_str()));
    std::string file = dir.write("f.txt", "x");
    EXPECT_EQ(is_directory((file + "\\").c_str()), 0);
    EXPECT_EQ(file_exists((file + "\\").c_str()), 0);
}

TEST(FilesWin32, CwdAtADriveRootGetsOneMoreBackslash) {
    char saved[MAX_PATH];
    ASSERT_NE(GetCurrentDirectoryA(sizeof saved, saved), 0u);
    ASSERT_EQ(_chdir("Z:\\"), 0);
    DynString out;
    get_cwd_string(out);
    ASSERT_TRUE(SetCurrentDirectoryA(saved));
    EXPECT_STREQ(out.text(), "Z:\\\\");
}

TEST(FilesWin32, AFileThatCannotBeOpened) {
    ScratchFolder dir;
    std::string file = dir.write("busy.txt", "line one\r\nline two\r\n");
    ExclusiveOpen hold(file);
    ASSERT_TRUE(hold.ok());
    EXPECT_EQ(file_exists(file.c_str()), 0);
    EXPECT_EQ(file_size(file.c_str()), 20);  // the status is still readable
    // Up to 100000 bytes an unopenable file reads as the empty text.
    EXPECT_EQ(take(file_read_text(file.c_str())), "");
    EXPECT_EQ(file_read_bytes(file.c_str()), nullptr);
    EXPECT_EQ(file_count_lines(file.c_str()), 0);
    Generic_Char_Big_Buffer table;
    table.append("old");
    EXPECT_EQ(file_read_lines(file.c_str(), table), 0);
    EXPECT_EQ(table.item_count(), 0u);
    EXPECT_EQ(file_append_text(file.c_str(), "x"), 0);

    std::string big = dir.write("big.txt", std::string(100001, 'b'));
    ExclusiveOpen hold_big(big);
    ASSERT_TRUE(hold_big.ok());
    EXPECT_EQ(take(file_read_text(big.c_str())), "<none>");
}

TEST(FilesWin32, TextModeWritesCrLf) {
    ScratchFolder dir;
    std::string file = dir.file("log.txt");
    ASSERT_EQ(file_append_text(file.c_str(), "a\nb\n"), 1);
    EXPECT_EQ(read_binary(file), "a\r\nb\r\n");
    // Read back line-wise, the CR LF pairs arrive as "\n".
    EXPECT_EQ(take(file_read_text(file.c_str())), "a\nb\n");
}

}  // namespace
