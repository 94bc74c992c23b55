// The files a run reads and writes, kept apart before the progress file is
// opened: the program's own files (the progress file, the one handed to the
// stages, the intermediate file, the confirm file) never name a file of the
// command line (command_line_files.h), the progress files never name the
// intermediate file, the output never names the input, and every one of them
// has a full path that the ANSI file calls take. Otherwise opening the
// progress file would empty or append to one of the user's files, the second
// stage would overwrite the model it converts, or a check of ours would judge
// a path the platform cannot take.
#ifndef BRIDGES_CONVERT_RUN_FILES_WIN32_H
#define BRIDGES_CONVERT_RUN_FILES_WIN32_H

#include <cstdint>

// 1 when the run's files are apart, checked in this order:
// - every file of command_line_files, progress_path, the stages' progress
//   file (user_progress_path) and the intermediate file made from the output
//   fits (path_fits);
// - the output does not name the input;
// - progress_path, then the stages' progress file, names no file of
//   command_line_files and not the intermediate file.
// "Names" is same_file, so another name for a file counts, and a pair that
// cannot be told apart counts as one file. With fewer than three words (the
// usage path) there is no output, no intermediate file and no stages'
// progress file. Otherwise 0, after one line on the console through
// print_screen that names the path; nothing is opened or written.
int run_files_apart(int32_t argc, const char* const* argv);

// 1 when the confirm file at `path` names no file of command_line_files,
// those whose path does not fit passed over. Otherwise 0, after one line on the console through print_screen that says
// it gets no line.
int confirm_file_apart(const char* path);

#endif
