/*
 * Checks the printers in plain, classify, XML and combined modes against a progress file the
 * ProgressLogTest fixture opens empty before each test. The fixture's written() rereads that file
 * by its path and returns only the bytes added since its last call, so each expectation sees one
 * step's output. console() captures standard output to show what reaches the screen. The table of
 * the six progress-file printers lets one loop check gating for all of them by switching each
 * printer's own option field through a member pointer.
 */
#include "report/printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

using Printer = void (*)(const char*, ...);

// One progress-file printer with its name for traces, its option gate as a pointer to an
// OptionSettings member, and the tag that classify mode expects it to write.
struct Named {
    const char* name;
    Printer print;
    int32_t OptionSettings::*gate;
    const char* tag;
};

// print_screen is left out because it writes to standard output under its own gate, so each test
// covers it separately.
const Named kProgressPrinters[] = {
    {"error", print_error, &OptionSettings::errors, "ERROR: "},
    {"info", print_info, &OptionSettings::info, "INFO : "},
    {"debug", print_debug, &OptionSettings::debug, "DEBUG: "},
    {"option", print_option_line, &OptionSettings::options, "OPTS : "},
    {"header", print_header_line, &OptionSettings::header, "HDR : "},
    {"footer", print_footer_line, &OptionSettings::footer, "FTR  : "},
};

// Every test starts with the parser's defaults, the debug gate on, and an
// empty progress file open.
class Printers : public ProgressLogTest {
  protected:
    void SetUp() override {
        ProgressLogTest::SetUp();
        // Set after the base SetUp so that the parser defaults it applies do not turn the debug
        // gate back off.
        option_settings.debug = 1;
    }
    // The progress file's bytes written since the last call.
    std::string written() {
        // Flushes any bytes still buffered in the handle before the file is read through its path.
        if (progress_fp)
            fflush(progress_fp);
        std::string all = read_binary(log_);
        // seen_ only grows, so a later call never returns bytes that an earlier expectation
        // already checked.
        std::string fresh = all.substr(seen_);
        seen_ = all.size();
        return fresh;
    }
    // What `run` writes to standard output.
    std::string console(const std::function<void()>& run) {
        // Output written to standard output while run() executes goes to a scratch file, and
        // finish() returns it as text.
        StdoutCapture capture(scratch_.file("console.txt"));
        run();
        return capture.finish();
    }

    size_t seen_ = 0;
};

TEST_F(Printers, GatesFileAndFormat) {
    const char* none = nullptr;
    for (const Named& p : kProgressPrinters) {
        SCOPED_TRACE(p.name);
        p.print("%s %d\n", "plain", 1);
        EXPECT_EQ(written(), eol("plain 1\n"));
        // A null format is passed through a variable so that the compiler's format check does not
        // reject it; no output is expected.
        p.print(none);
        EXPECT_EQ(written(), "");
        // With the gate off nothing is written; the gate is set back to 1 so that later printers
        // in the loop run with defaults.
        option_settings.*p.gate = 0;
        p.print("gated\n");
        EXPECT_EQ(written(), "");
        option_settings.*p.gate = 1;
    }
    // The handle is hidden rather than closed: progress-file printers without a file must write
    // nothing to the console either. The handle is put back afterwards so that written() and the
    // fixture can still use it.
    FILE* open = progress_fp;
    progress_fp = nullptr;
    EXPECT_EQ(console([] {
                  for (const Named& p : kProgressPrinters)
                      p.print("no file\n");
              }),
              "");
    progress_fp = open;
    EXPECT_EQ(written(), "");
}

// Children append to the same file, so each message must be on disk at once:
// the file is read through a second handle, and nothing here flushes.
TEST_F(Printers, EveryMessageIsFlushedAtOnce) {
    // Both plain and XML mode are covered. Section 3 is set because XML info messages and option
    // rows are written only inside a section, and the |-separated format makes the option printer
    // produce a qv_opt row.
    for (int32_t xml : {0, 1}) {
        option_settings.progress_xml = xml;
        xml_section = 3;
        for (const Named& p : kProgressPrinters) {
            SCOPED_TRACE(std::string(p.name) + (xml ? " (XML)" : ""));
            std::string before = read_binary(log_);
            p.print("| %s | on disk | now |\n", p.name);
            // Compares sizes read through a second handle, so the file must have grown after every
            // call without any flush by the test.
            EXPECT_GT(read_binary(log_).size(), before.size());
        }
    }
}

