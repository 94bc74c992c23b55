// The frame of a converter's run, shared by both programs: its identity
// (program code, banner, completion line, footer output type, usage line), the
// start-up steps up to an open progress file, and the end with an open
// progress file. The programs differ in their ConverterIdentity record and in
// the rules that choose the exit code and the footer type, which stay in their
// mains.
#ifndef BRIDGES_CONVERT_RUN_FRAME_WIN32_H
#define BRIDGES_CONVERT_RUN_FRAME_WIN32_H

#include <cstdint>

struct ScriptStage;

// The version text of both programs.
extern const char kConverterVersion[];

// The exit code of a start-up failure.
constexpr int kStartupFailureExit = 3;

// A converter's script stages.
constexpr int kConverterStages = 2;

struct ConverterIdentity {
    const char* program_code;  // ten characters
    const char* source;        // the banner's source system and its version text
    const char* source_version;
    const char* target;  // the banner's target system and its version text
    const char* target_version;
    const char* labels[2];        // the input table's rows: input path, output path
    const char* completion_line;  // print_info format with the exit code
    const char* output_type;      // the footer's output type
    const char* usage;            // the usage line, for fewer than two paths
    // The environment variable whose value the run takes a work folder from
    // for these words, or none; none for a program that makes none.
    const char* (*work_folder_variable)(int32_t argc, const char* const* argv);
    // The script stages, whose lines hand over the paths they may append
    // to (stage_progress_paths).
    const ScriptStage* stages[kConverterStages];
};

// Stores the program code and fills progress_path with the default path.
void set_identity(const ConverterIdentity& identity);

// The banner and input table, the rows' values being argv[1] and argv[2].
void print_identity_banner(const ConverterIdentity& identity, const char* const* argv,
                           const char* version);

// The start of a run, once the identity is set: clears completion_code and
// error_count, parses the options into option_settings (mask_path: a buffer of
// kMaskPathSize bytes), fills command_line_files and, when every word and
// every environment value the run takes a path or a program from fit the code
// page (code_page_words_win32.h) and the run's files are apart
// (run_files_win32.h; the stages' paths those of the identity's stages),
// opens the progress file; the usage path keeps the progress file off the
// one path given too. The values are those of the
// progress file's default path while no option word replaced it, QV_INST and
// QV_NX_VERSION_STRING past the usage path, TEMP when the words ask for a
// confirm file, and the identity's work folder variable. 1 when the
// conversion may run. 0 after a start-up failure (fewer than two paths, after
// the program-code line when the progress file opened; a word or value the
// code page cannot hold; files of the run that are not apart; or a progress
// file that did not open), which it has ended: completion_code is -998, the
// confirm file has its line when asked, and an open progress file has the
// completion line with kStartupFailureExit and a footer without output; the
// program then exits with kStartupFailureExit.
int begin_run(const ConverterIdentity& identity, int32_t argc, const char* const* argv,
              char* mask_path);

// Tells a caller waiting on the confirm file that the run failed: sets
// completion_code to -998 and appends its line when the words ask for one.
// A pair of words the code page could not hold asks for nothing, no line is
// written while TEMP cannot be held either, and a confirm file that names a
// file of the command line gets no line: the console says so instead.
void confirm_failed_run(int32_t argc, const char* const* argv);

// The end of a run while the progress file is open: the completion line with
// `exit_code`, the footer naming `output` (none after a start-up failure)
// with `footer_type`, the closing root element; then the progress file is
// flushed and closed. Nothing while no progress file is open.
void end_run(const ConverterIdentity& identity, int exit_code, const char* output,
             int32_t footer_type);

#endif
