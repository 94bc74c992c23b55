#include "convert/code_page_words_win32.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "report/printers.h"

// The C runtime's own splitting of the UTF-16 command line, with the same
// wildcard setting as main's words got, so that only the code page can make
// the two lists differ. The runtime exports it without a public header.
struct CrtStartupInfo {
    int newmode;
};
extern "C" int _dowildcard;
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int expand_wildcards,
                              CrtStartupInfo* info);

namespace {

// `wide` in the code page with no look-alike: false when a character has no
// exact form there. A UTF-8 code page holds every character, and takes
// neither the flag nor the used-default answer.
bool to_code_page(const wchar_t* wide, std::string* text) {
    UINT code_page = GetACP();
    DWORD flags = code_page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL used_default = FALSE;
    BOOL* used = code_page == CP_UTF8 ? nullptr : &used_default;
    int size = WideCharToMultiByte(code_page, flags, wide, -1, nullptr, 0, nullptr, used);
    if (size <= 0 || used_default)
        return false;
    text->assign(static_cast<size_t>(size), '\0');
    if (WideCharToMultiByte(code_page, flags, wide, -1, &(*text)[0], size, nullptr, used) != size ||
        used_default) {
        return false;
    }
    text->resize(static_cast<size_t>(size) - 1);
    return true;
}

bool word_held(const wchar_t* wide, const char* word) {
    std::string text;
    return to_code_page(wide, &text) && text == word;
}

// first_word_off_code_page's answer from the flags of
// words_held_in_code_page.
int32_t first_not_held(const std::vector<bool>& held, int32_t wide_argc) {
    const int32_t argc = static_cast<int32_t>(held.size());
    for (int32_t i = 1; i < argc; ++i) {
        if (!held[static_cast<size_t>(i)])
            return i;
    }
    if (argc == wide_argc)
        return 0;
    return argc > 1 ? argc : 1;
}

}  // namespace

std::vector<bool> words_held;

std::vector<bool> words_held_in_code_page(int32_t argc, const char* const* argv,
                                          int32_t wide_argc, const wchar_t* const* wide_argv) {
    std::vector<bool> held(argc > 0 ? static_cast<size_t>(argc) : 0, true);
    int32_t shorter = argc < wide_argc ? argc : wide_argc;
    int32_t first_off = shorter > 1 ? shorter : 1;
    for (int32_t i = 1; i < shorter; ++i) {
        held[static_cast<size_t>(i)] = word_held(wide_argv[i], argv[i]);
        if (!held[static_cast<size_t>(i)] && i < first_off)
            first_off = i;
    }
    if (argc != wide_argc) {
        for (int32_t i = first_off; i < argc; ++i)
            held[static_cast<size_t>(i)] = false;
    }
    return held;
}

int32_t first_word_off_code_page(int32_t argc, const char* const* argv, int32_t wide_argc,
                                 const wchar_t* const* wide_argv) {
    return first_not_held(words_held_in_code_page(argc, argv, wide_argc, wide_argv), wide_argc);
}

int words_fit_code_page(int32_t argc, const char* const* argv) {
    int wide_argc = 0;
    wchar_t** wide_argv = nullptr;
    wchar_t** wide_env = nullptr;
    CrtStartupInfo info = {0};
    // Without the UTF-16 words nothing can be compared: every word from the
    // first on is taken as one the code page cannot hold.
    int32_t off = 1;
    words_held.assign(argc > 0 ? static_cast<size_t>(argc) : 0, false);
    if (__wgetmainargs(&wide_argc, &wide_argv, &wide_env, _dowildcard, &info) >= 0 && wide_argv) {
        words_held = words_held_in_code_page(argc, argv, wide_argc, wide_argv);
        off = first_not_held(words_held, wide_argc);
    }
    if (off == 0)
        return 1;
    print_screen("Error: Command line word %d cannot be held in the code page - run stopped\n",
                 static_cast<int>(off));
    return 0;
}

int value_held_in_code_page(const char* value, const wchar_t* wide) {
    if (!value || !wide)
        return !value && !wide ? 1 : 0;
    return word_held(wide, value) ? 1 : 0;
}

int variable_fits_code_page(const char* name) {
    const char* value = getenv(name);
    if (!value)
        return 1;
    std::wstring wide_name(name, name + strlen(name));
    DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (size == 0)
        return 0;
    std::wstring wide(size, L'\0');
    DWORD got = GetEnvironmentVariableW(wide_name.c_str(), &wide[0], size);
    // Changed between the two calls: nothing certain.
    if (got >= size)
        return 0;
    wide.resize(got);
    return value_held_in_code_page(value, wide.c_str());
}

int variables_fit_code_page(const std::vector<const char*>& names) {
    for (const char* name : names) {
        if (!variable_fits_code_page(name)) {
            print_screen(
                "Error: Environment variable %s cannot be held in the code page - run stopped\n",
                name);
            return 0;
        }
    }
    return 1;
}
