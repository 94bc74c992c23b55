// Whether this run wrote the output: what the output file was before the
// first stage, compared with what it is at the end. A file that an earlier
// run left and no stage touched must never pass for this run's output.
#ifndef BRIDGES_CONVERT_OUTPUT_STAMP_WIN32_H
#define BRIDGES_CONVERT_OUTPUT_STAMP_WIN32_H

#include <cstdint>

// What tells a file rewritten by a stage from one an earlier run left.
struct FileStamp {
    bool present = false;
    // The attributes could not be read for another reason than "not found":
    // the file counts as present, and as unchanged whatever follows.
    bool unknown = false;
    uint64_t size = 0;
    uint64_t written = 0;  // last-write time
};

// The stamp of `path` now.
FileStamp file_stamp(const char* path);

// Whether `path` opens for reading now and was written since `before`: it was
// not there then, or its size or last-write time has changed. A stamp that
// cannot be read, then or now, never counts as written.
bool written_since(const char* path, const FileStamp& before);

#endif
