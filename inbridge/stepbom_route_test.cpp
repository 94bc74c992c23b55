/*
 * Checks the path tests against real files in a scratch folder, the in-place split against the
 * pointers it should leave, and the converter's quoted word line with and without read_pmi. Each
 * case is traced by name, so a failing expectation shows which input it came from.
 */
#include "inbridge/stepbom_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/strlist.h"
#include "tests/test_support.h"

namespace {

TEST(StepbomRoute, InputKindByEndingOfAReadableFile) {
    ScratchFolder folder;
    struct Case {
        const char* name;
        int stepbom;
        int packed;
    };
    // The ending is matched ignoring case, but the packed test needs .stpxZ exactly: model.STPXZ
    // is STEP-BOM but not packed, and model.stpxZ.x is packed yet not STEP-BOM.
    const Case cases[] = {
        {"model.xml", 1, 0},     {"model.stpx", 1, 0}, {"model.stpxZ", 1, 1},
        {"model.STPXZ", 1, 0},   {"model.XML", 1, 0},  {"fooxml", 1, 0},
        {"model.stp", 0, 0},     {"model.step", 0, 0}, {"model.stpx.bak", 0, 0},
        {"model.stpxZ.x", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder.write(c.name, "ISO-10303-21;\n");
        EXPECT_EQ(is_stepbom_input(path.c_str()), c.stepbom);
        EXPECT_EQ(is_packed_stepbom(path.c_str()), c.packed);
        // The same name with no file behind it never counts as STEP-BOM input.
        EXPECT_EQ(is_stepbom_input(folder.file(std::string("missing_") + c.name).c_str()), 0);
    }
    // The ending must be shorter than the path.
    std::string old_cwd = std::filesystem::current_path().string();
    // Working from the scratch folder lets the bare name xml exist as a file, so only the length
    // rule can refuse it; the old folder is restored afterwards.
    std::filesystem::current_path(folder.path());
    folder.write("xml", "");
    EXPECT_EQ(is_stepbom_input("xml"), 0);
    std::filesystem::current_path(old_cwd);
    EXPECT_EQ(is_stepbom_input(nullptr), 0);
    EXPECT_EQ(is_packed_stepbom(nullptr), 0);
}

TEST(StepbomRoute, SplitPathParts) {
    struct Case {
        const char* text;
        int result;
        const char* folder;  // none for none
        const char* base;
        const char* extension;
    };
    // The dot in a.b is never seen because the walk stops at the last separator. A leading
    // separator gives an empty folder and a trailing dot an empty extension, not none.
    const Case cases[] = {
        {"C:\\in\\model.tar.gz", 0, "C:\\in", "model.tar", "gz"},
        {"C:\\a.b\\model", 0, "C:\\a.b", "model", nullptr},
        {"model", 0, nullptr, "model", nullptr},
        {"C:/in/model.stpxZ", 0, "C:/in", "model", "stpxZ"},
        {"\\model.", 0, "", "model", ""},
        {"dir\\.hidden", 0, "dir", "", "hidden"},
        {"", -1, nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The copy must be writable and keep its terminator, since the split writes '\0' over
        // separators and dots.
        std::vector<char> text(c.text, c.text + strlen(c.text) + 1);
        // Folder and extension start non-null, so expecting none proves the split clears them
        // itself.
        char* folder = reinterpret_cast<char*>(1);
        char* base = nullptr;
        char* extension = reinterpret_cast<char*>(1);
        EXPECT_EQ(split_path_parts(text.data(), &folder, &base, &extension), c.result);
        EXPECT_STREQ(folder, c.folder);
        EXPECT_STREQ(base, c.base);
        EXPECT_STREQ(extension, c.extension);
    }
}

TEST(StepbomRoute, ConverterWordsAddReadPmiOnceForTheExactWord) {
    struct Case {
        std::vector<const char*> argv;
        bool pmi;
    };
    // read_pmi counts wherever it stands, argv[0] included, and only in exact case; two of them
    // still add a single pair.
    const Case cases[] = {
        {{"Inbridge.exe", "in.stpx", "out.prt"}, false},
        {{"Inbridge.exe", "in.stpx", "out.prt", "read_pmi"}, true},
        {{"Inbridge.exe", "in.stpx", "out.prt", "read_pmi", "debug", "read_pmi"}, true},
        {{"Inbridge.exe", "in.stpx", "read_pmi"}, true},
        {{"read_pmi", "in.stpx", "out.prt"}, true},
        {{"Inbridge.exe", "in.stpx", "out.prt", "READ_PMI", "Read_Pmi"}, false},
    };
    for (const Case& c : cases) {
        StrList words;
        append_stepbom_words(words, "C:\\inst\\bin\\stepbom_znt.exe", "in.stpx", "out.znt",
                             "C:\\tmp\\qvcprogressB5.log", static_cast<int32_t>(c.argv.size()),
                             c.argv.data());
        std::string expected =
            "\"C:\\inst\\bin\\stepbom_znt.exe\" \"in.stpx\" \"out.znt\" \"append_progress_file\" "
            "\"C:\\tmp\\qvcprogressB5.log\" \"quiet\"";
        if (c.pmi)
            expected += " \"tag_name\" \"read_pmi\"";
        EXPECT_EQ(words.join_quoted(" "), expected);
    }
}

}  // namespace
