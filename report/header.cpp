/*
 * Builds and prints the run header: a translator line made from the source, target and version
 * texts, a boxed banner with the fixed owner line, the local time, and a label/value input table.
 * The console always gets the banner, the time and the table through print_screen. In plain mode
 * the progress file gets the same lines through print_header_line. In XML mode the file instead
 * gets a qv_header element whose opening and closing tags are written straight to progress_fp,
 * with xml_section held at 1 around the table. Every column width comes from box_width over the
 * owner line, the translator line or the labels.
 */
#include "report/header.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "options/option_settings.h"
#include "report/box.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "report/xml_element.h"
#include "runtime/dyn_string.h"

const char kOwnerLine[] = "Copyright (c) Bridges Project Developers";
// The header promises an owner line of exactly 40 characters, and the banner's rule is built from
// it; sizeof counts the terminator, hence the minus one.
static_assert(sizeof kOwnerLine - 1 == 40, "the owner line is 40 characters");

namespace {

// Labels shorter than this still leave the colons in one column.
constexpr size_t kMinLabelWidth = 13;

// Targets whose names put the banner into publish mode; compared over the
// length of each, in exact case.
const char* const kPublishTargets[] = {"3D PDF", "3DPDF", "3D Pdf", "3DPdf"};

// print_header and the table pass every text through this, so printf never gets a null for a %s.
const char* text_or_empty(const char* text) {
    return text ? text : "";
}

// strncmp over each prefix's own length makes this a starts-with test in exact case: "3DPdfY" and
// "3D Pdf x" match, while "3dpdf" fails on case and "3D" fails because its terminator differs from
// the prefix.
bool publish_mode(const char* target) {
    for (const char* prefix : kPublishTargets) {
        if (strncmp(target, prefix, strlen(prefix)) == 0)
            return true;
    }
    return false;
}

// Viewer mode 1 names one side only: the target with Write when the source is exactly the viewer's
// own source name, otherwise the source with Read. Other modes give "source - target product
// Version v", with publish_mode on the target choosing the product. Each version text follows its
// name with no blank, so an empty version leaves no gap.
std::string translator_line(const char* source, const char* source_version, const char* target,
                            const char* target_version, const char* version) {
    DynString line;
    if (option_settings.viewer_mode == 1) {
        if (strcmp(source, "KVX") == 0) {
            line.format("%s%s Write Version %s", target, target_version, version);
        } else {
            line.format("%s%s Read Version %s", source, source_version, version);
        }
    } else {
        const char* product = publish_mode(target) ? "Sylvenor" : "Corvanta";
        line.format("%s%s - %s%s %s Version %s", source, source_version, target, target_version,
                    product, version);
    }
    return text_or_empty(line.text());
}

// The rule, the two box lines and the rule again, with the blank line before
// and after that the console and the plain progress file share.
void print_banner(LinePrinter print, const std::string& translator) {
    // The box fits the longer of the owner line and the translator line; the tests show the rule
    // as width plus 4, which is 44 for any translator line of at most 40 characters.
    size_t width = box_width(strlen(kOwnerLine), translator.c_str());
    std::string rule = box_rule(width);
    print("\n");
    print("  %s\n", rule.c_str());
    print_box_line(print, kOwnerLine, width);
    print_box_line(print, translator.c_str(), width);
    print("  %s\n\n", rule.c_str());
}

// The input table's lines go to the console and to the progress file alike.
BRIDGES_PRINTF_FORMAT(1, 2) void print_both(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // vprint_screen consumes args, so the file printer needs its own copy, made before that first
    // use.
    va_copy(copy, args);
    vprint_screen(format, args);
    vprint_header_line(format, copy);
    va_end(copy);
    va_end(args);
}

// The local time now; a clock the runtime cannot break down gives a zero time.
std::string local_time_now() {
    time_t now = time(nullptr);
    struct tm when = {};
    // localtime can give null; when then keeps its zeroed fields, which asctime_text formats
    // without leaving its tables.
    if (const struct tm* local = localtime(&now))
        when = *local;
    return asctime_text(when);
}

void print_input_table(int32_t count, const char* const* labels, const char* const* values) {
    // A count below 1, or a missing array, prints no label rows, only the heading, the Progress
    // File row outside viewer mode and the closing blank line.
    if (count < 1 || !labels || !values)
        count = 0;
    // Every label counts for the width, also those viewer mode leaves out.
    size_t width = kMinLabelWidth;
    for (int32_t i = 0; i < count; i++)
        width = box_width(width, text_or_empty(labels[i]));
    bool viewer = option_settings.viewer_mode == 1;
    print_both("  Input \n");
    for (int32_t i = 0; i < count; i++) {
        const char* label = text_or_empty(labels[i]);
        if (viewer && strstr(label, "KVX"))
            continue;
        // This is the colon's printf field width. For width 13 and a 10-character label it is 5,
        // so four blanks then the colon, putting the colon two places past the widest label.
        int field = static_cast<int>(width - strlen(label) + 2);
        print_both("    %s%*c %s\n", label, field, ':', text_or_empty(values[i]));
    }
    if (!viewer) {
        // "Progress File" is 13 characters, the minimum width, so it is padded by width minus 13,
        // plus one blank: width 13 gives one blank and width 20 gives eight.
        int field = static_cast<int>(width - kMinLabelWidth + 1);
        print_both("    Progress File%*c: %s\n", field, ' ', progress_path);
    }
    print_both(" \n");
}

}  // namespace

