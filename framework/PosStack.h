// The position stack of the stage editor's tools.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

struct POSENTRY {
    int n[4];
};

class cPosStack {
public:
    cPosStack();
    cPosStack(const cPosStack&) = delete;
    cPosStack& operator=(const cPosStack&) = delete;

    void Reset();
    void Push(int nMode);
    void Pop(int nMode);
    POSENTRY* GetTop() const { return m_lpTop; }
    POSENTRY* GetPrevious() const { return m_lpPrev; }
    int GetCount() const { return (int)m_vEntries.size(); }

private:
    void Retake();

    POSENTRY* m_lpTop;
    POSENTRY* m_lpPrev;
    cVector<POSENTRY> m_vEntries;
};

extern cPosStack g_PosStack;
