/*
 * Byte-string helpers covering copying, joining, comparison that ignores case, searching, number
 * extraction, in-place edits and replacement of a suffix or of every match. Only ASCII letters
 * have case, and only ASCII digits count as digits. Functions returning char* hand the caller a
 * malloc'd string to free. str_concat3, str_substring_nl and wstr_to_str instead return text kept
 * in one global each, which the next call of the same function frees first. The in-place editors
 * write into the caller's buffer and never make the text longer.
 */
#include "runtime/text.h"

#include <climits>
#include <cstdlib>
#include <cstring>

char* concat3_buf = nullptr;
char* substring_buf = nullptr;
char* wstr_buf = nullptr;

namespace {

// Only A-Z change case; bytes from 0x80 up belong to no class.
inline unsigned char lower(unsigned char c) {
    // Adding 32 maps 'A' (65) to 'a' (97); every byte outside A-Z passes through unchanged.
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}
inline unsigned char upper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
inline bool is_letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool is_punct(unsigned char c) {
    // Printable ASCII from '!' to '~' that is neither letter nor digit, so space and every byte
    // from 0x80 up are excluded.
    return c >= 0x21 && c <= 0x7E && !is_letter(c) && !is_digit(c);
}

// Compares n bytes, byte for byte or ignoring the case of A-Z.
bool same_bytes(const char* a, const char* b, size_t n, bool exact) {
    for (size_t i = 0; i < n; i++) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (exact ? x != y : lower(x) != lower(y))
            return false;
    }
    return true;
}

// Copies len bytes and adds the terminator itself, so data need not be terminated.
char* heap_copy(const char* data, size_t len) {
    char* out = static_cast<char*>(malloc(len + 1));
    if (!out)
        return nullptr;
    memcpy(out, data, len);
    out[len] = '\0';
    return out;
}

// Frees a static result; every such function starts with this.
void drop(char*& buf) {
    free(buf);
    buf = nullptr;
}

}  // namespace

char* str_dup_extra(const char* text, int n) {
    if (!text)
        return nullptr;
    size_t len = strlen(text);
    // A negative n counts as zero; the extra bytes after the terminator are allocated but not
    // written.
    size_t extra = n > 0 ? static_cast<size_t>(n) : 0;
    char* out = static_cast<char*>(malloc(len + extra + 1));
    if (!out)
        return nullptr;
    memcpy(out, text, len + 1);
    return out;
}

int str_append_alloc(char** text, const char* suffix) {
    // An empty text or suffix also gives 0 and leaves *text as it was; on success the old string
    // is freed and replaced by the joined copy.
    if (!text || !*text || !**text || !suffix || !*suffix)
        return 0;
    size_t a = strlen(*text);
    size_t b = strlen(suffix);
    char* out = static_cast<char*>(malloc(a + b + 1));
    if (!out)
        return 0;
    memcpy(out, *text, a);
    memcpy(out + a, suffix, b + 1);
    free(*text);
    *text = out;
    return 1;
}

const char* str_concat3(const char* text, const char* prefix, const char* suffix) {
    drop(concat3_buf);
    if (!text)
        return nullptr;
    // A null prefix or suffix adds nothing, while a null text gives null; the result is prefix,
    // text, suffix in that order.
    size_t lp = prefix ? strlen(prefix) : 0;
    size_t lt = strlen(text);
    size_t ls = suffix ? strlen(suffix) : 0;
    char* out = static_cast<char*>(malloc(lp + lt + ls + 1));
    if (!out)
        return nullptr;
    if (lp)
        memcpy(out, prefix, lp);
    memcpy(out + lp, text, lt);
    if (ls)
        memcpy(out + lp + lt, suffix, ls);
    out[lp + lt + ls] = '\0';
    concat3_buf = out;
    return concat3_buf;
}

const char* wstr_to_str(const wchar_t* wide) {
    drop(wstr_buf);
    if (!wide)
        return nullptr;
    size_t len = 0;
    while (wide[len])
        len++;
    char* out = static_cast<char*>(malloc(len + 1));
    if (!out)
        return nullptr;
    for (size_t i = 0; i < len; i++) {
        unsigned long unit = static_cast<unsigned long>(wide[i]);
        // Each wide unit becomes one byte: values below 256 keep their value, anything larger
        // becomes '?', so the result has as many bytes as the input has units.
        out[i] = unit < 256 ? static_cast<char>(unit) : '?';
    }
    out[len] = '\0';
    wstr_buf = out;
    return wstr_buf;
}

int str_equal_nocase(const char* a, const char* b) {
    if (!a || !b)
        return 0;
    size_t la = strlen(a);
    // Texts of different length never match, so only same-length texts reach the byte comparison.
    if (la != strlen(b))
        return 0;
    return same_bytes(a, b, la, false) ? 1 : 0;
}