std::string asctime_text(const struct tm& when) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* day = when.tm_wday >= 0 && when.tm_wday < 7 ? kDays[when.tm_wday] : "???";
    const char* month = when.tm_mon >= 0 && when.tm_mon < 12 ? kMonths[when.tm_mon] : "???";
    char text[64];
    // %02d keeps the day two digits wide where the standard asctime pads it with a blank; tm_year
    // counts from 1900.
    snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d\n", day, month, when.tm_mday,
             when.tm_hour, when.tm_min, when.tm_sec, 1900 + when.tm_year);
    return text;
}

void print_header(const char* source, const char* source_version, const char* target,
                  const char* target_version, const char* version, int32_t count,
                  const char* const* labels, const char* const* values) {
    std::string translator =
        translator_line(text_or_empty(source), text_or_empty(source_version), text_or_empty(target),
                        text_or_empty(target_version), text_or_empty(version));
    std::string now = local_time_now();
    // Only progress_xml picks the file layout here; classify is left to the printers.
    bool xml = option_settings.progress_xml != 0;

    print_banner(print_screen, translator);
    if (xml) {
        // Set before any table line so header lines go out as head elements; reset at the end so
        // later header-printer lines become info elements.
        xml_section = 1;
        // The opening tag bypasses the header gate, so it is written even with header printing off
        // whenever the progress file is open.
        if (progress_fp) {
            fputs("<qv_header Translator=\"", progress_fp);
            write_xml_text(progress_fp, translator.c_str(), 1);
            fputs("\" Time=\"", progress_fp);
            // asctime_text ends in a newline; dropping the last character keeps it out of the
            // attribute.
            write_xml_text(progress_fp, now.substr(0, now.size() - 1).c_str(), 1);
            fputs("\">\n", progress_fp);
            fflush(progress_fp);
        }
    } else {
        print_banner(print_header_line, translator);
        print_header_line("  %s", now.c_str());
        print_header_line(" \n");
    }
    // The console time follows the file-side output, so the console reads banner, time and table
    // in both modes.
    print_screen("  %s", now.c_str());
    print_screen(" \n");

    print_input_table(count, labels, values);

    if (xml) {
        if (progress_fp) {
            // Written under the same progress_fp check as the opening tag.
            fputs("</qv_header>\n", progress_fp);
            fflush(progress_fp);
        }
        xml_section = 0;
    }
    fflush(stdout);
}
