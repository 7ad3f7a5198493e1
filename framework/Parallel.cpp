#include "framework/Base.h"
#include "framework/Parallel.h"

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

void RunAtOnce(std::initializer_list<std::function<void()>> calls)
{
    // What a call threw comes back to the caller once every call has ended,
    // as if the calls had run one after another.
    std::vector<std::exception_ptr> vThrown(calls.size());
    std::vector<std::thread> vThreads;
    size_t i = 0;
    for (const std::function<void()>& f : calls) {
        std::exception_ptr* lpThrown = &vThrown[i++];
        auto run = [&f, lpThrown] {
            try {
                f();
            } catch (...) {
                *lpThrown = std::current_exception();
            }
        };
        if (lpThrown == &vThrown[0]) {
            continue;
        }
        try {
            vThreads.emplace_back(run);
        } catch (const std::system_error&) {
            // No thread to be had: the call runs here.
            run();
        }
    }
    if (calls.size() > 0) {
        try {
            (*calls.begin())();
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
