// Running a converter's children: a script stage from its record, and the
// hand-over of the progress file around a script child (see convert_stage.h
// for the child line).
#ifndef BRIDGES_INBRIDGE_CONVERT_STAGE_WIN32_H
#define BRIDGES_INBRIDGE_CONVERT_STAGE_WIN32_H

#include <cstdint>

#include "inbridge/convert_stage.h"

// The result a stage gives when its child line was refused and nothing ran;
// like a failed child, it counts as a failed run.
constexpr int kRefusedRun = 1;

// Runs one script stage: writes the opening debug line, tests the stage's
// variables in order (an unset one: its error line, result 0), builds the
// script path and tests it with file_exists (missing: the missing-script line,
// result 0), builds, checks and reports the child line, and runs it with the
// progress-file hand-over (run_with_handover). A run whose result is not 0,
// and a refused line, write the failure line and add 1 to error_count.
// Gives run_command's result, kRefusedRun for a refused line, or 0 when the
// stage stopped before building a line. argc and argv as main received them.
int run_script_stage(const ScriptStage& stage, const char* input, const char* output, int32_t argc,
                     const char* const* argv);

// Runs `line` hidden and waits. With a user progress path (none for none):
// the open progress file is flushed and closed first, so that only the child
// writes to it, and that path is then opened for appending as the progress
// file, whether or not a file was open before (none when it cannot be
// opened). Without one the progress file stays open and gets the runner's
// messages. Gives run_command's result.
uint32_t run_with_handover(const char* line, const char* user_progress);

#endif
