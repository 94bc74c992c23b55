/*
 * Frames a converter's run: the identity record sets the program code and banner, and begin_run
 * checks the words, the environment values and the run's files before it opens the progress file.
 * When start-up fails, or the words take the usage path, begin_run ends the run itself through
 * confirm_failed_run and end_run. The progress file and the counters are shared report state:
 * completion_code and error_count are reset on entry, and end_run closes progress_fp and clears
 * it.
 */
#include "convert/run_frame_win32.h"

#include <cstdio>
#include <string>
#include <vector>

#include "convert/code_page_words_win32.h"
#include "convert/command_line_files.h"
#include "convert/run_files_win32.h"
#include "convert/script_stage.h"
#include "options/option_parser.h"
#include "report/confirm_file.h"
#include "report/footer.h"
#include "report/header.h"
#include "report/printers.h"
#include "report/progress_file.h"
#include "report/report_state.h"

const char kConverterVersion[] = "27.3.001";

void set_identity(const ConverterIdentity& identity) {
    // snprintf cuts the code to fit kProgramCodeSize and always ends it with a terminator.
    snprintf(program_code, kProgramCodeSize, "%s", identity.program_code);
    set_default_progress_path();
}

void print_identity_banner(const ConverterIdentity& identity, const char* const* argv,
                           const char* version) {
    const char* values[] = {argv[1], argv[2]};
    print_header(identity.source, identity.source_version, identity.target, identity.target_version,
                 version, 2, identity.labels, values);
}

namespace {

// The environment variables whose values the run takes a path or a program
// from. `default_progress` is progress_path before the option words.
std::vector<const char*> run_variables(const ConverterIdentity& identity, int32_t argc,
                                       const char* const* argv, bool usage,
                                       const std::string& default_progress) {
    std::vector<const char*> names;
    // The default path's variable is checked only while parse_options left progress_path as it
    // was. Once an option word replaced the path, that variable no longer names a file the run
    // uses.
    if (default_progress_variable && default_progress == progress_path)
        names.push_back(default_progress_variable);
    if (!usage) {
        names.push_back("QV_INST");
        names.push_back("QV_NX_VERSION_STRING");
    }
    // A confirm number above zero means the words ask for a confirm file, and its path comes from
    // TEMP.
    if (confirm_number(argc, argv, words_held) > 0)
        names.push_back("TEMP");
    if (identity.work_folder_variable) {
        if (const char* name = identity.work_folder_variable(argc, argv))
            names.push_back(name);
    }
    return names;
}

}  // namespace

int begin_run(const ConverterIdentity& identity, int32_t argc, const char* const* argv,
              char* mask_path) {
    completion_code = 0;
    error_count = 0;
    // This copy is taken before parse_options, which may replace progress_path. run_variables
    // compares against it.
    const std::string default_progress = progress_path;
    int32_t usage = parse_options(argc, argv, mask_path, identity.usage);
    // command_line_files must be filled before run_files_apart and confirm_file_apart read it.
    collect_command_line_files(argc, argv);
    const std::vector<std::string> stages_progress =
        stage_progress_paths(identity.stages, kConverterStages, argc, argv);
    // The checks short-circuit in order: words, then environment values, then the run's files. A
    // check that fails has printed its own line, so the checks after it do not run.
    bool apart = words_fit_code_page(argc, argv) &&
                 variables_fit_code_page(
                     run_variables(identity, argc, argv, usage != 0, default_progress)) &&
                 run_files_apart(argc, argv, stages_progress);
    bool opened = apart && open_progress_file() == 0;
    // On the usage path, the program-code line goes into the opened progress file, and the run
    // then ends below as a start-up failure.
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
    int32_t n = confirm_number(argc, argv, words_held);
    // n == 0 means no confirm file was asked for. A TEMP value the code page cannot hold stops the
    // line too.
    if (n == 0 || !variable_fits_code_page("TEMP"))
        return;
    std::string path = confirm_file_path(n);
    // An empty confirm path skips the apart check and goes straight to write_confirm_file.
    if (!path.empty() && !confirm_file_apart(path.c_str()))
        return;
    write_confirm_file(n);
}

void end_run(const ConverterIdentity& identity, int exit_code, const char* output,
             int32_t footer_type) {
    // Clearing progress_fp at the end makes a second end_run call do nothing.
    if (!progress_fp)
        return;
    print_info(identity.completion_line, exit_code);
    print_footer(identity.output_type, "", output, 0, footer_type);
    close_progress_xml();
    fflush(progress_fp);
    fclose(progress_fp);
    progress_fp = nullptr;
}
