// UTF-8 test and Latin-1 to UTF-8 conversion for the XML progress file,
// which is read as UTF-8 while the converters' texts are Latin-1 bytes.
#ifndef BRIDGES_RUNTIME_UTF8_H
#define BRIDGES_RUNTIME_UTF8_H

// 1 when every character's continuation bytes are present (also for none and
// the empty text); 0 otherwise. Overlong forms and values past U+10FFFF are
// not rejected: only the byte structure is tested.
int is_valid_utf8(const char* text);

// A new UTF-8 copy of a Latin-1 text, which the caller frees with free();
// none for none or when memory runs out.
char* latin1_to_utf8(const char* text);

// Second entry points of the common library; they only forward.
int isValidUTF8(const char* text);
char* latin1ToUTF8(const char* text);

#endif
