#include "convert/run_files_win32.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "convert/command_line_files.h"
#include "convert/intermediate_win32.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/full_path_win32.h"

namespace {

// A path that names a file, or none: an empty path takes no file (opening it
// fails with its own lines).
const char* named(const char* path) {
    return path && path[0] != '\0' ? path : nullptr;
}

bool fits(const char* path) {
    if (!path || path_fits(path))
        return true;
    print_screen("Error: Path [%s] has no full path under 260 characters - run stopped\n", path);
    return false;
}

bool all_paths_fit(const char* progress, const std::vector<std::string>& stages_progress,
                   const char* intermediate) {
    for (const CommandLineFile& file : command_line_files) {
        if (!fits(file.path))
            return false;
    }
    if (!fits(progress))
        return false;
    for (const std::string& path : stages_progress) {
        if (!fits(named(path.c_str())))
            return false;
    }
    return fits(intermediate);
}

// Whether `path`, the run's `subject` file, names another file than `other`;
// when it names the same, or the two cannot be told apart, one line says so
// and what follows (`outcome`).
bool names_apart(const char* subject, const char* path, const char* other, const char* role,
                 const char* outcome) {
    Sameness same = same_file(path, other);
    if (same == Sameness::kSame)
        print_screen("Error: %s file [%s] is the %s file - %s\n", subject, path, role, outcome);
    if (same == Sameness::kCannotTell)
        print_screen("Error: %s file [%s] cannot be told apart from the %s file - %s\n", subject,
                     path, role, outcome);
    return same == Sameness::kApart;
}

// Whether a progress file (none: no such file) names no file of the command
// line and not the intermediate file (none: no such file).
bool progress_apart(const char* progress, const char* intermediate) {
    if (!progress)
        return true;
    for (const CommandLineFile& file : command_line_files) {
        if (!names_apart("Progress", progress, file.path, file.role, "run stopped"))
            return false;
    }
    return !intermediate ||
           names_apart("Progress", progress, intermediate, "intermediate", "run stopped");
}

}  // namespace

int run_files_apart(int32_t argc, const char* const* argv,
                    const std::vector<std::string>& stages_progress) {
    const char* input = argc > 1 ? argv[1] : "";
    const char* output = argc > 2 ? argv[2] : "";
    // An empty output names no file, and neither does its intermediate path.
    char* intermediate = output[0] != '\0' ? intermediate_path(output) : nullptr;
    const char* progress = named(progress_path);
    bool apart = all_paths_fit(progress, stages_progress, intermediate);
    if (apart && input[0] != '\0' && output[0] != '\0')
        apart = names_apart("Output", output, input, "input", "run stopped");
    apart = apart && progress_apart(progress, intermediate);
    // The stages may append to any of these, whatever the parser made of
    // the words.
    for (const std::string& path : stages_progress)
        apart = apart && progress_apart(named(path.c_str()), intermediate);
    free(intermediate);
    return apart ? 1 : 0;
}

int confirm_file_apart(const char* path) {
    for (const CommandLineFile& file : command_line_files) {
        if (!names_apart("Confirm", path, file.path, file.role, "no line written"))
            return 0;
    }
    return 1;
}
