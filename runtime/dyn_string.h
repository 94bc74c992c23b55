// DynString: a small owned text in one heap array of exactly the needed size
// (length + 1, no spare room), with operations to set, append, format,
// compare, lower-case and cut it. get_cwd_string fills one with the current
// directory.
//
// Ownership: the object owns its array (new[] / delete[]); every change of
// length replaces the array, and assign and format reuse it when the size
// stays. text() stays valid until the next operation that changes the object;
// the caller never frees it. An object holding the empty text (size 1) is not
// the same as one holding no text (size 0, text() none). Copying an object is
// not allowed, so no array is ever freed twice.
//
// When an array cannot be allocated the operation leaves the object as it
// was.
#ifndef BRIDGES_RUNTIME_DYN_STRING_H
#define BRIDGES_RUNTIME_DYN_STRING_H

#include <cstddef>
#include <cstdint>

// mingw builds use the C99 printf (__USE_MINGW_ANSI_STDIO), hence gnu_printf.
#if defined(__MINGW32__)
#define BRIDGES_PRINTF_LIKE(fmt, first) __attribute__((format(gnu_printf, fmt, first)))
#elif defined(__GNUC__)
#define BRIDGES_PRINTF_LIKE(fmt, first) __attribute__((format(printf, fmt, first)))
#else
#define BRIDGES_PRINTF_LIKE(fmt, first)
#endif

class DynString {
  public:
    DynString();
    // None gives an object without text; otherwise a copy of text.
    explicit DynString(const char* text);
    ~DynString();
    DynString(const DynString&) = delete;
    DynString& operator=(const DynString&) = delete;

    // Takes the other's text; an other without text leaves this one without.
    DynString& assign(const DynString& other);
    // None releases the text; otherwise copies text in.
    DynString& assign(const char* text);
    // -1 when either object holds no text; 0 equal byte for byte; 1 differ.
    int compare(const DynString& other) const;
    // The text, or none when the object holds none.
    const char* text() const;
    // Appends the value as "%d" writes it.
    DynString& append_int(int32_t value);
    // None changes nothing; otherwise appends text (to the empty text when the
    // object held none), always in a new array.
    DynString& append_text(const char* text);
    // Releases the text; returns 0.
    int release();
    // The printf-style result replaces the text, whatever its length; a none
    // format releases the text. Returns 0.
    int format(const char* fmt, ...) BRIDGES_PRINTF_LIKE(2, 3);
    // size - 1; 0 without text.
    int length() const;
    // Bytes of the text with its terminator; 0 without text.
    int32_t size() const;
    // 1 without text; an object holding the empty text is not empty.
    int is_empty() const;
    // A-Z become a-z.
    void to_lower();
    // Keeps the first n characters in a new array; 0 done, -1 when n is
    // negative or not below size() (or memory runs out).
    int truncate(int32_t n);

  private:
    char* text_;
    int32_t size_;

    // Makes the object hold len bytes of data and a terminator, in the same
    // array when reuse is set and the size stays, else in a new one. data may
    // lie in the old array. False (object unchanged) when memory runs out.
    bool replace(const char* data, size_t len, bool reuse);
};

#endif
