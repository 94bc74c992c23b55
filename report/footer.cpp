/*
 * Builds the end-of-run footer. It picks a message form from kFooterMessages by result type and
 * switches to the read-error form when completion_code is not 0, unless a neutral output format
 * keeps the success form. print_footer formats that form with the output type and version, then
 * collects the message, the output name and a parts line into a FooterBox that sizes itself to its
 * longest line. The box always goes to the console. Outside XML mode it is also printed as footer
 * lines; in XML mode it becomes one qv_foot element, but only with the footer gate on and a
 * progress file open.
 */
#include "report/footer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "options/option_settings.h"
#include "report/box.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "report/xml_element.h"
#include "runtime/dyn_string.h"
#include "runtime/utf8.h"

const FooterMessage kFooterMessages[] = {
    {-3, "%s%s file output with errors found", nullptr, false},
    {-2, "Incomplete %s%s file updated", nullptr, false},
    {-1, "%s%s file successfully updated", "%s%s file updated - read errors in translation", false},
    {0, "Incomplete %s%s file created", nullptr, false},
    {1, "%s%s file successfully created", "%s%s file created - read errors in translation", true},
    {2, "No data written to %s%s file", nullptr, false},
    {3, "Failure to write file data to %s%s", nullptr, false},
    {4, "Complete %s%s file created but some solids may be open", nullptr, false},
};
const size_t kFooterMessageCount = sizeof kFooterMessages / sizeof kFooterMessages[0];

namespace {

// The product line's own neutral formats: a read error does not spoil them.
const char* const kNeutralOutputTypes[] = {"KVX", "ZNT"};

// Types that write no output file, so no name line.
bool writes_no_file(int32_t type) {
    return type == 2 || type == 3;
}

// Gives the first row whose type matches, otherwise the kFooterDefaultType row met during the
// scan; types 7 and -4, for example, fall back to type 1. The table must keep a row of that
// default type.
const FooterMessage& message_row(int32_t type) {
    const FooterMessage* fallback = nullptr;
    for (size_t i = 0; i < kFooterMessageCount; i++) {
        if (kFooterMessages[i].type == type)
            return kFooterMessages[i];
        if (kFooterMessages[i].type == kFooterDefaultType)
            fallback = &kFooterMessages[i];
    }
    return *fallback;
}

bool neutral_output(const char* output_type) {
    for (const char* neutral : kNeutralOutputTypes) {
        if (strcmp(output_type, neutral) == 0)
            return true;
    }
    return false;
}

// A form is replaced only when completion_code is not 0 and the row has an alternative. Only the
// type 1 row is flagged, and it keeps its success form for exactly "KVX" or "ZNT" while
// viewer_mode is 0. So type 1 with completion 1 reads "successfully created" for KVX but "read
// errors" for "KVX " or "STEP ".
const char* message_form(const char* output_type, int32_t type) {
    const FooterMessage& row = message_row(type);
    if (completion_code == 0 || !row.form_after_read_errors)
        return row.form;
    if (row.neutral_output_keeps_form && neutral_output(output_type) &&
        option_settings.viewer_mode == 0) {
        return row.form;
    }
    return row.form_after_read_errors;
}

// The lines of the box, in order, and its width.
struct FooterBox {
    // Three slots are enough because print_footer adds at most the message, the name and the parts
    // line.
    std::string lines[3];
    int count = 0;
    size_t width = 0;

    void add(const std::string& line) {
        lines[count++] = line;
        width = box_width(width, line.c_str());
    }
    void print(LinePrinter printer) const {
        std::string rule = box_rule(width);
        printer("  %s\n", rule.c_str());
        for (int i = 0; i < count; i++)
            print_box_line(printer, lines[i].c_str(), width);
        printer("  %s\n", rule.c_str());
    }
};

void write_attribute(const char* text, int latin1) {
    write_xml_text(progress_fp, text, latin1);
}

// The qv_foot element, written straight to the open progress file.
void write_foot_element(const char* output_type, const char* version, const char* name,
                        int32_t parts, const std::string& message) {
    fputs("<qv_foot Output_type=\"", progress_fp);
    // Type, version and message go through with the Latin-1 flag set; the name is passed with 0
    // because it is UTF-8 by then.
    write_attribute(output_type, 1);
    fputs("\" Version=\"", progress_fp);
    write_attribute(version, 1);
    if (parts >= 2)
        fprintf(progress_fp, "\" No_of_parts=\"%d", static_cast<int>(parts));
    fputs("\" \n", progress_fp);
    if (name) {
        // The document is UTF-8; a path that is not is taken as Latin-1.
        bool valid = is_valid_utf8(name) == 1;
        char* converted = valid ? nullptr : latin1_to_utf8(name);
        const char* utf8 = valid ? name : converted;
        // When the Latin-1 conversion gives none, the Name attribute is left out entirely.
        if (utf8) {
            fputs("  Name=\"", progress_fp);
            write_attribute(utf8, 0);
            fputs("\"\n", progress_fp);
        }
        free(converted);
    }
    fputs("  Message=\"", progress_fp);
    write_attribute(message.c_str(), 1);
    fputs("\"/>\n", progress_fp);
    fflush(progress_fp);
}

}  // namespace

void print_footer(const char* output_type, const char* version, const char* name, int32_t parts,
                  int32_t type) {
    if (!output_type)
        output_type = "";
    if (!version)
        version = "";
    DynString formatted;
    formatted.format(message_form(output_type, type), output_type, version);
    std::string message = formatted.text() ? formatted.text() : "";

    FooterBox box;
    box.add(message);
    // Types 2 and 3 drop the name line from the box only; the XML element still carries Name for
    // every type.
    if (name && !writes_no_file(type))
        box.add(name);
    if (parts >= 2) {
        DynString files;
        files.format("%d Files created", static_cast<int>(parts));
        box.add(files.text() ? files.text() : "");
    }

    box.print(print_screen);
    // Plain mode sends the same box through print_footer_line, while XML mode writes the element
    // only under the footer gate and with a progress file open.
    if (!option_settings.progress_xml) {
        box.print(print_footer_line);
    } else if (option_settings.footer && progress_fp) {
        write_foot_element(output_type, version, name, parts, message);
    }
    fflush(stdout);
}
