// The intermediate file between a converter's two stages: the output path
// with the extension znt, the checks before the first stage writes it, and its
// removal at the end.
//
// The first stage writes the intermediate file and the second reads it, and
// the converter deletes it afterwards, so it must never be one of the user's
// files, and a file left there by an earlier run must not reach the second
// stage when the first one fails.
#ifndef BRIDGES_CONVERT_INTERMEDIATE_WIN32_H
#define BRIDGES_CONVERT_INTERMEDIATE_WIN32_H

#include <vector>

#include "convert/command_line_files.h"

// A new text (malloc; the caller frees it): the output path with its
// extension, after the last dot of its file name, replaced by znt, or znt
// appended after a dot when the file name has none. An empty output path
// gives the empty text. None when memory runs out.
char* intermediate_path(const char* output);

// 1 when the stages may run: `intermediate` names no file of `files` (the
// files of the command line: same_file, so another name for a file counts,
// and a pair that cannot be told apart counts as one file), and a file left
// at `intermediate` has been deleted. Otherwise 0, after an error line through
// print_error and 1 added to error_count, so that the footer never reports the
// run as a success; nothing is deleted then. A leftover that a delete by
// name would not remove itself (name_removal: a link the platform shows as
// the file it leads to), or that cannot be judged (its folder also holds its
// name in another letter case), is not deleted and stops the stages as one
// that cannot be deleted.
int prepare_intermediate(const char* intermediate, const std::vector<CommandLineFile>& files);

// Deletes the intermediate file unless the debug option is on; a missing file
// is no error and nothing is reported.
void finish_intermediate(const char* intermediate);

#endif
