// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
