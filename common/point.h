// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A point in whole units of one coordinate space. The space is part of the type, so a model
// point cannot be passed where a pixel point is meant, nor the other way round.
template <typename Space> struct BasicPoint
{
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(BasicPoint, BasicPoint) = default;
};

// A triangle task's model: x to the right, y upwards, the origin at the centre of the drawing
// area; one unit is 20 pixels (trafo maps it).
using ModelPoint = BasicPoint<struct ModelSpace>;
// The pixels of a drawing area: x to the right, y downwards.
using PixelPoint = BasicPoint<struct PixelSpace>;
