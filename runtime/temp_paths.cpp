/*
 * Works out the process's temporary directory from the environment once and caches it. It then
 * builds file and subfolder paths inside that directory, optionally prefixed with the process id,
 * and derives installation paths from QV_INST. Every temporary path builder goes through temp_dir,
 * so when no directory is found each of them returns null. Built paths come back as heap copies
 * the caller frees, while temp_dir and path_dir_of_file hand out buffers held in the two globals.
 */
#include "runtime/temp_paths.h"

#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "runtime/files.h"
#include "runtime/text.h"

// Set by the first temp_dir call that finds a directory and returned from then on; stays null
// while none is found.
char* temp_dir_cache = nullptr;
char* file_dir_buf = nullptr;

namespace {

constexpr char kFallbackTempDir[] = "c:\\TEMP";

int process_id() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// dir, a backslash, for the unique form the process id and an underscore,
// the name, and a dot and ext when ext is given.
char* build_path(const std::string& dir, const char* name, const char* ext, bool unique) {
    std::string path = dir + "\\";
    if (unique)
        path += std::to_string(process_id()) + "_";
    path += name;
    if (ext)
        path += std::string(".") + ext;
    // An extra count of 0 gives a copy sized exactly to the built path, which the caller frees.
    return str_dup_extra(path.c_str(), 0);
}

char* temp_path(const char* name, const char* ext, bool unique) {
    const char* dir = temp_dir();
    if (!dir || !name)
        return nullptr;
    return build_path(dir, name, ext, unique);
}

char* temp_subdir_path(const char* subdir, const char* name, const char* ext, bool unique) {
    const char* dir = temp_dir();
    if (!dir || !subdir || !name)
        return nullptr;
    std::string folder = std::string(dir) + "\\" + subdir;
    // Whether make_dir succeeds is not checked; the is_directory test below decides, so an
    // existing subfolder passes and a plain file of that name fails.
    make_dir(folder.c_str());
    if (!is_directory(folder.c_str()))
        return nullptr;
    return build_path(folder, name, ext, unique);
}

}  // namespace

const char* temp_dir_variable() {
    static const char* const kVariables[] = {"QVC_TEMP_DIR", "QV_TEMP_DIR", "QV_TMP_DIR", "TEMP",
                                             "TMP"};
    for (const char* name : kVariables) {
        if (getenv(name))
            return name;
    }
    return nullptr;
}

const char* temp_dir() {
    if (temp_dir_cache)
        return temp_dir_cache;
    // The variable's value is copied, so later changes to the environment do not touch the cached
    // text.
    if (const char* name = temp_dir_variable()) {
        temp_dir_cache = str_dup_extra(getenv(name), 0);
        return temp_dir_cache;
    }
    // Only an existing fallback folder is cached, so without one the result stays null and the
    // next call searches the environment again.
    if (is_directory(kFallbackTempDir))
        temp_dir_cache = str_dup_extra(kFallbackTempDir, 0);
    return temp_dir_cache;
}

char* temp_file_path(const char* name, const char* ext) {
    return temp_path(name, ext, false);
}

char* unique_temp_file_path(const char* name, const char* ext) {
    return temp_path(name, ext, true);
}

char* temp_subdir_file_path(const char* subdir, const char* name, const char* ext) {
    return temp_subdir_path(subdir, name, ext, false);
}

char* unique_temp_subdir_file_path(const char* subdir, const char* name, const char* ext) {
    return temp_subdir_path(subdir, name, ext, true);
}

char* install_dir() {
    const char* value = getenv("QV_INST");
    if (!value || !is_directory(value))
        return nullptr;
    return str_dup_extra(value, 0);
}

char* install_path(const char* suffix) {
    const char* value = getenv("QV_INST");
    if (!value)
        return nullptr;
    return str_dup_extra((std::string(value) + (suffix ? suffix : "")).c_str(), 0);
}

char* install_bin_file(const char* name) {
    if (!name)
        return nullptr;
    // The backslash comes from the suffix, so QV_INST "D:\q" gives "D:\q\bin\tool.exe"; a QV_INST
    // ending in a separator gets a second one.
    char* root = install_path("\\");
    if (!root)
        return nullptr;
    std::string path = std::string(root) + "bin\\" + name;
    free(root);
    if (!file_exists(path.c_str()))
        return nullptr;
    return str_dup_extra(path.c_str(), 0);
}

const char* path_dir_of_file(const char* path) {
    // The previous answer is freed before anything else, so a pointer from an earlier call is dead
    // even when this call fails.
    free(file_dir_buf);
    file_dir_buf = nullptr;
    if (!path || !file_exists(path))
        return nullptr;
    // A backslash wins over any slash: "C:\a\b/c.txt" is cut at the backslash after "a", giving
    // "C:\a".
    const char* sep = strrchr(path, '\\');
    if (!sep)
        sep = strrchr(path, '/');
    if (!sep)
        return nullptr;
    std::string dir(path, static_cast<size_t>(sep - path));
    // Removes one separator left by a doubled one, so "C:\d\\f" gives "C:\d" rather than "C:\d\".
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
        dir.pop_back();
    if (!is_directory(dir.c_str()))
        return nullptr;
    file_dir_buf = str_dup_extra(dir.c_str(), 0);
    return file_dir_buf;
}
