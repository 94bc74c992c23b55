/*
 * Checks print_header's console and progress-file text in plain, classified and XML modes, with
 * printing gates off, with long values and labels, in viewer mode and with null inputs, and checks
 * asctime_text on its own. The Header fixture runs one call with stdout captured and reads the
 * progress file back. It then replaces the printed time with <time> by trying every second between
 * two clock readings taken around the call, so the expected texts can be literal. Tests set
 * option_settings, and sometimes progress_path, before calling run.
 */
#include "report/header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// The 40 owner-line characters plus the "* " and " *" borders make the rule the box width plus 4.
const std::string kRule44(44, '*');

// The console and progress-file output of one print_header call, with the
// time the call printed written as <time>.
struct Printed {
    std::string console;
    std::string file;
    // Counts the times replaced across both texts; plain mode expects one on the console and one
    // in the file.
    int times_seen = 0;
};

class Header : public ProgressLogTest {
  protected:
    void SetUp() override {
        ProgressLogTest::SetUp();
        // A fixed path gives the Progress File row known text.
        strcpy(progress_path, "C:\\temp\\run.log");
    }

    Printed run(const char* source, const char* target, const char* version,
                const std::vector<const char*>& labels, const std::vector<const char*>& values) {
        Printed out;
        // The printed second lies between first and last, which differ when the clock ticks during
        // the call.
        time_t first = time(nullptr);
        {
            StdoutCapture console(scratch_.file("console.txt"));
            print_header(source, "", target, "", version, static_cast<int32_t>(labels.size()),
                         labels.data(), values.data());
            out.console = console.finish();
        }
        time_t last = time(nullptr);
        out.file = on_disk();
        // The time of some second between the two readings of the clock.
        for (time_t t = first; t <= last; t++) {
            struct tm when = *localtime(&t);
            std::string text = asctime_text(when);
            // asctime_text ends in a newline that the XML Time attribute lacks, so only the time
            // itself is matched.
            text.pop_back();
            out.times_seen += mask(&out.console, text) + mask(&out.file, text);
        }
        return out;
    }
    Printed run_inbridge() {
        return run("STEP", "NX", "27.3.001", {"Input File", "Output File"},
                   {"part.stp", "part.prt"});
    }

    static int mask(std::string* text, const std::string& time) {
        int seen = 0;
        // Searching again from the start ends because "<time>" never contains a time text, so each
        // pass removes one match.
        for (size_t at = text->find(time); at != std::string::npos; at = text->find(time)) {
            text->replace(at, time.size(), "<time>");
            seen++;
        }
        return seen;
    }
};

// The console of run_inbridge; the plain progress file holds the same.
const std::string kInbridgeBanner =
    "\n"
    "  " +
    kRule44 +
    "\n"
    "  * Copyright (c) Bridges Project Developers *\n"
    "  * STEP - NX Corvanta Version 27.3.001      *\n"
    "  " +
    kRule44 + "\n\n  <time>\n \n";
// Every label here is at most 13 characters, so each colon stands two places after the minimum
// width.
const char kInbridgeTable[] =
    "  Input \n"
    "    Input File    : part.stp\n"
    "    Output File   : part.prt\n"
    "    Progress File : C:\\temp\\run.log\n"
    " \n";

TEST_F(Header, PlainConsoleAndFileAlike) {
    Printed out = run_inbridge();
    EXPECT_EQ(out.console, eol(kInbridgeBanner + kInbridgeTable));
    // The plain progress file gets exactly the console lines, banner included.
    EXPECT_EQ(out.file, out.console);
    EXPECT_EQ(out.times_seen, 2);
    // Plain mode never touches xml_section.
    EXPECT_EQ(xml_section, 0);
}

TEST_F(Header, ClassifyTagsEveryFileLine) {
    option_settings.classify = 1;
    Printed out = run_inbridge();
    EXPECT_EQ(out.console, eol(kInbridgeBanner + kInbridgeTable));
    // Classify tags each file write with the header printer's tag. The blank line after the rule
    // has no tag because it is the second newline of the same write.
    EXPECT_EQ(out.file, eol("HDR : \n"
                            "HDR :   " +
                            kRule44 +
                            "\n"
                            "HDR :   * Copyright (c) Bridges Project Developers *\n"
                            "HDR :   * STEP - NX Corvanta Version 27.3.001      *\n"
                            "HDR :   " +
                            kRule44 +
                            "\n\n"
                            "HDR :   <time>\n"
                            "HDR :  \n"
                            "HDR :   Input \n"
                            "HDR :     Input File    : part.stp\n"
                            "HDR :     Output File   : part.prt\n"
                            "HDR :     Progress File : C:\\temp\\run.log\n"
                            "HDR :  \n"));
}

