#include <cstdlib>

#include "runtime/files.h"
#include "runtime/shell_files.h"
#include "runtime/temp_paths.h"

char* make_temp_work_dir(const char* name) {
    char* path = unique_temp_file_path(name ? name : "", nullptr);
    if (!path)
        return nullptr;
    remove_dir_tree(path);
    // Made now or not at all: a leftover that survived its removal still
    // holds another run's files.
    if (!make_dir(path)) {
        free(path);
        return nullptr;
    }
    return path;
}
