/*
 * Defines Inbridge's two script-stage records and its two entry points, each a direct call to
 * run_script_stage with its record.
 */
#include "inbridge/inbridge_stages.h"

#include "convert/script_stage_win32.h"
#include "report/printers.h"

namespace {

const char kMissingScript[] = "Expected EXE doesnt exist [%s]\n";

}  // namespace

// Only the install variable is needed here; the empty second slot ends the variable list.
const ScriptStage kStepToZntStage = {
    "Convert STEP %s to ZNT %s\n",
    {kInstallVariable, {nullptr, nullptr}},
    "%s\\bin\\STEPa_znt.cmd",
    {"QV_INST", nullptr},
    {"noheader", "nofooter", "run_as_subprocess", "nolistents", "noscreenprint", nullptr},
    kMissingScript,
    "Issues reading STEP data\n",
    print_debug,
};

// The variables are tested in this order, so with both unset only the NX version line is written.
const ScriptStage kZntToNxStage = {
    "Convert ZNT %s to NX %s\n",
    {kNxVersionVariable, kInstallVariable},
    "%s\\bin\\znt_nx%s.cmd",
    {"QV_INST", "QV_NX_VERSION_STRING"},
    {"noheader", "nofooter", "noscreenprint", nullptr},
    kMissingScript,
    "Issues writing NX data\n",
    print_debug,
};

int convert_step_to_znt(const char* step_path, const char* znt_path, int32_t argc,
                        const char* const* argv) {
    return run_script_stage(kStepToZntStage, step_path, znt_path, argc, argv);
}

int convert_znt_to_nx(const char* znt_path, const char* nx_path, int32_t argc,
                      const char* const* argv) {
    return run_script_stage(kZntToNxStage, znt_path, nx_path, argc, argv);
}
