#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "report/printers.h"
#include "runtime/files.h"
#include "runtime/full_path_win32.h"
#include "runtime/shell_files.h"

namespace {

// The name the new content of a prepend gets beside its file.
constexpr char kPrependEnding[] = "_qv_tmp_copyfile.tmp";

// Paths that could once change a command line stay refused, so that callers
// keep getting the same answers for them.
bool refused(const char* path, bool unquoted) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(path); *p; p++) {
        if (*p < 0x20 || *p == '"' || *p == '%')
            return true;
        if (unquoted && strchr("&|<>^", *p))
            return true;
    }
    return false;
}

bool both_given(const char* source, const char* target, bool unquoted) {
    return source && target && !refused(source, unquoted) && !refused(target, unquoted);
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// dir, one backslash (unless dir already ends in a separator) and name.
std::string join(const std::string& dir, const char* name) {
    return dir + (!dir.empty() && is_separator(dir.back()) ? "" : "\\") + name;
}

bool is_dot_entry(const char* name) {
    return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

bool is_link(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// path without its trailing separators; a root (C:\ or \) keeps its own.
// Windows answers for a link's target when the path ends in a separator.
std::string without_trailing_separators(const char* path) {
    std::string out = path;
    while (out.size() > 1 && is_separator(out.back()) && out[out.size() - 2] != ':')
        out.pop_back();
    return out;
}

// A folder the walk may enter: listed as a folder and no link, and still so
// now, in case it was swapped for a link since it was listed.
bool plain_folder(const std::string& path, DWORD listed) {
    DWORD now = GetFileAttributesA(path.c_str());
    return (listed & FILE_ATTRIBUTE_DIRECTORY) && !is_link(listed) &&
           now != INVALID_FILE_ATTRIBUTES && (now & FILE_ATTRIBUTE_DIRECTORY) && !is_link(now);
}

// Calls visit(path, name, attributes) for every entry of dir but . and ..;
// false when dir cannot be listed.
template <typename Visit>
bool for_each_entry(const std::string& dir, Visit visit) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(join(dir, "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    do {
        if (!is_dot_entry(entry.cFileName))
            visit(join(dir, entry.cFileName), entry.cFileName, entry.dwFileAttributes);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return true;
}

// A read-only file or folder refuses deletion until the attribute goes. A
// link, as listed or as it is now, gets no second try: the attributes read
// and set through it may be those of what it leads to.
template <typename Remove>
bool remove_even_read_only(const std::string& path, DWORD listed, Remove remove) {
    if (remove(path.c_str()))
        return true;
    if (is_link(listed))
        return false;
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || is_link(attributes) ||
        !(attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return remove(path.c_str());
}

// Removes path. A link is removed itself and never entered, so that nothing
// it leads to is touched.
void remove_tree(const std::string& path, DWORD attributes) {
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        remove_even_read_only(path, attributes, DeleteFileA);
        return;
    }
    if (plain_folder(path, attributes)) {
        for_each_entry(path, [](const std::string& inner, const char*, DWORD inner_attributes) {
            remove_tree(inner, inner_attributes);
        });
    }
    remove_even_read_only(path, attributes, RemoveDirectoryA);
}

// Makes dir and its missing parents, as the copy of a tree did.
bool make_dirs(const std::string& dir) {
    for (size_t i = 1; i < dir.size(); i++) {
        if (is_separator(dir[i]) && dir[i - 1] != ':')
            CreateDirectoryA(dir.substr(0, i).c_str(), nullptr);
    }
    CreateDirectoryA(dir.c_str(), nullptr);
    return is_directory(dir.c_str()) != 0;
}

// Copies one file of a tree. A target that is a link is not written
// through. The copy loses the read-only attribute, so that a later copy onto
// it is not refused.
bool copy_tree_file(const std::string& from, const std::string& to) {
    DWORD before = GetFileAttributesA(to.c_str());
    if (before != INVALID_FILE_ATTRIBUTES && is_link(before))
        return false;
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
        return false;
    DWORD after = GetFileAttributesA(to.c_str());
    if (after == INVALID_FILE_ATTRIBUTES)
        return false;
    if (!(after & FILE_ATTRIBUTE_READONLY))
        return true;
    DWORD writable = after & ~FILE_ATTRIBUTE_READONLY;
    return SetFileAttributesA(to.c_str(), writable ? writable : FILE_ATTRIBUTE_NORMAL) != 0;
}

// Copies the tree under source into target; false when anything was not
// copied. Links to folders are left out: they may lead out of the tree or
// back into it. A target folder that is a link is not written through.
bool copy_tree(const std::string& source, const std::string& target) {
    if (!make_dirs(target))
        return false;
    DWORD made = GetFileAttributesA(target.c_str());
    if (made == INVALID_FILE_ATTRIBUTES || is_link(made))
        return false;
    bool whole = true;
    bool listed =
        for_each_entry(source, [&](const std::string& from, const char* name, DWORD attributes) {
            std::string to = join(target, name);
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
                whole = copy_tree_file(from, to) && whole;
            else if (!is_link(attributes))
                whole = copy_tree(from, to) && whole;
        });
    return listed && whole;
}

// A copy into its own source would copy what it has just made, level after
// level.
bool lies_inside(const char* inner, const char* outer) {
    std::string in = full_path(inner);
    std::string out = full_path(outer);
    if (in.size() < out.size() || _strnicmp(in.c_str(), out.c_str(), out.size()) != 0)
        return false;
    return in.size() == out.size() || in[out.size()] == '\\' || out.back() == '\\';
}

int copy_or_move(const char* source, const char* target, bool unquoted, bool move) {
    if (!both_given(source, target, unquoted) || !file_exists(source))
        return 0;
    BOOL done = move
                    ? MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)
                    : CopyFileA(source, target, FALSE);
    return done && file_exists(target) ? 1 : 0;
}

bool write_all(HANDLE out, const char* data, size_t size) {
    while (size > 0) {
        DWORD part = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(out, data, part, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Writes head and then the file's bytes to a new file beside it, which then
// replaces it; on any failure the new file goes and the file stays whole.
// The new file is made only where no file of its name is: one the operation
// did not make is never written, replaced or deleted.
int prepend(const char* path, const std::string& head) {
    FILE* in = fopen(path, "rb");
    if (!in)
        return 0;
    std::string fresh = std::string(path) + kPrependEnding;
    HANDLE out = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        fclose(in);
        return 0;
    }
    bool ok = write_all(out, head.data(), head.size());
    char chunk[4096];
    size_t got;
    while (ok && (got = fread(chunk, 1, sizeof chunk, in)) > 0)
        ok = write_all(out, chunk, got);
    ok = ok && !ferror(in);
    fclose(in);
    ok = CloseHandle(out) && ok;
    ok = ok && MoveFileExA(fresh.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        DeleteFileA(fresh.c_str());
    return ok ? 1 : 0;
}

}  // namespace

int copyDirTree(const char* source, const char* target) {
    if (!both_given(source, target, true))
        return 0;
    std::string command = std::string("xcopy /Y /E ") + " " + source + " " + target;
    print_debug("copyDirTree %s\n", command.c_str());
    if (!is_directory(source) || lies_inside(target, source))
        return 0;
    return copy_tree(source, without_trailing_separators(target)) ? 1 : 0;
}

int shell_copy_file(const char* source, const char* target) {
    return copy_or_move(source, target, true, false);
}

int shell_copy_file_quoted(const char* source, const char* target) {
    return copy_or_move(source, target, false, false);
}

int shell_move_file(const char* source, const char* target) {
    return copy_or_move(source, target, true, true);
}

int shell_move_file_quoted(const char* source, const char* target) {
    return copy_or_move(source, target, false, true);
}

int remove_dir_tree(const char* folder) {
    if (!folder || !is_directory(folder) || refused(folder, false))
        return 0;
    std::string path = without_trailing_separators(folder);
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return 0;
    remove_tree(path, attributes);
    return is_directory(path.c_str()) ? 0 : 1;
}

int file_prepend_text(const char* path, const char* text) {
    if (!path || !text || refused(path, false))
        return 0;
    // The text goes out as a text-mode write puts it; the content stays as
    // stored.
    std::string head;
    for (const char* p = text; *p; p++) {
        if (*p == '\n')
            head += '\r';
        head += *p;
    }
    return prepend(path, head);
}

int file_prepend_bytes(const char* path, const char* bytes, int count) {
    if (!path || !bytes || refused(path, false))
        return 0;
    return prepend(path, std::string(bytes, count > 0 ? static_cast<size_t>(count) : 0));
}
