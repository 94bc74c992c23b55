/*
 * Tests the path functions of runtime/files.h against real files made in a scratch folder, one
 * test per function or rule, each feeding none, missing, empty, directory and edge-sized inputs.
 * Each test builds its own ScratchFolder, so tests share no files. Line-piece tests compare whole
 * tables through items(), and the text readers' results are passed through take() before
 * comparison. Tests that need POSIX permissions, utime or deep directories are guarded by _WIN32.
 */
#include "runtime/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <sys/utime.h>
#else
#include <utime.h>
#endif

#include "tests/test_support.h"

namespace {

// Copies each table item into a vector, so one EXPECT_EQ compares the whole table in order and
// prints every piece when it fails.
std::vector<std::string> items(const Generic_Char_Big_Buffer& t) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < t.item_count(); i++)
        out.push_back(t.get(i));
    return out;
}

// Sets both the access and the modification time to seconds since the epoch, through _utime on
// Windows and utime elsewhere; true only when that call returns 0.
bool set_mtime(const std::string& path, long long seconds) {
#ifdef _WIN32
    struct _utimbuf times;
    times.actime = static_cast<time_t>(seconds);
    times.modtime = static_cast<time_t>(seconds);
    return _utime(path.c_str(), &times) == 0;
#else
    struct utimbuf times;
    times.actime = static_cast<time_t>(seconds);
    times.modtime = static_cast<time_t>(seconds);
    return utime(path.c_str(), &times) == 0;
#endif
}

// Restores the current directory when a test changes it.
class CwdGuard {
  public:
    // The folder is saved at construction, so the guard has to exist before current_path is
    // changed, as in GetCwdStringOfALongDirectory.
    CwdGuard() : saved_(std::filesystem::current_path()) {}
    ~CwdGuard() { std::filesystem::current_path(saved_); }

  private:
    std::filesystem::path saved_;
};

TEST(Files, FileExistsOnlyForReadableFiles) {
    ScratchFolder dir;
    std::string file = dir.write("a.txt", "x");
    std::string empty = dir.write("empty.txt", "");
    EXPECT_EQ(file_exists(file.c_str()), 1);
    EXPECT_EQ(file_exists(empty.c_str()), 1);
    EXPECT_EQ(file_exists(dir.path().c_str()), 0);  // also where fopen opens a directory
    EXPECT_EQ(file_exists(dir.file("missing").c_str()), 0);
    EXPECT_EQ(file_exists(nullptr), 0);
}

#ifndef _WIN32
TEST(Files, FileExistsIsZeroWithoutReadPermission) {
    ScratchFolder dir;
    std::string file = dir.write("locked.txt", "x");
    // Mode 0 removes every permission; the probe fopen below decides whether this user is still
    // let in, in which case the rule cannot be tested and the test is skipped.
    chmod(file.c_str(), 0);
    FILE* probe = fopen(file.c_str(), "r");
    if (probe) {
        fclose(probe);
        GTEST_SKIP() << "this user reads files without read permission";
    }
    EXPECT_EQ(file_exists(file.c_str()), 0);
}
#endif

// Some systems open a directory for reading and give it a size; here a
// directory is never read as a file.
TEST(Files, ADirectoryIsNoFile) {
    ScratchFolder dir;
    const char* d = dir.path().c_str();
    EXPECT_EQ(file_exists(d), 0);
    EXPECT_EQ(file_size(d), 0);
    EXPECT_EQ(file_size_kb(d), 0);
    EXPECT_EQ(file_count_lines(d), 0);
    EXPECT_EQ(take(file_read_text(d)), "<none>");
    EXPECT_EQ(file_read_bytes(d), nullptr);
    Generic_Char_Big_Buffer table;
    EXPECT_EQ(file_read_lines(d, table), 0);
    EXPECT_EQ(file_append_text(d, "x"), 0);
}

