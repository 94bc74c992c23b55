#include "convert/run_files_win32.h"

#include <cstdlib>

#include "convert/intermediate_win32.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/full_path_win32.h"

int run_files_apart(const char* input, const char* output, const char* mask_path) {
    if (same_file(output, input)) {
        print_screen("Error: Output file [%s] is the input file - run stopped\n", output);
        return 0;
    }
    char* intermediate = intermediate_path(output);
    const struct {
        const char* path;
        const char* role;
    } taken[] = {
        {input, "input"},
        {output, "output"},
        {intermediate, "intermediate"},
        {mask_path && mask_path[0] ? mask_path : nullptr, "mask"},
    };
    int apart = 1;
    for (const auto& file : taken) {
        if (file.path && same_file(progress_path, file.path)) {
            print_screen("Error: Progress file [%s] is the %s file - run stopped\n", progress_path,
                         file.role);
            apart = 0;
            break;
        }
    }
    free(intermediate);
    return apart;
}
