// Support shared by the test programs (never linked into the converters):
// the platform's line end, files read and written byte for byte, a scratch
// folder removed afterwards, a capture of standard output, and resetting the
// process-wide state to its values at program start.
#ifndef BRIDGES_TESTS_TEST_SUPPORT_H
#define BRIDGES_TESTS_TEST_SUPPORT_H

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "options/mask.h"
#include "options/option_settings.h"
#include "report/report_state.h"

#ifdef _WIN32
constexpr char kSep = '\\';
// The line end that text-mode files and the console get.
constexpr const char* kEol = "\r\n";
inline int current_pid() {
    return _getpid();
}
#else
constexpr char kSep = '/';
constexpr const char* kEol = "\n";
inline int current_pid() {
    return static_cast<int>(getpid());
}
#endif

#ifdef _WIN32
// The path of a program built beside the running test program.
inline std::string sibling_program(const char* name) {
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, n);
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

// The host path of a Windows path under Wine; empty elsewhere.
inline std::string wine_host_path(const std::string& path) {
    typedef char*(CDECL * UnixName)(const WCHAR*);
    // Through the generic function type, which any function pointer casts to.
    UnixName unix_name = reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    if (!unix_name)
        return "";
    std::wstring wide(path.begin(), path.end());
    char* name = unix_name(wide.c_str());
    if (!name)
        return "";
    std::string out = name;
    HeapFree(GetProcessHeap(), 0, name);
    return out;
}

// The path of the same file under Wine's other drive, Z:, which is the host's
// root; empty elsewhere.
inline std::string other_drive_name(const std::string& path) {
    std::string host = wine_host_path(path);
    if (host.empty())
        return "";
    for (char& c : host)
        c = c == '/' ? '\\' : c;
    return "Z:" + host;
}
#endif

// Sets an environment variable as the C runtime's getenv sees it; none
// removes it.
inline void set_env(const char* name, const char* value) {
#ifdef _WIN32
    // The C runtime reads its own copy, which _putenv keeps; an empty value
    // removes the variable.
    std::string entry = std::string(name) + "=" + (value ? value : "");
    _putenv(entry.c_str());
#else
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

// Gives an environment variable a value (none: removes it) for the object's
// lifetime, and puts the former value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        was_set_ = old != nullptr;
        old_ = old ? old : "";
        set_env(name, value);
    }
    ~ScopedEnv() { set_env(name_.c_str(), was_set_ ? old_.c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::string old_;
    bool was_set_ = false;
};

// A text, or "<none>" for none.
inline std::string shown(const char* text) {
    return text ? text : "<none>";
}

// The content of a new heap text, which it frees; "<none>" for none.
inline std::string take(char* text) {
    std::string s = shown(text);
    free(text);
    return s;
}

// Replaces each "\n" of text by the platform's line end.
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

// Splits a line of option words at blanks; a word holding a blank is
// written with '~' in its place.
inline std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line + " ") {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c == '~' ? ' ' : c;
        }
    }
    return words;
}

// A path under the temporary folder that no other call of this process gives.
inline std::string unique_temp_path(const char* stem) {
    static int serial = 0;
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    std::string name =
        std::string(stem) + "_" + std::to_string(current_pid()) + "_" + std::to_string(++serial);
    return (dir / name).string();
}

