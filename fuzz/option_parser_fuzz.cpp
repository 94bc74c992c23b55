// libFuzzer target for parse_options. An input is one command line after the
// program name: words separated by blanks or line ends, so that the seed
// corpus holds plain option lines.
//
// The parser's messages go to a stream that discards them: written and
// flushed to the real standard output on every input, they held the target
// back.
//
// Each word sits in a heap block of its exact size and the mask buffer is a
// heap block of kMaskPathSize bytes, so that AddressSanitizer sees any read or
// write beyond them. After each input the process-wide state is put back to
// its values at program start and the owned texts are freed.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "options/option_parser.h"
#include "options/option_settings.h"
#include "report/report_state.h"

namespace {

const char kDefaultProgress[] = "C:\\temp\\qvcprogressB5.log";

char* copy_word(const uint8_t* data, size_t size) {
    char* word = static_cast<char*>(malloc(size + 1));
    if (word == nullptr)
        abort();
    memcpy(word, data, size);
    word[size] = '\0';
    return word;
}

bool separates(uint8_t c) {
    return c == ' ' || c == '\n' || c == '\0';
}

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

// What the parser promises whatever its input.
void check_invariants(int32_t result, int32_t argc, const char* mask_path) {
    const OptionSettings& s = option_settings;
    check(result == (argc < 3 ? 1 : 0));
    if (result == 1) {
        // The usage path changes nothing.
        check(completion_code == 7 && error_count == 3 && strcmp(mask_path, "kept") == 0);
        check(option_settings.header == 0 && option_settings.screenprint == 1);
        return;
    }
    check(completion_code == 0 || completion_code == 1);
    check(error_count == 0);
    check(strlen(mask_path) < kMaskPathSize);
    check(strlen(progress_path) < kProgressPathSize);
    check(strlen(s.env_file) < kEnvFileSize);
    check(strlen(s.equip_id) < kEquipIdSize);
    check(!(s.beautiful_quads == 1 && s.any_quads == 1));
    check(s.selection_name == nullptr || (s.selection_mode >= 1 && s.selection_mode <= 4));
    check(s.visibility_view_name == nullptr || s.visibility_state_view == 1);
    check(s.confirm_number == 0 || s.confirm_number >= 1);
    check(s.surf_check_diags >= 0);
}

ssize_t discard(void*, const char*, size_t size) {
    return static_cast<ssize_t>(size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cookie_io_functions_t null_stream = {nullptr, discard, nullptr, nullptr};
    if (FILE* sink = fopencookie(nullptr, "w", null_stream))
        stdout = sink;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    strcpy(program_code, "717663B5r3");
    strcpy(progress_path, kDefaultProgress);
    completion_code = 7;
    error_count = 3;

    std::vector<char*> words;
    words.push_back(copy_word(reinterpret_cast<const uint8_t*>("Inbridge"), 8));
    size_t start = 0;
    for (size_t k = 0; k <= size; ++k) {
        if (k == size || separates(data[k])) {
            if (k > start)
                words.push_back(copy_word(data + start, k - start));
            start = k + 1;
        }
    }
    const int32_t argc = static_cast<int32_t>(words.size());
    words.push_back(nullptr);

    char* mask_path = static_cast<char*>(malloc(kMaskPathSize));
    if (mask_path == nullptr)
        abort();
    strcpy(mask_path, "kept");

    const int32_t result = parse_options(argc, words.data(), mask_path,
                                         "  Usage - STEP-NX <input step> <output nx> \n");
    check_invariants(result, argc, mask_path);

    // Back to the values at program start; cops_data_file pointed into words.
    option_settings_free_texts(&option_settings);
    option_settings = option_settings_at_start;
    free(mask_path);
    for (char* word : words)
        free(word);
    return 0;
}
