/*
 * Table tests pin the integer and real readers to their clamping and decimal-only rules, with null
 * input checked separately.
 */
#include "options/decimal_numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>

namespace {

TEST(DecimalNumbers, IntegersReadLikeAtoiButClamped) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // -2147483648 fits because the magnitude limit is INT32_MAX + 1 before negation. --5 gives 0
    // because only one sign is taken, and 0x10 stops at x after reading 0.
    const Case cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {" \t-7", -7},
        {"+42", 42},
        {"--5", 0},
        {"0x10", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999999999", INT32_MIN},
        {"99999999999999999999999999", INT32_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimal_int(c.text), c.value) << c.text;
    EXPECT_EQ(decimal_int(nullptr), 0);
}

TEST(DecimalNumbers, RealsInDecimalFormOnlyAndNeverInfinite) {
    constexpr double kUntouched = 7.0;
    struct Case {
        const char* text;
        bool in_range;
        double value;  // kUntouched when out of range
    };
    // inf and nan have no digits and so read as 0.0, 0x1p4 reads only the 0, and 3e drops an
    // exponent that has no digits.
    const Case cases[] = {
        {"2.5mm", true, 2.5},
        {"1e3", true, 1000.0},
        {"1e+5", true, 100000.0},
        {"3e", true, 3.0},
        {"-.5", true, -0.5},
        {"inf", true, 0.0},
        {"nan", true, 0.0},
        {"0x1p4", true, 0.0},
        // Beyond the largest double: refused, not infinite.
        {"1.7976931348623157e308", true, DBL_MAX},
        {"1.7976931348623159e308", false, kUntouched},
        {"1e999", false, kUntouched},
        {"-1e999", false, kUntouched},
        // Too small: the nearest double, as the standard conversion gives.
        {"4.9e-324", true, std::numeric_limits<double>::denorm_min()},
        {"1e-400", true, 0.0},
    };
    for (const Case& c : cases) {
        // Resetting the value for each case lets a refused input show as kUntouched, proving
        // *value was left alone.
        double value = kUntouched;
        EXPECT_EQ(decimal_real(c.text, &value), c.in_range) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    double value = kUntouched;
    EXPECT_TRUE(decimal_real(nullptr, &value));
    EXPECT_EQ(value, 0.0);
}

}  // namespace
