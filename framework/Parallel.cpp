#include "framework/Base.h"
#include "framework/Parallel.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

const size_t PAGE_BYTES = 4096;
// Below this a thread costs more than it saves.
const size_t TOUCH_MIN_BYTES = 4 << 20;
const unsigned int TOUCH_THREADS = 4;

} // namespace

namespace {

void RunCalls(const std::function<void()>* lpCalls, size_t nCalls)
{
    // What a call threw comes back to the caller once every call has ended,
    // as if the calls had run one after another.
    std::vector<std::exception_ptr> vThrown(nCalls);
    std::vector<std::thread> vThreads;
    for (size_t i = 1; i < nCalls; i++) {
        const std::function<void()>* lpCall = &lpCalls[i];
        std::exception_ptr* lpThrown = &vThrown[i];
        auto run = [lpCall, lpThrown] {
            try {
                (*lpCall)();
            } catch (...) {
                *lpThrown = std::current_exception();
            }
        };
        try {
            vThreads.emplace_back(run);
        } catch (const std::system_error&) {
            // No thread to be had: the call runs here.
            run();
        }
    }
    if (nCalls > 0) {
        try {
            lpCalls[0]();
        } catch (...) {
            vThrown[0] = std::current_exception();
        }
    }
    for (std::thread& t : vThreads) {
        t.join();
    }
    for (const std::exception_ptr& e : vThrown) {
        if (e) {
            std::rethrow_exception(e);
        }
    }
}

} // namespace

void RunAtOnce(std::initializer_list<std::function<void()>> calls)
{
    RunCalls(calls.begin(), calls.size());
}

void RunInParts(size_t nCount, size_t nParts, const std::function<void(size_t, size_t)>& f)
{
    nParts = std::max<size_t>(1, std::min(nParts, nCount));
    std::vector<std::function<void()>> vCalls;
    for (size_t k = 0; k < nParts; k++) {
        const size_t nFrom = nCount * k / nParts;
        const size_t nTo = nCount * (k + 1) / nParts;
        vCalls.push_back([&f, nFrom, nTo] { f(nFrom, nTo); });
    }
    RunCalls(vCalls.data(), vCalls.size());
}

size_t LayerParts()
{
    // Three layers at once, and the calling threads' own work beside them.
    static const size_t s_nParts = std::max<size_t>(1, std::min<size_t>(4, std::thread::hardware_concurrency() / 3));
    return s_nParts;
}

void TouchPages(void* lpStorage, size_t nBytes)
{
    if (!lpStorage || nBytes < TOUCH_MIN_BYTES) {
        return;
    }
    volatile char* p = (volatile char*)lpStorage;
    const size_t nPages = (nBytes + PAGE_BYTES - 1) / PAGE_BYTES;
    const size_t nShare = (nPages + TOUCH_THREADS - 1) / TOUCH_THREADS;
    auto touch = [=](unsigned int k) {
        const size_t nEnd = std::min(nPages, (k + 1) * nShare);
        for (size_t i = k * nShare; i < nEnd; i++) {
            p[std::min(i * PAGE_BYTES, nBytes - 1)] = 0;
        }
    };
    RunAtOnce({ [=] { touch(0); }, [=] { touch(1); }, [=] { touch(2); }, [=] { touch(3); } });
}
