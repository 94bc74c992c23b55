/*
 * Tests print_footer against exact bytes. Each case sets completion_code and option_settings,
 * captures stdout around the call, and reads only what the progress file gained since the previous
 * read. The type table walks every result type in plain, classified and XML modes, and a guard
 * test checks that the table reaches every message and every read-error form. Further tests cover
 * the neutral-format exception, the parts line, a width set by a long name, XML escaping and
 * Latin-1 conversion of the name, the output gates, and none arguments.
 */
#include "report/footer.h"

#include <gtest/gtest.h>

#include <string>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// At 15 characters this name is shorter than every message, so in the type cases the message alone
// sets the box width.
const char kName[] = "C:\\out\\part.stp";

// Builds on ProgressLogTest's on_disk, which gives the whole progress file; seen_ cuts that into
// the part each print added.
class Footer : public ProgressLogTest {
  protected:
    // Prints a footer and gives what the console got; the progress file is
    // read through a second handle, without flushing, by file().
    std::string print(const char* output_type, const char* name, int32_t parts, int32_t type,
                      const char* version = "") {
        // The capture spans only the print_footer call, so set-up output never enters the
        // comparison.
        StdoutCapture console(scratch_.file("console.txt"));
        print_footer(output_type, version, name, parts, type);
        return console.finish();
    }
    // The progress file's bytes written since the last call.
    std::string file() {
        std::string all = on_disk();
        // The substring from seen_ holds only bytes added since the last file(). A print not
        // followed by file() shows up in the next read.
        std::string fresh = all.substr(seen_);
        seen_ = all.size();
        return fresh;
    }
    size_t seen_ = 0;
};

// One row per footer case: type and completion_code go in; the XML message text and the boxed
// console text come out.
struct TypeCase {
    int32_t type;
    int32_t completion;
    const char* message;
    const char* box;
};

// clang-format off
const TypeCase kTypeCases[] = {
    {-3, 0, "STEP  file output with errors found",
     "  ***************************************\n"
     "  * STEP  file output with errors found *\n"
     "  * C:\\out\\part.stp                     *\n"
     "  ***************************************\n"},
    {-2, 0, "Incomplete STEP  file updated",
     "  *********************************\n"
     "  * Incomplete STEP  file updated *\n"
     "  * C:\\out\\part.stp               *\n"
     "  *********************************\n"},
    {-1, 0, "STEP  file successfully updated",
     "  ***********************************\n"
     "  * STEP  file successfully updated *\n"
     "  * C:\\out\\part.stp                 *\n"
     "  ***********************************\n"},
    {-1, 1, "STEP  file updated - read errors in translation",
     "  ***************************************************\n"
     "  * STEP  file updated - read errors in translation *\n"
     "  * C:\\out\\part.stp                                 *\n"
     "  ***************************************************\n"},
    {0, 0, "Incomplete STEP  file created",
     "  *********************************\n"
     "  * Incomplete STEP  file created *\n"
     "  * C:\\out\\part.stp               *\n"
     "  *********************************\n"},
    {1, 0, "STEP  file successfully created",
     "  ***********************************\n"
     "  * STEP  file successfully created *\n"
     "  * C:\\out\\part.stp                 *\n"
     "  ***********************************\n"},
    {1, 1, "STEP  file created - read errors in translation",
     "  ***************************************************\n"
     "  * STEP  file created - read errors in translation *\n"
     "  * C:\\out\\part.stp                                 *\n"
     "  ***************************************************\n"},
    // No output file: no name line, and the rule follows the message.
    {2, 0, "No data written to STEP  file",
     "  *********************************\n"
     "  * No data written to STEP  file *\n"
     "  *********************************\n"},
    {2, -998, "No data written to STEP  file",
     "  *********************************\n"
     "  * No data written to STEP  file *\n"
     "  *********************************\n"},
    {3, 0, "Failure to write file data to STEP ",
     "  ***************************************\n"
     "  * Failure to write file data to STEP  *\n"
     "  ***************************************\n"},
    {4, 0, "Complete STEP  file created but some solids may be open",
     "  ***********************************************************\n"
     "  * Complete STEP  file created but some solids may be open *\n"
     "  * C:\\out\\part.stp                                         *\n"
     "  ***********************************************************\n"},
    // Types outside the table count as 1.
    {7, 0, "STEP  file successfully created",
     "  ***********************************\n"
     "  * STEP  file successfully created *\n"
     "  * C:\\out\\part.stp                 *\n"
     "  ***********************************\n"},
    {-4, 1, "STEP  file created - read errors in translation",
     "  ***************************************************\n"
     "  * STEP  file created - read errors in translation *\n"
     "  * C:\\out\\part.stp                                 *\n"
     "  ***************************************************\n"},
};
// clang-format on

