// Decimal numbers read from the start of a text, as the option words, the
// confirm argument and mask files give them. Both conversions accept decimal
// only (no hex, inf or nan) and never overflow.
#ifndef BRIDGES_OPTIONS_DECIMAL_NUMBERS_H
#define BRIDGES_OPTIONS_DECIMAL_NUMBERS_H

#include <cstdint>

// White space skipped, an optional sign, then the digits up to the first
// other character; no digits give 0 (so "12abc" is 12 and "abc" is 0). A
// value beyond 32 bits gives the nearest limit instead of wrapping. None
// gives 0.
int32_t decimal_int(const char* text);

// The longest decimal real at the start (white space, sign, digits, a
// decimal point, an exponent) into *value; none, or no digits, give 0.0. A
// real too small for a double gives what the standard conversion gives (0.0
// or a denormal). A real beyond the largest double is out of range: the
// result is false and *value is left as it was; true otherwise.
bool decimal_real(const char* text, double* value);

#endif
