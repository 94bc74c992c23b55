#include "convert/conversion_win32.h"

#include <windows.h>

#include <cstdlib>

#include "convert/intermediate_win32.h"
#include "runtime/files.h"

namespace {

// What tells a file rewritten by a stage from one an earlier run left.
struct FileStamp {
    bool present = false;
    uint64_t size = 0;
    uint64_t written = 0;
};

FileStamp stamp_of(const char* path) {
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return stamp;
    stamp.present = true;
    stamp.size = (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
    stamp.written =
        (uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
    return stamp;
}

bool written_since(const char* path, const FileStamp& before) {
    if (!file_exists(path))
        return false;
    FileStamp now = stamp_of(path);
    return !before.present || now.size != before.size || now.written != before.written;
}

}  // namespace

int convert_through_intermediate(const char* input, const char* output, int32_t argc,
                                 const char* const* argv, ConverterStage first,
                                 ConverterStage second) {
    FileStamp before = stamp_of(output);
    char* intermediate = intermediate_path(output);
    if (!intermediate)
        return 0;
    if (prepare_intermediate(intermediate, input, output)) {
        first(input, intermediate, argc, argv);
        second(intermediate, output, argc, argv);
        finish_intermediate(intermediate);
    }
    free(intermediate);
    return written_since(output, before) ? 1 : 0;
}
