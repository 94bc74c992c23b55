/*
 * Builds the command line of a script stage and pulls out what the stages will receive.
 * user_progress_path and append_user_words walk argv from index 3 with the same pairing of
 * progress_file, so the two agree on which words are removed. stage_progress_paths builds each
 * stage's line with empty head words and collects every word that follows append_progress_file.
 * stage_script_path fills the script's %s fields from the environment, and checked_child_line
 * picks the word checks by whether the first word is a .cmd script.
 */
#include "convert/script_stage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "report/printers.h"
#include "runtime/child_words.h"
#include "runtime/strlist.h"
#include "runtime/text.h"

namespace {

// argv[0] is the program, argv[1] the input and argv[2] the output. Option words start here.
constexpr int32_t kFirstOptionWord = 3;

bool is_progress_file_word(const char* word) {
    return str_equal_nocase(word, "progress_file") == 1;
}

}  // namespace

const char* user_progress_path(int32_t argc, const char* const* argv) {
    const char* path = nullptr;
    for (int32_t i = kFirstOptionWord; i < argc; i++) {
        // A later pair overrides an earlier one: "progress_file a progress_file b" gives b. A
        // trailing progress_file with no word after it is ignored.
        if (is_progress_file_word(argv[i]) && i + 1 < argc)
            path = argv[++i];
    }
    return path;
}

void append_user_words(StrList& words, int32_t argc, const char* const* argv) {
    for (int32_t i = kFirstOptionWord; i < argc; i++) {
        if (is_progress_file_word(argv[i])) {
            // For a trailing progress_file, the extra increment moves i past argc and ends the
            // loop.
            i++;  // its path goes to the child after the fixed words
            continue;
        }
        words.append(argv[i]);
    }
}

void append_stage_words(StrList& words, const ScriptStage& stage, const char* script,
                        const char* input, const char* output, int32_t argc,
                        const char* const* argv) {
    words.append(script);
    words.append(input);
    words.append(output);
    append_user_words(words, argc, argv);
    // The fixed words stop at the first null entry or after kStageFixedWords, whichever comes
    // first.
    for (int i = 0; i < kStageFixedWords && stage.fixed_words[i]; i++)
        words.append(stage.fixed_words[i]);
    if (const char* progress = user_progress_path(argc, argv)) {
        words.append("append_progress_file");
        words.append(progress);
    }
}

std::vector<std::string> stage_progress_paths(const ScriptStage* const* stages, int count,
                                              int32_t argc, const char* const* argv) {
    std::vector<std::string> paths;
    for (int s = 0; s < count && stages[s]; s++) {
        StrList words;
        // Empty head words are enough here, because only the words from index 3 on are searched.
        append_stage_words(words, *stages[s], "", "", "", argc, argv);
        // After the script, the input and the output.
        for (uint32_t i = 3; i + 1 < static_cast<uint32_t>(words.item_count()); i++) {
            if (str_equal_nocase(words.get(i), "append_progress_file") != 1)
                continue;
            const std::string path = words.get(i + 1);
            // The linear search drops duplicates and keeps the order in which paths were first
            // found.
            if (std::find(paths.begin(), paths.end(), path) == paths.end())
                paths.push_back(path);
        }
    }
    return paths;
}

std::string stage_script_path(const ScriptStage& stage) {
    std::string path;
    int field = 0;
    for (const char* p = stage.script; *p; p++) {
        // Each %s takes the next field. Once kStageVariables fields are used up, any further %s is
        // copied literally.
        if (p[0] == '%' && p[1] == 's' && field < kStageVariables) {
            const char* name = stage.script_fields[field++];
            const char* value = name ? getenv(name) : nullptr;
            path += value ? value : "";
            // Skips the 's' of the %s just filled.
            p++;
        } else {
            path += *p;
        }
    }
    return path;
}

int is_cmd_script(const char* path) {
    return str_ends_with(path, ".cmd", 0);
}

const char* checked_child_line(StrList& words) {
    if (!check_child_words(words, is_cmd_script(words.get(0))))
        return nullptr;
    const char* line = words.join_quoted(" ");
    // print_info gets "NULL" in place of a null join result.
    print_info("CMD LINE : %s\n", line ? line : "NULL");
    return line;
}
