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

bool is_separator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool starts_with(const std::wstring& text, const wchar_t* prefix) {
    return text.compare(0, wcslen(prefix), prefix) == 0;
}

// `path` with the current folder and drive applied, through the platform's
// GetFullPathNameA or GetFullPathNameW (`get`), asked first for the size.
template <typename Char>
bool full_path_by(DWORD(WINAPI* get)(const Char*, DWORD, Char*, Char**), const Char* path,
                  std::basic_string<Char>* made) {
    DWORD size = get(path, 0, nullptr, nullptr);
    if (size == 0)
        return false;
    made->assign(size, Char());
    DWORD got = get(path, size, &(*made)[0], nullptr);
    // The current folder changed between the two calls: nothing certain.
    if (got == 0 || got >= size)
        return false;
    made->resize(got);
    return true;
}

// A drive's root ("C:\") keeps its own separator.
std::wstring without_trailing_separators(const std::wstring& path) {
    size_t keep = path.size();
    while (keep > 3 && is_separator(path[keep - 1]))
        keep--;
    return path.substr(0, keep);
}

// `path` in UTF-16 with the current folder and drive applied, as the ANSI
// file calls would take it, through the wide call, which takes paths of any
// length. False when the platform cannot make one.
bool wide_full_path(const char* path, std::wstring* full) {
    int length = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (length <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, &wide[0], length);
    std::wstring made;
    if (!full_path_by(GetFullPathNameW, wide.c_str(), &made))
        return false;
    *full = without_trailing_separators(made);
    return true;
}

