// Text functions over terminated byte strings: copies with spare room,
// appends, comparisons, prefix and suffix tests, searches, substrings,
// in-place edits and replacements. They report nothing; every failure is a
// result (0, -1 or none) and leaves the arguments unchanged.
//
// Character classes are those of the default locale: letters A-Z and a-z,
// digits 0-9, the blank 0x20 only. Case changes and case-blind comparisons
// touch A-Z and a-z only; bytes from 0x80 up never change case.
//
// Ownership of results:
// - New heap text (str_dup_extra, str_replace_suffix, str_replace_all): a
//   malloc block the caller frees with free().
// - str_append_alloc replaces the caller's malloc block and frees the old one.
// - Static results (str_concat3, str_substring_nl, wstr_to_str): each function
//   owns one process-wide pointer (concat3_buf, substring_buf, wstr_buf). A
//   call frees the previous result first, also when it then gives none; the
//   result stays valid until the next call of the same function. Callers
//   never free it and copy it when they need it longer.
// - In-place edits change the caller's characters and never lengthen them.
#ifndef BRIDGES_RUNTIME_TEXT_H
#define BRIDGES_RUNTIME_TEXT_H

#include <cstddef>

// --- Allocation and copies ---

// A new block of length + n + 1 bytes holding a copy of text, so that n more
// characters and a terminator fit behind it; none for none or when memory
// runs out. A negative n counts as 0.
char* str_dup_extra(const char* text, int n);

// Replaces *text by a new block holding *text followed by suffix and frees
// the old block. 1 done; 0 when text, *text or suffix is none or empty, or
// memory runs out (nothing changes then). *text must be a malloc block.
int str_append_alloc(char** text, const char* suffix);

// Static result: prefix, text and suffix in that order; a none prefix or
// suffix adds nothing. None when text is none or memory runs out.
const char* str_concat3(const char* text, const char* prefix, const char* suffix);

// Static result: the wide text with each unit below 256 turned into the byte
// of the same value, as the runtime's wcstombs does in the default locale;
// a unit of 256 or more, which has no byte, becomes '?'. None for none.
const char* wstr_to_str(const wchar_t* wide);

// --- Comparisons and tests ---

// 1 when equal ignoring the case of A-Z (two empty texts are equal); 0 when
// they differ or either is none.
int str_equal_nocase(const char* a, const char* b);

// 1 when text ends (starts) with the given part; flag non-zero compares byte
// for byte, flag 0 ignores the case of A-Z. A part that is not shorter than
// the text never matches, so a text never ends or starts with itself; an
// empty part matches every non-empty text. 0 for none arguments.
int str_ends_with(const char* text, const char* ending, int flag);
int str_starts_with(const char* text, const char* prefix, int flag);

// 1 when every character is a digit, the empty text included; 0 otherwise
// and for none.
int str_is_digits(const char* text);

// 1 when the text holds a letter, or punctuation other than '-'; 0 otherwise,
// for the empty text and for none.
int str_has_alpha_or_punct(const char* text);

// --- In-place edits (each does nothing for none) ---

void str_to_lower(char* text);
void str_to_upper(char* text);
// Every byte equal to from becomes to.
void str_replace_char(char* text, char from, char to);
// Every byte equal to c is removed; the rest close up in order.
void str_remove_char(char* text, char c);
// Removes bytes 0x01-0x1F and every byte from 0x80 up; 0x7F stays.
void str_remove_controls(char* text);
// Removes blanks (0x20 only) at the end; a tab or line end stops it.
void str_trim_trailing_blanks(char* text);
// A text of two or more characters that starts and ends with '"' loses both.
void str_unquote(char* text);

// --- Substrings and search ---

// 1 when sub occurs in text (case-sensitive); an empty sub is in every
// non-empty text. 0 for none, an empty text or a sub longer than the text.
int str_contains(const char* text, const char* sub);

// Offset of sub in text, or -1. One pass that, after a failed partial match,
// goes on with the next character without restarting inside it: ab is found
// in xab (1) but not in aab (-1). An empty sub in a non-empty text gives 0.
int str_find(const char* text, const char* sub);

// The decimal value of digit run n (runs of 0-9 numbered from 0; every other
// character only separates runs); -1 for none, the empty text, a negative n
// or no such run. A value beyond the int range gives INT_MAX; a run may be of
// any length.
int str_nth_number(const char* text, int n);

// Static result: when text is not none, n > 0, start >= 0 and start + 1 is
// less than the text's length, up to n characters from offset start, then one
// line feed. Otherwise a copy of fallback (the empty text for none), without a
// line feed. None only when memory runs out.
const char* str_substring_nl(const char* text, int start, int n, const char* fallback);

// Cuts text at the last separator (which is removed) and copies what followed
// it into dest; without a separator the whole text goes to dest and text
// becomes empty. dest_size is dest's size in bytes.
// 1 done; for a none text (left alone) 1 when dest is given, else 0.
// 0 and nothing changed when text is given but dest is none or too small for
// the copied part and its terminator.
int str_split_last(char* text, char* dest, size_t dest_size, char separator);

// --- Replacement ---

// New heap text: text without old_end, followed by new_end, when text ends
// with old_end byte for byte (old_end shorter than text). None otherwise, for
// none arguments or when memory runs out.
char* str_replace_suffix(const char* text, const char* old_end, const char* new_end);

// New heap text with every occurrence of old_part replaced by new_part, left
// to right, found by the same single pass as str_find (aab holds no ab here).
// None when nothing was replaced, for none arguments, an empty old_part, a
// text not longer than old_part, or when memory runs out.
char* str_replace_all(const char* text, const char* old_part, const char* new_part);

// The last static result of each function; see the header comment.
extern char* concat3_buf;
extern char* substring_buf;
extern char* wstr_buf;

#endif