TEST(Files, AppendTextAddsNoLineEnd) {
    ScratchFolder dir;
    std::string file = dir.file("log.txt");
    EXPECT_EQ(file_append_text(file.c_str(), "one\n"), 1);
    EXPECT_EQ(file_append_text(file.c_str(), "two"), 1);
    // The percent signs would be consumed if the text were used as a format; the expected file
    // content shows them stored unchanged.
    EXPECT_EQ(file_append_text(file.c_str(), "%s%n"), 1);  // written as is
    EXPECT_EQ(read_binary(file), eol("one\ntwo%s%n"));
    EXPECT_EQ(file_append_text(file.c_str(), nullptr), 0);
    EXPECT_EQ(file_append_text(nullptr, "x"), 0);
    // The parent folder does not exist, so the append open fails and no folder is made for it.
    EXPECT_EQ(file_append_text(dir.file("no_such_dir/x.txt").c_str(), "x"), 0);
}

TEST(Files, MakeDirMakesOneLevel) {
    ScratchFolder dir;
    std::string sub = dir.file("sub");
    EXPECT_NE(make_dir(sub.c_str()), 0);
    EXPECT_NE(is_directory(sub.c_str()), 0);
    EXPECT_EQ(make_dir(sub.c_str()), 0);  // already there
    EXPECT_NE(is_directory(sub.c_str()), 0);
    // Only one level is made, so a child whose parent is missing fails, and the next line shows
    // the parent was not created either.
    EXPECT_EQ(make_dir(dir.file("missing/child").c_str()), 0);
    EXPECT_EQ(is_directory(dir.file("missing").c_str()), 0);
    EXPECT_EQ(make_dir(nullptr), 0);
    std::string file = dir.write("file", "x");
    EXPECT_EQ(make_dir(file.c_str()), 0);
}

