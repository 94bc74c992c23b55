// The shell file operations on real trees, files in use and folder links.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "runtime/files.h"
#include "runtime/shell_files.h"
#include "tests/folder_link_win32.h"
#include "tests/test_support.h"

namespace {

using namespace std::string_literals;

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool is_read_only(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Holds a file open with the given sharing until the object goes.
class HeldOpen {
  public:
    HeldOpen(const std::string& path, DWORD share)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

// Makes a folder read-only until the object goes, so that the scratch
// folder's clean-up can still remove it. Wine ignores the attribute when asked
// to set it on a folder, but shows it for a folder the host may not write to,
// so there the host's chmod makes it; Wine does not wait for a host program.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::string& folder) : folder_(folder) {
        if (SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_READONLY) && is_read_only(folder))
            return;
        std::string host_folder = wine_host_path(folder);
        if (host_folder.empty())
            return;
        run_and_wait("Z:\\bin\\chmod a-w \"" + host_folder + "\"");
        wait_for([&] { return is_read_only(folder_); });
    }
    ~ReadOnlyFolder() { SetFileAttributesA(folder_.c_str(), FILE_ATTRIBUTE_NORMAL); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool made() const { return is_read_only(folder_); }

  private:
    std::string folder_;
};

// A small tree: two files (the second read-only when asked for), a hidden
// file, an empty folder and a nested folder with a file. The scratch folder's
// own clean-up cannot remove read-only files.
void lay_out_tree(const ScratchFolder& scratch, const std::string& name, bool read_only = false) {
    std::string root = scratch.mkdir(name);
    write_binary(root + "\\a.txt", "a");
    write_binary(root + "\\ro.txt", "ro");
    if (read_only)
        SetFileAttributesA((root + "\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    write_binary(root + "\\hidden.txt", "h");
    SetFileAttributesA((root + "\\hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    CreateDirectoryA((root + "\\empty").c_str(), nullptr);
    CreateDirectoryA((root + "\\sub").c_str(), nullptr);
    CreateDirectoryA((root + "\\sub\\deeper").c_str(), nullptr);
    write_binary(root + "\\sub\\deeper\\b.txt", "b");
}

TEST(ShellFiles, CopyAndMoveFiles) {
    ScratchFolder dir;
    std::string source = dir.write("source.txt", "new");
    std::string target = dir.file("target.txt");
    EXPECT_EQ(shell_copy_file(source.c_str(), target.c_str()), 1);
    EXPECT_EQ(read_binary(target), "new");
    write_binary(target, "older");
    EXPECT_EQ(shell_copy_file_quoted(source.c_str(), target.c_str()), 1);
    EXPECT_EQ(read_binary(target), "new");

    std::string moved = dir.file("moved.txt");
    EXPECT_EQ(shell_move_file(source.c_str(), moved.c_str()), 1);
    EXPECT_FALSE(exists(source));
    EXPECT_EQ(read_binary(moved), "new");
    write_binary(target, "older");
    EXPECT_EQ(shell_move_file_quoted(moved.c_str(), target.c_str()), 1);
    EXPECT_FALSE(exists(moved));
    EXPECT_EQ(read_binary(target), "new");

    // A source that does not open for reading: nothing happens.
    std::string missing = dir.file("missing.txt");
    std::string fresh = dir.file("fresh.txt");
    EXPECT_EQ(shell_copy_file(missing.c_str(), fresh.c_str()), 0);
    EXPECT_EQ(shell_move_file_quoted(missing.c_str(), fresh.c_str()), 0);
    EXPECT_EQ(shell_copy_file(dir.path().c_str(), fresh.c_str()), 0);
    EXPECT_FALSE(exists(fresh));
    EXPECT_EQ(shell_copy_file(nullptr, fresh.c_str()), 0);
    EXPECT_EQ(shell_copy_file_quoted(target.c_str(), nullptr), 0);
    EXPECT_EQ(shell_move_file(nullptr, nullptr), 0);

    // No command line splits a path at its blanks, quoted or not.
    std::string blank = dir.write("with blank.txt", "b");
    std::string blank_copy = dir.file("blank copy.txt");
    EXPECT_EQ(shell_copy_file(blank.c_str(), blank_copy.c_str()), 1);
    EXPECT_EQ(read_binary(blank_copy), "b");
}

TEST(ShellFiles, RefusedPathsDoNothing) {
    ScratchFolder dir;
    struct Case {
        const char* name;
        bool unquoted_refuse;
        bool quoted_refuse;
    };
    const Case cases[] = {
        {"amp&ersand.txt", true, false},
        {"caret^.txt", true, false},
        {"per%cent%.txt", true, true},
        {"plain.txt", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string source = dir.write(c.name, "s");
        std::string target = dir.file(std::string("copy_") + c.name);
        EXPECT_EQ(shell_copy_file(source.c_str(), target.c_str()), c.unquoted_refuse ? 0 : 1);
        EXPECT_EQ(exists(target), !c.unquoted_refuse);
        DeleteFileA(target.c_str());
        EXPECT_EQ(shell_copy_file_quoted(source.c_str(), target.c_str()), c.quoted_refuse ? 0 : 1);
        EXPECT_EQ(exists(target), !c.quoted_refuse);
        DeleteFileA(target.c_str());
        EXPECT_EQ(shell_move_file(source.c_str(), target.c_str()), c.unquoted_refuse ? 0 : 1);
        EXPECT_EQ(exists(source), c.unquoted_refuse);
        if (!exists(source))
            MoveFileA(target.c_str(), source.c_str());
        EXPECT_EQ(shell_move_file_quoted(source.c_str(), target.c_str()), c.quoted_refuse ? 0 : 1);
        EXPECT_EQ(exists(source), c.quoted_refuse);

        // The prepends refuse what the quoted forms refuse.
        std::string file = dir.write(std::string("prepend_") + c.name, "s");
        EXPECT_EQ(file_prepend_text(file.c_str(), "t"), c.quoted_refuse ? 0 : 1);
        EXPECT_EQ(file_prepend_bytes(file.c_str(), "b", 1), c.quoted_refuse ? 0 : 1);
        EXPECT_EQ(read_binary(file), c.quoted_refuse ? "s" : "bts");
    }
    // Texts no file name can hold are refused before the file system sees
    // them: a quote, a control byte, and for the unquoted forms | < >.
    std::string source = dir.write("s.txt", "s");
    for (const char* bad : {"a\"b",
                            "a\x01"
                            "b",
                            "a\nb", "a|b", "a<b", "a>b"}) {
        std::string target = dir.file(bad);
        EXPECT_EQ(shell_copy_file(source.c_str(), target.c_str()), 0) << bad;
        EXPECT_EQ(shell_move_file(source.c_str(), target.c_str()), 0) << bad;
        EXPECT_EQ(copyDirTree(dir.path().c_str(), target.c_str()), 0) << bad;
    }
    std::string percent = dir.mkdir("50%");
    EXPECT_EQ(remove_dir_tree(percent.c_str()), 0);
    EXPECT_TRUE(exists(percent));
}

// The result is the real outcome, not whether some target is there.
TEST(ShellFiles, AFailedCopyOntoAnOlderTargetGivesZero) {
    ScratchFolder dir;
    std::string source = dir.write("source.txt", "new");
    std::string target = dir.write("target.txt", "older");
    // Locked, or open for reading only, where the older target still reads:
    // either way the copy and the move fail.
    for (DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
        SCOPED_TRACE(share);
        HeldOpen busy(target, share);
        ASSERT_TRUE(busy.ok());
        EXPECT_EQ(file_exists(target.c_str()), share ? 1 : 0);
        EXPECT_EQ(shell_copy_file(source.c_str(), target.c_str()), 0);
        EXPECT_EQ(shell_copy_file_quoted(source.c_str(), target.c_str()), 0);
        EXPECT_EQ(shell_move_file(source.c_str(), target.c_str()), 0);
        EXPECT_EQ(shell_move_file_quoted(source.c_str(), target.c_str()), 0);
    }
    EXPECT_EQ(read_binary(target), "older");
    EXPECT_EQ(read_binary(source), "new");
    {
        // A locked source never opens for reading, so nothing runs.
        HeldOpen locked(source, 0);
        ASSERT_TRUE(locked.ok());
        EXPECT_EQ(shell_copy_file(source.c_str(), target.c_str()), 0);
        EXPECT_EQ(shell_move_file(source.c_str(), target.c_str()), 0);
    }
    EXPECT_EQ(read_binary(target), "older");
}

// Under Wine, Z: is the host's root, where /dev/shm is a file system apart
// from the one that holds C:, so no rename reaches it and the move must copy.
// A folder counts when a plain rename to it is refused as another volume.
TEST(ShellFiles, MovesToAnotherVolume) {
    ScratchFolder dir;
    std::string elsewhere;
    for (const char* folder : {"Z:\\dev\\shm", "Z:\\tmp"}) {
        std::string probe = dir.write("probe.txt", "p");
        std::string there = folder + "\\bridges_move_"s + std::to_string(GetCurrentProcessId());
        if (!MoveFileExA(probe.c_str(), there.c_str(), 0) &&
            GetLastError() == ERROR_NOT_SAME_DEVICE) {
            elsewhere = there;
            break;
        }
        DeleteFileA(there.c_str());
    }
    if (elsewhere.empty())
        GTEST_SKIP() << "no other volume to move to";

    std::string source = dir.write("source.txt", "content");
    EXPECT_EQ(shell_move_file(source.c_str(), elsewhere.c_str()), 1);
    EXPECT_FALSE(exists(source));
    EXPECT_EQ(read_binary(elsewhere), "content");
    EXPECT_EQ(shell_move_file_quoted(elsewhere.c_str(), source.c_str()), 1);
    EXPECT_FALSE(exists(elsewhere));
    EXPECT_EQ(read_binary(source), "content");
    DeleteFileA(elsewhere.c_str());
}

TEST(ShellFiles, RemoveDirTree) {
    ScratchFolder dir;
    lay_out_tree(dir, "tree", true);
    std::string tree = dir.file("tree");
    EXPECT_EQ(remove_dir_tree((tree + "\\").c_str()), 1);
    EXPECT_FALSE(exists(tree));

    std::string file = dir.write("plain.txt", "x");
    EXPECT_EQ(remove_dir_tree(file.c_str()), 0);
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(remove_dir_tree(dir.file("missing").c_str()), 0);
    EXPECT_EQ(remove_dir_tree(nullptr), 0);

    // A file in use keeps its folder: the result says so, and the rest goes.
    lay_out_tree(dir, "busy", true);
    std::string busy = dir.file("busy");
    {
        HeldOpen held(busy + "\\sub\\deeper\\b.txt", 0);
        ASSERT_TRUE(held.ok());
        EXPECT_EQ(remove_dir_tree(busy.c_str()), 0);
    }
    EXPECT_TRUE(exists(busy + "\\sub\\deeper\\b.txt"));
    EXPECT_FALSE(exists(busy + "\\a.txt"));
    EXPECT_FALSE(exists(busy + "\\ro.txt"));
    EXPECT_EQ(remove_dir_tree(busy.c_str()), 1);
}

// A link inside the tree, or the tree itself being a link, never lets the
// removal reach the folder it leads to; nor does a trailing separator, with
// which Windows answers for the link's target. The folder is read-only, so
// that a retry of a failed removal that clears the attribute would show.
TEST(ShellFiles, RemoveDirTreeNeverEntersALink) {
    ScratchFolder outside_scratch;
    lay_out_tree(outside_scratch, "outside");
    std::string outside = outside_scratch.file("outside");
    ReadOnlyFolder read_only(outside);
    ASSERT_TRUE(read_only.made());
    ScratchFolder dir;
    std::string tree = dir.mkdir("tree");
    write_binary(tree + "\\own.txt", "own");
    FolderLink inner(tree + "\\link", outside);
    FolderLink root(dir.file("root_link"), outside);
    FolderLink backslashed(dir.file("backslashed_link"), outside);
    FolderLink slashed(dir.file("slashed_link"), outside);
    if (!inner.made() || !root.made() || !backslashed.made() || !slashed.made())
        GTEST_SKIP() << "no folder link can be made here";

    // Wine cannot remove a folder link; there the link and its folder stay,
    // and the result says so. Elsewhere both go.
    int removed = remove_dir_tree(tree.c_str());
    EXPECT_EQ(removed, exists(tree) ? 0 : 1);
    EXPECT_FALSE(exists(tree + "\\own.txt"));
    const struct {
        const char* link;
        const char* ending;
    } roots[] = {{"root_link", ""}, {"backslashed_link", "\\"}, {"slashed_link", "/"}};
    for (const auto& r : roots) {
        SCOPED_TRACE(r.link + std::string(r.ending));
        removed = remove_dir_tree((dir.file(r.link) + r.ending).c_str());
        EXPECT_EQ(removed, exists(dir.file(r.link)) ? 0 : 1);
    }

    EXPECT_EQ(read_binary(outside + "\\a.txt"), "a");
    EXPECT_EQ(read_binary(outside + "\\ro.txt"), "ro");
    EXPECT_EQ(read_binary(outside + "\\hidden.txt"), "h");
    EXPECT_EQ(read_binary(outside + "\\sub\\deeper\\b.txt"), "b");
    EXPECT_TRUE(exists(outside + "\\empty"));
    EXPECT_TRUE(is_read_only(outside));
}

// The names in dir but . and .., in the order a walk meets them.
std::vector<std::string> entry_names(const std::string& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (strcmp(entry.cFileName, ".") != 0 && strcmp(entry.cFileName, "..") != 0)
            names.push_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

// A folder swapped for a link after the walk listed it is not entered. A host
// script makes the swap while the walk is busy in a sibling folder: once the
// first file of either folder is gone, it moves the other folder away and
// puts a link to the outside folder in its place.
TEST(ShellFiles, RemoveDirTreeEntersNoFolderSwappedForALink) {
    ScratchFolder outside_scratch;
    lay_out_tree(outside_scratch, "outside");
    std::string outside = outside_scratch.file("outside");
    ScratchFolder dir;
    std::string tree = dir.mkdir("tree");
    // Enough files that the walk is still in one folder when the swap is done.
    const size_t kFiles = 500;
    std::string first[2];
    for (int i = 0; i < 2; i++) {
        std::string folder = dir.mkdir(i ? "tree\\b" : "tree\\a");
        for (size_t n = 0; n < kFiles; n++)
            write_binary(folder + "\\" + std::to_string(n), "x");
        first[i] = entry_names(folder).at(0);
    }
    std::string host_tree = wine_host_path(tree);
    if (host_tree.empty())
        GTEST_SKIP() << "no host to make the swap";
    std::string script = "cd '" + host_tree + "' || exit 1\n: > ../ready\n" + "while [ -e 'a/" +
                         first[0] + "' ] && [ -e 'b/" + first[1] + "' ]; do :; done\n" +
                         "if [ -e 'a/" + first[0] + "' ]; then other=a; else other=b; fi\n" +
                         "mv $other ../away && ln -s '" + wine_host_path(outside) +
                         "' $other && : > ../swapped\n";
    std::string script_file = dir.write("swap.sh", script);
    struct RemoveLinks {
        std::string tree;
        ~RemoveLinks() {
            for (const char* name : {"\\a", "\\b"}) {
                if (is_link(tree + name))
                    remove_folder_link(tree + name);
            }
        }
    } remove_links{tree};
    // Bounded, so that the script never spins on after a failed walk.
    run_and_wait("Z:\\bin\\timeout 60 /bin/sh \"" + wine_host_path(script_file) + "\"");
    ASSERT_TRUE(wait_for([&] { return exists(dir.file("ready")); }));

    remove_dir_tree(tree.c_str());
    ASSERT_TRUE(wait_for([&] { return exists(dir.file("swapped")); }));
    EXPECT_EQ(read_binary(outside + "\\a.txt"), "a");
    EXPECT_EQ(read_binary(outside + "\\sub\\deeper\\b.txt"), "b");
    // Only a swap made before the walk reached the folder moved away tells
    // anything; a machine too busy to make it in time proves nothing.
    if (entry_names(dir.file("away")).size() != kFiles)
        GTEST_SKIP() << "the swap came after the walk had reached the folder";
}

class CopyDirTree : public ProgressLogTest {
  protected:
    void SetUp() override {
        ProgressLogTest::SetUp();
        option_settings.debug = 1;
    }
};

TEST_F(CopyDirTree, CopiesEverySubfolderAndFile) {
    lay_out_tree(scratch_, "src", true);
    std::string source = scratch_.file("src");
    std::string target = scratch_.file("new\\dst");  // parents are made too
    EXPECT_EQ(copyDirTree(source.c_str(), target.c_str()), 1);
    EXPECT_EQ(log(), eol("copyDirTree xcopy /Y /E  " + source + " " + target + "\n"));
    EXPECT_EQ(read_binary(target + "\\a.txt"), "a");
    EXPECT_EQ(read_binary(target + "\\ro.txt"), "ro");
    EXPECT_EQ(read_binary(target + "\\hidden.txt"), "h");
    EXPECT_EQ(read_binary(target + "\\sub\\deeper\\b.txt"), "b");
    EXPECT_TRUE(exists(target + "\\empty"));
    // The copy is not read-only, or Windows would refuse the next copy onto
    // it (Wine overwrites it anyway).
    EXPECT_FALSE(is_read_only(target + "\\ro.txt"));

    // Parents named with forward slashes are made too.
    std::string slashed = scratch_.path() + "/a/b/c";
    EXPECT_EQ(copyDirTree(source.c_str(), slashed.c_str()), 1);
    EXPECT_EQ(read_binary(slashed + "\\sub\\deeper\\b.txt"), "b");

    // Again onto the copy: files are overwritten.
    write_binary(target + "\\a.txt", "older");
    EXPECT_EQ(copyDirTree(source.c_str(), target.c_str()), 1);
    EXPECT_EQ(read_binary(target + "\\a.txt"), "a");
    for (const std::string& tree : {source, target})
        SetFileAttributesA((tree + "\\ro.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(CopyDirTree, RefusalsAndFailures) {
    lay_out_tree(scratch_, "src");
    std::string source = scratch_.file("src");
    std::string missing = scratch_.file("missing");
    std::string target = scratch_.file("dst");
    // The debug line comes before the copy, also when it then fails.
    EXPECT_EQ(copyDirTree(missing.c_str(), target.c_str()), 0);
    EXPECT_EQ(log(), eol("copyDirTree xcopy /Y /E  " + missing + " " + target + "\n"));
    EXPECT_FALSE(exists(target));

    // Into itself, or below itself, nothing is copied.
    std::string inside = source + "\\sub\\copy";
    EXPECT_EQ(copyDirTree(source.c_str(), inside.c_str()), 0);
    EXPECT_EQ(copyDirTree(source.c_str(), source.c_str()), 0);
    EXPECT_FALSE(exists(inside));
    // A sibling whose name merely begins with the source's lies outside it.
    std::string sibling = source + "2";
    EXPECT_EQ(copyDirTree(source.c_str(), sibling.c_str()), 1);
    EXPECT_EQ(read_binary(sibling + "\\sub\\deeper\\b.txt"), "b");

    // Refused paths write no line.
    std::string before = log();
    std::string amp = scratch_.file("a&b");
    EXPECT_EQ(copyDirTree(source.c_str(), amp.c_str()), 0);
    EXPECT_EQ(copyDirTree(nullptr, target.c_str()), 0);
    EXPECT_EQ(copyDirTree(source.c_str(), nullptr), 0);
    EXPECT_EQ(log(), before);
    EXPECT_FALSE(exists(amp));

    // A file that cannot be read makes the result 0; the rest is copied.
    {
        HeldOpen held(source + "\\a.txt", 0);
        ASSERT_TRUE(held.ok());
        EXPECT_EQ(copyDirTree(source.c_str(), target.c_str()), 0);
    }
    EXPECT_EQ(read_binary(target + "\\sub\\deeper\\b.txt"), "b");
    EXPECT_FALSE(exists(target + "\\a.txt"));
}

TEST_F(CopyDirTree, LeavesFolderLinksOut) {
    ScratchFolder outside_scratch;
    lay_out_tree(outside_scratch, "outside");
    std::string source = scratch_.mkdir("src");
    write_binary(source + "\\own.txt", "own");
    FolderLink link(source + "\\link", outside_scratch.file("outside"));
    if (!link.made())
        GTEST_SKIP() << "no folder link can be made here";
    std::string target = scratch_.file("dst");
    EXPECT_EQ(copyDirTree(source.c_str(), target.c_str()), 1);
    EXPECT_EQ(read_binary(target + "\\own.txt"), "own");
    EXPECT_FALSE(exists(target + "\\link"));
}

// A folder link in the target is not written through: that part fails and
// the rest is copied. (Wine shows a symbolic link to a file as a plain file,
// so a file link in the target cannot be tried here.)
TEST_F(CopyDirTree, WritesNothingThroughALinkInTheTarget) {
    ScratchFolder outside_scratch;
    std::string outside = outside_scratch.mkdir("outside");
    write_binary(outside + "\\ro.txt", "theirs");
    lay_out_tree(scratch_, "src");
    std::string source = scratch_.file("src");
    std::string target = scratch_.mkdir("dst");
    // The link is the target itself, or a folder inside it.
    std::string link = scratch_.file("dst_link");
    FolderLink whole(link, outside);
    FolderLink inner(target + "\\sub", outside);
    if (!whole.made() || !inner.made())
        GTEST_SKIP() << "no folder link can be made here";

    for (const std::string& given : {link, link + "\\", target, target + "\\"}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(copyDirTree(source.c_str(), given.c_str()), 0);
    }
    EXPECT_EQ(read_binary(target + "\\a.txt"), "a");
    EXPECT_EQ(entry_names(outside), std::vector<std::string>{"ro.txt"});
    EXPECT_EQ(read_binary(outside + "\\ro.txt"), "theirs");
}

TEST(ShellFiles, PrependKeepsTheContentByteForByte) {
    ScratchFolder dir;
    const std::string content =
        "line\r\nlf only\nnul\0ctrl-z\x1a"
        "after\r\n"s;
    std::string file = dir.write("a.txt", content);
    const std::string fresh = file + "_qv_tmp_copyfile.tmp";

    EXPECT_EQ(file_prepend_text(file.c_str(), "head\nline\n"), 1);
    EXPECT_EQ(read_binary(file), "head\r\nline\r\n" + content);
    EXPECT_FALSE(exists(fresh));

    write_binary(file, content);
    const std::string bytes = "\0\x1a\n"s;
    EXPECT_EQ(file_prepend_bytes(file.c_str(), bytes.data(), 3), 1);
    EXPECT_EQ(read_binary(file), bytes + content);
    EXPECT_EQ(file_prepend_bytes(file.c_str(), "x", 0), 1);
    EXPECT_EQ(file_prepend_bytes(file.c_str(), "x", -5), 1);
    EXPECT_EQ(file_prepend_text(file.c_str(), ""), 1);
    EXPECT_EQ(read_binary(file), bytes + content);
    EXPECT_FALSE(exists(fresh));
}

TEST(ShellFiles, AFailedPrependLeavesTheFileWhole) {
    ScratchFolder dir;
    const std::string content = "keep\0me\x1a"s;
    std::string file = dir.write("a.txt", content);
    const std::string fresh = file + "_qv_tmp_copyfile.tmp";
    {
        // Readable, but its place cannot be taken while it is open.
        HeldOpen reader(file, FILE_SHARE_READ);
        ASSERT_TRUE(reader.ok());
        EXPECT_EQ(file_prepend_text(file.c_str(), "head\n"), 0);
        EXPECT_EQ(file_prepend_bytes(file.c_str(), "head", 4), 0);
    }
    EXPECT_EQ(read_binary(file), content);
    EXPECT_FALSE(exists(fresh));

    // A file of the new file's name is not the operation's to write, replace
    // or delete.
    write_binary(fresh, "someone's");
    EXPECT_EQ(file_prepend_text(file.c_str(), "head\n"), 0);
    EXPECT_EQ(file_prepend_bytes(file.c_str(), "head", 4), 0);
    EXPECT_EQ(read_binary(file), content);
    EXPECT_EQ(read_binary(fresh), "someone's");
    DeleteFileA(fresh.c_str());

    {
        HeldOpen locked(file, 0);
        ASSERT_TRUE(locked.ok());
        EXPECT_EQ(file_prepend_text(file.c_str(), "head\n"), 0);
    }
    EXPECT_EQ(read_binary(file), content);

    std::string missing = dir.file("missing.txt");
    EXPECT_EQ(file_prepend_text(missing.c_str(), "x"), 0);
    EXPECT_FALSE(exists(missing));
    EXPECT_FALSE(exists(missing + "_qv_tmp_copyfile.tmp"));
    EXPECT_EQ(file_prepend_text(file.c_str(), nullptr), 0);
    EXPECT_EQ(file_prepend_text(nullptr, "x"), 0);
    EXPECT_EQ(file_prepend_bytes(file.c_str(), nullptr, 3), 0);
    EXPECT_EQ(file_prepend_bytes(dir.path().c_str(), "x", 1), 0);
    EXPECT_EQ(read_binary(file), content);
}

}  // namespace