// Without classify or XML the prefixes stay, and a message that is only a prefix is written as it
// is.
TEST_F(Printers, PlainModeIgnoresPrefixes) {
    print_error("ERROR: %s\n", "kept");
    print_info("INFO : ");
    print_debug("DEBUG: ");
    EXPECT_EQ(written(), eol("ERROR: kept\nINFO : DEBUG: "));
}

// In classify mode a known prefix gives way to the printer's tag. Text that only looks like a
// prefix ("ERROR:m" with no space, "Warning: ") keeps its place after the tag. A leading newline
// hides the prefix from the info printer. The debug printer accepts "INFO : " as a prefix but not
// "Error - ".
TEST_F(Printers, ClassifyTagsAndKnownPrefixes) {
    option_settings.classify = 1;
    struct Case {
        Printer print;
        std::string format;
        const char* line;
    };
    const Case cases[] = {
        // Each known prefix, in any case, gives way to the printer's tag.
        {print_error, "ERROR: m\n", "ERROR: m\n"},
        {print_error, "ERROR : m\n", "ERROR: m\n"},
        {print_error, "Error - m\n", "ERROR: m\n"},
        {print_error, "<INFO> - Error - m\n", "ERROR: m\n"},
        {print_error, "<INFO> - m\n", "ERROR: m\n"},
        {print_error, "<DIM_INFO> - Error - m\n", "ERROR: m\n"},
        {print_error, "<ERROR> - m\n", "ERROR: m\n"},
        {print_error, "Error: CreateProcess: Unknown return 3\n",
         "ERROR: CreateProcess: Unknown return 3\n"},
        {print_error, "error - m\n", "ERROR: m\n"},
        {print_error, "<dim_info> - ERROR - m\n", "ERROR: m\n"},
        {print_error, "ERROR:m\n", "ERROR: ERROR:m\n"},
        {print_error, "Warning: m\n", "ERROR: Warning: m\n"},
        {print_info, "INFO : m\n", "INFO : m\n"},
        {print_info, "INFO - m\n", "INFO : m\n"},
        {print_info, "INFO: m\n", "INFO : m\n"},
        {print_info, "INFO- m\n", "INFO : m\n"},
        {print_info, "INFO  : m\n", "INFO : m\n"},
        {print_info, "Info  - m\n", "INFO : m\n"},
        {print_info, "<INFO> - m\n", "INFO : m\n"},
        {print_info, "<INFO> : m\n", "INFO : m\n"},
        {print_info, "<DIM_INFO> - m\n", "INFO : m\n"},
        {print_info, "<DIM_INFO> : m\n", "INFO : m\n"},
        {print_info, "CMD LINE : \"a\"\n", "INFO : CMD LINE : \"a\"\n"},
        {print_info, "\nINFO : m\n", "INFO : \nINFO : m\n"},
        {print_debug, "DEBUG: m\n", "DEBUG: m\n"},
        {print_debug, "INFO : m\n", "DEBUG: m\n"},
        {print_debug, "DEBUG m\n", "DEBUG: m\n"},
        {print_debug, "<CHCK>m\n", "DEBUG: m\n"},
        {print_debug, "<DIM> - m\n", "DEBUG: m\n"},
        {print_debug, "<DIAGS> : m\n", "DEBUG: m\n"},
        {print_debug, "<INFO> - m\n", "DEBUG: m\n"},
        {print_debug, "<FEAT> : m\n", "DEBUG: m\n"},
        {print_debug, "<FEAT> - m\n", "DEBUG: m\n"},
        {print_debug, "<FONT> - m\n", "DEBUG: m\n"},
        {print_debug, "<ATTR> - m\n", "DEBUG: m\n"},
        {print_debug, "SKETCH : m\n", "DEBUG: m\n"},
        {print_debug, "<DIM_INFO> - m\n", "DEBUG: m\n"},
        {print_debug, "<DIM_INFO> : m\n", "DEBUG: m\n"},
        {print_debug, "<FONT_INFO> - m\n", "DEBUG: m\n"},
        {print_debug, "<SURF_CHCK> : m\n", "DEBUG: m\n"},
        {print_debug, "<DATUM INFO> - m\n", "DEBUG: m\n"},
        {print_debug, "<PATTERN_INFO> - m\n", "DEBUG: m\n"},
        {print_debug, "Error - m\n", "DEBUG: Error - m\n"},
        // The three printers without prefixes tag the whole line.
        {print_option_line, "ERROR: m\n", "OPTS : ERROR: m\n"},
        {print_header_line, "  Input \n", "HDR :   Input \n"},
        {print_footer_line, "  ****\n", "FTR  :   ****\n"},
        {print_option_line, "\n", "OPTS : \n"},
        // Only a prefix: error and debug write nothing, info writes it as it is.
        {print_error, "ERROR: ", ""},
        {print_error, "<ERROR> - ", ""},
        {print_debug, "DEBUG: ", ""},
        {print_info, "INFO : ", "INFO : "},
        {print_info, "<INFO> - ", "<INFO> - "},
    };
    // Each case's text is passed as the format itself, with no arguments; none of these texts
    // holds a conversion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        c.print(c.format.c_str());
        EXPECT_EQ(written(), eol(c.line));
    }
    // Prefixes are matched on the formatted message: "CMD LINE : " is not a prefix and stays,
    // while "Error: " is replaced by the tag.
    print_info("CMD LINE : %s\n", "\"C:\\bin\\x.cmd\" \"a\"");
    print_error("Error: Subprocess failed - %d\n", 3);
    EXPECT_EQ(written(), eol("INFO : CMD LINE : \"C:\\bin\\x.cmd\" \"a\"\n"
                             "ERROR: Subprocess failed - 3\n"));
    // User text in an argument is never taken for a format.
    print_header_line("%s\n", "100% %s %n");
    // The % signs come from the argument, so they reach the file as plain characters.
    EXPECT_EQ(written(), eol("HDR : 100% %s %n\n"));
}

