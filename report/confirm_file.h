// The confirm file: a caller that starts a converter with the option words
// confirm N waits for it, and reads one number from it that tells how the run
// ended. A converter writes its own line only when it stops at start-up;
// otherwise the words go on to the sub-converters.
//
// The file is TEMP's folder, "\qv_confirm" and N in decimal, at most
// kConfirmPathSize - 1 characters; each write appends one line.
#ifndef BRIDGES_REPORT_CONFIRM_FILE_H
#define BRIDGES_REPORT_CONFIRM_FILE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int kConfirmPathSize = 256;

// Looks through the arguments after the program name for the first word
// "confirm" (in lower case) followed by a number of 1 or more, read as atoi
// reads it; a confirm with 0 or less is passed over, its number being looked
// at next as an argument. For the first that counts: when completion_code is
// 0 it becomes -997 if error_count is 0 too; then write_confirm_file is called
// with the number. Nothing happens without one. argv holds argc texts.
void write_confirm_if_requested(int32_t argc, const char* const* argv);

// The number of the first word pair that counts by the rule above; 0 when
// none does. A pair with a word whose flag in `usable` is false (a word
// past its end counts as usable) is passed over in the same way: a caller
// must never find its confirm file named by a word that the run could not
// read as given.
int32_t confirm_number(int32_t argc, const char* const* argv, const std::vector<bool>& usable);

// The confirm file of n: TEMP's folder, "\qv_confirm" and n. The empty text
// when TEMP is not set or the path would be longer than kConfirmPathSize - 1.
std::string confirm_file_path(int32_t n);

// Appends the completion number of completion_code and error_count to the
// confirm file of n: 0, 13 (start-up failure, -998) or 14 (-997), or 1 for
// any other completion code, plus 2 while error_count is not 0. 0 when done,
// or when n is 0 or less (nothing written); -1 when TEMP is not set, when the
// path would be longer than kConfirmPathSize - 1 (it is never cut), or when
// the file cannot be opened.
int32_t write_confirm_file(int32_t n);

// Writes text and a newline to fp. Nothing for a none file or text.
void write_text_line(FILE* fp, const char* text);

// Closes fp: 0 when closed; -1 when closing failed, after writing "Error in
// close of text file\n" straight to the progress file while that is open,
// and -1 for none.
int32_t close_text_file(FILE* fp);

#endif
