/*
 * Checks the words of a child's command line before they are quoted and joined. Each word is
 * scanned for bytes that would change the line. For a .cmd child the whole joined line is also
 * measured against kCmdLineLimit. Each refusal goes out through print_error, with control bytes
 * made visible so that the error stays on one line.
 */
#include "runtime/child_words.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "report/printers.h"
#include "runtime/strlist.h"

namespace {

// The word as the error line shows it: control bytes made visible, so that
// the line stays one line.
std::string shown(const char* word) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(word); *p; p++) {
        // Only bytes below 0x20 are escaped, as \x followed by two upper-case hex digits: a
        // newline prints as \x0A, while 0x7F and bytes above 127 print as they are.
        if (*p < 0x20) {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", *p);
            out += hex;
        } else {
            out += static_cast<char>(*p);
        }
    }
    return out;
}

// The length of the line StrList::join_quoted(" ") would make of `words`.
size_t joined_length(const StrList& words) {
    size_t length = 0;
    for (const StrListNode* node = words.first; node; node = node->next) {
        if (node->text)
            length += (length ? 1 : 0) + strlen(node->text) + 2;
    }
    return length;
}

}  // namespace

const char* child_word_refusal(const char* word, int is_cmd_script) {
    if (!word)
        return nullptr;
    // The byte scan comes first, so a quote or control byte is named even when the word also holds
    // % or ends in a backslash.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(word); *p; p++) {
        if (*p == '"')
            return "it holds a double quote";
        if (*p < 0x20)
            return "it holds a control character";
    }
    if (is_cmd_script && strchr(word, '%'))
        return "it holds a percent sign";
    size_t len = strlen(word);
    // The length test keeps an empty word from reading word[-1].
    if (len > 0 && word[len - 1] == '\\')
        return "it ends in a backslash";
    return nullptr;
}

int check_child_words(const StrList& words, int is_cmd_script) {
    int all_pass = 1;
    // The loop does not stop at the first refusal, so every bad word gets its own line.
    for (const StrListNode* node = words.first; node; node = node->next) {
        const char* reason = child_word_refusal(node->text, is_cmd_script);
        if (!reason)
            continue;
        print_error("Error: Child argument refused [%s] - %s\n", shown(node->text).c_str(), reason);
        all_pass = 0;
    }
    // The length is checked even when words were already refused, so both kinds of error can
    // appear from one call.
    if (is_cmd_script) {
        size_t length = joined_length(words);
        if (length > static_cast<size_t>(kCmdLineLimit)) {
            print_error(
                "Error: Child command line refused - %zu characters, the command "
                "interpreter runs at most %d\n",
                length, kCmdLineLimit);
            all_pass = 0;
        }
    }
    return all_pass;
}
