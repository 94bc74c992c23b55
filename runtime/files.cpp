#include "runtime/files.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
typedef struct _stat64 FileStatus;
bool read_status(const char* path, FileStatus& st) {
    return _stat64(path, &st) == 0;
}
bool read_status(FILE* f, FileStatus& st) {
    return _fstat64(_fileno(f), &st) == 0;
}
bool status_is_dir(const FileStatus& st) {
    return (st.st_mode & _S_IFDIR) != 0;
}
int mode_dir_flag(const FileStatus& st) {
    return st.st_mode & _S_IFDIR;
}
int make_one_dir(const char* path) {
    return _mkdir(path);
}
char* current_dir() {
    return _getcwd(nullptr, 0);
}
#else
typedef struct stat FileStatus;
bool read_status(const char* path, FileStatus& st) {
    return stat(path, &st) == 0;
}
bool read_status(FILE* f, FileStatus& st) {
    return fstat(fileno(f), &st) == 0;
}
bool status_is_dir(const FileStatus& st) {
    return S_ISDIR(st.st_mode);
}
int mode_dir_flag(const FileStatus& st) {
    return S_ISDIR(st.st_mode) ? S_IFDIR : 0;
}
int make_one_dir(const char* path) {
    return mkdir(path, 0777);
}
char* current_dir() {
    return getcwd(nullptr, 0);
}
#endif

// The size as a 32-bit count; sizes past its range count as unreadable, and a
// directory has none (Windows reports 0 for it, other systems a block size).
bool status_size(const char* path, int32_t& size) {
    FileStatus st;
    if (!path || !read_status(path, st) || status_is_dir(st))
        return false;
    if (st.st_size < 0 || static_cast<long long>(st.st_size) > INT32_MAX)
        return false;
    size = static_cast<int32_t>(st.st_size);
    return true;
}

// fopen, but a directory is no file: some systems open one for reading.
FILE* open_file(const char* path, const char* mode) {
    FILE* f = fopen(path, mode);
    if (!f)
        return nullptr;
    FileStatus st;
    if (read_status(f, st) && status_is_dir(st)) {
        fclose(f);
        return nullptr;
    }
    return f;
}

