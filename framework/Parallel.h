// Work split over a few threads, for the rare large jobs whose cost is
// mostly the system's: giving a process fresh pages, or taking them back.
// Every call returns only when all of its work is done.
#pragma once
#include "framework/Base.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

// Runs the calls at once, one thread each beside the calling thread's own.
void RunAtOnce(std::initializer_list<std::function<void()>> calls);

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
