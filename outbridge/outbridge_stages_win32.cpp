/*
 * Describes the two script stages of the outbridge conversion as ScriptStage data, and hands each
 * one, with its input path, output path and main's arguments, to run_script_stage. The NX stage
 * forms its script path from two environment variables. The STEP stage forms its path from one.
 * Both share the missing-script message and report failures through print_info.
 */
#include "outbridge/outbridge_stages.h"

#include "convert/script_stage_win32.h"
#include "report/printers.h"

namespace {

// One message shared by both stages, so a missing script reads the same whichever stage finds it.
const char kMissingScript[] = "Expected Exe doesnt exist [%s]\n";

}  // namespace

// No opening line; failures are reported at info level, so that they reach
// the progress file without the debug option.
const ScriptStage kNxToZntStage = {
    nullptr,
    {kNxVersionVariable, kInstallVariable},
    "%s\\bin\\nx%s_znt.cmd",
    {"QV_INST", "QV_NX_VERSION_STRING"},
    {"noheader", "nofooter", nullptr},
    kMissingScript,
    "Issues reading NX data\n",
    print_info,
};

// The second variable pair and the second name are none because this path format has a single %s,
// filled from the install folder alone.
const ScriptStage kZntToStepStage = {
    nullptr,
    {kInstallVariable, {nullptr, nullptr}},
    "%s\\bin\\znt_STEP.cmd",
    {"QV_INST", nullptr},
    {"noheader", "nofooter", "nolistents", "noscreenprint", "run_as_subprocess", nullptr},
    kMissingScript,
    "Issues writing STEP data\n",
    print_info,
};

int convert_nx_to_znt(const char* nx_path, const char* znt_path, int32_t argc,
                      const char* const* argv) {
    return run_script_stage(kNxToZntStage, nx_path, znt_path, argc, argv);
}

int convert_znt_to_step(const char* znt_path, const char* step_path, int32_t argc,
                        const char* const* argv) {
    return run_script_stage(kZntToStepStage, znt_path, step_path, argc, argv);
}
