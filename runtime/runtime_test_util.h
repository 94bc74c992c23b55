// Helpers for the runtime tests: a fresh scratch folder that is removed
// afterwards, and a capture of what is written to standard output, read back
// byte for byte (so CR LF line ends on Windows stay visible).
#ifndef BRIDGES_RUNTIME_RUNTIME_TEST_UTIL_H
#define BRIDGES_RUNTIME_RUNTIME_TEST_UTIL_H

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace test_util {

#ifdef _WIN32
constexpr char kSep = '\\';
inline int current_pid() {
    return _getpid();
}
#else
constexpr char kSep = '/';
inline int current_pid() {
    return static_cast<int>(getpid());
}
#endif

// The line end that text-mode files and the console get.
#ifdef _WIN32
constexpr const char* kEol = "\r\n";
#else
constexpr const char* kEol = "\n";
#endif

// Replaces each "\n" of text by kEol.
inline std::string eol(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += kEol;
        else
            out += c;
    }
    return out;
}

inline std::string unique_temp_path(const char* stem) {
    static int serial = 0;
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    std::string name =
        std::string(stem) + "_" + std::to_string(current_pid()) + "_" + std::to_string(++serial);
    return (dir / name).string();
}

// Writes bytes exactly as given (binary).
inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder under the temporary directory, removed with its content.
class ScratchDir {
  public:
    ScratchDir() : path_(unique_temp_path("bridges_rt")) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    // The folder, the native separator and name.
    std::string at(const std::string& name) const { return path_ + kSep + name; }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string p = at(name);
        write_bytes(p, bytes);
        return p;
    }
    std::string mkdir(const std::string& name) const {
        std::string p = at(name);
        std::filesystem::create_directories(p);
        return p;
    }

  private:
    std::string path_;
};

// Sends standard output to a text-mode file until finish(), which returns
// every byte written.
class StdoutCapture {
  public:
    StdoutCapture() : path_(unique_temp_path("bridges_out")) {
        fflush(stdout);
#ifdef _WIN32
        saved_ = _dup(1);
        int fd =
            _open(path_.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT, _S_IREAD | _S_IWRITE);
        _dup2(fd, 1);
        _close(fd);
#else
        saved_ = dup(1);
        int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        close(fd);
#endif
    }
    ~StdoutCapture() {
        finish();
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string finish() {
        if (saved_ < 0)
            return text_;
        fflush(stdout);
#ifdef _WIN32
        _dup2(saved_, 1);
        _close(saved_);
#else
        dup2(saved_, 1);
        close(saved_);
#endif
        saved_ = -1;
        text_ = read_bytes(path_);
        std::remove(path_.c_str());
        return text_;
    }

  private:
    std::string path_;
    std::string text_;
    int saved_ = -1;
};

}  // namespace test_util

#endif
