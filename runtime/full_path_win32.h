// The absolute form of a path, and whether two paths name the same file, for
// telling whether one of the program's own files would take a file of the
// run, or one folder lies inside another.
#ifndef BRIDGES_RUNTIME_FULL_PATH_WIN32_H
#define BRIDGES_RUNTIME_FULL_PATH_WIN32_H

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
// shorter than MAX_PATH. Past that the calls fail with error 206, while the C
// runtime under Wine still opens the file, so no check of ours could judge it.
bool path_fits(const char* path);

// What same_file can say of two paths.
enum class Sameness {
    kApart,       // two files, or names of which at most one can exist
    kSame,        // one file
    kCannotTell,  // a call failed with something other than "not found"
};

// Whether `a` and `b` name the same file. They do when one of these holds:
// - their full paths are equal ignoring letter case;
// - both exist and are one file (the same volume serial number and file
//   index), which catches a link, a short name or another drive letter;
// - their folders are one folder by that same test and their last names are
//   equal ignoring letter case, which catches those second names for a file
//   that is still to be made.
// A failure other than "file not found" or "path not found" on the way is
// never taken for "another file" or "no file": the answer is kCannotTell.
Sameness same_file(const char* a, const char* b);

#endif
