#include "convert/run_frame_win32.h"

#include <cstdio>

#include "convert/code_page_words_win32.h"
#include "convert/command_line_files.h"
#include "convert/run_files_win32.h"
#include "options/option_parser.h"
#include "report/confirm_file.h"
#include "report/footer.h"
#include "report/header.h"
#include "report/printers.h"
#include "report/progress_file.h"
#include "report/report_state.h"

const char kConverterVersion[] = "27.3.001";

void set_identity(const ConverterIdentity& identity) {
    snprintf(program_code, kProgramCodeSize, "%s", identity.program_code);
    set_default_progress_path();
}

void print_identity_banner(const ConverterIdentity& identity, const char* const* argv,
                           const char* version) {
    const char* values[] = {argv[1], argv[2]};
    print_header(identity.source, identity.source_version, identity.target, identity.target_version,
                 version, 2, identity.labels, values);
}

int begin_run(const ConverterIdentity& identity, int32_t argc, const char* const* argv,
              char* mask_path) {
    completion_code = 0;
    error_count = 0;
    int32_t usage = parse_options(argc, argv, mask_path, identity.usage);
    collect_command_line_files(argc, argv);
    bool apart = words_fit_code_page(argc, argv) && run_files_apart(argc, argv);
    bool opened = apart && open_progress_file() == 0;
    if (opened && usage != 0)
        print_info("Program code %s version %s\n", program_code, kConverterVersion);
    if (opened && usage == 0)
        return 1;
    confirm_failed_run(argc, argv);
    end_run(identity, kStartupFailureExit, nullptr, kFooterNoData);
    return 0;
}

void confirm_failed_run(int32_t argc, const char* const* argv) {
    completion_code = -998;
    write_confirm_if_requested(argc, argv);
}

void end_run(const ConverterIdentity& identity, int exit_code, const char* output,
             int32_t footer_type) {
    if (!progress_fp)
        return;
    print_info(identity.completion_line, exit_code);
    print_footer(identity.output_type, "", output, 0, footer_type);
    close_progress_xml();
    fflush(progress_fp);
    fclose(progress_fp);
    progress_fp = nullptr;
}
