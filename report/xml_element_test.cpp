/*
 * Checks write_xml_element and write_xml_text byte for byte. Each XmlElement test starts from a
 * reset report state with a fresh progress file opened in text mode, so expected texts go through
 * eol() to match the platform's line ends. The write helper measures the file before and after a
 * single call and captures the console during that call, so each case sees only its own bytes.
 */
#include "report/xml_element.h"

#include <gtest/gtest.h>

#include <string>

#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

class XmlElement : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_report_state();
        log_ = scratch_.file("progress.xml");
        progress_fp = fopen(log_.c_str(), "w");
        ASSERT_NE(progress_fp, nullptr);
    }
    void TearDown() override { reset_report_state(); }
    // What one call wrote to the progress file, and what it printed.
    std::string write(const char* name, const char* text) {
        // Earlier buffered output must reach the file first, or the size taken as the starting
        // point would be too short.
        fflush(progress_fp);
        std::string before = read_binary(log_);
        StdoutCapture console(scratch_.file("console.txt"));
        write_xml_element(name, text);
        // finish() restores standard output before the second flush and read, so the console text
        // holds only what this call printed.
        console_ = console.finish();
        fflush(progress_fp);
        // Only the bytes past the earlier content belong to this call.
        return read_binary(log_).substr(before.size());
    }
    ScratchFolder scratch_;
    std::string log_;
    std::string console_;
};

TEST_F(XmlElement, ElementForms) {
    struct Case {
        const char* name;
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"error", "a<b\n", "<qv_error> a&lt;b </qv_error>\n"},
        {"info", "x>", "<qv_info> x&gt;</qv_info>\n"},
        {"info", "\n", "<qv_info>  </qv_info>\n"},
        {"info", "", ""},
        {"debug", "plain text", "<qv_debug> plain text </qv_debug>\n"},
        // DEL is no control byte of the blanked set: it is kept, unnamed.
        {"info",
         "a\x7F"
         "b",
         "<qv_info> a\x7F"
         "b </qv_info>\n"},
        {"head", "<start", "<qv_head> &lt;start </qv_head>\n"},
        {"info", "\"q\" & 'a'", "<qv_info> &quot;q&quot; &amp; &apos;a&apos;</qv_info>\n"},
        // Only one final newline goes; TAB, CR and inner newlines stay.
        {"info", "a\tb\r\nc\n\n", "<qv_info> a\tb\r\nc\n </qv_info>\n"},
        {"footer", "\xE9&\xE9\n", "<qv_footer> \xC3\xA9&amp;\xC3\xA9 </qv_footer>\n"},
        // Text taken as Latin-1 even when it is UTF-8 already.
        {"info", "\xC3\xA9", "<qv_info> \xC3\x83\xC2\xA9 </qv_info>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(write(c.name, c.text), eol(c.written));
        // No case here holds a byte in the blanked range, so nothing is printed.
        EXPECT_EQ(console_, "");
    }
}

TEST_F(XmlElement, ControlBytesBecomeBlanksAndAreNamed) {
    // Both control bytes become blanks, and the blank from 0x1F sits beside the blank before the
    // closing tag.
    EXPECT_EQ(write("error",
                    "a\x05"
                    "b\x1F\n"),
              eol("<qv_error> a b  </qv_error>\n"));
    // The named text lacks the dropped final newline; the newline shown comes from the message
    // format.
    EXPECT_EQ(console_, eol("Invalid character code \"5\" found in a\x05"
                            "b\x1F\n"
                            "Invalid character code \"31\" found in a\x05"
                            "b\x1F\n"));
}

TEST_F(XmlElement, NothingWithoutFileNameOrText) {
    EXPECT_EQ(write(nullptr, "x"), "");
    EXPECT_EQ(write("info", nullptr), "");
    fclose(progress_fp);
    progress_fp = nullptr;
    // Checked straight on the file, since the helper would flush a stream that is gone.
    write_xml_element("info", "x");  // no open progress file: nothing, no fault
    EXPECT_EQ(read_binary(log_), "");
}

TEST_F(XmlElement, LongTextIsWrittenWhole) {
    std::string text(40000, 'p');
    // The entity sits mid-text, so a cut anywhere before the end would lose it or what follows.
    text[20000] = '&';
    std::string expected =
        "<qv_info> " + text.substr(0, 20000) + "&amp;" + text.substr(20001) + " </qv_info>\n";
    EXPECT_EQ(write("info", text.c_str()), eol(expected));
}

TEST(XmlText, EscapesAndConvertsOnlyWhenAsked) {
    ScratchFolder scratch;
    std::string path = scratch.file("text.txt");
    // Binary mode, so no eol() conversion is needed for the expected bytes.
    FILE* fp = fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    write_xml_text(fp, "<\xE9>", 1);
    // With latin1 zero the UTF-8 bytes stay as they are; the next two calls write nothing.
    write_xml_text(fp, "|\xC3\xA9&", 0);
    write_xml_text(fp, nullptr, 1);
    write_xml_text(nullptr, "x", 1);
    fclose(fp);
    EXPECT_EQ(read_binary(path), "&lt;\xC3\xA9&gt;|\xC3\xA9&amp;");
}

}  // namespace
