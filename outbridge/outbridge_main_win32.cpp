// Outbridge: converts an NX part into a STEP file through the installation's
// two sub-converter stages.
#include <cstdint>

#include "convert/conversion_win32.h"
#include "convert/run_frame_win32.h"
#include "options/option_parser.h"
#include "options/options_print.h"
#include "outbridge/outbridge_stages.h"
#include "report/footer.h"
#include "report/report_state.h"

namespace {

const ConverterIdentity kOutbridge = {
    "7176635Br3",
    "Siemens NX",
    "(2212)",
    "STEP",
    "",
    {"NX Part", "STEP File"},
    "NX->STEP  returning completion code %d\n",
    "STEP ",
    "  Usage - NX-STEP <input nx> <output step> \n",
    nullptr,
    {&kNxToZntStage, &kZntToStepStage},
};

constexpr int kRunFailedExit = 1;

// The end of a run past start-up. Callers rely on this exit code: 1 when the
// option parser or a stage reported a problem, except that a STEP file this
// run wrote, found at the end while the progress file is open, gives 0; the
// completion line shows the code before that test. A run that ends without a
// progress file and with exit code 1 tells a caller waiting on the confirm
// file instead.
int end_conversion(const char* output, bool written, int32_t argc, const char* const* argv) {
    int exit_code = completion_code != 0 || error_count != 0 ? kRunFailedExit : 0;
    if (!progress_fp) {
        if (exit_code == kRunFailedExit)
            confirm_failed_run(argc, argv);
        return exit_code;
    }
    end_run(kOutbridge, exit_code, output, written ? kFooterCreated : kFooterNoData);
    return written ? 0 : exit_code;
}

}  // namespace

void set_program_identity() {
    set_identity(kOutbridge);
}

void print_translator_banner(const char* const* argv, const char* version) {
    print_identity_banner(kOutbridge, argv, version);
}

int main(int argc, char** argv) {
    const char* const* args = argv;
    char mask_path[kMaskPathSize] = "";
    set_program_identity();
    if (!begin_run(kOutbridge, argc, args, mask_path))
        return kStartupFailureExit;
    const char* input = args[1];
    const char* output = args[2];
    print_translator_banner(args, kConverterVersion);
    print_options(mask_path);
    bool written = convert_through_intermediate(input, output, argc, args, convert_nx_to_znt,
                                                convert_znt_to_step) == 1;
    return end_conversion(output, written, argc, args);
}
