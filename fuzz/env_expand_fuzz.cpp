// libFuzzer target for env_expand_refs and env_get_copy. The input (up to a
// NUL) is the text. The environment is emptied once, so that:
// - with no variable at all, every reference stays as written and the result
//   is the text itself (none for the empty text);
// - with A set to "<a>" and B to the empty text, only %A% and %B% can be
//   replaced, by values no longer than themselves, so the result is never
//   longer than the text; and env_get_copy finds nothing but those values.
// Each result must be the function's static result and a terminated text.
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    clearenv();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();

    unsetenv("A");
    unsetenv("B");
    const char* same = env_expand_refs(text.c_str());
    check(same == env_expand_buf);
    if (text.empty())
        check(same == nullptr);
    else
        check(same != nullptr && text == same);
    check(env_get_copy(text.c_str()) == nullptr);

    setenv("A", "<a>", 1);
    setenv("B", "", 1);
    const char* expanded = env_expand_refs(text.c_str());
    check(expanded == env_expand_buf);
    check(expanded == nullptr || (*expanded != '\0' && strlen(expanded) <= text.size()));
    if (text.find('%') == std::string::npos)
        check(expanded == nullptr ? text.empty() : text == expanded);

    const char* value = env_get_copy(text.c_str());
    check(value == env_copy_buf);
    check(value == nullptr || strcmp(value, "<a>") == 0 || *value == '\0');
    return 0;
}
