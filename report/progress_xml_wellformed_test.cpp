// The XML progress file, written by the real printers and progress-file
// functions with hostile texts, checked by a real XML parser (libxml2's
// xmllint). The parser is a Linux program, so these tests run in the host
// build; the Windows build checks the same printers byte for byte.
#if !defined(_WIN32)

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "options/option_settings.h"
#include "report/printers.h"
#include "report/progress_file.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// Every byte that can trouble an XML document, and some texts made of them.
std::string every_byte() {
    std::string all;
    for (int c = 1; c < 256; c++)
        all += static_cast<char>(c);
    return all;
}

std::string hostile_texts[] = {
    "&",          "<",    ">",        "\"",   "'",    "]]>",          "<!-- x -->", "&amp;",
    "<qv_error>", "\x01", "\x1F\x0B", "\x7F", "\xE9", "\x80\x9F\xFF", every_byte(),
};

class WellFormed : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        reset_report_state();
        option_settings_apply_defaults(&option_settings);
        option_settings.debug = 1;
        option_settings.progress_xml = 1;
        option_settings.classify = GetParam();
        path_ = scratch_.file("progress.xml");
        snprintf(progress_path, kProgressPathSize, "%s", path_.c_str());
        long_path_ = "C:\\" + std::string(40000, 'd') + "\\" + every_byte() + ".stp";
    }
    void TearDown() override { reset_report_state(); }

    std::string xmllint(const std::string& file) { return xmllint_errors(file); }

    // Writes every kind of message with `text` in its arguments.
    void write_messages(const std::string& text) {
        const char* t = text.c_str();
        print_error("Error - %s\n", t);
        print_error("%s", t);
        print_debug("<FEAT> - %s\n", t);
        print_info("CMD LINE : \"%s\"\n", t);  // outside a section: nowhere
        print_footer_line("  * %s *\n", t);
    }

    // The parts a converter writes, as its printers write them; the console
    // lines that name blanked bytes are kept out of the test's output. False
    // when the file did not open.
    bool write_document() {
        StdoutCapture quiet(scratch_.file("console.txt"));
        if (open_progress_file() != 0)
            return false;
        fprintf(progress_fp, "<qv_header Translator=\"%s\" Time=\"%s\">\n", "STEP - NX", "now");
        xml_section = 1;
        print_header_line("  Input \n");
        for (const std::string& text : hostile_texts) {
            print_header_line("    %s%*c %s\n", "Input File", 4, ':', text.c_str());
        }
        print_header_line("    Progress File%*c: %s\n", 1, ' ', long_path_.c_str());
        fputs("</qv_header>\n", progress_fp);
        xml_section = 0;

        fputs("<qv_options Description=\"Print of Selected and Default Options\">\n", progress_fp);
        xml_section = 3;
        print_system_information();
        print_option_line(
            "| from          | %-7d            | KVX id to start output from      |\n", 0);
        print_option_line(
            "| simplify_faces| ON                 | Simplify Psurf->Srev & Tcyl      |\n");
        print_option_line(
            "+---------------+--------------------+----------------------------------+\n");
        print_option_line("| Layer %3d-%3d |", 0, 25);
        print_option_line("%d", 1);
        print_option_line("     |\n");
        print_info("\n<INFO> - ");
        print_info("INFO : in the options %s\n", "&<>");
        for (const std::string& text : hostile_texts) {
            print_option_line("| search_path   | %-53s |\n", text.c_str());
            print_option_line("| component     | %-18s | Geometry from component only     |\n",
                              text.c_str());
            print_option_line("| create_default| %s | Creates a view where the entity  |\n",
                              text.c_str());
            print_option_line("|               | %-54s|\n", text.c_str());
        }
        print_option_line("| search_path   | %-53s |\n", long_path_.c_str());
        fputs("</qv_options>\n", progress_fp);
        xml_section = 0;

        for (const std::string& text : hostile_texts)
            write_messages(text);
        write_messages(long_path_);
        print_error("ERROR: ");
        print_debug("DEBUG: ");
        return true;
    }

    ScratchFolder scratch_;
    std::string path_;
    std::string long_path_;
};

TEST_P(WellFormed, TheParserRejectsABrokenFile) {
    std::string broken = scratch_.file("broken.xml");
    FILE* f = fopen(broken.c_str(), "w");
    fputs("<?xml version=\"1.0\" ?>\n<qv_progress>\n<qv_error> a<b </qv_error>\n</qv_progress>\n",
          f);
    fclose(f);
    EXPECT_NE(xmllint(broken), "");
}

TEST_P(WellFormed, HostileTextsKeepTheFileWellFormed) {
    ASSERT_TRUE(write_document());
    close_progress_xml();
    fclose(progress_fp);
    progress_fp = nullptr;
    EXPECT_EQ(xmllint(path_), "");
}

TEST_P(WellFormed, AChildAppendingKeepsItWellFormed) {
    // The converter writes its part and closes the file around the child ...
    ASSERT_TRUE(write_document());
    fclose(progress_fp);
    progress_fp = nullptr;
    // ... the child appends its elements and nothing else ...
    option_settings.append_progress = 1;
    ASSERT_EQ(open_progress_file(), 0);
    {
        StdoutCapture quiet(scratch_.file("console.txt"));
        for (const std::string& text : hostile_texts)
            write_messages(text);
    }
    fclose(progress_fp);
    progress_fp = nullptr;
    // ... and the converter reopens it and ends the document.
    ASSERT_EQ(open_progress_file(), 0);
    print_footer_line("  %s\n", "****");
    close_progress_xml();
    fclose(progress_fp);
    progress_fp = nullptr;
    EXPECT_EQ(xmllint(path_), "");
}

INSTANTIATE_TEST_SUITE_P(XmlAndBothModes, WellFormed, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param ? std::string("ClassifyToo") : std::string("Xml");
                         });

}  // namespace

#endif
