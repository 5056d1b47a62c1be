// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Every expression is formed in extended precision and rounded to double only where it goes
// into a task's field: 10 * 14.05 must not become 140.5 before it is rounded.
using Extended = long double;

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 72.5 -> 72).
inline int roundEven(Extended x)
{
    return static_cast<int>(std::nearbyint(x));
}

// round(factor * x) / factor, the product formed exactly from the double x.
inline double roundToFraction(double x, int factor)
{
    const Extended scaled = std::nearbyint(static_cast<Extended>(x) * factor);
    return static_cast<double>(scaled / factor);
}

inline double roundToHundredths(double x)
{
    return roundToFraction(x, 100);
}
inline double roundToTenths(double x)
{
    return roundToFraction(x, 10);
}
