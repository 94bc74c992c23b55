// The files a run reads and writes, kept apart before the progress file is
// opened: the program's own files (the progress file, every one the stages
// may append to, the intermediate file, the confirm file) never name a file
// of the command line (command_line_files.h), the progress files never name
// the intermediate file, the output never names the input, and every one of
// them but the confirm file has a full path that the ANSI file calls take.
// Otherwise opening the progress file or a stage would empty or append to one
// of the user's files, the second stage would overwrite the model it
// converts, or the run would act on a path the platform cannot take.
#ifndef BRIDGES_CONVERT_RUN_FILES_WIN32_H
#define BRIDGES_CONVERT_RUN_FILES_WIN32_H

#include <cstdint>
#include <string>
#include <vector>

// 1 when the run's files are apart, checked in this order:
// - every file of command_line_files, progress_path, every path of
//   `stages_progress` (the paths the stages may append to:
//   stage_progress_paths) and the intermediate file made from the output
//   fits (path_fits);
// - the output does not name the input;
// - progress_path, then each path of `stages_progress`, names no file of
//   command_line_files and not the intermediate file.
// "Names" is same_file, so another name for a file counts, and a pair that
// cannot be told apart counts as one file. An empty path names no file and
// is passed over: opening it fails with its own lines. With fewer than three
// words (the usage path) there is no output and no intermediate file.
// Otherwise 0, after one line on the console through print_screen that names
// the path; nothing is opened or written.
int run_files_apart(int32_t argc, const char* const* argv,
                    const std::vector<std::string>& stages_progress);

// 1 when the confirm file at `path` names no file of command_line_files, a
// file whose path does not fit judged too (same_file takes any length).
// Otherwise 0, after one line on the console through print_screen that says
// it gets no line.
int confirm_file_apart(const char* path);

#endif
