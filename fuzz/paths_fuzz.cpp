// libFuzzer target for the path functions. The input (up to a NUL) is the
// path; its folder part is everything up to its last separator, backslash or
// slash, whichever comes later. What must hold whatever the path:
// - path_dirname cuts at the last backslash, or without one at the last
//   slash, else keeps the whole path; path_basename points just after that
//   separator, into the path;
// - path_strip_ext and path_change_ext never change the folder part; they cut
//   the last component at its last dot, and path_change_ext then adds a dot
//   and the extension, also a long one;
// - path_escape_backslashes gives each run of backslashes one more and turns
//   each slash into a backslash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/env_paths.h"

namespace {

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

char* heap(const std::string& text) {
    char* out = static_cast<char*>(malloc(text.size() + 1));
    if (!out)
        abort();
    memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The last component, cut at its last dot.
std::string without_extension(const std::string& component) {
    size_t dot = component.rfind('.');
    return dot == std::string::npos ? component : component.substr(0, dot);
}

void check_change_ext(const std::string& path, size_t folder_length, const std::string& ext) {
    char* changed = heap(path);
    int done = path_change_ext(&changed, ext.c_str());
    if (path.empty() || ext.empty()) {
        check(done == 0 && path == changed);
    } else {
        check(done == 1);
        check(std::string(changed) == path.substr(0, folder_length) +
                                          without_extension(path.substr(folder_length)) + "." +
                                          ext);
    }
    free(changed);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '\\') {
            out += text[i] == '/' ? '\\' : text[i];
            i++;
            continue;
        }
        size_t run = text.find_first_not_of('\\', i);
        if (run == std::string::npos)
            run = text.size();
        out.append(run - i + 1, '\\');
        i = run;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path(reinterpret_cast<const char*>(data), size);
    path = path.c_str();
    size_t sep = path.rfind('\\');
    if (sep == std::string::npos)
        sep = path.rfind('/');
    const size_t last_sep = path.find_last_of("\\/");
    const size_t folder_length = last_sep == std::string::npos ? 0 : last_sep + 1;

    const char* dir = path_dirname(path.c_str());
    check(dir == dirname_buf && dir != nullptr);
    check(std::string(dir) == (sep == std::string::npos ? path : path.substr(0, sep)));

    const char* base = path_basename(path.c_str());
    if (sep == std::string::npos || sep + 1 == path.size())
        check(base == nullptr);
    else
        check(base == path.c_str() + sep + 1);

    char* stripped = heap(path);
    check(path_strip_ext(&stripped) == 0);
    check(std::string(stripped) ==
          path.substr(0, folder_length) + without_extension(path.substr(folder_length)));
    free(stripped);

    check_change_ext(path, folder_length, "znt");
    check_change_ext(path, folder_length, path);

    char* doubled = path_escape_backslashes(path.c_str());
    check(doubled != nullptr && strlen(doubled) <= 2 * path.size());
    check(doubled == escaped(path));
    free(doubled);
    return 0;
}