TEST_F(Footer, EveryTypeInEveryMode) {
    // Each case prints four times, in plain, classified, and XML with classify off and then on.
    // Each file output is consumed so the next read starts clean.
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(std::to_string(c.type) + " with completion code " +
                     std::to_string(c.completion));
        completion_code = c.completion;
        option_settings.progress_xml = 0;
        option_settings.classify = 0;
        // "STEP " carries its own trailing blank and the version is empty, which is why every
        // expected message has two blanks, as in "STEP  file".
        EXPECT_EQ(print("STEP ", kName, 0, c.type), eol(c.box));
        EXPECT_EQ(file(), eol(c.box));

        // With classify set, every footer line in the file gains the prefix "FTR  : ". The
        // expected text is built line by line from the box, and the console is not compared in
        // this step.
        option_settings.classify = 1;
        print("STEP ", kName, 0, c.type);
        std::string tagged;
        for (const char* p = c.box; *p;) {
            const char* end = strchr(p, '\n') + 1;
            tagged += "FTR  : " + std::string(p, end);
            p = end;
        }
        EXPECT_EQ(file(), eol(tagged));

        // XML, alone and with classify: the name is an attribute whatever
        // the type.
        for (int32_t classify : {0, 1}) {
            option_settings.classify = classify;
            option_settings.progress_xml = 1;
            // XML mode leaves the console box unchanged; only what the progress file receives
            // differs.
            EXPECT_EQ(print("STEP ", kName, 0, c.type), eol(c.box));
            EXPECT_EQ(file(), eol(std::string("<qv_foot Output_type=\"STEP \" Version=\"\" \n"
                                              "  Name=\"C:\\out\\part.stp\"\n"
                                              "  Message=\"") +
                                  c.message + "\"/>\n"));
        }
    }
}

// Guards the test above: every message, and every form used after read
// errors, is walked.
TEST_F(Footer, TheWalkCoversEveryMessage) {
    // Every row needs a case of its type with completion_code 0, and a case with a non-zero code
    // where the row has a read-error form. A row added without such cases fails here.
    for (size_t i = 0; i < kFooterMessageCount; i++) {
        const FooterMessage& row = kFooterMessages[i];
        bool plain = false;
        bool after_errors = false;
        for (const TypeCase& c : kTypeCases) {
            if (c.type != row.type)
                continue;
            plain = plain || c.completion == 0;
            after_errors = after_errors || c.completion != 0;
        }
        EXPECT_TRUE(plain) << row.form;
        if (row.form_after_read_errors) {
            EXPECT_TRUE(after_errors) << row.form_after_read_errors;
        }
    }
}

// The product line's neutral formats keep the success message after read
// errors, except in viewer mode; the match is exact, on the output type
// alone. The version follows the output type.
TEST_F(Footer, NeutralOutputKeepsSuccessOutsideViewerMode) {
    struct Case {
        const char* output_type;
        const char* version;
        int32_t viewer;
        int32_t type;
        const char* message;
    };
    const Case cases[] = {
        {"KVX", "", 0, 1, "KVX file successfully created"},
        {"ZNT", "", 0, 1, "ZNT file successfully created"},
        {"KVX", "", 1, 1, "KVX file created - read errors in translation"},
        {"KVX ", "", 0, 1, "KVX  file created - read errors in translation"},
        {"znt", "", 0, 1, "znt file created - read errors in translation"},
        {"ZNT", "", 0, -1, "ZNT file updated - read errors in translation"},
        {"KVX", "2.1", 0, 1, "KVX2.1 file successfully created"},
        {"STEP ", "AP214", 0, 1, "STEP AP214 file created - read errors in translation"},
    };
    // completion_code 1 makes every case ask for the read-error form. screenprint 0 silences the
    // console, since only the file is compared.
    completion_code = 1;
    option_settings.progress_xml = 1;
    option_settings.screenprint = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        option_settings.viewer_mode = c.viewer;
        // No name is passed, so the element goes straight from the opening line to Message.
        print(c.output_type, nullptr, 0, c.type, c.version);
        EXPECT_EQ(file(),
                  eol(std::string("<qv_foot Output_type=\"") + c.output_type + "\" Version=\"" +
                      c.version + "\" \n  Message=\"" + c.message + "\"/>\n"));
    }
}

