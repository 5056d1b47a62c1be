// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A model point or a pixel point; which one is up to the holder.
struct Point
{
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};
