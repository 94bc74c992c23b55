#include "runtime/full_path_win32.h"

#include <windows.h>

namespace {

// What tells one file from every other, whatever name it is reached by.
struct FileId {
    DWORD volume;
    DWORD high;
    DWORD low;
};

// Opened with no access rights, so that a file in use, or one the user may
// not read, still answers; folders open too.
bool file_id(const char* path, FileId* id) {
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    bool got = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (got)
        *id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return got;
}

// Equal ignoring letter case alone, as the file system compares names; a
// linguistic comparison would also take "ss" for the German sharp s.
bool equal_ignoring_case(const std::string& a, const std::string& b) {
    int wide_a = MultiByteToWideChar(CP_ACP, 0, a.c_str(), -1, nullptr, 0);
    int wide_b = MultiByteToWideChar(CP_ACP, 0, b.c_str(), -1, nullptr, 0);
    if (wide_a <= 0 || wide_b <= 0)
        return a == b;
    std::wstring first(wide_a, L'\0'), second(wide_b, L'\0');
    MultiByteToWideChar(CP_ACP, 0, a.c_str(), -1, &first[0], wide_a);
    MultiByteToWideChar(CP_ACP, 0, b.c_str(), -1, &second[0], wide_b);
    return CompareStringOrdinal(first.c_str(), -1, second.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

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

bool same_file(const char* a, const char* b) {
    if (equal_ignoring_case(full_path(a), full_path(b)))
        return true;
    FileId first, second;
    return file_id(a, &first) && file_id(b, &second) && first.volume == second.volume &&
           first.high == second.high && first.low == second.low;
}
