#include "runtime/full_path_win32.h"

#include <windows.h>

std::string full_path(const char* path) {
    DWORD size = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::string full(size, '\0');
    DWORD got = GetFullPathNameA(path, size, &full[0], nullptr);
    // The current folder changed between the two calls: nothing certain.
    if (got == 0 || got >= size)
        return path;
    full.resize(got);
    while (full.size() > 3 && (full.back() == '\\' || full.back() == '/'))
        full.pop_back();
    return full;
}