// Only the table reaches the file as qv_head elements; the banner and time appear only as
// qv_header attributes.
const char kInbridgeXml[] =
    "<qv_header Translator=\"STEP - NX Corvanta Version 27.3.001\" Time=\"<time>\">\n"
    "<qv_head>   Input  </qv_head>\n"
    "<qv_head>     Input File    : part.stp </qv_head>\n"
    "<qv_head>     Output File   : part.prt </qv_head>\n"
    "<qv_head>     Progress File : C:\\temp\\run.log </qv_head>\n"
    "<qv_head>   </qv_head>\n"
    "</qv_header>\n";

TEST_F(Header, XmlSection) {
    option_settings.progress_xml = 1;
    Printed out = run_inbridge();
    EXPECT_EQ(out.console, eol(kInbridgeBanner + kInbridgeTable));
    EXPECT_EQ(out.file, eol(kInbridgeXml));
    EXPECT_EQ(xml_section, 0);
#if !defined(_WIN32)
    // xml_body_errors must find nothing in the written file; this check runs on non-Windows builds
    // only.
    EXPECT_EQ(xml_body_errors(on_disk()), "");
#endif
}

// With XML and classify both on, the header printer's xml_when_both is false, so lines take the
// classified form with their text escaped, while print_header still writes the qv_header tags
// itself.
TEST_F(Header, XmlWithClassifyKeepsTheSectionAndTagsTheLines) {
    option_settings.progress_xml = 1;
    option_settings.classify = 1;
    Printed out = run("STEP", "NX", "27.3.001", {"Input File"}, {"a&b<c>.stp"});
    EXPECT_EQ(out.file, eol("<qv_header Translator=\"STEP - NX Corvanta Version 27.3.001\" "
                            "Time=\"<time>\">\n"
                            "HDR :   Input \n"
                            "HDR :     Input File    : a&amp;b&lt;c&gt;.stp\n"
                            "HDR :     Progress File : C:\\temp\\run.log\n"
                            "HDR :  \n"
                            "</qv_header>\n"));
#if !defined(_WIN32)
    EXPECT_EQ(xml_body_errors(on_disk()), "");
#endif
}

// With the header and screen gates off, only the two tags written straight to the file remain. A
// plain run then adds nothing, so the file still holds only the earlier tags.
TEST_F(Header, GatesOffLeaveOnlyTheXmlTags) {
    option_settings.progress_xml = 1;
    option_settings.header = 0;
    option_settings.screenprint = 0;
    Printed out = run_inbridge();
    EXPECT_EQ(out.console, "");
    EXPECT_EQ(out.file, eol("<qv_header Translator=\"STEP - NX Corvanta Version 27.3.001\" "
                            "Time=\"<time>\">\n"
                            "</qv_header>\n"));
    option_settings.progress_xml = 0;
    Printed plain = run_inbridge();
    EXPECT_EQ(plain.console, "");
    EXPECT_EQ(plain.file, out.file);  // nothing more
}

// Long values widen their rows and are never cut; a label of 20 characters
// moves every colon to the 26th column, that of the Progress File row too.
TEST_F(Header, LongPathsAndLabels) {
    // Values far longer than the banner are printed whole, since %s carries no precision.
    std::string input = "C:\\" + std::string(300, 'd') + "\\part.stp";
    std::string log = "D:\\" + std::string(400, 'l') + "\\run.log";
    strcpy(progress_path, log.c_str());
    const char* label20 = "Twenty Chars Label..";
    ASSERT_EQ(strlen(label20), 20u);
    Printed out = run("STEP", "NX", "27.3.001", {"Input File", label20}, {input.c_str(), "x"});
    std::string table =
        "  Input \n"
        "    Input File           : " +
        input +
        "\n"
        "    Twenty Chars Label.. : x\n"
        "    Progress File        : " +
        log + "\n \n";
    EXPECT_EQ(out.console, eol(kInbridgeBanner + table));
    EXPECT_EQ(out.file, out.console);
}

TEST_F(Header, ALongTranslatorLineSetsTheBoxWidth) {
    // This translator line has 52 characters, so the rule is 56 and the owner line is padded with
    // blanks to match. With no labels, only the Progress File row remains.
    Printed out = run("STEP", "NX", "27.3.001-preview-build-77", {}, {});
    const char translator[] = "STEP - NX Corvanta Version 27.3.001-preview-build-77";
    std::string rule(strlen(translator) + 4, '*');
    EXPECT_EQ(out.console, eol("\n  " + rule +
                               "\n"
                               "  * Copyright (c) Bridges Project Developers             *\n"
                               "  * STEP - NX Corvanta Version 27.3.001-preview-build-77 *\n"
                               "  " +
                               rule +
                               "\n\n  <time>\n \n"
                               "  Input \n"
                               "    Progress File : C:\\temp\\run.log\n \n"));
}