inline void write_binary(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_binary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool path_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

#if !defined(_WIN32)
// A real XML parser's verdict (libxml2's xmllint, a Linux program) on a file:
// empty when the file is well-formed, else what xmllint said.
inline std::string xmllint_errors(const std::string& file) {
    std::string errors = unique_temp_path("bridges_xmllint");
    std::string command = "xmllint --noout '" + file + "' >'" + errors + "' 2>&1";
    int status = std::system(command.c_str());
    std::string said = read_binary(errors);
    std::remove(errors.c_str());
    if (status != 0 && said.empty())
        said = "xmllint exited with " + std::to_string(status);
    return said.substr(0, 2000);
}

// The same verdict on the elements that a progress file holds between its
// prolog with the root element and the closing root element.
inline std::string xml_body_errors(const std::string& body) {
    std::string file = unique_temp_path("bridges_body") + ".xml";
    write_binary(file, "<?xml version=\"1.0\" ?>\n<qv_progress>\n" + body + "</qv_progress>\n");
    std::string said = xmllint_errors(file);
    std::remove(file.c_str());
    return said;
}
#endif

// A fresh folder under the temporary folder, removed with its contents when
// the object goes.
class ScratchFolder {
  public:
    ScratchFolder() : path_(unique_temp_path("bridges_test")) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // The folder, the platform's separator and name.
    std::string file(const std::string& name) const { return path_ + kSep + name; }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string p = file(name);
        write_binary(p, bytes);
        return p;
    }
    std::string mkdir(const std::string& name) const {
        std::string p = file(name);
        std::filesystem::create_directories(p);
        return p;
    }

  private:
    std::string path_;
};

// Sends standard output (the C stream and, on Windows, the process's
// standard handle, which children inherit) into a text-mode file until
// finish(), which gives every byte written.
class StdoutCapture {
  public:
    StdoutCapture() : StdoutCapture(unique_temp_path("bridges_out")) { remove_after_ = true; }
    explicit StdoutCapture(const std::string& path) : path_(path) {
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
        text_ = read_binary(path_);
        if (remove_after_)
            std::remove(path_.c_str());
        return text_;
    }

  private:
    std::string path_;
    std::string text_;
    int saved_ = -1;
    bool remove_after_ = false;
};

// Puts the option settings, the report state and the mask back to their
// values at program start (those of the report state and the mask are taken
// at the first call) and closes a progress file that a test left open.
inline void reset_report_state() {
    struct Saved {
        char path[kProgressPathSize];
        char code[kProgramCodeSize];
        int32_t completion, errors, section;
        int32_t entities[kEntityMaskSize], layers[kLayerCount], noshow, mask_used;
    };
    static Saved* saved = nullptr;
    if (!saved) {
        saved = new Saved;
        memcpy(saved->path, progress_path, sizeof saved->path);
        memcpy(saved->code, program_code, sizeof saved->code);
        saved->completion = completion_code;
        saved->errors = error_count;
        saved->section = xml_section;
        memcpy(saved->entities, entity_mask, sizeof entity_mask);
        memcpy(saved->layers, layer_mask, sizeof layer_mask);
        saved->noshow = noshow;
        saved->mask_used = mask_file_used;
    }
    if (progress_fp)
        fclose(progress_fp);
    progress_fp = nullptr;
    memcpy(progress_path, saved->path, sizeof saved->path);
    memcpy(program_code, saved->code, sizeof saved->code);
    completion_code = saved->completion;
    error_count = saved->errors;
    xml_section = saved->section;
    memcpy(entity_mask, saved->entities, sizeof entity_mask);
    memcpy(layer_mask, saved->layers, sizeof layer_mask);
    noshow = saved->noshow;
    mask_file_used = saved->mask_used;
    option_settings_free_texts(&option_settings);
    option_settings = option_settings_at_start;
}

// A test with the state at program start, the option defaults applied, and
// an empty progress file open in a scratch folder.
class ProgressLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_report_state();
        option_settings_apply_defaults(&option_settings);
        log_ = scratch_.file("progress.log");
        progress_fp = fopen(log_.c_str(), "w");
        ASSERT_NE(progress_fp, nullptr);
    }
    void TearDown() override { reset_report_state(); }
    // What the progress file holds so far.
    std::string log() {
        if (progress_fp)
            fflush(progress_fp);
        return read_binary(log_);
    }
    // What a second reader of the file sees now, without flushing: children
    // append to the file while it is open, so writers must have flushed.
    std::string on_disk() const { return read_binary(log_); }

    ScratchFolder scratch_;
    std::string log_;
};

#endif
