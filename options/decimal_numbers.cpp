#include "options/decimal_numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int32_t decimal_int(const char* text) {
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (is_space(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    const int64_t limit = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    for (; is_digit(*p); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    if (negative)
        return static_cast<int32_t>(-magnitude);
    return static_cast<int32_t>(magnitude > INT32_MAX ? INT32_MAX : magnitude);
}

// Only this decimal form is handed to strtod, which would otherwise also read
// hex, inf and nan.
bool decimal_real(const char* text, double* value) {
    if (text == nullptr) {
        *value = 0.0;
        return true;
    }
    const char* p = text;
    while (is_space(*p))
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    int digits = 0;
    for (; is_digit(*p); ++p)
        digits = 1;
    if (*p == '.') {
        for (++p; is_digit(*p); ++p)
            digits = 1;
    }
    if (digits == 0) {
        *value = 0.0;
        return true;
    }
    const char* end = p;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (is_digit(*q)) {
            while (is_digit(*q))
                ++q;
            end = q;
        }
    }
    const std::string number(start, end);
    // From a decimal text only an overflow gives an infinity. Underflow is
    // kept: strtod reports it through errno too, but its result is in range.
    const double converted = strtod(number.c_str(), nullptr);
    if (std::isinf(converted))
        return false;
    *value = converted;
    return true;
}
