// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomsource.h"

#include <QDeadlineTimer>

int MersenneRandom::random(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

void MersenneRandom::randomize()
{
    // A monotonic clock: a new seed for every start of the program and every reseeding.
    m_engine.seed(static_cast<unsigned>(QDeadlineTimer::current().deadline()));
}
