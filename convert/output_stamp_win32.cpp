/*
 * Reads a file's size and last-write time through GetFileAttributesExA, so a later reading can
 * show whether anything wrote the file in between. written_since takes the stamp saved before the
 * stages and compares it with a fresh one.
 */
#include "convert/output_stamp_win32.h"

#include <windows.h>

#include "runtime/files.h"

FileStamp file_stamp(const char* path) {
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
        DWORD error = GetLastError();
        // Only a missing file or folder reads as absent. Any other failure marks the stamp
        // unreadable, so written_since reports no write.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            stamp.present = stamp.unknown = true;
        return stamp;
    }
    stamp.present = true;
    stamp.size = (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
    stamp.written =
        (uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
    return stamp;
}

bool written_since(const char* path, const FileStamp& before) {
    if (!file_exists(path))
        return false;
    FileStamp now = file_stamp(path);
    if (before.unknown || now.unknown)
        return false;
    // A file absent before counts as written as soon as it opens now.
    return !before.present || now.size != before.size || now.written != before.written;
}
