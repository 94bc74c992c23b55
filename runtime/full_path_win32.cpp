#include "runtime/full_path_win32.h"

#include <windows.h>

namespace {

// What tells one file from every other, whatever name it is reached by.
struct FileId {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
};

enum class Lookup { kFound, kMissing, kFailed };

// Only these two errors say that nothing is there; anything else (access,
// sharing, a name too long or not valid) leaves it open.
Lookup failed_lookup() {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Lookup::kMissing
                                                                          : Lookup::kFailed;
}

// Opened with no access rights, so that a file in use, or one the user may
// not read, still answers; folders open too.
Lookup file_id(const char* path, FileId* id) {
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed_lookup();
    BY_HANDLE_FILE_INFORMATION info;
    bool got = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!got)
        return Lookup::kFailed;
    id->volume = info.dwVolumeSerialNumber;
    id->high = info.nFileIndexHigh;
    id->low = info.nFileIndexLow;
    return Lookup::kFound;
}

bool same_id(const FileId& a, const FileId& b) {
    return a.volume == b.volume && a.high == b.high && a.low == b.low;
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

// Splits a full path into its folder, with its trailing separator so that a
// drive's root stays a root, and its last name.
void split_last_name(const std::string& full, std::string* folder, std::string* name) {
    size_t cut = full.find_last_of('\\');
    if (cut == std::string::npos)
        cut = full.size() - 1;
    *folder = full.substr(0, cut + 1);
    *name = full.substr(cut + 1);
}

// The third test, for names of which at most one file exists: the same last
// name in one folder. A folder that is not there holds no file.
Sameness same_place(const std::string& full_a, const std::string& full_b) {
    std::string folder_a, name_a, folder_b, name_b;
    split_last_name(full_a, &folder_a, &name_a);
    split_last_name(full_b, &folder_b, &name_b);
    if (name_a.empty() || !equal_ignoring_case(name_a, name_b))
        return Sameness::kApart;
    FileId id_a, id_b;
    Lookup a = file_id(folder_a.c_str(), &id_a);
    Lookup b = file_id(folder_b.c_str(), &id_b);
    if (a == Lookup::kMissing || b == Lookup::kMissing)
        return Sameness::kApart;
    if (a == Lookup::kFailed || b == Lookup::kFailed)
        return Sameness::kCannotTell;
    return same_id(id_a, id_b) ? Sameness::kSame : Sameness::kApart;
}

}  // namespace

bool make_full_path(const char* path, std::string* full) {
    DWORD size = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (size == 0)
        return false;
    std::string made(size, '\0');
    DWORD got = GetFullPathNameA(path, size, &made[0], nullptr);
    // The current folder changed between the two calls: nothing certain.
    if (got == 0 || got >= size)
        return false;
    made.resize(got);
    while (made.size() > 3 && (made.back() == '\\' || made.back() == '/'))
        made.pop_back();
    *full = made;
    return true;
}

std::string full_path(const char* path) {
    std::string full;
    return make_full_path(path, &full) ? full : path;
}

bool path_fits(const char* path) {
    std::string full;
    return make_full_path(path, &full) && full.size() < MAX_PATH;
}

Sameness same_file(const char* a, const char* b) {
    std::string full_a, full_b;
    if (!make_full_path(a, &full_a) || !make_full_path(b, &full_b))
        return Sameness::kCannotTell;
    if (equal_ignoring_case(full_a, full_b))
        return Sameness::kSame;
    FileId id_a, id_b;
    Lookup found_a = file_id(a, &id_a);
    Lookup found_b = file_id(b, &id_b);
    if (found_a == Lookup::kFound && found_b == Lookup::kFound)
        return same_id(id_a, id_b) ? Sameness::kSame : Sameness::kApart;
    // A name with nothing behind it is no existing file, whatever the other
    // lookup said; otherwise a failed lookup may hide this very file.
    if (found_a != Lookup::kMissing && found_b != Lookup::kMissing)
        return Sameness::kCannotTell;
    return same_place(full_a, full_b);
}
