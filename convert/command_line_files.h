// The files of the command line: the input, the output and every file that
// an option word names. The run reads them or hands them to its stages, so
// none of the program's own files (the progress file, the intermediate file)
// may ever name one of them.
//
// Ownership: the list is process-wide and filled once per run. Its paths
// point into the argument vector and its roles are static texts, so it lives
// as long as argv does; nothing in it is freed.
#ifndef BRIDGES_CONVERT_COMMAND_LINE_FILES_H
#define BRIDGES_CONVERT_COMMAND_LINE_FILES_H

#include <cstdint>
#include <vector>

// A file of the command line and its role in messages: "input", "output",
// or the role an option word gives it ("mask", "env_file", ...).
struct CommandLineFile {
    const char* path;
    const char* role;
};

// The list that collect_command_line_files last filled.
extern std::vector<CommandLineFile> command_line_files;

// Fills command_line_files from argv (as parse_options last took it) and
// option_files: argument 1 as the input and argument 2 as the output when
// given, then the option words' files in command-line order, then the word
// after every other file word in any letter case (file_word_role), whether
// the parser took it or not: the stages get it all the same. An empty word
// names no file and is left out, and no word is listed twice.
void collect_command_line_files(int32_t argc, const char* const* argv);

#endif
