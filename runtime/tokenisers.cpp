#include "runtime/tokenisers.h"

#include <string>

#include "runtime/strlist.h"

namespace {

// How one field tokeniser treats the list, the bytes and empty fields.
struct SplitRule {
    bool clears;            // clears the list first
    bool all_bytes;         // false: only 0x20..0x7E are taken
    bool empty_before_sep;  // an empty field before a separator is an item
    bool empty_at_end;      // an empty last field is an item
};

constexpr SplitRule kSplit = {true, false, false, false};
constexpr SplitRule kKeepEmpty = {true, false, true, false};
constexpr SplitRule kLines = {true, true, false, false};
constexpr SplitRule kFields = {false, false, true, true};
constexpr SplitRule kFieldsRaw = {false, true, true, true};
constexpr SplitRule kPath = {true, false, false, false};

bool kept(unsigned char c) {
    return c >= 0x20 && c <= 0x7E;
}

// A field is whatever the rule takes between two separators; the empty text
// is one empty last field, so only the rule decides whether it is an item.
void split_fields(const char* text, StrList& list, char separator, const SplitRule& rule) {
    if (rule.clears)
        list.clear();
    if (!text)
        return;
    std::string field;
    for (const char* p = text; *p; p++) {
        if (!rule.all_bytes && !kept(static_cast<unsigned char>(*p)))
            continue;
        if (*p == separator) {
            if (!field.empty() || rule.empty_before_sep)
                list.append(field.c_str());
            field.clear();
        } else {
            field += *p;
        }
    }
    if (!field.empty() || rule.empty_at_end)
        list.append(field.c_str());
}

}  // namespace

void strlist_split_args(const char* text, StrList& list) {
    list.clear();
    if (!text)
        return;
    std::string word;
    bool open = false;
    bool quoted = false;
    for (const char* p = text; *p; p++) {
        char c = *p;
        if (!kept(static_cast<unsigned char>(c)))
            continue;
        if (c == ' ' && !quoted) {
            if (open)
                list.append(word.c_str());
            word.clear();
            open = false;
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        word += c;
        open = true;
    }
    if (open)
        list.append(word.c_str());
}

void strlist_split(const char* text, StrList& list, char separator) {
    split_fields(text, list, separator, kSplit);
}

void strlist_split_keep_empty(const char* text, StrList& list, char separator) {
    split_fields(text, list, separator, kKeepEmpty);
}

void strlist_split_lines(const char* text, StrList& list) {
    split_fields(text, list, '\n', kLines);
}

void strlist_split_fields(const char* text, StrList& list, char separator) {
    split_fields(text, list, separator, kFields);
}

void strlist_split_fields_raw(const char* text, StrList& list, char separator) {
    split_fields(text, list, separator, kFieldsRaw);
}

void strlist_split_path(const char* text, StrList& list) {
    split_fields(text, list, '\\', kPath);
}
