// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/randomsource.h"

#include <QList>

// Hands out the given draws in order; after the last one it starts over. A draw that is out
// of range for the n asked is reduced modulo n and noted, so a test of the order of the draws
// sees it.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<int> draws) : m_draws(std::move(draws)) { }
    int random(int n) override;
    void randomize() override { }
    qsizetype used() const { return m_used; }
    // The n of every draw taken so far, to check the order of the draws.
    const QList<int> &ranges() const { return m_ranges; }
    bool allInRange() const { return m_allInRange; }

private:
    QList<int> m_draws;
    QList<int> m_ranges;
    qsizetype m_used = 0;
    bool m_allInRange = true;
};
