/*
 * Checks DynString through its public calls: the two kinds of nothing (no text and the empty
 * text), when an array is reused or replaced, the limits of append_int and truncate, and format's
 * measuring, self-referencing arguments and C99 conversions. Reuse is detected by comparing text()
 * pointers before and after a call. Each TEST builds its own objects, so the cases share no state.
 */
#include "runtime/dyn_string.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

// Asserted at compile time, since a copy would leave two objects freeing the same array.
static_assert(!std::is_copy_constructible<DynString>::value, "no copies");
static_assert(!std::is_copy_assignable<DynString>::value, "no copies");

// Calls format with no format, through a pointer that the compiler's format
// check does not follow.
int format_none(DynString& s) {
    // Calling through a member pointer keeps the null format away from the printf-format check
    // that BRIDGES_PRINTF_LIKE attaches to format.
    int (DynString::*format)(const char*, ...) = &DynString::format;
    return (s.*format)(nullptr);
}

// All four accessors must agree on the no-text state: null text, size 0, length 0, is_empty 1.
void expect_no_text(const DynString& s) {
    EXPECT_EQ(s.text(), nullptr);
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.is_empty(), 1);
}

TEST(DynString, DefaultAndFromText) {
    DynString none;
    expect_no_text(none);
    DynString other("x");
    // compare gives -1 whenever either side has no text, even when an object is compared with
    // itself.
    EXPECT_EQ(none.compare(other), -1);
    EXPECT_EQ(other.compare(none), -1);
    EXPECT_EQ(none.compare(none), -1);
    // No text means size 0, so truncate(0) fails the n < size test.
    EXPECT_EQ(none.truncate(0), -1);

    DynString from_none(nullptr);
    expect_no_text(from_none);

    char source[] = "abc";
    DynString s(source);
    // Changing the source after construction must not reach the object, which shows the text was
    // copied.
    source[0] = 'X';
    EXPECT_STREQ(s.text(), "abc");
    EXPECT_EQ(s.size(), 4);
    EXPECT_EQ(s.length(), 3);
    EXPECT_EQ(s.is_empty(), 0);
}

TEST(DynString, EmptyTextIsNotNoText) {
    DynString s;
    // Appending "" to no text creates the empty text, of size 1, which is_empty does not report as
    // empty.
    s.append_text("");
    EXPECT_STREQ(s.text(), "");
    EXPECT_EQ(s.size(), 1);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.is_empty(), 0);
    DynString other("");
    EXPECT_EQ(s.compare(other), 0);
}

TEST(DynString, AppendTextAlwaysTakesANewArray) {
    DynString s("ab");
    const char* before = s.text();
    s.append_text(nullptr);
    EXPECT_EQ(s.text(), before);
    s.append_text("cd");
    EXPECT_STREQ(s.text(), "abcd");
    EXPECT_EQ(s.size(), 5);
    const char* grown = s.text();
    s.append_text("");
    EXPECT_STREQ(s.text(), "abcd");
    EXPECT_NE(s.text(), grown);  // replaced even when nothing is added
}

TEST(DynString, AppendInt) {
    struct Case {
        int32_t value;
        const char* want;
    };
    // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 is not an int; its
    // eleven characters fit the 16-byte digit buffer.
    const Case cases[] = {{0, "x0"}, {-2147483647 - 1, "x-2147483648"}, {INT_MAX, "x2147483647"}};
    for (const Case& c : cases) {
        DynString s("x");
        s.append_int(c.value);
        EXPECT_STREQ(s.text(), c.want);
        EXPECT_EQ(s.length(), static_cast<int>(strlen(c.want)));
    }
    DynString none;
    none.append_int(-7);
    EXPECT_STREQ(none.text(), "-7");
}

TEST(DynString, AssignFromTextReusesTheArrayOnlyForTheSameSize) {
    DynString s("abc");
    const char* before = s.text();
    s.assign("xyz");
    // "abc" and "xyz" both have size 4, so replace overwrites the same array.
    EXPECT_EQ(s.text(), before);
    EXPECT_STREQ(s.text(), "xyz");
    s.assign("longer");
    EXPECT_STREQ(s.text(), "longer");
    EXPECT_EQ(s.size(), 7);
    s.assign(nullptr);
    expect_no_text(s);
    s.assign("");
    EXPECT_EQ(s.size(), 1);
}

