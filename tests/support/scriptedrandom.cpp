// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedrandom.h"

// Logs n first, then cycles through the draws; an empty list or n <= 0 gives 0 and uses no draw.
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
    // For -1 and n = 6, % alone gives -1; adding n makes it 5.
    return ((draw % n) + n) % n;
}
