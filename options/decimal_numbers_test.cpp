#include "options/decimal_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DecimalNumbers, IntegersReadLikeAtoiButClamped) {
    struct Case {
        const char* text;
        int32_t value;
    };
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

TEST(DecimalNumbers, RealsInDecimalFormOnly) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2.5mm", 2.5}, {"1e3", 1000.0}, {"3e", 3.0},    {"-.5", -0.5},
        {"inf", 0.0},   {"nan", 0.0},    {"0x1p4", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimal_real(c.text), c.value) << c.text;
    EXPECT_EQ(decimal_real(nullptr), 0.0);
}

}  // namespace
