// The files a run reads and writes, kept apart before the progress file is
// opened: the progress file never names the input, the output, the
// intermediate file or the mask file, and the output never names the input.
// Otherwise opening the progress file would empty or append to one of the
// user's files, and the second stage would overwrite the model it converts.
#ifndef BRIDGES_CONVERT_RUN_FILES_WIN32_H
#define BRIDGES_CONVERT_RUN_FILES_WIN32_H

// 1 when the run's files are apart: progress_path names none of `input`,
// `output`, the intermediate file made from `output` and `mask_path` (empty:
// no mask file), and `output` does not name `input` (same_file, so another
// name for a file counts). Otherwise 0, after one line on the console through
// print_screen that names the file; nothing is opened or written.
int run_files_apart(const char* input, const char* output, const char* mask_path);

#endif
