// The check that every word of a child's command line passes before a stage
// joins the words (each in double quotes, one blank between them) and runs
// the line.
//
// A word must never change what the line does: a double quote would end the
// word's quoting, and a control byte could end the line. A word ending in a
// backslash would escape its closing quote under the usual argument rules; a
// .cmd script hands %* on to programs, so that holds for every child. For a
// .cmd child the command interpreter also expands %NAME% inside double
// quotes, so a word holding % is refused, and a line longer than the
// interpreter's limit is refused whole: past it the script never runs.
#ifndef BRIDGES_RUNTIME_CHILD_WORDS_H
#define BRIDGES_RUNTIME_CHILD_WORDS_H

class StrList;

// The longest command line the command interpreter runs, in characters.
constexpr int kCmdLineLimit = 8191;

// 1 when every word of `words` may go on the line of a .cmd child
// (`is_cmd_script` non-zero) or of an .exe child (zero). Otherwise 0, after
// one error line through print_error for each refused word, of the form
// "Error: Child argument refused [%s] - %s\n" with the word (each byte below
// 0x20 shown as \xNN) and the reason, and, for a .cmd child whose joined line
// (each text in double quotes, one blank between them) would be longer than
// kCmdLineLimit, the line "Error: Child command line refused - %d characters,
// the command interpreter runs at most 8191\n" with its length. Items without
// text are never joined and pass. The list is only read.
int check_child_words(const StrList& words, int is_cmd_script);

// The reason a single word is refused, or none when it passes. The result is
// a static text.
const char* child_word_refusal(const char* word, int is_cmd_script);

#endif
