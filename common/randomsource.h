// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <random>

// Where tasks take their draws from. The program makes one generator in main() and hands it
// to the windows; a test hands them a scripted sequence and rebuilds any task exactly.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform whole number 0 ... n - 1.
    virtual int random(int n) = 0;
    // Seeds from the milliseconds since the system started.
    virtual void randomize() = 0;
};

class MersenneRandom final : public RandomSource
{
public:
    explicit MersenneRandom(unsigned seed = 0) : m_engine(seed) { }
    int random(int n) override;
    void randomize() override;

private:
    std::mt19937 m_engine;
};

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
