#include "runtime/env_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/test_support.h"

namespace {

char* heap(const char* text) {
    char* out = static_cast<char*>(malloc(strlen(text) + 1));
    strcpy(out, text);
    return out;
}

TEST(EnvPaths, GetCopyTriesTheReferenceNameFirst) {
    ScopedEnv temp("BT_TEMP", "C:\\T");
    ScopedEnv two("%Q", "pq");
    ScopedEnv q("Q", "q");
    ScopedEnv odd("BT_TEMP%\\yz", "odd");
    struct Case {
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {"BT_TEMP", "C:\\T"},
        {"%BT_TEMP%", "C:\\T"},
        {"%BT_TEMP", "C:\\T"},
        {"%BT_TEMP%\\x", "C:\\T"},   // a % among the last three characters
        {"%BT_TEMP%\\xy", nullptr},  // none there: BT_TEMP%\xy, then the name
        {"%BT_TEMP%\\yz", "odd"},
        {"%Q", "pq"},  // two characters: the name itself
        {"%Q%", "q"},
        {"%%Q", "pq"},  // the candidate %Q: its first percent sign never cuts
        {"%BT_NOPE%", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.name));
        const char* got = env_get_copy(c.name);
        EXPECT_EQ(shown(got), shown(c.want));
        EXPECT_EQ(got, env_copy_buf);
    }
}

TEST(EnvPaths, ExpandRefs) {
    ScopedEnv temp("BT_TEMP", "C:\\T");
    ScopedEnv ref("BT_REF", "%BT_TEMP%");
    const std::string name253(253, 'N');
    const std::string name254(254, 'N');
    ScopedEnv longest(name253.c_str(), "v");
    ScopedEnv too_long(name254.c_str(), "w");
    const std::string letters300 = "%" + std::string(300, 'a');
    const std::string ref253 = "%" + name253 + "%";
    const std::string ref254 = "%" + name254 + "%";
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {
        {"%BT_TEMP%\\a", "C:\\T\\a"},
        {"a%BT_TEMP%b%BT_TEMP%", "aC:\\TbC:\\T"},
        {"%BT_NOPE%\\a", "%BT_NOPE%\\a"},
        {"50% off", "50% off"},  // the blank ends the reference
        {"100%", "100%"},
        {"%", "%"},
        {"%%", "%%"},
        {"%BT_REF%", "%BT_TEMP%"},       // a value is not expanded again
        {"%BT_TEMP\t%", "%BT_TEMP\t%"},  // only a blank ends a name early
        {letters300.c_str(), letters300.c_str()},
        {ref253.c_str(), "v"},
        // 255 characters without a closing %: the reference goes out as it
        // is, and the last % opens another one.
        {ref254.c_str(), ref254.c_str()},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text).substr(0, 40));
        const char* got = env_expand_refs(c.text);
        EXPECT_EQ(shown(got), shown(c.want));
        EXPECT_EQ(got, env_expand_buf);
    }
}

#ifndef _WIN32
// The Windows runtime cannot hold a variable set to the empty text.
TEST(EnvPaths, AnEmptyValueCountsAsSet) {
    ScopedEnv empty("BT_EMPTY", "");
    EXPECT_EQ(shown(env_get_copy("%BT_EMPTY%")), "");
    EXPECT_EQ(shown(env_expand_refs("x%BT_EMPTY%y")), "xy");
    EXPECT_EQ(env_expand_refs("%BT_EMPTY%"), nullptr);  // nothing left
}
#endif

TEST(EnvPaths, StaticResultsLiveUntilTheirOwnNextCall) {
    ScopedEnv temp("BT_TEMP", "C:\\T");
    ScopedEnv other("BT_OTHER", "other");
    const char* dir = path_dirname("C:\\a\\b.txt");
    const char* value = env_get_copy("BT_TEMP");
    EXPECT_STREQ(value, "C:\\T");
    // Expanding closes a reference through env_get_copy, whose result it
    // replaces.
    EXPECT_STREQ(env_expand_refs("%BT_OTHER%"), "other");
    EXPECT_STREQ(env_copy_buf, "other");
    char* escaped = path_escape_backslashes("x");
    free(escaped);
    EXPECT_STREQ(dir, "C:\\a");
    EXPECT_EQ(path_dirname(nullptr), nullptr);
    EXPECT_EQ(dirname_buf, nullptr);
}

