// The absolute form of a path, for telling whether two paths name the same
// file or one folder lies inside another.
#ifndef BRIDGES_RUNTIME_FULL_PATH_WIN32_H
#define BRIDGES_RUNTIME_FULL_PATH_WIN32_H

#include <string>

// `path` with the current folder and drive applied, . and .. resolved and
// slashes made backslashes, without trailing separators (a drive's root keeps
// its own). The path as given when the platform cannot make one.
std::string full_path(const char* path);

#endif
