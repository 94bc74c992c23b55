/*
 * Keeps one owned heap text in text_, with size_ counting its terminator, so size_ is 0 exactly
 * when text_ is null and is length + 1 otherwise. Most changes go through replace, which either
 * overwrites the same array or fills a new one before freeing the old. A failed allocation
 * therefore leaves the object as it was. append_text builds its own array in the same way.
 */
#include "runtime/dyn_string.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

DynString::DynString() : text_(nullptr), size_(0) {}

DynString::DynString(const char* text) : DynString() {
    if (text)
        replace(text, strlen(text), false);
}

DynString::~DynString() {
    release();
}

// len must leave room for the terminator within int32_t: a len of INT32_MAX - 1 gives size
// INT32_MAX, and anything larger is refused with the object unchanged.
bool DynString::replace(const char* data, size_t len, bool reuse) {
    if (len >= static_cast<size_t>(INT32_MAX))
        return false;
    int32_t size = static_cast<int32_t>(len + 1);
    // The array is reused only when the new size matches exactly; memmove is used because data may
    // lie inside text_ itself.
    if (reuse && text_ && size == size_) {
        memmove(text_, data, len);
        text_[len] = '\0';
        return true;
    }
    // The new array is filled before the old one is freed, so data pointing into text_ is still
    // readable during the copy.
    char* array = new (std::nothrow) char[len + 1];
    if (!array)
        return false;
    memcpy(array, data, len);
    array[len] = '\0';
    delete[] text_;
    text_ = array;
    size_ = size;
    return true;
}

DynString& DynString::assign(const DynString& other) {
    if (&other == this)
        return *this;
    if (!other.text_) {
        release();
        return *this;
    }
    // other.size_ - 1 is the stored length, and reuse lets "XYZ" overwrite "abc" in place.
    replace(other.text_, static_cast<size_t>(other.size_ - 1), true);
    return *this;
}

DynString& DynString::assign(const char* text) {
    if (!text) {
        release();
        return *this;
    }
    replace(text, strlen(text), true);
    return *this;
}

int DynString::compare(const DynString& other) const {
    if (!text_ || !other.text_)
        return -1;
    if (size_ != other.size_)
        return 1;
    return memcmp(text_, other.text_, static_cast<size_t>(size_)) == 0 ? 0 : 1;
}

const char* DynString::text() const {
    return text_;
}

DynString& DynString::append_int(int32_t value) {
    char digits[16];
    snprintf(digits, sizeof digits, "%d", static_cast<int>(value));
    return append_text(digits);
}

DynString& DynString::append_text(const char* text) {
    if (!text)
        return *this;
    // Without text the old length counts as 0, so appending gives just the appended text, with
    // size add + 1.
    size_t old_len = text_ ? static_cast<size_t>(size_ - 1) : 0;
    size_t add = strlen(text);
    if (old_len + add >= static_cast<size_t>(INT32_MAX))
        return *this;
    char* array = new (std::nothrow) char[old_len + add + 1];
    if (!array)
        return *this;
    if (old_len)
        memcpy(array, text_, old_len);
    memcpy(array + old_len, text, add);
    array[old_len + add] = '\0';
    delete[] text_;
    text_ = array;
    size_ = static_cast<int32_t>(old_len + add + 1);
    return *this;
}

int DynString::release() {
    delete[] text_;
    text_ = nullptr;
    size_ = 0;
    return 0;
}

int DynString::format(const char* fmt, ...) {
    if (!fmt)
        return release();
    // Measured first, so a text of any length is kept whole; formatted into a
    // buffer of its own, so arguments may point into this object's text.
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    int n = vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    // A negative measure leaves out null and the text as it was; the second pass must produce the
    // same count, or nothing is replaced.
    char* out = n >= 0 ? new (std::nothrow) char[static_cast<size_t>(n) + 1] : nullptr;
    if (out && vsnprintf(out, static_cast<size_t>(n) + 1, fmt, again) == n)
        replace(out, static_cast<size_t>(n), true);
    delete[] out;
    va_end(again);
    return 0;
}

int DynString::length() const {
    return text_ ? size_ - 1 : 0;
}

int32_t DynString::size() const {
    return size_;
}

int DynString::is_empty() const {
    // Only size 0 counts as empty; the empty text has size 1 and gives 0 here.
    return size_ == 0 ? 1 : 0;
}

void DynString::to_lower() {
    if (!text_)
        return;
    for (char* p = text_; *p; p++) {
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p + 32);
    }
}

int DynString::truncate(int32_t n) {
    // n may equal size_ - 1, the full length, which keeps the whole text; with no text, size_ is 0
    // and every n is refused.
    if (n < 0 || n >= size_)
        return -1;
    // Always a new array, even when the length stays.
    return replace(text_, static_cast<size_t>(n), false) ? 0 : -1;
}
