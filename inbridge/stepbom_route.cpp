/*
 * Tests a path's ending and existence to pick the STEP-BOM route and its packed form. It also
 * splits a path in place into folder, base name and extension, and lays out the converter's
 * argument words in a fixed order.
 */
#include "inbridge/stepbom_route.h"

#include <cstring>

#include "runtime/files.h"
#include "runtime/strlist.h"
#include "runtime/text.h"

namespace {

const char* const kStepbomEndings[] = {"xml", "stpx", "stpxZ"};

}  // namespace

int is_stepbom_input(const char* path) {
    // A path with no file behind it is refused before its ending is looked at.
    if (!path || !file_exists(path))
        return 0;
    for (const char* ending : kStepbomEndings) {
        if (str_ends_with(path, ending, 0))
            return 1;
    }
    return 0;
}

int is_packed_stepbom(const char* path) {
    return path && strstr(path, ".stpxZ") ? 1 : 0;
}

int split_path_parts(char* text, char** folder, char** base, char** extension) {
    *folder = nullptr;
    *extension = nullptr;
    *base = text;
    if (!text || !*text)
        return -1;
    // Walks back from the last character, and the dot test fires only while no extension is set,
    // so in model.tar.gz the extension is gz and the base is model.tar.
    for (char* p = text + strlen(text) - 1;; p--) {
        if (*p == '/' || *p == '\\') {
            *p = '\0';
            *folder = text;
            *base = p + 1;
            break;
        }
        if (*p == '.' && !*extension) {
            *p = '\0';
            *extension = p + 1;
        }
        if (p == text)
            break;
    }
    return 0;
}

void append_stepbom_words(StrList& words, const char* program, const char* step_file,
                          const char* intermediate, const char* progress, int32_t argc,
                          const char* const* argv) {
    words.append(program);
    words.append(step_file);
    words.append(intermediate);
    words.append("append_progress_file");
    words.append(progress);
    words.append("quiet");
    // Every element of argv is scanned, argv[0] included, and the break adds tag_name and read_pmi
    // once however often read_pmi appears.
    for (int32_t i = 0; i < argc; i++) {
        if (strcmp(argv[i], "read_pmi") == 0) {
            words.append("tag_name");
            words.append("read_pmi");
            break;
        }
    }
}
