// The one random generator of game logic. It reproduces the platform C
// runtime's generator step for step, so that replays recorded by other builds
// of the game draw the same numbers.
#pragma once
#include "framework/Base.h"

class cLogicRandom {
public:
    explicit cLogicRandom(unsigned int nSeed = 1) : m_nState(nSeed) {}

    void Seed(unsigned int nSeed) { m_nState = nSeed; }
    // 0..32767.
    int Next()
    {
        m_nState = m_nState * 214013u + 2531011u;
        return (int)((m_nState >> 16) & 0x7FFF);
    }
    // a..b inclusive (either order); a + Next() % (b - a + 1).
    int Range(int a, int b);
    unsigned int GetState() const { return m_nState; }

private:
    unsigned int m_nState;
};
