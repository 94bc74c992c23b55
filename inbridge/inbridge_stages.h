// Inbridge's two script stages: the STEP input to the intermediate file
// through %QV_INST%\bin\STEPa_znt.cmd, and the intermediate file to the NX
// part through %QV_INST%\bin\znt_nx<QV_NX_VERSION_STRING>.cmd. Each judges and
// reports its own run (convert/script_stage_win32.h); main ignores their results.
#ifndef BRIDGES_INBRIDGE_INBRIDGE_STAGES_H
#define BRIDGES_INBRIDGE_INBRIDGE_STAGES_H

#include <cstdint>

#include "convert/script_stage.h"

extern const ScriptStage kStepToZntStage;
extern const ScriptStage kZntToNxStage;

// Each gives run_command's result, or kStageNotRun when no child started (a
// refused line, a missing variable or script). argc and argv as main
// received them.
int convert_step_to_znt(const char* step_path, const char* znt_path, int32_t argc,
                        const char* const* argv);
int convert_znt_to_nx(const char* znt_path, const char* nx_path, int32_t argc,
                      const char* const* argv);

#endif