TEST(DynString, AssignFromAnother) {
    DynString s("abc");
    DynString same_size("XYZ");
    const char* before = s.text();
    s.assign(same_size);
    EXPECT_EQ(s.text(), before);
    EXPECT_STREQ(s.text(), "XYZ");
    EXPECT_NE(s.text(), same_size.text());  // a copy, never a shared array

    DynString longer("a longer text");
    s.assign(longer);
    EXPECT_STREQ(s.text(), "a longer text");
    EXPECT_EQ(s.size(), longer.size());

    s.assign(s);  // assigning to itself changes nothing
    EXPECT_STREQ(s.text(), "a longer text");

    DynString none;
    s.assign(none);
    expect_no_text(s);
}

TEST(DynString, CompareGivesEqualityOnly) {
    DynString a("abc");
    DynString b("ABC");
    DynString c("abcd");
    EXPECT_EQ(a.compare(b), 1);
    EXPECT_EQ(a.compare(c), 1);
    EXPECT_EQ(c.compare(a), 1);
    b.to_lower();
    EXPECT_EQ(a.compare(b), 0);
    // \xC9 lies outside A to Z whether char is signed or not, and '[' follows 'Z', so only the Z
    // is lowered.
    DynString high("\xC9Z[");
    high.to_lower();
    EXPECT_STREQ(high.text(), "\xC9z[");
    DynString none;
    none.to_lower();
    expect_no_text(none);
}

TEST(DynString, Truncate) {
    DynString s("abcdef");
    // The size is 7, so 7 is refused, while 6, the whole length, is accepted below.
    EXPECT_EQ(s.truncate(7), -1);
    EXPECT_EQ(s.truncate(-1), -1);
    EXPECT_STREQ(s.text(), "abcdef");
    const char* before = s.text();
    EXPECT_EQ(s.truncate(6), 0);
    EXPECT_STREQ(s.text(), "abcdef");
    EXPECT_NE(s.text(), before);  // the whole text, in a new array
    EXPECT_EQ(s.truncate(3), 0);
    EXPECT_STREQ(s.text(), "abc");
    EXPECT_EQ(s.size(), 4);
    EXPECT_EQ(s.truncate(0), 0);
    EXPECT_STREQ(s.text(), "");
    EXPECT_EQ(s.size(), 1);
}

TEST(DynString, FormatIsMeasuredNotCut) {
    DynString s("old");
    EXPECT_EQ(s.format("%s-%d", "ab", 12), 0);
    EXPECT_STREQ(s.text(), "ab-12");
    EXPECT_EQ(s.size(), 6);

    const char* before = s.text();
    // "00042" has the same size, 6, as "ab-12", so format reuses the array.
    s.format("%05d", 42);
    EXPECT_EQ(s.text(), before);  // same size, same array
    EXPECT_STREQ(s.text(), "00042");

    // A 3002-character result checks that measuring first keeps long output whole.
    std::string long_text(3000, 'q');
    s.format("[%s]", long_text.c_str());
    EXPECT_EQ(std::string(s.text()), "[" + long_text + "]");
    EXPECT_EQ(s.length(), 3002);

    // The arguments may come from the object itself.
    DynString self("abc");
    // Both arguments point into self's own array; format writes into a separate buffer before
    // replacing the text, so both are read intact.
    self.format("%s%s", self.text(), self.text());
    EXPECT_STREQ(self.text(), "abcabc");

    EXPECT_EQ(format_none(s), 0);
    expect_no_text(s);
    EXPECT_EQ(s.release(), 0);
    expect_no_text(s);
}

TEST(DynString, FormatFollowsC99) {
    DynString s;
    // %zu and %lld need a C99 printf, which the mingw branch of BRIDGES_PRINTF_LIKE expects;
    // 12345.0 under %.2e rounds to 1.23e+04.
    s.format("%.2e|%lld|%zu", 12345.0, 1234567890123LL, static_cast<size_t>(7));
    EXPECT_STREQ(s.text(), "1.23e+04|1234567890123|7");
}

}  // namespace
