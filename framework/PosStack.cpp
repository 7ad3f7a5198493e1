#include "framework/Base.h"
#include "framework/PosStack.h"

cPosStack g_PosStack;

cPosStack::cPosStack() : m_lpTop(nullptr), m_lpPrev(nullptr)
{
    Reset();
}

void cPosStack::Retake()
{
    // The vector's storage may have moved.
    int n = (int)m_vEntries.size();
    m_lpTop = &m_vEntries.At(n - 1);
    m_lpPrev = n >= 2 ? &m_vEntries.At(n - 2) : nullptr;
}

void cPosStack::Reset()
{
    m_vEntries.Reset(1);
    m_vEntries[0] = POSENTRY{};
    Retake();
}

void cPosStack::Push(int nMode)
{
    m_vEntries.push_back(POSENTRY{});
    Retake();
    if (nMode == 1 && m_lpPrev) {
        *m_lpTop = *m_lpPrev;
    }
}

void cPosStack::Pop(int nMode)
{
    if (m_vEntries.size() < 2) {
        return;
    }
    POSENTRY removed = *m_lpTop;
    m_vEntries.pop_back();
    Retake();
    if (nMode == 0) {
        *m_lpTop = POSENTRY{};
    } else if (nMode == 2) {
        *m_lpTop = removed;
    }
}
