// The rules every converter follows around a child process, shared by both
// programs: how a child's command line is built, checked and reported, how the
// progress file is handed to a script child and taken back, and how a failed
// run is counted. A converter's stages differ only in their ScriptStage
// record; no stage has code of its own.
//
// A child line is built in a StrList: the program or script, the path it
// reads, the path it writes, the user's option words (every argument from the
// fourth on, less the word progress_file in any letter case and the argument
// after it), the stage's fixed words, then "append_progress_file" and the
// user's progress path when the words gave one. The words are checked
// (check_child_words), joined with each one in double quotes and one blank
// between them, and reported as "CMD LINE : %s\n" through print_info.
//
// Ownership: records and their texts are static data. Texts that point into
// the argument vector live as long as it does. A joined line lives in
// StrList::join_quoted's process-wide result until the next join.
#ifndef BRIDGES_CONVERT_SCRIPT_STAGE_H
#define BRIDGES_CONVERT_SCRIPT_STAGE_H

#include <cstdint>
#include <string>
#include <vector>

class StrList;

// A printer of the report layer that a record names (print_debug,
// print_info).
using StagePrinter = void (*)(const char* format, ...);

// An environment variable a stage needs, and the error line when it is unset.
struct StageVariable {
    const char* name;
    const char* missing;
};

// The two variables both converters' stages test.
constexpr StageVariable kInstallVariable = {"QV_INST",
                                            "Expected 'QV_INST' to define INSTALLED DIRECTORY\n"};
constexpr StageVariable kNxVersionVariable = {
    "QV_NX_VERSION_STRING", "Expected 'QV_NX_VERSION_STRING' to define NX version\n"};

constexpr int kStageVariables = 2;
constexpr int kStageFixedWords = 6;

// One script stage of a converter.
struct ScriptStage {
    // print_debug format with the stage's input and output paths, or none.
    const char* opening;
    // Tested in this order; a none name ends the list.
    StageVariable variables[kStageVariables];
    // The script's path: each %s is filled, in order, with the value of the
    // variable named in script_fields at the same place.
    const char* script;
    const char* script_fields[kStageVariables];
    // Passed after the user's words, in order; a none entry ends the list.
    const char* fixed_words[kStageFixedWords];
    // print_error format with the script's path, when it cannot be read.
    const char* missing_script;
    // Written through failure_printer after a run that failed.
    const char* failure_line;
    StagePrinter failure_printer;
};

// The user's progress path: the argument after the last word progress_file
// (any letter case) that has one, among argv[3] to argv[argc - 1]; a pair
// consumes both words, so "progress_file progress_file x" gives the second
// word. None when there is none. The result points into argv.
const char* user_progress_path(int32_t argc, const char* const* argv);

// Appends the user's option words to `words`: argv[3] on, in order, without
// progress_file pairs (and a last progress_file alone).
void append_user_words(StrList& words, int32_t argc, const char* const* argv);

// Appends the whole line of a script stage: script, input, output, the user's
// words, the stage's fixed words, and "append_progress_file" with the user's
// progress path when there is one.
void append_stage_words(StrList& words, const ScriptStage& stage, const char* script,
                        const char* input, const char* output, int32_t argc,
                        const char* const* argv);

// Every path that the lines of `stages` (a none entry ends the list; at most
// `count`) hand over after the word append_progress_file in any letter case,
// each listed once in the order found: the user's words as a stage gets them,
// then its fixed words and the progress path handed over after them. Which
// one a stage appends to is its own affair, so every one is a file the run
// writes to. Taken word by word, as a stage may pair the words otherwise.
std::vector<std::string> stage_progress_paths(const ScriptStage* const* stages, int count,
                                              int32_t argc, const char* const* argv);

// The script path of `stage` with its fields filled from the environment (an
// unset variable fills in as the empty text), at full length.
std::string stage_script_path(const ScriptStage& stage);

// 1 when `path` ends in .cmd (any letter case): the command interpreter runs
// it, and its words get that child's checks.
int is_cmd_script(const char* path);

// Checks the words of a child line; when they pass, joins them and reports
// "CMD LINE : %s\n" through print_info ("NULL" when the join gives none) and
// gives the joined line (join_quoted's result). When a word is refused, gives
// none after check_child_words's error lines: nothing is joined or reported.
// The first word names the child; a .cmd child gets that child's checks.
const char* checked_child_line(StrList& words);

#endif