// Runs the printer tests with XML mode on from the start, set after the base SetUp so the defaults
// do not clear it.
class XmlPrinters : public Printers {
  protected:
    void SetUp() override {
        Printers::SetUp();
        option_settings.progress_xml = 1;
    }
};

// Each element wraps the message in one space on each side, drops the final newline and escapes
// '<'. Error and debug prefixes are removed, and the footer keeps its leading spaces because it
// has no prefix.
TEST_F(XmlPrinters, MessagesBecomeElements) {
    print_error("ERROR: a<b\n");
    print_debug("<FEAT> - %s\n", "d");
    print_footer_line("  * %s *\n", "done");
    EXPECT_EQ(written(), eol("<qv_error> a&lt;b </qv_error>\n"
                             "<qv_debug> d </qv_debug>\n"
                             "<qv_footer>   * done * </qv_footer>\n"));
    // An empty rest after the prefix writes nothing.
    print_error("ERROR: ");
    // The prefix is only complete after formatting, which shows that the empty-rest check runs on
    // the formatted message.
    print_debug("DEBUG: %s", "");
    EXPECT_EQ(written(), "");
}

// The fixture starts outside any section, so both info messages write nothing.
TEST_F(XmlPrinters, InfoOnlyInsideASection) {
    print_info("CMD LINE : %s\n", "\"a\"");
    print_info("STEP->NX  returning completion code %d\n", 0);
    EXPECT_EQ(written(), "");
    // Sections 1 and 3 give the same result for info. A leading newline and the prefix are dropped
    // inside an element; "\n" alone becomes an element with two spaces. A bare prefix stays plain
    // text, and the fourth message keeps its newline with its angle brackets escaped.
    for (int32_t section : {1, 3}) {
        xml_section = section;
        print_info("\nINFO : only %s\n", "this");
        print_info("\n");
        print_info("INFO : ");
        print_info("\n<INFO> - ");  // escaped, so that the file stays XML
        EXPECT_EQ(written(), eol("<qv_info> only this </qv_info>\n"
                                 "<qv_info>  </qv_info>\n"
                                 "INFO : \n&lt;INFO&gt; - "));
    }
}

// Only section 1 makes a qv_head element. Unlike info, header lines are still written outside any
// section (0) and in other sections, as qv_info. "%*c" pads ':' to a width of 5, giving "    :".
TEST_F(XmlPrinters, HeaderLinesByTheOpenSection) {
    xml_section = 1;
    print_header_line("    %s%*c %s\n", "Input File", 5, ':', "a&b.stp");
    xml_section = 0;
    print_header_line("  Input \n");
    xml_section = 3;
    print_header_line("x\n");
    EXPECT_EQ(written(), eol("<qv_head>     Input File    : a&amp;b.stp </qv_head>\n"
                             "<qv_info>   Input  </qv_info>\n"
                             "<qv_info> x </qv_info>\n"));
}

