/*
 * Returns a fresh copy of the first set variable's value in list order, falling back to the drive
 * root.
 */
#include "runtime/shell_files.h"

#include <cstdlib>

#include "runtime/text.h"

char* scratch_temp_dir() {
    static const char* const kVariables[] = {"QV_TEMP_DIR", "QVC_TEMP_DIR", "TEMP", "TMP"};
    for (const char* name : kVariables) {
        // Any non-null value wins, so an empty one stops the search and is returned as is.
        if (const char* value = getenv(name))
            return str_dup_extra(value, 0);
    }
    return str_dup_extra("c:\\", 0);
}