TEST(EnvPaths, DirnameAndBasename) {
    struct Case {
        const char* path;
        const char* dir;
        const char* base;
    };
    const Case cases[] = {
        {"C:\\a\\b.txt", "C:\\a", "b.txt"},
        {"a\\b/c", "a", "b/c"},  // a backslash anywhere decides before any slash
        {"a/b", "a", "b"},
        {"name", "name", nullptr},
        {"\\x", "", "x"},
        {"C:\\a\\", "C:\\a", nullptr},
        {"", "", nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.path));
        EXPECT_EQ(shown(path_dirname(c.path)), shown(c.dir));
        const char* base = path_basename(c.path);
        EXPECT_EQ(shown(base), shown(c.base));
        if (base) {
            EXPECT_GE(base, c.path);  // a pointer into the path
            EXPECT_LT(base, c.path + strlen(c.path));
        }
    }
}

// A dot counts only in the last component, so a folder's name is never cut.
TEST(EnvPaths, StripAndChangeExtension) {
    struct Case {
        const char* path;
        const char* stripped;
        const char* changed;  // with the extension znt
    };
    const Case cases[] = {
        {"out\\part.prt", "out\\part", "out\\part.znt"},
        {"out\\part", "out\\part", "out\\part.znt"},
        {"C:\\rel.2\\part", "C:\\rel.2\\part", "C:\\rel.2\\part.znt"},
        {".\\part", ".\\part", ".\\part.znt"},
        {"a/b.c/d", "a/b.c/d", "a/b.c/d.znt"},
        {"a.b\\c/d.e.f", "a.b\\c/d.e", "a.b\\c/d.e.znt"},
        {"part.", "part", "part.znt"},
        {".hidden", "", ".znt"},
        {"C:\\dir.x\\", "C:\\dir.x\\", "C:\\dir.x\\.znt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char* path = heap(c.path);
        EXPECT_EQ(path_strip_ext(&path), 0);
        EXPECT_EQ(take(path), c.stripped);
        path = heap(c.path);
        EXPECT_EQ(path_change_ext(&path, "znt"), 1);
        EXPECT_EQ(take(path), c.changed);
    }
}

TEST(EnvPaths, ChangeExtensionRefusals) {
    char* path = heap("out\\part.prt");
    EXPECT_EQ(path_change_ext(&path, ""), 0);
    EXPECT_EQ(path_change_ext(&path, nullptr), 0);
    EXPECT_STREQ(path, "out\\part.prt");
    // An extension taken from the block itself survives the block's move.
    EXPECT_EQ(path_change_ext(&path, path + 9), 1);
    EXPECT_STREQ(path, "out\\part.prt");
    free(path);

    char* empty = heap("");
    EXPECT_EQ(path_change_ext(&empty, "znt"), 0);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(path_strip_ext(&empty), 0);
    free(empty);

    char* none = nullptr;
    EXPECT_EQ(path_change_ext(&none, "znt"), 0);
    EXPECT_EQ(path_change_ext(nullptr, "znt"), 0);
    EXPECT_EQ(path_strip_ext(&none), 0);
    EXPECT_EQ(path_strip_ext(nullptr), 0);
}

TEST(EnvPaths, EscapeBackslashes) {
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {
        {"C:/a/b", "C:\\a\\b"},
        {"C:\\a", "C:\\\\a"},
        {"a\\\\b", "a\\\\\\b"},  // a run of k gives k + 1
        {"a\\", "a\\\\"},
        {"a\\/b", "a\\\\\\b"},
        {"", ""},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(take(path_escape_backslashes(c.text)), shown(c.want));
    }
}

}  // namespace