// From two files on, a parts line in the box and an attribute.
TEST_F(Footer, PartsLineFromTwoFiles) {
    // The last case, one part and no name, expects neither a name line, a parts line nor a
    // No_of_parts attribute.
    struct Case {
        int32_t parts;
        const char* name;
        const char* box;        // the console box and the plain file
        const char* attribute;  // after the Version attribute
    };
    // clang-format off
    const Case cases[] = {
        {3, kName,
         "  ***********************************\n"
         "  * STEP  file successfully created *\n"
         "  * C:\\out\\part.stp                 *\n"
         "  * 3 Files created                 *\n"
         "  ***********************************\n",
         " No_of_parts=\"3\""},
        {2, kName,
         "  ***********************************\n"
         "  * STEP  file successfully created *\n"
         "  * C:\\out\\part.stp                 *\n"
         "  * 2 Files created                 *\n"
         "  ***********************************\n",
         " No_of_parts=\"2\""},
        // One file: no line, no attribute.
        {1, nullptr,
         "  ***********************************\n"
         "  * STEP  file successfully created *\n"
         "  ***********************************\n",
         ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        option_settings.progress_xml = 0;
        EXPECT_EQ(print("STEP ", c.name, c.parts, 1), eol(c.box));
        EXPECT_EQ(file(), eol(c.box));
        option_settings.progress_xml = 1;
        print("STEP ", c.name, c.parts, 1);
        // The Name line is expected only for the cases that pass a name.
        std::string name_line = c.name ? std::string("  Name=\"") + c.name + "\"\n" : "";
        EXPECT_EQ(file(),
                  eol(std::string("<qv_foot Output_type=\"STEP \" Version=\"\"") + c.attribute +
                      " \n" + name_line + "  Message=\"STEP  file successfully created\"/>\n"));
    }
}

// The 72-character name outgrows the 29-character message. The rule has 76 asterisks, and the
// message line gets 72 - 29 + 1 = 44 blanks before its asterisk, while the name line gets one.
TEST_F(Footer, ALongNameSetsTheWidth) {
    std::string name = "C:\\" + std::string(60, 'n') + "\\part.prt";
    std::string rule(name.size() + 4, '*');
    std::string box = "  " + rule + "\n  * NX  file successfully created" +
                      std::string(name.size() - 29 + 1, ' ') + "*\n  * " + name + " *\n  " + rule +
                      "\n";
    EXPECT_EQ(print("NX ", name.c_str(), 0, 1), eol(box));
    EXPECT_EQ(file(), eol(box));
}

// The path in the Name attribute: entities for the special characters,
// Latin-1 converted to UTF-8, UTF-8 kept; the console shows the bytes as
// they are.
TEST_F(Footer, NameAttributeIsEscapedAndUtf8) {
    option_settings.progress_xml = 1;
    struct Case {
        const char* name;
        const char* attribute;
    };
    // The five special characters become entities, and byte E9, invalid as UTF-8, becomes C3 A9. A
    // name that is already valid UTF-8 passes unchanged.
    const Case cases[] = {
        {"C:\\a&b\\<x>\"q\"'.stp", "C:\\a&amp;b\\&lt;x&gt;&quot;q&quot;&apos;.stp"},
        {"C:\\caf\xE9.stp", "C:\\caf\xC3\xA9.stp"},
        {"C:\\caf\xC3\xA9.stp", "C:\\caf\xC3\xA9.stp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        std::string console = print("STEP ", c.name, 0, 1);
        // The console shows the raw bytes, so only the presence of the name is checked there, not
        // the whole box.
        EXPECT_NE(console.find(c.name), std::string::npos);
        std::string element = file();
        EXPECT_EQ(element, eol(std::string("<qv_foot Output_type=\"STEP \" Version=\"\" \n"
                                           "  Name=\"") +
                               c.attribute +
                               "\"\n"
                               "  Message=\"STEP  file successfully created\"/>\n"));
#if !defined(_WIN32)
        EXPECT_EQ(xml_body_errors(element), "");
#endif
    }
    // The output type is escaped in both the Output_type attribute and the message: "a<b " gives
    // "a&lt;b ".
    print("a<b ", nullptr, 0, 2);
    EXPECT_EQ(file(), eol("<qv_foot Output_type=\"a&lt;b \" Version=\"\" \n"
                          "  Message=\"No data written to a&lt;b  file\"/>\n"));
}

TEST_F(Footer, Gates) {
    // With the footer gate off, the console still gets the box but the progress file gets nothing,
    // in plain or XML mode.
    option_settings.footer = 0;
    EXPECT_NE(print("STEP ", kName, 0, 1), "");
    EXPECT_EQ(file(), "");
    option_settings.progress_xml = 1;
    print("STEP ", kName, 0, 1);
    EXPECT_EQ(file(), "");
    option_settings.footer = 1;
    // screenprint 0 silences the console while the file still receives the footer.
    option_settings.screenprint = 0;
    EXPECT_EQ(print("STEP ", kName, 0, 1), "");
    EXPECT_NE(file(), "");
    // No progress file: the console only.
    fclose(progress_fp);
    // With progress_fp none, print_footer still reaches the console and writes no element.
    progress_fp = nullptr;
    option_settings.screenprint = 1;
    EXPECT_NE(print("STEP ", kName, 0, 1), "");
}

// With none for output type, version and name, the type 2 form fills both %s with empty texts,
// leaving two blanks in "to  file".
TEST_F(Footer, NoneTextsPrintEmpty) {
    const char* box =
        "  ****************************\n"
        "  * No data written to  file *\n"
        "  ****************************\n";
    StdoutCapture console(scratch_.file("console.txt"));
    print_footer(nullptr, nullptr, nullptr, 0, 2);
    EXPECT_EQ(console.finish(), eol(box));
}

}  // namespace
