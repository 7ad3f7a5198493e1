// Work split over a few threads, for the rare large jobs whose cost is
// mostly the system's: giving a process fresh pages, or taking them back.
// Every call returns only when all of its work is done. The helper threads
// are kept a few seconds after a job for the next one (a thread costs more to
// start than most parts take); each call handed over gets a thread at once.
#pragma once
#include "framework/Base.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

// Runs the calls at once, one thread each beside the calling thread's own.
void RunAtOnce(std::initializer_list<std::function<void()>> calls);

// Runs f(from, to) over [0, nCount) cut into nParts ranges of about one
// size, at once as RunAtOnce does; fewer parts when there are fewer items.
void RunInParts(size_t nCount, size_t nParts, const std::function<void(size_t, size_t)>& f);

// RunInParts, f(k, from, to) also told the number k of its part: part 0
// runs on the calling thread, and the parts hold rising ranges in turn.
void RunInNumberedParts(size_t nCount, size_t nParts, const std::function<void(size_t, size_t, size_t)>& f);

// The parts a large job on the cells of one stage layer is cut into, when
// the three layers run at once: the machine's cores shared, 1 at the least.
size_t LayerParts();

// Touches each page of fresh, not yet constructed storage (zero bytes), a
// few threads sharing the pages, so that filling it afterwards finds every
// page already given. Small blocks are left alone.
void TouchPages(void* lpStorage, size_t nBytes);

// Reserves room for nCount elements in an empty vector and touches its pages.
template <class V>
void ReserveTouched(V& v, size_t nCount)
{
    if (!v.empty()) {
        v.reserve(nCount);
        return;
    }
    v.reserve(nCount);
    TouchPages((void*)v.data(), v.capacity() * sizeof(*v.data()));
}