int str_ends_with(const char* text, const char* ending, int flag) {
    if (!text || !ending)
        return 0;
    size_t lt = strlen(text);
    size_t le = strlen(ending);
    // An ending as long as the text or longer gives 0, so "abc" does not end with "abc"; a nonzero
    // flag compares exactly, zero ignores the case of A-Z.
    if (le >= lt)
        return 0;
    return same_bytes(text + lt - le, ending, le, flag != 0) ? 1 : 0;
}

int str_starts_with(const char* text, const char* prefix, int flag) {
    if (!text || !prefix)
        return 0;
    size_t lt = strlen(text);
    size_t lp = strlen(prefix);
    // As in str_ends_with, the prefix must be strictly shorter: "ab" does not start with "ab".
    if (lp >= lt)
        return 0;
    return same_bytes(text, prefix, lp, flag != 0) ? 1 : 0;
}

int str_is_digits(const char* text) {
    if (!text)
        return 0;
    // The loop never runs for an empty text, which therefore gives 1.
    for (const char* p = text; *p; p++) {
        if (!is_digit(static_cast<unsigned char>(*p)))
            return 0;
    }
    return 1;
}

int str_has_alpha_or_punct(const char* text) {
    if (!text)
        return 0;
    for (const char* p = text; *p; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        // '-' is left out of punctuation, so "-42" gives 0 while "4.2" gives 1.
        if (is_letter(c) || (is_punct(c) && c != '-'))
            return 1;
    }
    return 0;
}

void str_to_lower(char* text) {
    if (!text)
        return;
    for (char* p = text; *p; p++)
        *p = static_cast<char>(lower(static_cast<unsigned char>(*p)));
}

void str_to_upper(char* text) {
    if (!text)
        return;
    for (char* p = text; *p; p++)
        *p = static_cast<char>(upper(static_cast<unsigned char>(*p)));
}

void str_replace_char(char* text, char from, char to) {
    // A to of '\0' cuts the text at the first byte equal to from.
    if (!text || from == '\0')
        return;
    for (char* p = text; *p; p++) {
        if (*p == from)
            *p = to;
    }
}

void str_remove_char(char* text, char c) {
    if (!text || c == '\0')
        return;
    // Two cursors compact the text in place: out trails p and skips each copy of c, so "a-b-c"
    // with '-' becomes "abc".
    char* out = text;
    for (const char* p = text; *p; p++) {
        if (*p != c)
            *out++ = *p;
    }
    *out = '\0';
}

void str_remove_controls(char* text) {
    if (!text)
        return;
    char* out = text;
    for (const char* p = text; *p; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        // Keeps only 0x20 to 0x7F, so tabs, newlines and every byte from 0x80 up are dropped.
        if (c >= 0x20 && c < 0x80)
            *out++ = *p;
    }
    *out = '\0';
}

void str_trim_trailing_blanks(char* text) {
    if (!text)
        return;
    size_t len = strlen(text);
    // Only spaces are trimmed; tabs and other blanks stay.
    while (len > 0 && text[len - 1] == ' ')
        text[--len] = '\0';
}

void str_unquote(char* text) {
    if (!text)
        return;
    size_t len = strlen(text);
    // Quotes go only when both the first and last byte are '"'; a text of just two quotes becomes
    // empty, and a single '"' is left alone.
    if (len < 2 || text[0] != '"' || text[len - 1] != '"')
        return;
    // Shifts the inner len-2 bytes left by one over the opening quote; the terminator then
    // replaces the closing one.
    memmove(text, text + 1, len - 2);
    text[len - 2] = '\0';
}

int str_contains(const char* text, const char* sub) {
    // An empty text gives 0 even for an empty sub.
    if (!text || !sub || !*text)
        return 0;
    // strstr restarts after the start of a failed partial match, as wanted.
    if (strlen(sub) > strlen(text))
        return 0;
    return strstr(text, sub) ? 1 : 0;
}

int str_find(const char* text, const char* sub) {
    if (!text || !sub || !*text)
        return -1;
    size_t ls = strlen(sub);
    if (ls > strlen(text))
        return -1;
    // With a non-empty text, an empty sub is found at index 0.
    if (ls == 0)
        return 0;
    // A mismatch drops the count without comparing that character with the
    // sub's first one, so a match starting inside a failed one is missed.
    size_t matched = 0;
    for (size_t i = 0; text[i]; i++) {
        if (text[i] == sub[matched]) {
            if (++matched == ls)
                return static_cast<int>(i + 1 - ls);
        } else {
            matched = 0;
        }
    }
    return -1;
}

