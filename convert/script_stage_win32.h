// Running a converter's children: a script stage from its record, and the
// hand-over of the progress file around a script child (see script_stage.h
// for the child line).
#ifndef BRIDGES_CONVERT_SCRIPT_STAGE_WIN32_H
#define BRIDGES_CONVERT_SCRIPT_STAGE_WIN32_H

#include <cstdint>

#include "convert/script_stage.h"

// The result of a stage that started no child: its line was refused, or a
// variable or its script is missing. Like a failed child, it counts as a
// failed run, so that a run that converted nothing never reads as a success.
constexpr int kStageNotRun = 1;

// Runs one script stage: writes the opening debug line, tests the stage's
// variables in order, builds the script path and tests it with file_exists,
// builds, checks and reports the child line, and runs it with the
// progress-file hand-over (run_with_handover). A run whose result is not 0,
// and a refused line, write the failure line; an unset variable or a missing
// script write only their own error line. Each of these adds 1 to
// error_count. Gives run_command's result, or kStageNotRun when no child
// started. argc and argv as main received them.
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
