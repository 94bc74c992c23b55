// The driver of a conversion's two stages, which both programs share: the
// first stage turns the input into the intermediate file, the second turns
// that into the output, and the intermediate file is checked before and
// removed after them (intermediate_win32.h).
#ifndef BRIDGES_CONVERT_CONVERSION_WIN32_H
#define BRIDGES_CONVERT_CONVERSION_WIN32_H

#include <cstdint>

// A stage of a converter: reads `input`, writes `output`; argc and argv as
// main received them. Its result is the stage's own affair: it reports and
// counts its failures itself.
using ConverterStage = int (*)(const char* input, const char* output, int32_t argc,
                               const char* const* argv);

// Makes the intermediate path from `output`, and when prepare_intermediate
// lets the stages run (checked against command_line_files, which the run
// frame filled), runs `first` from `input` to it and then `second` from
// it to `output`, whatever `first` did, and finishes the intermediate file.
// The stages' outcome shows in error_count.
//
// Gives 1 when this run wrote the output (written_since, against the stamp
// taken before the first stage), else 0.
int convert_through_intermediate(const char* input, const char* output, int32_t argc,
                                 const char* const* argv, ConverterStage first,
                                 ConverterStage second);

#endif