int str_nth_number(const char* text, int n) {
    if (!text || !*text || n < 0)
        return -1;
    // Digit runs are numbered from 0: in "a12b3c45", n=0 gives 12, n=2 gives 45 and n=3 gives -1.
    int run = 0;
    const char* p = text;
    while (*p) {
        if (!is_digit(static_cast<unsigned char>(*p))) {
            p++;
            continue;
        }
        if (run == n) {
            // Saturates instead of overflowing; leading zeros add nothing.
            long long value = 0;
            for (; is_digit(static_cast<unsigned char>(*p)); p++) {
                value = value * 10 + (*p - '0');
                if (value > INT_MAX)
                    return INT_MAX;
            }
            return static_cast<int>(value);
        }
        while (is_digit(static_cast<unsigned char>(*p)))
            p++;
        run++;
    }
    return -1;
}

const char* str_substring_nl(const char* text, int start, int n, const char* fallback) {
    drop(substring_buf);
    if (text && n > 0 && start >= 0) {
        size_t len = strlen(text);
        size_t from = static_cast<size_t>(start);
        // The start must lie at least two bytes before the end: with "hello" (len 5) and n 9,
        // start 3 takes "lo" while start 4 falls to the fallback.
        if (from + 1 < len) {
            size_t take = len - from;
            if (static_cast<size_t>(n) < take)
                take = static_cast<size_t>(n);
            // Two bytes beyond the piece, for the appended newline and the terminator.
            char* out = static_cast<char*>(malloc(take + 2));
            if (!out)
                return nullptr;
            memcpy(out, text + from, take);
            out[take] = '\n';
            out[take + 1] = '\0';
            substring_buf = out;
            return substring_buf;
        }
    }
    // The fallback, or empty text when it is null, is copied as it is, without a newline.
    const char* copy = fallback ? fallback : "";
    substring_buf = heap_copy(copy, strlen(copy));
    return substring_buf;
}

int str_split_last(char* text, char* dest, size_t dest_size, char separator) {
    if (!text)
        return dest ? 1 : 0;
    if (!dest)
        return 0;
    // A separator of '\0' means no cut, so the whole text moves to dest.
    char* cut = separator ? strrchr(text, separator) : nullptr;
    const char* part = cut ? cut + 1 : text;
    size_t len = strlen(part);
    // A tail that does not fit dest_size with its terminator leaves both buffers untouched and
    // gives 0.
    if (len + 1 > dest_size)
        return 0;
    memmove(dest, part, len + 1);
    // The tail is cut from text, or text is emptied when no separator was found: "a/b/c" with '/'
    // leaves "a/b" and puts "c" in dest.
    if (cut)
        *cut = '\0';
    else
        text[0] = '\0';
    return 1;
}

char* str_replace_suffix(const char* text, const char* old_end, const char* new_end) {
    // Relies on the exact comparison of str_ends_with, so old_end must match byte for byte and be
    // strictly shorter than text.
    if (!text || !new_end || !str_ends_with(text, old_end, 1))
        return nullptr;
    size_t keep = strlen(text) - strlen(old_end);
    size_t ln = strlen(new_end);
    char* out = static_cast<char*>(malloc(keep + ln + 1));
    if (!out)
        return nullptr;
    memcpy(out, text, keep);
    memcpy(out + keep, new_end, ln + 1);
    return out;
}

namespace {

// The single pass of str_replace_all: a mismatch drops the count without
// comparing that character with the old part's first one. Counts the
// replacements, and writes the result when out is given.
size_t replace_pass(const char* text, const char* old_part, size_t lo, const char* new_part,
                    size_t ln, char* out) {
    size_t used = 0;
    size_t matched = 0;
    size_t replaced = 0;
    for (const char* p = text; *p; p++) {
        if (out)
            out[used] = *p;
        used++;
        if (*p != old_part[matched]) {
            matched = 0;
            continue;
        }
        if (++matched < lo)
            continue;
        // Each byte is written as it is read; once the whole old part has matched, used steps back
        // lo bytes and the new part overwrites them. For example, "xaby" with "ab" to "Q" writes
        // x, a, b, rewinds to 1, writes Q, then y, giving "xQy".
        used -= lo;
        if (out)
            memcpy(out + used, new_part, ln);
        used += ln;
        matched = 0;
        replaced++;
    }
    if (out)
        out[used] = '\0';
    return replaced;
}

}  // namespace

char* str_replace_all(const char* text, const char* old_part, const char* new_part) {
    if (!text || !old_part || !new_part || !*old_part)
        return nullptr;
    size_t len = strlen(text);
    size_t lo = strlen(old_part);
    size_t ln = strlen(new_part);
    // A text no longer than the old part gives null, as does a text without a match, so null means
    // both no change and failure.
    if (len <= lo)
        return nullptr;
    // The first pass only counts matches, so the buffer can be sized before the second pass writes
    // into it.
    size_t count = replace_pass(text, old_part, lo, new_part, ln, nullptr);
    if (count == 0)
        return nullptr;
    // Room for the text and every new part: the pass writes the characters of
    // a match before it takes them back out.
    char* out = static_cast<char*>(malloc(len + count * ln + 1));
    if (!out)
        return nullptr;
    replace_pass(text, old_part, lo, new_part, ln, out);
    return out;
}
