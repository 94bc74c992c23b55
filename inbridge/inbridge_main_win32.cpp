// Inbridge: converts a STEP file, or a STEP-BOM package, into an NX part
// through the installation's two sub-converter stages.
#include <cstdint>
#include <cstdlib>

#include "inbridge/convert_intermediate_win32.h"
#include "inbridge/convert_run.h"
#include "inbridge/inbridge_stages.h"
#include "inbridge/stepbom_route.h"
#include "options/option_parser.h"
#include "options/options_print.h"
#include "report/report_state.h"
#include "runtime/files.h"

namespace {

const ConverterIdentity kInbridge = {
    "717663B5r3",
    "STEP",
    "",
    "Siemens NX",
    "(2212)",
    {"STEP Part", "NX File"},
    "STEP->NX  returning completion code %d\n",
    "NX ",
};

// Footer types of print_footer.
constexpr int32_t kFooterIncomplete = 0;
constexpr int32_t kFooterCreated = 1;
constexpr int32_t kFooterNoData = 2;

int32_t footer_type(const char* output, int existed_before) {
    if (!output || !file_exists(output))
        return kFooterNoData;
    if (existed_before && error_count > 0)
        return kFooterIncomplete;
    return kFooterCreated;
}

// The first stage, then the second whatever the first did, when the
// intermediate file is safe to write; their results show in error_count.
void convert(const char* input, const char* output, int32_t argc, const char* const* argv) {
    char* intermediate = intermediate_path(output);
    if (prepare_intermediate(intermediate, input, output)) {
        if (is_stepbom_input(input))
            read_stepbom(input, intermediate, argc, argv);
        else
            convert_step_to_znt(input, intermediate, argc, argv);
        convert_znt_to_nx(intermediate, output, argc, argv);
        finish_intermediate(intermediate);
    }
    free(intermediate);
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
    if (!begin_run(argc, args, mask_path)) {
        end_run(kInbridge, kStartupFailureExit, nullptr, kFooterNoData);
        return kStartupFailureExit;
    }
    const char* input = args[1];
    const char* output = args[2];
    int existed_before = file_exists(output);
    print_translator_banner(args, kConverterVersion);
    print_options(mask_path);
    convert(input, output, argc, args);
    end_run(kInbridge, 0, output, footer_type(output, existed_before));
    return 0;
}
