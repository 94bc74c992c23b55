// Test support shared by the test programs (never linked into the
// converters): resetting the process-wide state, a scratch folder, reading a
// file back byte for byte, and capturing standard output.
#ifndef BRIDGES_REPORT_REPORT_TESTING_H
#define BRIDGES_REPORT_REPORT_TESTING_H

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if defined(_WIN32)
#include <io.h>
#define BRIDGES_DUP _dup
#define BRIDGES_DUP2 _dup2
#define BRIDGES_CLOSE _close
#define BRIDGES_FILENO _fileno
#else
#include <unistd.h>
#define BRIDGES_DUP dup
#define BRIDGES_DUP2 dup2
#define BRIDGES_CLOSE close
#define BRIDGES_FILENO fileno
#endif

#include "options/option_settings.h"
#include "report/report_state.h"

// Puts the option settings and the report state back to their values at
// program start (the report state's are taken at the first call) and closes a
// progress file that a test left open.
inline void reset_report_state() {
    struct Saved {
        char path[kProgressPathSize];
        char code[kProgramCodeSize];
        int32_t completion, errors, section;
    };
    static Saved* saved = nullptr;
    if (!saved) {
        saved = new Saved;
        memcpy(saved->path, progress_path, sizeof saved->path);
        memcpy(saved->code, program_code, sizeof saved->code);
        saved->completion = completion_code;
        saved->errors = error_count;
        saved->section = xml_section;
    }
    if (progress_fp)
        fclose(progress_fp);
    progress_fp = nullptr;
    memcpy(progress_path, saved->path, sizeof saved->path);
    memcpy(program_code, saved->code, sizeof saved->code);
    completion_code = saved->completion;
    error_count = saved->errors;
    xml_section = saved->section;
    option_settings_free_texts(&option_settings);
    option_settings = option_settings_at_start;
}

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class ScratchFolder {
  public:
    ScratchFolder() {
        namespace fs = std::filesystem;
        static int serial = 0;
        fs::path base = fs::temp_directory_path();
        for (;;) {
            path_ = base /
                    ("bridges_test_" + std::to_string(reinterpret_cast<uintptr_t>(this) % 100000) +
                     "_" + std::to_string(++serial));
            std::error_code ec;
            if (fs::create_directory(path_, ec))
                break;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The path of `name` inside the folder, in the platform's own form.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

inline std::string read_binary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Sends standard output (the C stream and, on Windows, the process's handle)
// into a file until finish(), which gives what was written, byte for byte.
class StdoutCapture {
  public:
    explicit StdoutCapture(const std::string& path) : path_(path) {
        fflush(stdout);
        saved_ = BRIDGES_DUP(BRIDGES_FILENO(stdout));
        FILE* target = fopen(path.c_str(), "w");
        BRIDGES_DUP2(BRIDGES_FILENO(target), BRIDGES_FILENO(stdout));
        fclose(target);
    }
    ~StdoutCapture() { restore(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    std::string finish() {
        restore();
        return read_binary(path_);
    }

  private:
    void restore() {
        if (saved_ < 0)
            return;
        fflush(stdout);
        BRIDGES_DUP2(saved_, BRIDGES_FILENO(stdout));
        BRIDGES_CLOSE(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

// The line ends that text-mode files and the console get on this platform.
inline std::string eol(std::string text) {
#if defined(_WIN32)
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
#else
    return text;
#endif
}

#endif
