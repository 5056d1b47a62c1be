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

int ScriptedRandom::random(int n)
{
    m_ranges.append(n);
    if (m_draws.isEmpty() || n <= 0) {
        m_allInRange = false;
        return 0;
    }
    const int draw = m_draws.at(m_used % m_draws.size());
    ++m_used;
    if (draw >= 0 && draw < n)
        return draw;
    m_allInRange = false;
    return ((draw % n) + n) % n;
}
