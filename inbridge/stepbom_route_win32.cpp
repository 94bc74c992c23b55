#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "convert/script_stage.h"
#include "inbridge/stepbom_route.h"
#include "options/option_settings.h"
#include "report/printers.h"
#include "report/progress_file.h"
#include "report/report_state.h"
#include "runtime/files.h"
#include "runtime/run_command_win32.h"
#include "runtime/strlist.h"
#include "runtime/temp_paths.h"

namespace {

// A failure of the route: the message on the screen, then in the progress
// file as an error. Gives the route's result for it.
int route_failure(const char* format, ...) BRIDGES_PRINTF_FORMAT(1, 2);

int route_failure(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    vprint_screen(format, args);
    vprint_error(format, again);
    va_end(again);
    va_end(args);
    return 0;
}

// Unpacks `package` into a fresh work folder with `unzip`, and gives the
// STEP file it holds, or the empty text after the route's message.
std::string unpack(const std::string& unzip, const char* package) {
    char* work = make_temp_work_dir("stepx_dir");
    if (!work) {
        route_failure("read_stepbom - no work folder to unpack %s into\n", package);
        return "";
    }
    StrList words;
    words.append(unzip.c_str());
    words.append("-o");
    words.append(package);
    words.append("-d");
    words.append(work);
    // The result is not used: a failed unpacking shows as a missing file.
    if (const char* line = checked_child_line(words))
        run_command(line, 0, 0);

    std::vector<char> copy(package, package + strlen(package) + 1);
    char *folder, *base, *extension;
    split_path_parts(copy.data(), &folder, &base, &extension);
    std::string step_file = std::string(work) + "\\" + base + ".stpx";
    free(work);
    if (!file_exists(step_file.c_str())) {
        route_failure("read_stepbom - %s unzipped step file not found\n", step_file.c_str());
        return "";
    }
    print_info("read_stepbom - %s unzipped okay\n", step_file.c_str());
    return step_file;
}

}  // namespace

int read_stepbom(const char* input, const char* intermediate, int32_t argc,
                 const char* const* argv) {
    const char* install = getenv("QV_INST");
    if (!input) {
        print_error("read_stepbom - step file not specified\n");
        return 0;
    }
    if (!install)
        return route_failure("read_stepbom - QV_INST not set\n");
    if (!file_exists(input))
        return route_failure("read_stepbom - input step file not found\n");
    bool packed = is_packed_stepbom(input);
    std::string converter = std::string(install) + "\\bin\\stepbom_znt.exe";
    std::string unzip = std::string(install) + "\\bin\\unzip.exe";
    if (!file_exists(converter.c_str()))
        return route_failure("read_stepbom - EXE %s not found \n", converter.c_str());

    std::string step_file = input;
    if (packed) {
        if (!file_exists(unzip.c_str()))
            return route_failure("read_stepbom - EXE %s not found \n", unzip.c_str());
        step_file = unpack(unzip, input);
        if (step_file.empty())
            return 0;
    } else {
        print_info("read_stepbom - %s input okay\n", step_file.c_str());
    }

    StrList words;
    append_stepbom_words(words, converter.c_str(), step_file.c_str(), intermediate, progress_path,
                         argc, argv);
    const char* line = checked_child_line(words);
    if (line) {
        // The converter appends to the progress file while it runs.
        if (progress_fp) {
            fclose(progress_fp);
            progress_fp = nullptr;
        }
        run_command(line, 0, 0);
        option_settings.append_progress = 1;
        open_progress_file();
    }
    if (!file_exists(intermediate))
        return 0;
    print_info("read_stepbom - %s kvx created okay\n", step_file.c_str());
    return 1;
}
