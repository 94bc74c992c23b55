// Tokenisers: cut a text into pieces and append each piece to a StrList, so
// that the list holds its own copies. They split argument words with
// double-quoted parts, fields between separator bytes (with three rules for
// empty fields), lines, and the parts of a backslash path.
//
// Ownership: the text is only read; the caller owns the list before and after.
// Items are appended with StrList::append, which stores heap copies; a piece
// that cannot be stored is left out and the scan goes on.
//
// Bytes taken: all but strlist_split_lines and strlist_split_fields_raw take
// only the kept range 0x20..0x7E. Every other byte is passed over as if it
// were not there: it neither separates nor joins an item, and it never makes
// a field non-empty. So a separator outside that range never splits for them.
//
// Clearing: all but the two field functions clear the list first, so a none
// or empty text leaves it empty. strlist_split_fields and
// strlist_split_fields_raw append after the items already there, leave the
// list untouched for none, and append one empty item for the empty text.
#ifndef BRIDGES_RUNTIME_TOKENISERS_H
#define BRIDGES_RUNTIME_TOKENISERS_H

class StrList;

// Words separated by blanks outside double quotes. The quotes stay in the
// words; a blank inside quotes belongs to its word; a run of blanks gives no
// empty word; an unclosed quote takes the rest of the text into the last word.
void strlist_split_args(const char* text, StrList& list);

// Non-empty fields between separators.
void strlist_split(const char* text, StrList& list, char separator);

// Every field before a separator, empty ones included, and the last field
// only when it is non-empty: "a,,b," gives a, the empty text and b.
void strlist_split_keep_empty(const char* text, StrList& list, char separator);

// Non-empty lines between line feeds; every byte is taken, so a line ending
// in CR LF keeps its carriage return.
void strlist_split_lines(const char* text, StrList& list);

// Every field, empty ones included: k separators give k + 1 items.
void strlist_split_fields(const char* text, StrList& list, char separator);

// As strlist_split_fields, with every byte taken.
void strlist_split_fields_raw(const char* text, StrList& list, char separator);

// Non-empty parts between backslashes; a slash does not separate.
void strlist_split_path(const char* text, StrList& list);

#endif
