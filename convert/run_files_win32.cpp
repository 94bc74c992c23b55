#include "convert/run_files_win32.h"

#include <cstdlib>

#include "convert/command_line_files.h"
#include "convert/intermediate_win32.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/full_path_win32.h"

namespace {

bool fits(const char* path) {
    if (path_fits(path))
        return true;
    print_screen("Error: Path [%s] has no full path under 260 characters - run stopped\n", path);
    return false;
}

bool all_paths_fit(const char* progress, const char* intermediate) {
    for (const CommandLineFile& file : command_line_files) {
        if (!fits(file.path))
            return false;
    }
    return (!progress || fits(progress)) && (!intermediate || fits(intermediate));
}

// Whether `path`, the run's `subject` file, names another file than `other`;
// when it names the same, or the two cannot be told apart, one line says so.
bool names_apart(const char* subject, const char* path, const char* other, const char* role) {
    Sameness same = same_file(path, other);
    if (same == Sameness::kSame)
        print_screen("Error: %s file [%s] is the %s file - run stopped\n", subject, path, role);
    if (same == Sameness::kCannotTell)
        print_screen("Error: %s file [%s] cannot be told apart from the %s file - run stopped\n",
                     subject, path, role);
    return same == Sameness::kApart;
}

}  // namespace

int run_files_apart(int32_t argc, const char* const* argv) {
    const char* input = argc > 1 ? argv[1] : "";
    const char* output = argc > 2 ? argv[2] : "";
    // An empty output names no file, and neither does its intermediate path.
    char* intermediate = output[0] != '\0' ? intermediate_path(output) : nullptr;
    // An empty progress path takes no file: opening it fails with its own
    // lines.
    bool progress = progress_path[0] != '\0';
    bool apart = all_paths_fit(progress ? progress_path : nullptr, intermediate);
    if (apart && input[0] != '\0' && output[0] != '\0')
        apart = names_apart("Output", output, input, "input");
    for (size_t i = 0; progress && apart && i < command_line_files.size(); ++i) {
        const CommandLineFile& file = command_line_files[i];
        apart = names_apart("Progress", progress_path, file.path, file.role);
    }
    if (progress && apart && intermediate)
        apart = names_apart("Progress", progress_path, intermediate, "intermediate");
    free(intermediate);
    return apart ? 1 : 0;
}
