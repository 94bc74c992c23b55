/*
 * Builds the progress file's default path and opens and frames the file. set_default_progress_path
 * writes progress_path from QVC_PROG_FILE, from the first usable folder variable joined to a file
 * name, or from a fixed folder. It also records in default_progress_variable which variable it
 * used. open_progress_file then opens that path, and close_progress_xml writes the closing root
 * tag but leaves the handle open.
 */
#include "report/progress_file.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(_WIN32)
#include <process.h>
#define bridges_getpid _getpid
#else
#include <unistd.h>
#define bridges_getpid getpid
#endif

#include "options/option_settings.h"
#include "report/printers.h"
#include "report/report_state.h"

namespace {

// Characters allowed in the two letters of the default file name.
const char kNameCharacters[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_{}[]#()%;.+-^~!=,' ";

// One less than the buffer size, so the terminating null always fits.
constexpr size_t kMaxPath = kProgressPathSize - 1;
constexpr size_t kMaxFolder = 32752;

bool usable_name_character(char c) {
    // The cast keeps bytes above 0x7F from being passed to isprint as negative values. The '\0'
    // test is needed because strchr would match the table's terminator.
    return c != '\0' && isprint(static_cast<unsigned char>(c)) && strchr(kNameCharacters, c);
}

// A variable's value when it is set and from `min` to `max` characters long.
const char* usable_variable(const char* name, size_t min, size_t max) {
    const char* value = getenv(name);
    if (!value)
        return nullptr;
    size_t len = strlen(value);
    return (len >= min && len <= max) ? value : nullptr;
}

std::string default_file_name() {
    // program_code is read at indexes 6 and 7, so "717663B5r3" gives "qvcprogressB5.log".
    char first = program_code[6];
    // Index 7 is not read when index 6 already ends the string.
    char second = first ? program_code[7] : '\0';
    char name[64];
    if (usable_name_character(first) && usable_name_character(second)) {
        snprintf(name, sizeof name, "qvcprogress%c%c.log", first, second);
    } else {
        // Falls back to the process id when either character is unusable, for example '/', ':',
        // DEL or a byte above 0x7F.
        snprintf(name, sizeof name, "qvcprogress_%d.log", static_cast<int>(bridges_getpid()));
    }
    return name;
}

void set_progress_path(const std::string& path) {
    // Longer paths are cut at kMaxPath; set_default_progress_path only passes paths that fit.
    size_t len = path.size() < kMaxPath ? path.size() : kMaxPath;
    memcpy(progress_path, path.data(), len);
    progress_path[len] = '\0';
}

}  // namespace

const char* default_progress_variable = nullptr;

void set_default_progress_path() {
    if (const char* file = usable_variable("QVC_PROG_FILE", 2, kMaxPath)) {
        default_progress_variable = "QVC_PROG_FILE";
        set_progress_path(file);
        return;
    }
    std::string name = default_file_name();
    const char* const folders[] = {"QVC_TEMP_DIR", "TEMP", "TMP"};
    for (const char* variable : folders) {
        const char* value = usable_variable(variable, 2, kMaxFolder);
        if (!value)
            continue;
        std::string path = value;
        // The value is at least two characters long, so back() is valid; only a backslash counts
        // as a separator, and a trailing '/' still gets one added.
        if (path.back() != '\\')
            path += '\\';
        path += name;
        // A folder too long for the whole path is passed over like an
        // unusable variable, so the path is never cut.
        if (path.size() <= kMaxPath) {
            default_progress_variable = variable;
            set_progress_path(path);
            return;
        }
    }
    default_progress_variable = nullptr;
    // Every variable was unset, too short, too long or left no room for the name.
    set_progress_path("c:\\temp\\" + name);
}

int open_progress_file() {
    struct stat status;
    // Existence is checked before fopen, because opening with "w" creates the file and would hide
    // whether it existed.
    bool exists = stat(progress_path, &status) == 0;
    if (option_settings.append_progress == 1) {
        // In append mode a missing file is an error, so the file is never created here.
        if (!exists) {
            print_screen("Failed To Append Progress File [%s] (dosnt exists)\n", progress_path);
            return -1;
        }
        progress_fp = fopen(progress_path, "a");
        if (!progress_fp) {
            print_screen("Failed To Append Progress File [%s] (permissions ?)\n", progress_path);
            return -1;
        }
        return 0;
    }
    // "w" empties an existing file, so earlier runs' lines are lost unless append mode is set.
    progress_fp = fopen(progress_path, "w");
    if (!progress_fp) {
        print_screen("Failed To Open %s Progress File\n", exists ? "Existing" : "New");
        print_screen("Check permissions on file [%s]\n", progress_path);
        return -1;
    }
    if (option_settings.progress_xml) {
        fputs("<?xml version=\"1.0\" ?>\n", progress_fp);
        fputs("<qv_progress>\n", progress_fp);
        // The prolog is flushed at once, like every printer message, so other handles reading the
        // file see it.
        fflush(progress_fp);
    }
    return 0;
}

void close_progress_xml() {
    if (!option_settings.progress_xml || !progress_fp)
        return;
    // Only the tag is written; the caller still owns and closes progress_fp.
    fputs("</qv_progress>\n", progress_fp);
    fflush(progress_fp);
}
