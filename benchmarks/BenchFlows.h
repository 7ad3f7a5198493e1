// What the benchmarks share: flow commands of the kinds that move an actor,
// and the figures of a series of frame times.
#pragma once
#include "editor/data/EdFlowCmd.h"

#include <algorithm>
#include <vector>

// A command of flow kind nKind lasting nTime tenths: moves at speed 15 to the
// left, jumps of height 3.
inline cEdFlowCmd BenchCmd(int nKind, int nTime, BOOL bParallel)
{
    cEdFlowCmd c;
    c.m_nFamily = CMD_FAMILY_FLOW;
    c.m_nKind = (char)nKind;
    c.m_nTime = (short)nTime;
    c.m_bParallel = (char)bParallel;
    if (nKind >= 2 && nKind <= 7) {
        c.m_move.Create();
        c.m_move->m_nDirection = 0;
        c.m_move->m_nSpeed = 15;
    }
    if (nKind == 9 || nKind == 10) {
        c.m_vecParam.assign(5, 0);
        c.m_vecParam[2] = 3;
    }
    return c;
}

// The median and the 99th percentile of frame times (the vector is sorted).
inline void BenchPercentiles(std::vector<double>& v, double* lpMedian, double* lpP99)
{
    std::sort(v.begin(), v.end());
    *lpMedian = v[v.size() / 2];
    *lpP99 = v[(v.size() * 99 + 99) / 100 - 1];
}

// The performance counter in milliseconds.
inline double BenchNowMs()
{
    static LARGE_INTEGER s_Freq = {};
    if (!s_Freq.QuadPart) {
        QueryPerformanceFrequency(&s_Freq);
    }
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)s_Freq.QuadPart;
}
