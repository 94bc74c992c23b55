// The STEP-BOM route of Inbridge: input whose name ends in xml, stpx or stpxZ
// (a packed package) goes, in place of the first script stage, through the
// installation's unpacking program (packed input only) and its STEP-BOM
// converter program, which writes the intermediate file. The route counts
// nothing: its success is the intermediate file it finds afterwards.
#ifndef BRIDGES_INBRIDGE_STEPBOM_ROUTE_H
#define BRIDGES_INBRIDGE_STEPBOM_ROUTE_H

#include <cstdint>

class StrList;

// 1 when `path` is not none, names a readable file and ends, ignoring letter
// case, in "xml", "stpx" or "stpxZ" (an ending shorter than the path, with or
// without a dot before it); else 0.
int is_stepbom_input(const char* path);

// 1 when `path` holds ".stpxZ" in exact case: a packed package.
int is_packed_stepbom(const char* path);

// Takes `text` apart in place: the first dot met walking back from the end,
// before any separator, ends the base name (the extension follows it); the
// last / or \ ends the folder (the base name follows it). Outputs point into
// `text`: the folder (none without a separator), the base name (never none,
// maybe empty) and the extension (none without a dot). 0 done; -1 for an
// empty text, with the folder and extension none and the base name the text.
int split_path_parts(char* text, char** folder, char** base, char** extension);

// Appends the STEP-BOM converter's line: the program, the STEP file, the
// intermediate path, "append_progress_file", `progress`, "quiet", then
// "tag_name" and "read_pmi" once when some element of argv, the program's own
// path included, is "read_pmi" in exact case.
void append_stepbom_words(StrList& words, const char* program, const char* step_file,
                          const char* intermediate, const char* progress, int32_t argc,
                          const char* const* argv);

// Reads the STEP-BOM input at `input` into the intermediate file at
// `intermediate` (see stepbom_route_win32.cpp). 1 when the intermediate file
// can be read afterwards, else 0. argc and argv as main received them.
int read_stepbom(const char* input, const char* intermediate, int32_t argc,
                 const char* const* argv);

#endif
