// The absolute form of a path, and whether two paths name the same file, for
// telling whether one of the program's own files would take a file of the
// run, or one folder lies inside another.
//
// Paths are code page text. They are trimmed by characters, never by bytes:
// in a double-byte code page such as 932 the second byte of a character
// ("表", "ソ") can be 0x5C, the backslash. The same-file test splits them in
// UTF-16.
#ifndef BRIDGES_RUNTIME_FULL_PATH_WIN32_H
#define BRIDGES_RUNTIME_FULL_PATH_WIN32_H

#include <cstddef>
#include <string>

// `path` with the current folder and drive applied, . and .. resolved,
// slashes made backslashes and the trailing dots and blanks of its last name
// dropped as the platform drops them, without trailing separators (a drive's
// root keeps its own). False, with *full untouched, when the platform cannot
// make one.
bool make_full_path(const char* path, std::string* full);

// make_full_path's result, or the path as given when there is none.
std::string full_path(const char* path);

// Whether every ANSI file call takes `path`: its full path can be made and is
// shorter than MAX_PATH UTF-16 characters, as the platform counts. Past that
// the calls fail with error 206, while the C runtime under Wine still opens
// the file, so no check of ours could judge it.
bool path_fits(const char* path);

// What same_file can say of two paths.
enum class Sameness {
    kApart,       // two files, or names of which at most one can exist
    kSame,        // one file
    kCannotTell,  // a call failed with something other than "not found"
};

// Whether `a` and `b` name the same file. Their full paths are made and the
// files looked up through the wide calls with the \\?\ prefix, so that a
// path of any length is judged. A last name holding a colon counts as its
// part before the colon: on NTFS "out.prt::$DATA" and "out.prt:log" are the
// file out.prt. A device (NUL, CON, nul.log: no disk file behind it) is apart
// from every path, another name for the same device included. Otherwise they
// are the same file when one of these holds:
// - their full paths are equal ignoring letter case;
// - both exist and are one file (the same volume serial number and file
//   index), which catches a link, a short name or another drive letter;
// - their folders are one folder by that same test and their last names are
//   equal ignoring letter case, which catches those second names for a file
//   that is still to be made.
// A failure other than "file not found" or "path not found" on the way is
// never taken for "another file" or "no file": the answer is then
// kCannotTell. So is the answer for a name that cannot be opened while its
// folder still holds an entry of that name (a link whose target is missing),
// unless the other name is an existing file.
Sameness same_file(const char* a, const char* b);

// What deleting the name `path` would remove.
enum class NameRemoval {
    kNothing,  // no entry of that name, or a device
    kItself,   // the entry itself: a file, or a link the platform shows as a link
    // A link the platform shows as the file it leads to, whose deletion
    // deletes that file (Wine 8 shows a host symbolic link so), a link whose
    // target is missing that it shows as nothing, or an entry that cannot be
    // judged, such as one whose folder holds another entry of that name in
    // another letter case.
    kUnsafe,
};

// What a delete by name would remove at `path`: the platform shows a link as
// such (its reparse point attribute) or shows an entry whose handle's final
// path is its folder's final path and its own last name. Names are compared
// ignoring letter case, so in either case only when its folder lists no
// other entry of that name in another case.
NameRemoval name_removal(const char* path);

// Path text read in an explicit code page (CP_ACP for the platform's own
// calls), for the functions above and their tests.

// The length of `text` in UTF-16 characters; SIZE_MAX when it cannot be read.
size_t utf16_length(const std::string& text, unsigned code_page);

// Whether the full path `full` is shorter than MAX_PATH UTF-16 characters.
bool full_path_fits(const std::string& full, unsigned code_page);

// `path` without its trailing separators; a drive's root ("C:\") keeps its
// own. A trail byte 0x5C of a double-byte character is no separator.
std::string without_trailing_separators(const std::string& path, unsigned code_page);

#endif
