#include "report/printers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "options/option_settings.h"
#include "report/report_state.h"
#include "report/xml_element.h"

namespace {

// Known prefixes, compared in this order over their own length ignoring case.
const char* const kErrorPrefixes[] = {
    "ERROR: ",    "ERROR : ", "Error - ", "<INFO> - Error - ", "<INFO> - ", "<DIM_INFO> - Error - ",
    "<ERROR> - ", nullptr,
};
const char* const kInfoPrefixes[] = {
    "INFO : ",   "INFO - ",   "INFO: ",        "INFO- ",        "INFO  : ", "Info  - ",
    "<INFO> - ", "<INFO> : ", "<DIM_INFO> - ", "<DIM_INFO> : ", nullptr,
};
const char* const kDebugPrefixes[] = {
    "DEBUG: ",         "INFO : ",           "DEBUG ",         "<CHCK>",
    "<DIM> - ",        "<DIAGS> : ",        "<INFO> - ",      "<FEAT> : ",
    "<FEAT> - ",       "<FONT> - ",         "<ATTR> - ",      "SKETCH : ",
    "<DIM_INFO> - ",   "<DIM_INFO> : ",     "<FONT_INFO> - ", "<SURF_CHCK> : ",
    "<DATUM INFO> - ", "<PATTERN_INFO> - ", nullptr,
};

enum Category { kError, kInfo, kDebug, kOption, kHeader, kFooter };

struct Printer {
    int32_t OptionSettings::*gate;
    const char* tag;
    const char* const* prefixes;  // none for the printers without
    bool xml_when_both;           // which mode wins when classify and XML are on
};

const Printer kPrinters[] = {
    {&OptionSettings::errors, "ERROR: ", kErrorPrefixes, true},
    {&OptionSettings::info, "INFO : ", kInfoPrefixes, true},
    {&OptionSettings::debug, "DEBUG: ", kDebugPrefixes, true},
    {&OptionSettings::options, "OPTS : ", nullptr, false},
    {&OptionSettings::header, "HDR : ", nullptr, false},
    {&OptionSettings::footer, "FTR  : ", nullptr, true},
};

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Length of the first prefix of `list` that `text` begins with, or 0.
size_t known_prefix_length(const char* text, const char* const* list) {
    if (!list)
        return 0;
    for (; *list; list++) {
        const char* p = *list;
        size_t i = 0;
        // The terminator of `text` never equals a prefix character, so a
        // shorter text stops the comparison there.
        while (p[i] && ascii_lower(text[i]) == ascii_lower(p[i]))
            i++;
        if (!p[i])
            return i;
    }
    return 0;
}

// Formats into a std::string measured first, so that nothing is cut.
std::string format_text(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    int n = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (n <= 0)
        return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Formats one whole message into xml_scratch, grown to fit. Without memory to
// grow it the message is cut to the buffer it has; none when there is none.
const char* format_scratch(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    int n = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    size_t need = n > 0 ? static_cast<size_t>(n) + 1 : 1;
    if (need < static_cast<size_t>(kXmlScratchSize))
        need = kXmlScratchSize;
    if (need > xml_scratch_size) {
        char* bigger = static_cast<char*>(realloc(xml_scratch, need));
        if (bigger) {
            xml_scratch = bigger;
            xml_scratch_size = need;
        }
    }
    if (!xml_scratch)
        return nullptr;
    vsnprintf(xml_scratch, xml_scratch_size, format, args);
    return xml_scratch;
}

// The rest of the scratch text after `skip` characters; a cut text may be
// shorter than the prefix.
const char* after(const char* text, size_t skip) {
    size_t len = strlen(text);
    return text + (skip < len ? skip : len);
}

void write_xml_message(const char* element, const char* format, size_t skip, va_list args) {
    const char* text = format_scratch(format, args);
    if (text)
        write_xml_element(element, after(text, skip));
}

// The Description attribute's bytes: entities for the special characters,
// blanks for other control bytes and for bytes from 0x80 up.
void write_description(const std::string& cell) {
    std::string out;
    for (unsigned char c : cell) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x80) {
                    out += ' ';
                    printf("Invalid character code \"%d\" found\n", static_cast<signed char>(c));
                    fflush(stdout);
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    fputs(out.c_str(), progress_fp);
}

// An options-table row as a qv_opt element. Runs of | separate the fields
// and a leading | is passed over, so no field is empty. Gives false, having
// written nothing, for a row that is no qv_opt row.
bool write_option_row(const char* format, va_list args) {
    if (strlen(format) <= 1)
        return false;
    std::vector<std::string> fields;
    for (const char* p = format; *p;) {
        while (*p == '|')
            p++;
        if (!*p)
            break;
        const char* end = strchr(p, '|');
        if (!end)
            end = p + strlen(p);
        fields.emplace_back(p, static_cast<size_t>(end - p));
        p = end;
    }
    if (fields.size() < 2)
        return false;
    fprintf(progress_fp, "<qv_opt Name=\"%s\" ", fields[0].c_str());
    if (fields.size() >= 4) {
        fputs(" Description=\"", progress_fp);
        const std::string& cell = fields[2];
        write_description(cell.substr(0, cell.size() - 1));
        fputs("\"", progress_fp);
    }
    // Only the value cell's conversions are applied.
    std::string value = format_text(fields[1].c_str(), args);
    fputs(">", progress_fp);
    write_xml_text(progress_fp, value.c_str(), 1);
    fputs("</qv_opt>\n", progress_fp);
    return true;
}

const char* const kElementNames[] = {"error", "info", "debug", "opt", "head", "footer"};

void write_xml_mode(Category category, const char* format, va_list args) {
    const Printer& printer = kPrinters[category];
    switch (category) {
        case kInfo: {
            if (xml_section == 0)
                return;
            size_t newline = (strlen(format) > 1 && format[0] == '\n') ? 1 : 0;
            size_t skip = newline + known_prefix_length(format + newline, printer.prefixes);
            if (format[skip] == '\0') {
                // Only a prefix: written as it stands, yet escaped, since some
                // prefixes hold angle brackets.
                write_xml_text(progress_fp, format, 1);
                return;
            }
            write_xml_message("info", format, skip, args);
            return;
        }
        case kOption: {
            if (xml_section == 0)
                return;
            va_list row_args;
            va_copy(row_args, args);
            bool written = false;
            try {
                written = write_option_row(format, row_args);
            } catch (const std::bad_alloc&) {
                written = false;  // no working copy of the row: an info element
            }
            va_end(row_args);
            if (!written)
                write_xml_message("info", format, 0, args);
            return;
        }
        case kHeader:
            write_xml_message(xml_section == 1 ? "head" : "info", format, 0, args);
            return;
        case kError:
        case kDebug:
        case kFooter:
            write_xml_message(kElementNames[category], format,
                              known_prefix_length(format, printer.prefixes), args);
            return;
    }
}

void write_classified(Category category, const char* format, va_list args) {
    const Printer& printer = kPrinters[category];
    size_t skip = known_prefix_length(format, printer.prefixes);
    if (printer.prefixes && format[skip] == '\0') {
        // Nothing left after the prefix: info keeps the message, the others drop it.
        if (category == kInfo)
            vfprintf(progress_fp, format, args);
        return;
    }
    fputs(printer.tag, progress_fp);
    if (option_settings.progress_xml) {
        // Header and option lines with XML also on: the file must stay XML.
        write_xml_text(progress_fp, format_text(format + skip, args).c_str(), 1);
    } else {
        vfprintf(progress_fp, format + skip, args);
    }
}

void print_category(Category category, const char* format, va_list args) {
    const Printer& printer = kPrinters[category];
    if (!(option_settings.*printer.gate) || !progress_fp || !format)
        return;
    bool xml = option_settings.progress_xml != 0;
    bool classify = option_settings.classify != 0;
    if (xml && classify)
        xml = printer.xml_when_both;
    if (xml) {
        write_xml_mode(category, format, args);
    } else if (classify) {
        write_classified(category, format, args);
    } else {
        vfprintf(progress_fp, format, args);
    }
    fflush(progress_fp);
}

}  // namespace

void vprint_screen(const char* format, va_list args) {
    if (!option_settings.screenprint || !format)
        return;
    fflush(stdout);
    int written = vprintf(format, args);
    if (written <= 0)
        printf("ERROR: using vprintf, return val %d\n", written);
    fflush(stdout);
}

void vprint_error(const char* format, va_list args) {
    print_category(kError, format, args);
}
void vprint_info(const char* format, va_list args) {
    print_category(kInfo, format, args);
}
void vprint_debug(const char* format, va_list args) {
    print_category(kDebug, format, args);
}
void vprint_option_line(const char* format, va_list args) {
    print_category(kOption, format, args);
}
void vprint_header_line(const char* format, va_list args) {
    print_category(kHeader, format, args);
}
void vprint_footer_line(const char* format, va_list args) {
    print_category(kFooter, format, args);
}

#define BRIDGES_FORWARD(vprinter) \
    va_list args;                 \
    va_start(args, format);       \
    vprinter(format, args);       \
    va_end(args)

void print_screen(const char* format, ...) {
    BRIDGES_FORWARD(vprint_screen);
}
void print_error(const char* format, ...) {
    BRIDGES_FORWARD(vprint_error);
}
void print_info(const char* format, ...) {
    BRIDGES_FORWARD(vprint_info);
}
void print_debug(const char* format, ...) {
    BRIDGES_FORWARD(vprint_debug);
}
void print_option_line(const char* format, ...) {
    BRIDGES_FORWARD(vprint_option_line);
}
void print_header_line(const char* format, ...) {
    BRIDGES_FORWARD(vprint_header_line);
}
void print_footer_line(const char* format, ...) {
    BRIDGES_FORWARD(vprint_footer_line);
}

void print_system_information() {
    if (progress_fp) {
        int32_t saved = option_settings.info;
        option_settings.info = 1;
        print_info("\n");
        print_info("  System Information   : Windows\n");
        option_settings.info = saved;
    } else {
        print_screen("\n");
        print_screen("  System Information   : Windows\n");
    }
}
