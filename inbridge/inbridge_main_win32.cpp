// Inbridge: converts a STEP file, or a STEP-BOM package, into an NX part
// through the installation's two sub-converter stages.
#include <cstdint>

#include "convert/conversion_win32.h"
#include "convert/run_frame_win32.h"
#include "inbridge/inbridge_stages.h"
#include "inbridge/stepbom_route.h"
#include "options/option_parser.h"
#include "options/options_print.h"
#include "report/footer.h"
#include "report/report_state.h"
#include "runtime/files.h"
#include "runtime/temp_paths.h"

namespace {

// A packed STEP-BOM package is unpacked into a work folder in the
// temporary folder.
const char* unpacking_folder_variable(int32_t argc, const char* const* argv) {
    if (argc > 2 && is_stepbom_input(argv[1]) && is_packed_stepbom(argv[1]))
        return temp_dir_variable();
    return nullptr;
}

const ConverterIdentity kInbridge = {
    "717663B5r3",
    "STEP",
    "",
    "Siemens NX",
    "(2212)",
    {"STEP Part", "NX File"},
    "STEP->NX  returning completion code %d\n",
    "NX ",
    "  Usage - STEP-NX <input step> <output nx> \n",
    unpacking_folder_variable,
    {&kStepToZntStage, &kZntToNxStage},
};

// "Successfully created" needs an output that this run wrote: an older one
// that no stage touched is no data, unless a stage failed beside it.
int32_t footer_type(const char* output, int existed_before, int written) {
    if (!output || !file_exists(output))
        return kFooterNoData;
    if (existed_before && error_count > 0)
        return kFooterIncomplete;
    return written ? kFooterCreated : kFooterNoData;
}

// STEP-BOM input takes its own route to the intermediate file.
int convert_to_znt(const char* input, const char* znt, int32_t argc, const char* const* argv) {
    if (is_stepbom_input(input))
        return read_stepbom(input, znt, argc, argv);
    return convert_step_to_znt(input, znt, argc, argv);
}

}  // namespace

void set_program_identity() {
    set_identity(kInbridge);
}

void print_translator_banner(const char* const* argv, const char* version) {
    print_identity_banner(kInbridge, argv, version);
}

int main(int argc, char** argv) {
    const char* const* args = argv;
    char mask_path[kMaskPathSize] = "";
    set_program_identity();
    if (!begin_run(kInbridge, argc, args, mask_path))
        return kStartupFailureExit;
    const char* input = args[1];
    const char* output = args[2];
    int existed_before = file_exists(output);
    print_translator_banner(args, kConverterVersion);
    print_options(mask_path);
    int written =
        convert_through_intermediate(input, output, argc, args, convert_to_znt, convert_znt_to_nx);
    end_run(kInbridge, 0, output, footer_type(output, existed_before, written));
    return 0;
}