// classify is cleared so that option rows take XML alone. Outside a section nothing is written.
TEST_F(XmlPrinters, OptionRows) {
    option_settings.classify = 0;
    print_option_line("| from          | %-7d            | KVX id to start output from      |\n",
                      0);
    EXPECT_EQ(written(), "");  // outside a section
    xml_section = 3;
    struct Row {
        std::string format;
        std::string value;
        std::string element;
    };
    // The cases below show how rows map to elements. Name and content keep their padding.
    // Description is field 3 with its last character removed, so " ... from      " loses one
    // trailing space, and "c" becomes "". A row of two fields has no Description attribute and is
    // written with " >". "     |\n" qualifies because its newline is a second field. "| Layer ...
    // |" has only one field and becomes qv_info.
    const Row rows[] = {
        {"| from          | %-7d            | KVX id to start output from      |\n", "",
         "<qv_opt Name=\" from          \"  Description=\" KVX id to start output from     \">"
         " 0                  </qv_opt>\n"},
        {"| search_path   | %-53s |\n", "a<b>&\"c\"",
         "<qv_opt Name=\" search_path   \" > a&lt;b&gt;&amp;&quot;c&quot;" + std::string(45, ' ') +
             " </qv_opt>\n"},
        {"|               | %-54s|\n", "\xE9",
         "<qv_opt Name=\"               \" > \xC3\xA9" + std::string(53, ' ') + "</qv_opt>\n"},
        {"| simplify_faces| ON                 | Simplify Psurf->Srev & Tcyl      |\n", "",
         "<qv_opt Name=\" simplify_faces\"  Description=\" Simplify Psurf-&gt;Srev &amp; Tcyl "
         "    \"> ON                 </qv_opt>\n"},
        // Every special character of the Description is an entity; DEL is kept.
        {"| quoted        | ON                 | a<b \"c\" 'd' \x7F  |\n", "",
         "<qv_opt Name=\" quoted        \"  Description=\" a&lt;b &quot;c&quot; &apos;d&apos; "
         "\x7F \"> ON                 </qv_opt>\n"},
        // Runs of | are one separator; the row's newline is its own field.
        {"||a||b||c|\n", "", "<qv_opt Name=\"a\"  Description=\"\">b</qv_opt>\n"},
        {"     |\n", "", "<qv_opt Name=\"     \" >\n</qv_opt>\n"},
        // Rows that are no qv_opt row.
        {"+---------------+--------------------+----------------------------------+\n", "",
         "<qv_info> +---------------+--------------------+----------------------------------+ "
         "</qv_info>\n"},
        {"| Layer %3d-%3d |", "", "<qv_info> | Layer   0- 25 | </qv_info>\n"},
        {"\n", "", "<qv_info>  </qv_info>\n"},
        {".", "", "<qv_info> . </qv_info>\n"},
        {"|", "", "<qv_info> | </qv_info>\n"},
    };
    // Arguments are chosen from the format: two ints for the Layer row, one int for %-7d, the
    // value string for any other conversion, and none otherwise.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.format);
        std::string printed = console([&r] {
            if (r.format.find("Layer") != std::string::npos) {
                print_option_line(r.format.c_str(), 0, 25);
            } else if (r.format.find("%-7d") != std::string::npos) {
                print_option_line(r.format.c_str(), 0);
            } else if (r.format.find('%') != std::string::npos) {
                print_option_line(r.format.c_str(), r.value.c_str());
            } else {
                Printer literal_row = print_option_line;  // a row without conversions
                literal_row(r.format.c_str());
            }
        });
        EXPECT_EQ(written(), eol(r.element));
        // A valid row is never echoed on the console.
        EXPECT_EQ(printed, "");
    }
}

// Each byte of the Description outside printable ASCII becomes a space and gets a console notice
// that shows it as a signed char, so 0xE9 shows as 233 − 256 = −23. "c\xE9\x05x " then loses its
// last character and becomes "c  x".
TEST_F(XmlPrinters, DescriptionBytesOutsideAsciiAreBlanked) {
    xml_section = 3;
    EXPECT_EQ(console([] { print_option_line("| a | b | c\xE9\x05x |\n"); }),
              eol("Invalid character code \"-23\" found\n"
                  "Invalid character code \"5\" found\n"));
    EXPECT_EQ(written(), eol("<qv_opt Name=\" a \"  Description=\" c  x\"> b </qv_opt>\n"));
}

