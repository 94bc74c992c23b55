#include "convert/run_files_win32.h"

#include <cstdlib>

#include "convert/command_line_files.h"
#include "convert/intermediate_win32.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/full_path_win32.h"

namespace {

bool all_paths_fit(const char* progress, const char* intermediate) {
    const char* paths[] = {progress, intermediate};
    for (const CommandLineFile& file : command_line_files) {
        if (!path_fits(file.path)) {
            print_screen("Error: Path [%s] has no full path under 260 characters - run stopped\n",
                         file.path);
            return false;
        }
    }
    for (const char* path : paths) {
        if (path && !path_fits(path)) {
            print_screen("Error: Path [%s] has no full path under 260 characters - run stopped\n",
                         path);
            return false;
        }
    }
    return true;
}

bool output_apart(const char* input, const char* output) {
    Sameness same = same_file(output, input);
    if (same == Sameness::kSame)
        print_screen("Error: Output file [%s] is the input file - run stopped\n", output);
    if (same == Sameness::kCannotTell)
        print_screen(
            "Error: Output file [%s] cannot be told apart from the input file - run stopped\n",
            output);
    return same == Sameness::kApart;
}

bool progress_apart(const char* path, const char* role) {
    Sameness same = same_file(progress_path, path);
    if (same == Sameness::kSame)
        print_screen("Error: Progress file [%s] is the %s file - run stopped\n", progress_path,
                     role);
    if (same == Sameness::kCannotTell)
        print_screen(
            "Error: Progress file [%s] cannot be told apart from the %s file - run stopped\n",
            progress_path, role);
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
        apart = output_apart(input, output);
    for (size_t i = 0; progress && apart && i < command_line_files.size(); ++i)
        apart = progress_apart(command_line_files[i].path, command_line_files[i].role);
    if (progress && apart && intermediate)
        apart = progress_apart(intermediate, "intermediate");
    free(intermediate);
    return apart ? 1 : 0;
}
