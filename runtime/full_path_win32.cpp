#include "runtime/full_path_win32.h"

#include <windows.h>

#include <cstdint>

namespace {

// What tells one file from every other, whatever name it is reached by.
struct FileId {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
};

enum class Lookup {
    kFound,
    kMissing,   // nothing of that name
    kDangling,  // an entry that cannot be opened: a link whose target is missing
    kDevice,    // no disk file behind the name
    kFailed,
};

bool not_found(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Only "not found" says that nothing is there, and only when the folder holds
// no entry of that name either. On Windows the search finds a link whose
// target is missing; under Wine it fails with ERROR_NO_MORE_FILES instead of
// "not found", so any other answer leaves it open too.
Lookup failed_lookup(const char* path) {
    if (!not_found(GetLastError()))
        return Lookup::kFailed;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(path, &entry);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return Lookup::kDangling;
    }
    return not_found(GetLastError()) ? Lookup::kMissing : Lookup::kDangling;
}

// Opened with no access rights, so that a file in use, or one the user may
// not read, still answers; folders open too.
Lookup file_id(const char* path, FileId* id) {
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed_lookup(path);
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return Lookup::kDevice;
    }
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

// "\\.\NUL": the full path the platform makes of a device name (NUL, CON,
// nul.log). Some of them, CON among them, do not open without access rights,
// so the handle alone cannot tell.
bool is_device_path(const std::string& full) {
    return full.size() > 4 && full.compare(0, 4, "\\\\.\\") == 0 &&
           last_separator(full, CP_ACP) == 3;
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

// Calls visit(offset, length) for each character of `text` as `code_page`
// reads it: a lead byte and its trail byte are one character.
template <typename Visit>
void each_character(const std::string& text, unsigned code_page, Visit visit) {
    const char* start = text.c_str();
    const char* end = start + text.size();
    for (const char* p = start; p < end;) {
        const char* next = CharNextExA(static_cast<WORD>(code_page), p, 0);
        if (next <= p || next > end)
            next = p + 1;
        visit(static_cast<size_t>(p - start), static_cast<size_t>(next - p));
        p = next;
    }
}

bool is_separator(const std::string& text, size_t at, size_t length) {
    return length == 1 && (text[at] == '\\' || text[at] == '/');
}

// Splits a full path into its folder, without trailing separators unless it
// is a drive's root, and its last name.
void split_last_name(const std::string& full, std::string* folder, std::string* name) {
    size_t cut = last_separator(full, CP_ACP);
    if (cut == std::string::npos)
        cut = full.size() - 1;
    *folder = without_trailing_separators(full.substr(0, cut + 1), CP_ACP);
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
    if (a != Lookup::kFound || b != Lookup::kFound)
        return Sameness::kCannotTell;
    return same_id(id_a, id_b) ? Sameness::kSame : Sameness::kApart;
}

}  // namespace

size_t utf16_length(const std::string& text, unsigned code_page) {
    if (text.empty())
        return 0;
    if (text.size() > INT32_MAX)
        return SIZE_MAX;
    int length = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0);
    return length > 0 ? static_cast<size_t>(length) : SIZE_MAX;
}

size_t last_separator(const std::string& path, unsigned code_page) {
    size_t last = std::string::npos;
    each_character(path, code_page, [&](size_t at, size_t length) {
        if (is_separator(path, at, length))
            last = at;
    });
    return last;
}

std::string without_trailing_separators(const std::string& path, unsigned code_page) {
    size_t keep = 0;
    each_character(path, code_page, [&](size_t at, size_t length) {
        if (!is_separator(path, at, length))
            keep = at + length;
    });
    const size_t root = path.size() < 3 ? path.size() : 3;
    return path.substr(0, keep > root ? keep : root);
}

std::string without_stream_name(const std::string& full, unsigned code_page) {
    // The first colon after the last separator.
    size_t colon = std::string::npos;
    each_character(full, code_page, [&](size_t at, size_t length) {
        if (is_separator(full, at, length))
            colon = std::string::npos;
        else if (colon == std::string::npos && length == 1 && full[at] == ':')
            colon = at;
    });
    if (colon == std::string::npos)
        return full;
    return without_trailing_separators(full.substr(0, colon), code_page);
}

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
    *full = without_trailing_separators(made, CP_ACP);
    return true;
}

std::string full_path(const char* path) {
    std::string full;
    return make_full_path(path, &full) ? full : path;
}

bool full_path_fits(const std::string& full, unsigned code_page) {
    return utf16_length(full, code_page) < MAX_PATH;
}

bool path_fits(const char* path) {
    std::string full;
    return make_full_path(path, &full) && full_path_fits(full, CP_ACP);
}

Sameness same_file(const char* a, const char* b) {
    std::string full_a, full_b;
    if (!make_full_path(a, &full_a) || !make_full_path(b, &full_b))
        return Sameness::kCannotTell;
    full_a = without_stream_name(full_a, CP_ACP);
    full_b = without_stream_name(full_b, CP_ACP);
    if (equal_ignoring_case(full_a, full_b))
        return Sameness::kSame;
    if (is_device_path(full_a) || is_device_path(full_b))
        return Sameness::kApart;
    FileId id_a, id_b;
    Lookup found_a = file_id(full_a.c_str(), &id_a);
    Lookup found_b = file_id(full_b.c_str(), &id_b);
    if (found_a == Lookup::kDevice || found_b == Lookup::kDevice)
        return Sameness::kApart;
    if (found_a == Lookup::kFound && found_b == Lookup::kFound)
        return same_id(id_a, id_b) ? Sameness::kSame : Sameness::kApart;
    // A link whose target is missing is no existing file, but it may lead to
    // a name that has nothing behind it yet.
    if (found_a == Lookup::kDangling || found_b == Lookup::kDangling) {
        return found_a == Lookup::kFound || found_b == Lookup::kFound ? Sameness::kApart
                                                                      : Sameness::kCannotTell;
    }
    // A name with nothing behind it is no existing file, whatever the other
    // lookup said; otherwise a failed lookup may hide this very file.
    if (found_a != Lookup::kMissing && found_b != Lookup::kMissing)
        return Sameness::kCannotTell;
    return same_place(full_a, full_b);
}
