// Outbridge's two script stages: the NX part to the intermediate file through
// %QV_INST%\bin\nx<QV_NX_VERSION_STRING>_znt.cmd, and the intermediate file to
// the STEP file through %QV_INST%\bin\znt_STEP.cmd. Each judges and reports
// its own run (convert/script_stage_win32.h); main ignores their results
// and reads error_count.
#ifndef BRIDGES_OUTBRIDGE_OUTBRIDGE_STAGES_H
#define BRIDGES_OUTBRIDGE_OUTBRIDGE_STAGES_H

#include <cstdint>

#include "convert/script_stage.h"

extern const ScriptStage kNxToZntStage;
extern const ScriptStage kZntToStepStage;

// Each gives run_command's result, or kStageNotRun when no child started (a
// refused line, a missing variable or script). argc and argv as main
// received them.
int convert_nx_to_znt(const char* nx_path, const char* znt_path, int32_t argc,
                      const char* const* argv);
int convert_znt_to_step(const char* znt_path, const char* step_path, int32_t argc,
                        const char* const* argv);

#endif
