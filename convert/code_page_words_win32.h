// The words of the command line, and the environment values the run takes a
// path or a program from, as the user gave them. The C runtime hands main its
// words and getenv its values in the ANSI code page, and Windows maps a
// character that the code page lacks to a look-alike ("best fit"): "dαtα.prt"
// reaches main as "data.prt", a kanji name as "??.stp", and a full-width
// quotation mark as a real one, after which Windows' C runtime splits the
// words anew. A run on such texts would read, write or start a file that the
// user never named.
#ifndef BRIDGES_CONVERT_CODE_PAGE_WORDS_WIN32_H
#define BRIDGES_CONVERT_CODE_PAGE_WORDS_WIN32_H

#include <cstdint>
#include <vector>

// The position of the first word, from word 1 on, that differs between the
// ANSI words and the UTF-16 words converted to the code page without best
// fit (a character the code page lacks never matches); the position past
// the shorter list when only the counts differ; 0 when they agree. Word 0,
// the program's own path, names no file of the run and is left out.
int32_t first_word_off_code_page(int32_t argc, const char* const* argv, int32_t wide_argc,
                                 const wchar_t* const* wide_argv);

// For each word of argv, whether it is the UTF-16 word at its place converted
// without best fit; word 0 counts as held. When the counts differ, no word
// from first_word_off_code_page's position on is held: from there the two
// lists need not line up.
std::vector<bool> words_held_in_code_page(int32_t argc, const char* const* argv,
                                          int32_t wide_argc, const wchar_t* const* wide_argv);

// The flags of words_held_in_code_page for the words that words_fit_code_page
// last checked; empty before.
extern std::vector<bool> words_held;

// 1 when every word of argv (main's words) is the word that the process's
// UTF-16 command line gives, split by the C runtime's own rules. Otherwise
// 0, after one line on the console through print_screen that gives the
// word's position; nothing is opened or written. Fills words_held either way.
int words_fit_code_page(int32_t argc, const char* const* argv);

// 1 when `value` (as getenv gives it) is `wide` (the process's own UTF-16
// value) converted to the code page without best fit, or when both are none
// (unset); otherwise 0.
int value_held_in_code_page(const char* value, const wchar_t* wide);

// 1 when the environment variable `name` is unset as getenv sees it, or
// value_held_in_code_page holds for it; otherwise 0.
int variable_fits_code_page(const char* name);

// 1 when variable_fits_code_page holds for every variable of `names`.
// Otherwise 0, after one line on the console through print_screen that names
// the first that does not; nothing is opened or written.
int variables_fit_code_page(const std::vector<const char*>& names);

#endif
