// File and directory functions over paths: whether a file can be read, whether
// a path names a directory or a drive, making one directory level, the current
// directory, file sizes, counting and reading lines, reading a whole file,
// appending a text, modification time and age. They keep no state and report
// nothing; a failure shows only in the result. A none path names no file and
// no directory. Listing a directory is in dir_list_win32.h.
//
// Sizes are 32-bit byte counts from the file's status; a file whose status
// cannot be read, or of 2 GiB or more, counts as size 0. Sizes in thousands
// divide by 1000 and round down: 1000 bytes count 0, 1999 count 1.
//
// Line pieces: line-wise reading takes at most kLinePieceChars characters at a
// time, up to and including a line end, so a longer line yields several
// pieces and a last line without a line end is a piece of its own. A stored
// CR LF arrives as "\n" on every build.
#ifndef BRIDGES_RUNTIME_FILES_H
#define BRIDGES_RUNTIME_FILES_H

#include "runtime/big_buffer.h"
#include "runtime/dyn_string.h"

constexpr int kLinePieceChars = 1022;
// file_read_text reads a larger file in binary mode.
constexpr int kReadTextBinaryAbove = 100000;

// 1 when path names a file that opens for reading in text mode; 0 for a
// directory, a missing or unreadable file, or none.
int file_exists(const char* path);

// Appends text unchanged (no line end added) in text append mode, creating
// the file when missing. 1 when the file opened; 0 for none arguments or when
// it cannot be opened. Write errors are not reported.
int file_append_text(const char* path, const char* text);

// Creates that one directory level (parents are not made). Non-zero only when
// the directory was created now; 0 when it already existed or cannot be made.
int make_dir(const char* path);

// Sets out to the current working directory followed by one backslash and
// returns out. The directory may be of any length; when it cannot be read,
// out holds the backslash alone.
DynString& get_cwd_string(DynString& out);

// Non-zero when path names a directory. Trailing backslashes and slashes are
// tried away first (never the first character), so D:\WORK\ is tested as
// D:\WORK and D:\ as D:; when that is no directory the path is tested as given.
int is_directory(const char* path);

// 1 for exactly a letter A-Z or a-z and a colon ("C:"); 0 otherwise and for
// none.
int is_drive_spec(const char* text);

// Size in bytes, and in thousands; 0 for none or when the status cannot be
// read.
int file_size(const char* path);
int file_size_kb(const char* path);

// The number of line pieces; 0 for none, an empty file or one that cannot be
// opened.
int file_count_lines(const char* path);

// Both clear the table first in every case, then append line pieces (each as
// read, line end included) and return the table's item count. Nothing is read
// for none, a file of size 0 or less, or one that cannot be opened.
// file_read_lines_max stops once it holds max pieces, but reads at least one.
int file_read_lines_max(const char* path, Generic_Char_Big_Buffer& table, int max);
int file_read_lines(const char* path, Generic_Char_Big_Buffer& table);

// The whole file as a new terminated text (malloc; the caller frees it), or
// none for none, size 0 or less, or when memory runs out.
// - Above 100000 bytes: read in binary mode, line ends as stored; none when it
//   cannot be opened.
// - Up to 100000 bytes: read as line pieces in text mode into a block of
//   size + 512 bytes (at most size + 511 characters are kept); a file that
//   cannot be opened gives the empty text.
char* file_read_text(const char* path);

// The whole file as a new block of exactly its size, not terminated (malloc;
// the caller frees it). An empty file gives a block of zero bytes. None for
// none, when the file cannot be opened, when memory runs out, or when the
// bytes read differ from the size in the file's status.
char* file_read_bytes(const char* path);

// The file's modification time in seconds since 1970-01-01 00:00 UTC; 0 for
// none or when the status cannot be read.
int file_mtime(const char* path);

// Seconds since file_mtime; -1 when file_mtime gives 0 or less.
int file_age_seconds(const char* path);

#endif