int size_in_thousands(int32_t size) {
    return size > 1000 ? size / 1000 : 0;
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// Reads one line piece of at most max characters into buf (max + 1 bytes),
// up to and including a line end, and terminates it. Returns the count of
// characters; 0 at the end.
size_t read_piece(FILE* f, char* buf, size_t max) {
    size_t n = 0;
    while (n < max) {
        int c = getc(f);
        if (c == EOF)
            break;
#ifndef _WIN32
        // Windows text mode has already made CR LF one "\n"; elsewhere it is
        // done here, once, so that both builds read the same pieces.
        if (c == '\r') {
            int d = getc(f);
            if (d == '\n')
                c = '\n';
            else if (d != EOF)
                ungetc(d, f);
        }
#endif
        buf[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buf[n] = '\0';
    return n;
}

// The table is cleared in every case; max < 0 reads to the end.
int read_lines_into(const char* path, Generic_Char_Big_Buffer& table, int max) {
    table.clear();
    if (!path || file_size(path) <= 0)
        return 0;
    FILE* f = open_file(path, "r");
    if (!f)
        return 0;
    char piece[kLinePieceChars + 1];
    int read = 0;
    while (read_piece(f, piece, kLinePieceChars) > 0) {
        table.append(piece);
        read++;
        // Tested after the append, so at least one piece is read.
        if (max >= 0 && read >= max)
            break;
    }
    fclose(f);
    return static_cast<int>(table.item_count());
}

}  // namespace

int file_exists(const char* path) {
    if (!path)
        return 0;
    FILE* f = open_file(path, "r");
    if (!f)
        return 0;
    fclose(f);
    return 1;
}

int file_append_text(const char* path, const char* text) {
    if (!path || !text)
        return 0;
    FILE* f = fopen(path, "a");
    if (!f)
        return 0;
    fputs(text, f);
    fclose(f);
    return 1;
}

int make_dir(const char* path) {
    if (!path || is_directory(path))
        return 0;
    make_one_dir(path);
    return is_directory(path);
}

DynString& get_cwd_string(DynString& out) {
    // Asked without a buffer, the runtime allocates one of the needed size, so
    // a current directory of any length is read whole.
    char* cwd = current_dir();
    DynString dir(cwd ? cwd : "");
    free(cwd);
    out.assign(dir);
    out.append_text("\\");
    return out;
}

int is_directory(const char* path) {
    if (!path)
        return 0;
    FileStatus st;
    size_t len = strlen(path);
    if (len >= 2) {
        std::string cut(path, len);
        while (cut.size() > 1 && is_separator(cut.back()))
            cut.pop_back();
        if (cut.size() >= 2 && read_status(cut.c_str(), st) && status_is_dir(st)) {
            return mode_dir_flag(st);
        }
    }
    if (!read_status(path, st))
        return 0;
    return mode_dir_flag(st);
}

int is_drive_spec(const char* text) {
    if (!text)
        return 0;
    char c = text[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter && text[1] == ':' && text[2] == '\0' ? 1 : 0;
}

int file_size(const char* path) {
    int32_t size = 0;
    return status_size(path, size) ? size : 0;
}

int file_size_kb(const char* path) {
    return size_in_thousands(file_size(path));
}

int file_count_lines(const char* path) {
    if (!path)
        return 0;
    FILE* f = open_file(path, "r");
    if (!f)
        return 0;
    char piece[kLinePieceChars + 1];
    int lines = 0;
    while (read_piece(f, piece, kLinePieceChars) > 0)
        lines++;
    fclose(f);
    return lines;
}

int file_read_lines_max(const char* path, Generic_Char_Big_Buffer& table, int max) {
    // Any maximum of 0 or below still reads one piece.
    return read_lines_into(path, table, max > 0 ? max : 1);
}

int file_read_lines(const char* path, Generic_Char_Big_Buffer& table) {
    return read_lines_into(path, table, -1);
}

char* file_read_text(const char* path) {
    if (!path)
        return nullptr;
    int size = file_size(path);
    if (size > kReadTextBinaryAbove) {
        FILE* f = open_file(path, "rb");
        if (!f)
            return nullptr;
        long length = -1;
        if (fseek(f, 0, SEEK_END) == 0)
            length = ftell(f);
        if (length < 0 || fseek(f, 0, SEEK_SET) != 0) {
            fclose(f);
            return nullptr;
        }
        char* text = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
        if (!text) {
            fclose(f);
            return nullptr;
        }
        // Terminated after what was actually read, which a short read makes
        // less than the length.
        size_t got = fread(text, 1, static_cast<size_t>(length), f);
        text[got] = '\0';
        fclose(f);
        return text;
    }
    if (size <= 0)
        return nullptr;
    size_t capacity = static_cast<size_t>(size) + 512;
    char* text = static_cast<char*>(malloc(capacity));
    if (!text)
        return nullptr;
    text[0] = '\0';
    FILE* f = open_file(path, "r");
    if (!f)
        return text;
    size_t used = 0;
    while (capacity - used >= 2) {
        size_t room = capacity - used - 1;
        size_t n = read_piece(f, text + used, room < kLinePieceChars ? room : kLinePieceChars);
        if (n == 0)
            break;
        used += n;
    }
    fclose(f);
    return text;
}

char* file_read_bytes(const char* path) {
    if (!path)
        return nullptr;
    FILE* f = open_file(path, "rb");
    if (!f)
        return nullptr;
    size_t size = static_cast<size_t>(file_size(path));
    // One byte at least, so that an empty file gives a block and not none.
    char* bytes = static_cast<char*>(malloc(size ? size : 1));
    if (!bytes) {
        fclose(f);
        return nullptr;
    }
    // A file with more bytes than its status reports (one that grew, or one
    // too large for a 32-bit size) must not pass as whole.
    bool whole = fread(bytes, 1, size, f) == size && getc(f) == EOF;
    fclose(f);
    if (!whole) {
        free(bytes);
        return nullptr;
    }
    return bytes;
}

int file_mtime(const char* path) {
    FileStatus st;
    if (!path || !read_status(path, st))
        return 0;
    long long t = static_cast<long long>(st.st_mtime);
    if (t > INT32_MAX)
        return INT32_MAX;
    if (t < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(t);
}

int file_age_seconds(const char* path) {
    int mtime = file_mtime(path);
    if (mtime <= 0)
        return -1;
    long long age = static_cast<long long>(time(nullptr)) - mtime;
    if (age > INT32_MAX)
        return INT32_MAX;
    if (age < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(age);
}