// The name the wide calls take for a full path: with the \\?\ prefix no
// length limit applies and the path is taken as it stands. Device paths
// (\\.\) and prefixed ones stay as they are.
std::wstring long_name(const std::wstring& full) {
    if (starts_with(full, L"\\\\?\\") || starts_with(full, L"\\\\.\\"))
        return full;
    if (starts_with(full, L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The offset of the last separator; std::wstring::npos when there is none.
size_t last_separator(const std::wstring& full) {
    size_t at = full.size();
    while (at > 0 && !is_separator(full[at - 1]))
        at--;
    return at > 0 ? at - 1 : std::wstring::npos;
}

// A full path whose last name is cut at its first colon: on NTFS
// "out.prt::$DATA" and "out.prt:log" are the file out.prt.
std::wstring without_stream_name(const std::wstring& full) {
    size_t name = last_separator(full);
    size_t colon = full.find(L':', name == std::wstring::npos ? 0 : name + 1);
    if (colon == std::wstring::npos)
        return full;
    return without_trailing_separators(full.substr(0, colon));
}

// "\\.\NUL": the full path the platform makes of a device name (NUL, CON,
// nul.log). Some of them, CON among them, do not open without access rights,
// so the handle alone cannot tell.
bool is_device_path(const std::wstring& full) {
    return full.size() > 4 && starts_with(full, L"\\\\.\\") && last_separator(full) == 3;
}

// Equal ignoring letter case alone, as the file system compares names; a
// linguistic comparison would also take "ss" for the German sharp s.
bool equal_ignoring_case(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Only "not found" says that nothing is there, and only when the folder holds
// no entry of that name either. On Windows the search finds a link whose
// target is missing; under Wine it fails with ERROR_NO_MORE_FILES instead of
// "not found", so any other answer leaves it open too.
Lookup failed_lookup(const std::wstring& name) {
    if (!not_found(GetLastError()))
        return Lookup::kFailed;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(name.c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return Lookup::kDangling;
    }
    return not_found(GetLastError()) ? Lookup::kMissing : Lookup::kDangling;
}

// Opened with no access rights, so that a file in use, or one the user may
// not read, still answers; folders open too.
HANDLE open_entry(const std::wstring& name) {
    return CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

Lookup file_id(const std::wstring& full, FileId* id) {
    const std::wstring name = long_name(full);
    HANDLE file = open_entry(name);
    if (file == INVALID_HANDLE_VALUE)
        return failed_lookup(name);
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

// Splits a full path into its folder, without trailing separators unless it
// is a drive's root, and its last name.
void split_last_name(const std::wstring& full, std::wstring* folder, std::wstring* name) {
    size_t cut = last_separator(full);
    if (cut == std::wstring::npos)
        cut = full.size() - 1;
    *folder = without_trailing_separators(full.substr(0, cut + 1));
    *name = full.substr(cut + 1);
}

// The third test, for names of which at most one file exists: the same last
// name in one folder. A folder that is not there holds no file.
Sameness same_place(const std::wstring& full_a, const std::wstring& full_b) {
    std::wstring folder_a, name_a, folder_b, name_b;
    split_last_name(full_a, &folder_a, &name_a);
    split_last_name(full_b, &folder_b, &name_b);
    if (name_a.empty() || !equal_ignoring_case(name_a, name_b))
        return Sameness::kApart;
    FileId id_a, id_b;
    Lookup a = file_id(folder_a, &id_a);
    Lookup b = file_id(folder_b, &id_b);
    if (a == Lookup::kMissing || b == Lookup::kMissing)
        return Sameness::kApart;
    if (a != Lookup::kFound || b != Lookup::kFound)
        return Sameness::kCannotTell;
    return same_id(id_a, id_b) ? Sameness::kSame : Sameness::kApart;
}

// The path the platform gives for an open handle, links followed; empty when
// it gives none.
std::wstring final_path(HANDLE handle) {
    DWORD size = GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0)
        return L"";
    std::wstring path(size, L'\0');
    DWORD got = GetFinalPathNameByHandleW(handle, &path[0], size, FILE_NAME_NORMALIZED);
    if (got == 0 || got >= size)
        return L"";
    path.resize(got);
    return path;
}

// Whether the folder of `full` lists exactly one entry of its last name,
// letter case ignored. Names are judged ignoring case, so twins that differ
// only in case (a host folder under Wine may hold out.znt beside OUT.ZNT)
// cannot be told apart, and a search by the name may find either. False
// when the folder cannot be listed.
bool sole_entry_of_its_name(const std::wstring& full) {
    std::wstring folder, name;
    split_last_name(full, &folder, &name);
    std::wstring pattern = long_name(folder);
    if (!is_separator(pattern.back()))
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    size_t count = 0;
    do {
        if (equal_ignoring_case(entry.cFileName, name))
            count++;
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return count == 1;
}

// Whether the entry at `full`, which the platform shows as no link, is the
// file its handle leads to: the handle's final path is its folder's final
// path and its own last name. Wine shows a host symbolic link to a file as
// that file, and there the final path names the target instead.
bool leads_to_itself(const std::wstring& full, HANDLE file) {
    std::wstring folder, name;
    split_last_name(full, &folder, &name);
    HANDLE folder_handle = open_entry(long_name(folder));
    if (folder_handle == INVALID_HANDLE_VALUE)
        return false;
    std::wstring expected = final_path(folder_handle);
    CloseHandle(folder_handle);
    std::wstring got = final_path(file);
    if (expected.empty() || got.empty() || name.empty())
        return false;
    if (!is_separator(expected.back()))
        expected += L'\\';
    return equal_ignoring_case(expected + name, got);
}

}  // namespace

size_t utf16_length(const std::string& text, unsigned code_page) {
    if (text.empty())
        return 0;
    if (text.size() > INT32_MAX)
        return SIZE_MAX;
    int length =
        MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    return length > 0 ? static_cast<size_t>(length) : SIZE_MAX;
}

std::string without_trailing_separators(const std::string& path, unsigned code_page) {
    // Walked by characters: a lead byte and its trail byte are one, so a
    // trail byte 0x5C is never taken for a separator.
    size_t keep = 0;
    for (size_t at = 0; at < path.size();) {
        const BYTE byte = static_cast<BYTE>(path[at]);
        const size_t length = IsDBCSLeadByteEx(code_page, byte) && at + 1 < path.size() ? 2 : 1;
        if (length == 2 || (byte != '\\' && byte != '/'))
            keep = at + length;
        at += length;
    }
    const size_t root = path.size() < 3 ? path.size() : 3;
    return path.substr(0, keep > root ? keep : root);
}

bool make_full_path(const char* path, std::string* full) {
    std::string made;
    if (!full_path_by(GetFullPathNameA, path, &made))
        return false;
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
    std::wstring full_a, full_b;
    if (!wide_full_path(a, &full_a) || !wide_full_path(b, &full_b))
        return Sameness::kCannotTell;
    full_a = without_stream_name(full_a);
    full_b = without_stream_name(full_b);
    // A device is no file, also when the other name is the same device.
    if (is_device_path(full_a) || is_device_path(full_b))
        return Sameness::kApart;
    FileId id_a, id_b;
    Lookup found_a = file_id(full_a, &id_a);
    Lookup found_b = file_id(full_b, &id_b);
    if (found_a == Lookup::kDevice || found_b == Lookup::kDevice)
        return Sameness::kApart;
    if (equal_ignoring_case(full_a, full_b))
        return Sameness::kSame;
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

NameRemoval name_removal(const char* path) {
    std::wstring full;
    if (!wide_full_path(path, &full))
        return NameRemoval::kUnsafe;
    if (is_device_path(full))
        return NameRemoval::kNothing;
    const std::wstring name = long_name(full);
    DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failed_lookup(name) == Lookup::kMissing ? NameRemoval::kNothing
                                                       : NameRemoval::kUnsafe;
    // A link the platform shows as one is deleted itself, never its target.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return sole_entry_of_its_name(full) ? NameRemoval::kItself : NameRemoval::kUnsafe;
    HANDLE file = open_entry(name);
    if (file == INVALID_HANDLE_VALUE)
        return NameRemoval::kUnsafe;
    NameRemoval removal = NameRemoval::kUnsafe;
    if (GetFileType(file) != FILE_TYPE_DISK)
        removal = NameRemoval::kNothing;
    else if (sole_entry_of_its_name(full) && leads_to_itself(full, file))
        removal = NameRemoval::kItself;
    CloseHandle(file);
    return removal;
}