TEST(Files, IsDirectoryIgnoresTrailingSeparators) {
    ScratchFolder dir;
    std::string file = dir.write("f.txt", "x");
    const std::string& d = dir.path();
    // Single, doubled and mixed trailing backslashes and slashes are all stripped before the test,
    // so every form names the same folder.
    for (const std::string& path : {d, d + "\\", d + "\\\\", d + "/", d + "//", d + "\\/"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(is_directory(path.c_str()), 0);
    }
    EXPECT_EQ(is_directory(file.c_str()), 0);
    EXPECT_EQ(is_directory(dir.file("missing").c_str()), 0);
    EXPECT_EQ(is_directory(""), 0);
    EXPECT_EQ(is_directory(nullptr), 0);
}

TEST(Files, IsDriveSpec) {
    struct Case {
        const char* text;
        int want;
    };
    // Only exactly two characters, a letter A-Z or a-z then a colon, give 1: "C:\\" is too long,
    // "C" too short, and "1:" or ":" has no letter first.
    const Case cases[] = {{"C:", 1}, {"z:", 1}, {"C:\\", 0}, {"1:", 0},    {"CC", 0},
                          {"C", 0},  {"", 0},   {":", 0},    {"\xC9:", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(is_drive_spec(c.text), c.want) << (c.text ? c.text : "<none>");
    }
}

TEST(Files, GetCwdStringEndsInABackslash) {
    // The string starts non-empty to show the result replaces the old text rather than appending
    // to it.
    DynString out("previous");
    DynString& r = get_cwd_string(out);
    EXPECT_EQ(&r, &out);
    std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(std::string(out.text()), cwd + "\\");
}

#ifndef _WIN32
// The current directory is read whole, however long.
TEST(Files, GetCwdStringOfALongDirectory) {
    ScratchFolder dir;
    std::string deep = dir.path();
    const std::string level(100, 'd');
    // Each pass adds a separator and 100 characters, 101 in all, until the path passes 1500;
    // make_dir makes one level only, so levels are created in order and each must succeed.
    while (deep.size() < 1500) {
        deep += "/" + level;
        ASSERT_NE(make_dir(deep.c_str()), 0);
    }
    CwdGuard guard;
    std::filesystem::current_path(deep);
    DynString out;
    get_cwd_string(out);
    std::string cwd = std::filesystem::current_path().string();
    EXPECT_GT(cwd.size(), 1500u);
    EXPECT_EQ(std::string(out.text()), cwd + "\\");
}
#endif

TEST(Files, SizesInThousandsRoundDown) {
    ScratchFolder dir;
    struct Case {
        int bytes;
        int kb;
    };
    // The cases pin the boundaries of the size in thousands: 999 and 1000 bytes give 0, 1001 gives
    // 1, 1999 gives 1 and 2047 gives 2.
    const Case cases[] = {{0, 0},    {1, 0},    {999, 0},  {1000, 0}, {1001, 1},
                          {1023, 1}, {1024, 1}, {1999, 1}, {2047, 2}, {2500, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string file = dir.write("f" + std::to_string(c.bytes), std::string(c.bytes, 'x'));
        EXPECT_EQ(file_size(file.c_str()), c.bytes);
        EXPECT_EQ(file_size_kb(file.c_str()), c.kb);
    }
    EXPECT_EQ(file_size(dir.file("missing").c_str()), 0);
    EXPECT_EQ(file_size_kb(dir.file("missing").c_str()), 0);
    EXPECT_EQ(file_size(nullptr), 0);
    EXPECT_EQ(file_size_kb(nullptr), 0);
}

TEST(Files, LinePieces) {
    ScratchFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> pieces;
    };
    const std::string line(3000, 'L');
    // Worked pieces: 3000 characters split as 1022 + 1022 + 956, and only the last carries the
    // line end; in "exact" 1022 characters fill a piece, so the line end becomes a piece of its
    // own.
    const Case cases[] = {
        {"long",
         line + "\n",
         {std::string(1022, 'L'), std::string(1022, 'L'), std::string(956, 'L') + "\n"}},
        {"crlf", "a\r\nb\r\n", {"a\n", "b\n"}},
        {"no_end", "a\nlast", {"a\n", "last"}},
        {"lone_cr", "a\rb\n\r", {"a\rb\n", "\r"}},
        // CR LF is one line end, made once: the CR before it stays.
        {"cr_crlf", "a\r\r\nb", {"a\r\n", "b"}},
        {"blank_lines", "\n\n", {"\n", "\n"}},
        // CR LF counts as one character: 1021 + "\n" fills a piece exactly.
        {"crlf_edge", std::string(1021, 'e') + "\r\nx", {std::string(1021, 'e') + "\n", "x"}},
        {"exact", std::string(1022, 'e') + "\n", {std::string(1022, 'e'), "\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.write(c.name, c.bytes);
        Generic_Char_Big_Buffer table;
        EXPECT_EQ(file_read_lines(file.c_str(), table), static_cast<int>(c.pieces.size()));
        EXPECT_EQ(items(table), c.pieces);
        // The count must equal the number of pieces read for each case, so both functions split
        // lines identically.
        EXPECT_EQ(file_count_lines(file.c_str()), static_cast<int>(c.pieces.size()));
    }
}

TEST(Files, ReadLinesMax) {
    ScratchFolder dir;
    std::string file = dir.write("three", "1\n2\n3\n");
    Generic_Char_Big_Buffer table;
    struct Case {
        int max;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {0, {"1\n"}}, {-4, {"1\n"}}, {1, {"1\n"}}, {2, {"1\n", "2\n"}}, {5, {"1\n", "2\n", "3\n"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        // A stale item is added before every call, so a result holding only the wanted pieces
        // shows the table was cleared first.
        table.append("left over");
        EXPECT_EQ(file_read_lines_max(file.c_str(), table, c.max), static_cast<int>(c.want.size()));
        EXPECT_EQ(items(table), c.want);
    }
}

TEST(Files, LineReadersClearTheTableEvenWhenNothingIsRead) {
    ScratchFolder dir;
    std::string empty = dir.write("empty", "");
    // Covers the three ways nothing is read: a file of size 0, a missing file, and a directory.
    const std::string paths[] = {empty, dir.file("missing"), dir.path()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Generic_Char_Big_Buffer table;
        table.append("old");
        EXPECT_EQ(file_read_lines(path.c_str(), table), 0);
        EXPECT_EQ(table.item_count(), 0u);
        table.append("old");
        EXPECT_EQ(file_read_lines_max(path.c_str(), table, 3), 0);
        EXPECT_EQ(table.item_count(), 0u);
    }
    Generic_Char_Big_Buffer table;
    table.append("old");
    EXPECT_EQ(file_read_lines(nullptr, table), 0);
    EXPECT_EQ(table.item_count(), 0u);
    EXPECT_EQ(file_count_lines(empty.c_str()), 0);
    EXPECT_EQ(file_count_lines(dir.file("missing").c_str()), 0);
    EXPECT_EQ(file_count_lines(nullptr), 0);
}

TEST(Files, ReadTextSmallFilesInTextMode) {
    ScratchFolder dir;
    std::string file = dir.write("small", "a\r\nb\r\nno end");
    EXPECT_EQ(take(file_read_text(file.c_str())), "a\nb\nno end");
    file = dir.write("cr_crlf", "a\r\r\nb");
    EXPECT_EQ(take(file_read_text(file.c_str())), "a\r\nb");
    // 5011 bytes, well over one piece, read back whole: the pieces are joined in order into the
    // size + 512 block.
    std::string long_line = std::string(5000, 'x') + "\n" + std::string(10, 'y');
    file = dir.write("long", long_line);
    EXPECT_EQ(take(file_read_text(file.c_str())), long_line);
    EXPECT_EQ(take(file_read_text(dir.write("empty", "").c_str())), "<none>");
    EXPECT_EQ(take(file_read_text(dir.file("missing").c_str())), "<none>");
    EXPECT_EQ(take(file_read_text(nullptr)), "<none>");
}

// 100000 bytes are read in text mode, 100001 in binary mode with line ends
// as stored.
TEST(Files, ReadTextModeChangesAbove100000Bytes) {
    ScratchFolder dir;
    std::string lines;
    for (int i = 0; i < 10000; i++)
        lines += "12345678\r\n";
    // 10000 lines of 10 bytes make exactly 100000, the largest size still read in text mode, where
    // each CR LF arrives as a lone LF.
    ASSERT_EQ(lines.size(), 100000u);
    std::string text_mode;
    for (int i = 0; i < 10000; i++)
        text_mode += "12345678\n";

    std::string at_limit = dir.write("at_limit", lines);
    EXPECT_EQ(take(file_read_text(at_limit.c_str())), text_mode);

    // One byte more, 100001, is above kReadTextBinaryAbove, so the file comes back in binary mode
    // with its CR LF pairs as stored.
    std::string above = dir.write("above", lines + "z");
    EXPECT_EQ(take(file_read_text(above.c_str())), lines + "z");
}

TEST(Files, ReadBytesExactly) {
    ScratchFolder dir;
    // The length 7 is passed because the text holds a NUL byte, which a terminated literal would
    // end at; the block is compared by that length for the same reason.
    const std::string bytes("a\r\n\0b\x1a\xff", 7);
    std::string file = dir.write("bin", bytes);
    char* block = file_read_bytes(file.c_str());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, bytes.size()), bytes);
    free(block);

    char* empty = file_read_bytes(dir.write("empty", "").c_str());
    EXPECT_NE(empty, nullptr);  // a block of zero bytes, not none
    free(empty);

    EXPECT_EQ(file_read_bytes(dir.file("missing").c_str()), nullptr);
    EXPECT_EQ(file_read_bytes(nullptr), nullptr);
}

TEST(Files, ModificationTimeAndAge) {
    ScratchFolder dir;
    std::string file = dir.write("t", "x");
    ASSERT_TRUE(set_mtime(file, 1000000000));  // 2001-09-09 01:46:40 UTC
    EXPECT_EQ(file_mtime(file.c_str()), 1000000000);
    long long expected_age = static_cast<long long>(time(nullptr)) - 1000000000;
    // The age is the current time minus the set modification time; five seconds of slack allow the
    // clock to move between the two readings.
    EXPECT_NEAR(file_age_seconds(file.c_str()), expected_age, 5);

    std::string fresh = dir.write("fresh", "x");
    EXPECT_NEAR(file_mtime(fresh.c_str()), static_cast<long long>(time(nullptr)), 5);
    EXPECT_NEAR(file_age_seconds(fresh.c_str()), 0, 5);

    // A missing file has no status, so its time is 0 and its age is the -1 given when the time is
    // 0 or less.
    EXPECT_EQ(file_mtime(dir.file("missing").c_str()), 0);
    EXPECT_EQ(file_age_seconds(dir.file("missing").c_str()), -1);
    EXPECT_EQ(file_mtime(nullptr), 0);
    EXPECT_EQ(file_age_seconds(nullptr), -1);
}

}  // namespace
