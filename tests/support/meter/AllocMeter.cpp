#include "framework/Base.h"
#include "tests/support/AllocMeter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> s_nInUse(0);
std::atomic<size_t> s_nPeak(0);
std::atomic<size_t> s_nLargest(0);
std::atomic<size_t> s_nFailAbove(0);
size_t s_nStart = 0;

void Raise(std::atomic<size_t>& a, size_t n)
{
    size_t nWas = a.load(std::memory_order_relaxed);
    while (n > nWas && !a.compare_exchange_weak(nWas, n, std::memory_order_relaxed)) {
    }
}

} // namespace

// Each block carries its size in a header of 16 bytes, which keeps the
// alignment malloc gives.
const size_t HEADER = 16;

void* operator new(size_t nBytes)
{
    Raise(s_nLargest, nBytes);
    const size_t nFail = s_nFailAbove.load(std::memory_order_relaxed);
    char* p = nFail && nBytes > nFail ? nullptr
              : nBytes > (size_t)-1 - HEADER ? nullptr
                                             : (char*)malloc(nBytes + HEADER);
    if (!p) {
        throw std::bad_alloc();
    }
    *(size_t*)p = nBytes;
    Raise(s_nPeak, s_nInUse.fetch_add(nBytes, std::memory_order_relaxed) + nBytes);
    return p + HEADER;
}

void operator delete(void* p) noexcept
{
    if (p) {
        char* lpBlock = (char*)p - HEADER;
        s_nInUse.fetch_sub(*(size_t*)lpBlock, std::memory_order_relaxed);
        free(lpBlock);
    }
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

cAllocMeter::cAllocMeter()
{
    s_nFailAbove = 0;
    s_nStart = s_nInUse.load();
    s_nPeak = s_nStart;
    s_nLargest = 0;
}

cAllocMeter::~cAllocMeter()
{
    s_nFailAbove = 0;
}

size_t cAllocMeter::PeakAbove() const
{
    const size_t nPeak = s_nPeak.load();
    return nPeak > s_nStart ? nPeak - s_nStart : 0;
}

size_t cAllocMeter::Largest() const
{
    return s_nLargest.load();
}

void cAllocMeter::FailAbove(size_t nBytes)
{
    s_nFailAbove = nBytes;
}

void cAllocMeter::Print(const char* lpWhat, size_t nFileBytes) const
{
    const size_t nBound = nFileBytes + LOAD_MEMORY_SLACK;
    printf("  %s: peak %u bytes, largest request %u, for a file of %u (bound %u, ratio %.3f)\n", lpWhat,
           (unsigned)PeakAbove(), (unsigned)Largest(), (unsigned)nFileBytes, (unsigned)nBound,
           (double)PeakAbove() / nBound);
}