TEST_F(Header, TranslatorLineByModeAndTarget) {
    struct Case {
        int32_t viewer;
        const char* source;
        const char* target;
        const char* line;  // as the Translator attribute holds it
    };
    // These cases cover the prefix test on the target (exact case, any text after the prefix), the
    // viewer-mode choice between Write and Read by exact source name, and escaping of quotes,
    // ampersand and angle brackets in the attribute.
    const Case cases[] = {
        {0, "NX", "STEP", "NX - STEP Corvanta Version 9.1"},
        {0, "NX", "3D PDF", "NX - 3D PDF Sylvenor Version 9.1"},
        {0, "NX", "3DPDF", "NX - 3DPDF Sylvenor Version 9.1"},
        {0, "NX", "3D Pdf x", "NX - 3D Pdf x Sylvenor Version 9.1"},
        {0, "NX", "3DPdfY", "NX - 3DPdfY Sylvenor Version 9.1"},
        {0, "NX", "3dpdf", "NX - 3dpdf Corvanta Version 9.1"},
        {0, "NX", "3D", "NX - 3D Corvanta Version 9.1"},
        {1, "KVX", "JT", "JT Write Version 9.1"},
        {1, "kvx", "JT", "kvx Read Version 9.1"},
        {1, "STEP", "KVX", "STEP Read Version 9.1"},
        {0, "NX", "\"S&T\" <'x'>",
         "NX - &quot;S&amp;T&quot; &lt;&apos;x&apos;&gt; Corvanta Version 9.1"},
    };
    // With the gates off only the qv_header tags reach the file, so the attribute is all that is
    // compared.
    option_settings.progress_xml = 1;
    option_settings.header = 0;
    option_settings.screenprint = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        option_settings.viewer_mode = c.viewer;
        // Reopening with "w" empties the log, so each case's output stands alone.
        fclose(progress_fp);
        progress_fp = fopen(log_.c_str(), "w");
        Printed out = run(c.source, c.target, "9.1", {}, {});
        EXPECT_EQ(out.file, eol(std::string("<qv_header Translator=\"") + c.line +
                                "\" Time=\"<time>\">\n</qv_header>\n"));
    }
}

// In viewer mode KVX rows are left out but still count for the width, and
// there is no Progress File row.
TEST_F(Header, ViewerModeTable) {
    option_settings.viewer_mode = 1;
    // The skipped 19-character label sets the width, so Output File (11 characters) gets a field
    // of 10: nine blanks then the colon.
    Printed out =
        run("KVX", "JT", "9.1", {"Input KVX File Name", "Output File"}, {"a.kvx", "b.jt"});
    std::string rule(40 + 4, '*');
    EXPECT_EQ(out.console, eol("\n  " + rule +
                               "\n"
                               "  * Copyright (c) Bridges Project Developers *\n"
                               "  * JT Write Version 9.1                     *\n"
                               "  " +
                               rule +
                               "\n\n  <time>\n \n"
                               "  Input \n"
                               "    Output File         : b.jt\n"
                               " \n"));
}

TEST_F(Header, NoneTextsPrintEmpty) {
    // Null texts print as empty: the translator line keeps only its separators, and the null label
    // gets a field of 15, fourteen blanks then the colon.
    Printed out = run(nullptr, nullptr, nullptr, {nullptr}, {nullptr});
    EXPECT_NE(out.console.find(eol("  *  -  Corvanta Version  ")), std::string::npos);
    EXPECT_NE(out.console.find(eol("    " + std::string(14, ' ') + ": \n")), std::string::npos);
    StdoutCapture console(scratch_.file("none.txt"));
    // A count of 3 with no arrays prints no rows, so the heading is followed at once by the
    // Progress File row.
    print_header("STEP", "", "NX", "", "1", 3, nullptr, nullptr);
    EXPECT_NE(console.finish().find(eol("  Input \n    Progress File")), std::string::npos);
}

TEST(AsctimeText, DayAlwaysInTwoDigits) {
    struct tm when = {};
    when.tm_year = 80;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 2;
    when.tm_min = 3;
    when.tm_sec = 55;
    when.tm_wday = 3;
    EXPECT_EQ(asctime_text(when), "Wed Jan 02 02:03:55 1980\n");
    when.tm_mday = 31;
    when.tm_mon = 11;
    when.tm_wday = 6;
    when.tm_year = 126;
    EXPECT_EQ(asctime_text(when), "Sat Dec 31 02:03:55 2026\n");
    when.tm_mon = 12;
    when.tm_wday = -1;
    EXPECT_EQ(asctime_text(when), "??? ??? 31 02:03:55 2026\n");
}

}  // namespace
