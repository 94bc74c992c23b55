/*
 * Runs a converter's two stages through the znt file beside the output and tells whether this run
 * wrote the output.
 */
#include "convert/conversion_win32.h"

#include <cstdlib>

#include "convert/command_line_files.h"
#include "convert/intermediate_win32.h"
#include "convert/output_stamp_win32.h"

int convert_through_intermediate(const char* input, const char* output, int32_t argc,
                                 const char* const* argv, ConverterStage first,
                                 ConverterStage second) {
    // Taken before any stage, so an output an earlier run left does not count as written.
    FileStamp before = file_stamp(output);
    char* intermediate = intermediate_path(output);
    if (!intermediate)
        return 0;
    if (prepare_intermediate(intermediate, command_line_files)) {
        first(input, intermediate, argc, argv);
        second(intermediate, output, argc, argv);
        finish_intermediate(intermediate);
    }
    free(intermediate);
    return written_since(output, before) ? 1 : 0;
}
