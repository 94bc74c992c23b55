#include "convert/intermediate_win32.h"

#include <cstdio>
#include <cstdlib>

#include "options/option_settings.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "runtime/env_paths.h"
#include "runtime/full_path_win32.h"
#include "runtime/text.h"

namespace {

int refuse(const char* format, const char* intermediate, const char* role = "") {
    print_error(format, intermediate, role);
    error_count++;
    return 0;
}

}  // namespace

char* intermediate_path(const char* output) {
    char* path = str_dup_extra(output, 0);
    // An empty path stays as it is.
    path_change_ext(&path, "znt");
    return path;
}

int prepare_intermediate(const char* intermediate, const std::vector<CommandLineFile>& files) {
    for (const CommandLineFile& file : files) {
        Sameness same = same_file(intermediate, file.path);
        if (same == Sameness::kSame)
            return refuse("Error: Intermediate file [%s] is the %s file - no stage run\n",
                          intermediate, file.role);
        if (same == Sameness::kCannotTell)
            return refuse(
                "Error: Intermediate file [%s] cannot be told apart from the %s file - no stage "
                "run\n",
                intermediate, file.role);
    }
    // A delete by name must remove the leftover itself: where the platform
    // shows a link as the file it leads to, deleting the link deletes that
    // file, so such a leftover stays, as one that cannot be deleted does.
    NameRemoval removal = name_removal(intermediate);
    if (removal == NameRemoval::kItself)
        remove(intermediate);
    if (removal != NameRemoval::kNothing && name_removal(intermediate) != NameRemoval::kNothing)
        return refuse("Error: Leftover intermediate file [%s] cannot be deleted - no stage run\n",
                      intermediate);
    return 1;
}

void finish_intermediate(const char* intermediate) {
    if (option_settings.debug == 0)
        remove(intermediate);
}
