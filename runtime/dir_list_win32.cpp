/*
 * Lists a directory through the Win32 find calls into a StrList, and sums the sizes of files in a
 * tree on top of that listing. dir_size_kb checks the path is a directory before listing it, skips
 * "." and "..", and either recurses into folders or passes over them. It filters files by the
 * ending of their full path.
 */
#include "runtime/dir_list_win32.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/files.h"
#include "runtime/text.h"

int dir_list(const char* dir, StrList& list) {
    if (!dir)
        return 0;
    std::string pattern = std::string(dir) + "//*";
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        printf("ERROR : Unable to open Directory [%s]\n", dir);
        fflush(stdout);
        return 0;
    }
    // FindFirstFileA has already filled entry with the first match, so the body appends it before
    // FindNextFileA fetches the next.
    do {
        list.append(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return 1;
}

int dir_size_kb(const char* dir, const char* ending, int recurse) {
    if (!is_directory(dir))
        return 0;
    StrList names;
    if (!dir_list(dir, names))
        return 0;
    // Summing in long long lets the totals from recursion exceed int before the final clamp to
    // INT32_MAX.
    long long total = 0;
    for (uint32_t i = 0; i < names.count; i++) {
        const char* name = names.get(i);
        // "." and ".." must be skipped, or recursing would re-enter the same folder or its parent
        // without end.
        if (!name || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;
        std::string path = std::string(dir) + "\\" + name;
        if (is_directory(path.c_str())) {
            if (recurse)
                total += dir_size_kb(path.c_str(), ending, recurse);
            continue;
        }
        if (ending && !str_ends_with(path.c_str(), ending, 1))
            continue;
        total += file_size_kb(path.c_str());
    }
    return total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
}
