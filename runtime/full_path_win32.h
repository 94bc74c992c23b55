// The absolute form of a path, and whether two paths name the same file, for
// telling whether one of the program's own files would take a file of the
// run, or one folder lies inside another.
#ifndef BRIDGES_RUNTIME_FULL_PATH_WIN32_H
#define BRIDGES_RUNTIME_FULL_PATH_WIN32_H

#include <string>

// `path` with the current folder and drive applied, . and .. resolved and
// slashes made backslashes, without trailing separators (a drive's root keeps
// its own). The path as given when the platform cannot make one.
std::string full_path(const char* path);

// Whether `a` and `b` name the same file: their full paths are equal ignoring
// case, or both exist and are one file (the same volume serial number and
// file index). The second test catches another name for a file: a link, a
// short name, another drive letter for the same folder.
bool same_file(const char* a, const char* b);

#endif
