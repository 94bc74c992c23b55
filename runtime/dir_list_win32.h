// Directory listing on the Win32 find functions, and the size of a directory
// tree built on it.
#ifndef BRIDGES_RUNTIME_DIR_LIST_WIN32_H
#define BRIDGES_RUNTIME_DIR_LIST_WIN32_H

#include "runtime/strlist.h"

// Appends the name of every entry of dir to list (which is not cleared
// first), in the order the platform gives them, "." and ".." included; the
// list stores its own copies. The search pattern is dir followed by "//*",
// whatever dir ends with. 1 when the directory could be searched. When it
// cannot, prints "ERROR : Unable to open Directory [dir]" on standard output
// and gives 0; none gives 0 silently.
int dir_list(const char* dir, StrList& list);

// The sum of the sizes in thousands (file_size_kb's rule) of the files in
// dir, each named dir + "\" + entry. ending, when not none, keeps only files
// whose full path ends with it in exact case; it never applies to folders.
// Subfolders count only when recurse is non-zero. 0 when dir is no directory
// or cannot be listed.
int dir_size_kb(const char* dir, const char* ending, int recurse);

#endif