// In a message a control byte becomes a space and gets a notice ending with the message text. A
// byte above 0x7F is expected as a two-byte sequence with no notice, and '&' becomes an entity.
TEST_F(XmlPrinters, ControlAndLatin1BytesInMessages) {
    EXPECT_EQ(console([] {
                  print_error("Error - bad %s\n",
                              "\x05"
                              "byte");
                  print_error("%s\n", "\xE9&\xE9");
              }),
              eol("Invalid character code \"5\" found in bad \x05"
                  "byte\n"));
    EXPECT_EQ(written(), eol("<qv_error> bad  byte </qv_error>\n"
                             "<qv_error> \xC3\xA9&amp;\xC3\xA9 </qv_error>\n"));
}

// A 40000-character path must come out whole. The test expects the XML scratch buffer to have
// grown to at least that length. A value longer than %-53s is written without any padding.
TEST_F(XmlPrinters, MessagesLongerThanTheScratchAreWhole) {
    std::string path = "C:\\" + std::string(40000, 'd') + "\\part.stp";
    print_error("Error - cannot read [%s]\n", path.c_str());
    EXPECT_EQ(written(), eol("<qv_error> cannot read [" + path + "] </qv_error>\n"));
    EXPECT_GE(xml_scratch_size, path.size());
    xml_section = 3;
    print_option_line("| search_path   | %-53s |\n", path.c_str());
    EXPECT_EQ(written(), eol("<qv_opt Name=\" search_path   \" > " + path + " </qv_opt>\n"));
}

// With both modes on, header and option lines take the classify tag, with their text escaped; \x01
// becomes a space. Section 1 gives no qv_head, and option rows are written even outside a section.
// Error, info and footer messages stay elements, so the info message given outside a section
// writes nothing.
TEST_F(XmlPrinters, BothModesHeaderAndOptionLinesClassifiedYetEscaped) {
    option_settings.classify = 1;
    xml_section = 1;
    print_header_line("    %s : %s\n", "Input File", "a<b>&'\"\xE9\x01.stp");
    print_error("ERROR: %s\n", "x&y");
    print_info("INFO : in section\n");
    print_footer_line("  * ok *\n");
    xml_section = 3;
    print_option_line("| search_path   | %-53s |\n", "&");
    xml_section = 0;
    print_option_line(
        "| assoc         | ON                 | Produce Associative Dimensions   |\n");
    print_info("INFO : outside\n");
    EXPECT_EQ(written(), eol("HDR :     Input File : a&lt;b&gt;&amp;&apos;&quot;\xC3\xA9 .stp\n"
                             "<qv_error> x&amp;y </qv_error>\n"
                             "<qv_info> in section </qv_info>\n"
                             "<qv_footer>   * ok * </qv_footer>\n"
                             "OPTS : | search_path   | &amp;"
                             "                                                     |\n"
                             "OPTS : | assoc         | ON                 | Produce Associative "
                             "Dimensions   |\n"));
}

// The two lines appear although the info gate is 0, and the gate reads 0 again afterwards. Under
// classify each line gets its own tag, so the first line becomes "INFO : \n".
TEST_F(Printers, SystemInformationLiftsTheInfoGate) {
    option_settings.info = 0;
    print_system_information();
    EXPECT_EQ(option_settings.info, 0);
    EXPECT_EQ(written(), eol("\n  System Information   : Windows\n"));

    option_settings.classify = 1;
    print_system_information();
    EXPECT_EQ(written(), eol("INFO : \nINFO :   System Information   : Windows\n"));

    option_settings.classify = 0;
    option_settings.progress_xml = 1;
    xml_section = 3;
    print_system_information();
    EXPECT_EQ(written(), eol("<qv_info>  </qv_info>\n"
                             "<qv_info>   System Information   : Windows </qv_info>\n"));

    // Without a progress file the two lines go to the console.
    fclose(progress_fp);
    // With the handle closed and set to null, print_system_information falls back to print_screen.
    progress_fp = nullptr;
    EXPECT_EQ(console([] { print_system_information(); }),
              eol("\n  System Information   : Windows\n"));
}

// A null format and an off gate write nothing. An empty write reports 0, which adds the error
// line.
TEST_F(Printers, ScreenUnderItsGate) {
    std::string printed = console([] {
        print_screen("%s %d\n", "shown", 1);
        Printer screen = print_screen;
        screen(nullptr);
        option_settings.screenprint = 0;
        print_screen("hidden\n");
        option_settings.screenprint = 1;
        // A write of nothing reports a result of 0.
        print_screen("%s", "");
    });
    EXPECT_EQ(printed, eol("shown 1\nERROR: using vprintf, return val 0\n"));
    // The screen printer never writes to the progress file.
    EXPECT_EQ(written(), "");
}

}  // namespace
