#include "runtime/env_paths.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/text.h"

char* env_copy_buf = nullptr;
char* env_expand_buf = nullptr;
char* dirname_buf = nullptr;

namespace {

// A reference holds at most this many characters, its percent signs included.
constexpr size_t kMaxReference = 255;

void drop(char*& buf) {
    free(buf);
    buf = nullptr;
}

// The name without its leading percent sign, cut before a percent sign among
// its last three characters (never its first): %NAME%, %NAME and %NAME%\x
// all give NAME.
std::string reference_candidate(const char* name) {
    std::string candidate(name + 1);
    size_t n = candidate.size();
    for (size_t back = 1; back <= 3 && back < n; back++) {
        if (candidate[n - back] == '%') {
            candidate.resize(n - back);
            break;
        }
    }
    return candidate;
}

// Where the last path component starts: after the last backslash or slash.
size_t last_component(const char* path) {
    const char* back = strrchr(path, '\\');
    const char* slash = strrchr(path, '/');
    const char* sep = back > slash ? back : slash;
    return sep ? static_cast<size_t>(sep - path) + 1 : 0;
}

// The offset of the extension's dot, or the length when there is none.
size_t extension_dot(const char* path) {
    size_t start = last_component(path);
    const char* dot = strrchr(path + start, '.');
    return dot ? static_cast<size_t>(dot - path) : strlen(path);
}

// The last backslash, or, without one, the last slash; none without either.
const char* last_separator(const char* path) {
    const char* sep = strrchr(path, '\\');
    return sep ? sep : strrchr(path, '/');
}

}  // namespace

const char* env_get_copy(const char* name) {
    drop(env_copy_buf);
    if (!name)
        return nullptr;
    const char* value = nullptr;
    if (strlen(name) > 2 && name[0] == '%')
        value = getenv(reference_candidate(name).c_str());
    if (!value)
        value = getenv(name);
    if (!value)
        return nullptr;
    env_copy_buf = str_dup_extra(value, 0);
    return env_copy_buf;
}

const char* env_expand_refs(const char* text) {
    drop(env_expand_buf);
    if (!text)
        return nullptr;
    std::string result;
    std::string reference;
    bool open = false;
    for (const char* p = text; *p; p++) {
        if (!open) {
            if (*p == '%') {
                reference = "%";
                open = true;
            } else {
                result += *p;
            }
            continue;
        }
        reference += *p;
        if (*p == '%') {
            const char* value = env_get_copy(reference.c_str());
            result += value ? value : reference.c_str();
            open = false;
        } else if (reference.size() == kMaxReference || *p == ' ') {
            result += reference;
            open = false;
        }
    }
    if (open)
        result += reference;
    if (result.empty())
        return nullptr;
    env_expand_buf = str_dup_extra(result.c_str(), 0);
    return env_expand_buf;
}

const char* path_dirname(const char* path) {
    drop(dirname_buf);
    if (!path)
        return nullptr;
    const char* sep = last_separator(path);
    size_t length = sep ? static_cast<size_t>(sep - path) : strlen(path);
    dirname_buf = str_dup_extra(std::string(path, length).c_str(), 0);
    return dirname_buf;
}

const char* path_basename(const char* path) {
    if (!path)
        return nullptr;
    const char* sep = last_separator(path);
    if (!sep || sep[1] == '\0')
        return nullptr;
    return sep + 1;
}

int path_strip_ext(char** path) {
    if (path && *path)
        (*path)[extension_dot(*path)] = '\0';
    return 0;
}

int path_change_ext(char** path, const char* ext) {
    if (!path || !*path || !**path || !ext || !*ext)
        return 0;
    size_t cut = extension_dot(*path);
    // Copied first: ext may lie in the block that realloc moves.
    const std::string extension(ext);
    // Grown before anything is written, so that a failure leaves the path.
    char* grown = static_cast<char*>(realloc(*path, cut + 1 + extension.size() + 1));
    if (!grown)
        return 0;
    grown[cut] = '.';
    memcpy(grown + cut + 1, extension.c_str(), extension.size() + 1);
    *path = grown;
    return 1;
}

char* path_escape_backslashes(const char* text) {
    if (!text)
        return nullptr;
    size_t length = strlen(text);
    char* out = static_cast<char*>(malloc(2 * length + 1));
    if (!out)
        return nullptr;
    char* o = out;
    for (const char* p = text; *p; p++) {
        if (*p == '/') {
            *o++ = '\\';
        } else if (*p == '\\') {
            *o++ = '\\';
            if (p[1] != '\\')
                *o++ = '\\';
        } else {
            *o++ = *p;
        }
    }
    *o = '\0';
    return out;
}
