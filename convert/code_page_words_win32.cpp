#include "convert/code_page_words_win32.h"

#include <windows.h>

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

}  // namespace

int32_t first_word_off_code_page(int32_t argc, const char* const* argv, int32_t wide_argc,
                                 const wchar_t* const* wide_argv) {
    int32_t shorter = argc < wide_argc ? argc : wide_argc;
    for (int32_t i = 1; i < shorter; ++i) {
        std::string text;
        if (!to_code_page(wide_argv[i], &text) || text != argv[i])
            return i;
    }
    if (argc == wide_argc)
        return 0;
    return shorter > 1 ? shorter : 1;
}

int words_fit_code_page(int32_t argc, const char* const* argv) {
    int wide_argc = 0;
    wchar_t** wide_argv = nullptr;
    wchar_t** wide_env = nullptr;
    CrtStartupInfo info = {0};
    // Without the UTF-16 words nothing can be compared: the first word is
    // taken as one the code page cannot hold.
    int32_t off = 1;
    if (__wgetmainargs(&wide_argc, &wide_argv, &wide_env, _dowildcard, &info) >= 0 && wide_argv) {
        off = first_word_off_code_page(argc, argv, wide_argc, wide_argv);
    }
    if (off == 0)
        return 1;
    print_screen("Error: Command line word %d cannot be held in the code page - run stopped\n",
                 static_cast<int>(off));
    return 0;
}
