#include "runtime/tokenisers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/strlist.h"

namespace {

using Items = std::vector<std::string>;

Items items(const StrList& list) {
    Items out;
    for (uint32_t i = 0; i < list.count; i++) {
        const char* t = list.get(i);
        out.push_back(t ? t : "<none>");
    }
    return out;
}

// The seven tokenisers behind one signature; the separator is ignored by the
// three that have their own.
using Split = void (*)(const char*, StrList&, char);

void args(const char* t, StrList& l, char) {
    strlist_split_args(t, l);
}
void lines(const char* t, StrList& l, char) {
    strlist_split_lines(t, l);
}
void path(const char* t, StrList& l, char) {
    strlist_split_path(t, l);
}

struct Tokeniser {
    const char* name;
    Split split;
    bool clears;
};

const Tokeniser kArgs = {"args", args, true};
const Tokeniser kSplit = {"split", strlist_split, true};
const Tokeniser kKeepEmpty = {"keep_empty", strlist_split_keep_empty, true};
const Tokeniser kLines = {"lines", lines, true};
const Tokeniser kFields = {"fields", strlist_split_fields, false};
const Tokeniser kFieldsRaw = {"fields_raw", strlist_split_fields_raw, false};
const Tokeniser kPath = {"path", path, true};

const Tokeniser* const kAll[] = {&kArgs,   &kSplit,     &kKeepEmpty, &kLines,
                                 &kFields, &kFieldsRaw, &kPath};

struct Case {
    const Tokeniser* tokeniser;
    const char* text;
    char separator;
    Items want;
};

TEST(Tokenisers, TableOfCases) {
    const Case cases[] = {
        // Three rules for empty fields.
        {&kSplit, "a,,b,", ',', {"a", "b"}},
        {&kKeepEmpty, "a,,b,", ',', {"a", "", "b"}},
        {&kFields, "a,,b,", ',', {"a", "", "b", ""}},
        {&kFieldsRaw, "a,,b,", ',', {"a", "", "b", ""}},
        {&kSplit, ",", ',', {}},
        {&kKeepEmpty, ",", ',', {""}},
        {&kFields, ",", ',', {"", ""}},
        {&kFields, "", ',', {""}},
        {&kFieldsRaw, "", ',', {""}},
        {&kKeepEmpty, "", ',', {}},
        {&kFields, "\r\n\x80", ',', {""}},  // only ignored bytes: one empty field
        {&kFields, ",a", ',', {"", "a"}},
        {&kKeepEmpty, ",a", ',', {"", "a"}},
        {&kSplit, ",,a,,", ',', {"a"}},
        // Bytes outside 0x20..0x7E are dropped wherever they stand, or kept
        // by the raw functions.
        {&kFields, "a\r,b", ',', {"a", "b"}},
        {&kFieldsRaw, "a\r,b", ',', {"a\r", "b"}},
        {&kSplit, "\xE9x\xFFy\x7F\x1Fz ~", ',', {"xyz ~"}},
        {&kKeepEmpty, "\x80,\x80", ',', {""}},
        {&kFieldsRaw, "\xE9,\x01", ',', {"\xE9", "\x01"}},
        // A separator outside the kept range never splits there.
        {&kFieldsRaw, "a\tb\t", '\t', {"a", "b", ""}},
        {&kSplit, "a\tb\t", '\t', {"ab"}},
        {&kFields, "a\tb\t", '\t', {"ab"}},
        {&kKeepEmpty, "a\xE9z", '\xE9', {"az"}},
        // Lines: every byte taken; no empty line; a last line without an end.
        {&kLines, "one\r\ntwo\r\n", 0, {"one\r", "two\r"}},
        {&kLines, "a\n\n\nb", 0, {"a", "b"}},
        {&kLines, "\n", 0, {}},
        {&kLines, "last", 0, {"last"}},
        {&kLines, "t\tab\xE9\n", 0, {"t\tab\xE9"}},
        // Path parts: backslashes only; empty parts skipped.
        {&kPath, "\\\\server\\share\\dir\\", 0, {"server", "share", "dir"}},
        {&kPath, "C:\\a\\\\b.txt", 0, {"C:", "a", "b.txt"}},
        {&kPath, "a/b\\c", 0, {"a/b", "c"}},
        {&kPath, "D:\\work\\a.txt", 0, {"D:", "work", "a.txt"}},
        // Argument words.
        {&kArgs, "  one  two ", 0, {"one", "two"}},
        {&kArgs, "x\"a b\"y z", 0, {"x\"a b\"y", "z"}},
        {&kArgs, "\"\" b", 0, {"\"\"", "b"}},
        {&kArgs, "a \"open quote  b", 0, {"a", "\"open quote  b"}},
        {&kArgs, "a\tb c", 0, {"ab", "c"}},
        {&kArgs, "\"", 0, {"\""}},
        {&kArgs, "   ", 0, {}},
        {&kArgs, "a\xE9 \r\n b", 0, {"a", "b"}},
    };
    bool seen[sizeof kAll / sizeof kAll[0]] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tokeniser->name) + " [" + c.text + "]");
        StrList list;
        c.tokeniser->split(c.text, list, c.separator);
        EXPECT_EQ(items(list), c.want);
        for (size_t i = 0; i < sizeof kAll / sizeof kAll[0]; i++)
            seen[i] = seen[i] || kAll[i] == c.tokeniser;
    }
    // Guard: every tokeniser has rows in the table.
    for (size_t i = 0; i < sizeof kAll / sizeof kAll[0]; i++)
        EXPECT_TRUE(seen[i]) << kAll[i]->name;
}

// Five clear the list first, also for none and the empty text; the two field
// functions append after what is there and leave the list alone for none.
TEST(Tokenisers, ClearingOrAccumulating) {
    for (const Tokeniser* t : kAll) {
        SCOPED_TRACE(t->name);
        StrList list;
        list.append("old");
        t->split(nullptr, list, ',');
        EXPECT_EQ(items(list), t->clears ? Items{} : Items{"old"});

        list.append("older");
        t->split("", list, ',');
        Items after_empty = t->clears ? Items{} : Items{"old", "older", ""};
        EXPECT_EQ(items(list), after_empty);

        t->split("p,q", list, ',');
        t->split("r", list, ',');
        Items twice = t->clears ? Items{"r"} : after_empty;
        if (!t->clears) {
            twice.insert(twice.end(), {"p", "q", "r"});
        }
        EXPECT_EQ(items(list), twice);
    }
}

}  // namespace
