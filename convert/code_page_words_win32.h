// The words of the command line as the user gave them. The C runtime hands
// main its words in the ANSI code page, and Windows maps a character that the
// code page lacks to a look-alike ("best fit"): "dαtα.prt" reaches main as
// "data.prt", a kanji name as "??.stp", and a full-width quotation mark as a
// real one, after which Windows' C runtime splits the words anew. A run on
// such words would read or write a file that the user never named.
#ifndef BRIDGES_CONVERT_CODE_PAGE_WORDS_WIN32_H
#define BRIDGES_CONVERT_CODE_PAGE_WORDS_WIN32_H

#include <cstdint>

// The position of the first word, from word 1 on, that differs between the
// ANSI words and the UTF-16 words converted to the code page without best
// fit (a character the code page lacks never matches); the position past
// the shorter list when only the counts differ; 0 when they agree. Word 0,
// the program's own path, names no file of the run and is left out.
int32_t first_word_off_code_page(int32_t argc, const char* const* argv, int32_t wide_argc,
                                 const wchar_t* const* wide_argv);

// 1 when every word of argv (main's words) is the word that the process's
// UTF-16 command line gives, split by the C runtime's own rules. Otherwise
// 0, after one line on the console through print_screen that gives the
// word's position; nothing is opened or written.
int words_fit_code_page(int32_t argc, const char* const* argv);

#endif
