#include "framework/Base.h"
#include "framework/Parallel.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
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

// The helper threads, kept a while for the next job: under Wine a thread
// costs more to start and end (about half a millisecond) than most parts of
// a job take. Every call handed over gets a thread of its own at once, an
// idle one or else a new one, so calls that wait on calls of their own never
// wait on one another. A thread idle for IDLE_MS ends.
class cHelpers {
public:
    // Never destroyed: an idle helper may still be waiting when the program ends.
    static cHelpers& Get()
    {
        static cHelpers* s_lpHelpers = new cHelpers;
        return *s_lpHelpers;
    }
    // Runs the call on a helper thread; throws when no thread can be had
    // (the call is then not run, and nothing has changed).
    void Hand(const std::function<void()>& call)
    {
        {
            std::function<void()> copy(call);
            std::lock_guard<std::mutex> lock(m_Lock);
            if (!m_vIdle.empty()) {
                cIdle* lpIdle = m_vIdle.back();
                m_vIdle.pop_back();
                lpIdle->call.swap(copy);
                lpIdle->bCalled = true;
                lpIdle->wake.notify_one();
                return;
            }
        }
        std::thread([this, call] { Serve(call); }).detach();
    }

private:
    static constexpr int IDLE_MS = 3000;
    struct cIdle {
        std::condition_variable wake;
        std::function<void()> call; // set with bCalled under the lock
        bool bCalled = false;
    };

    // A helper's life: the call it was started for, then those handed to it
    // while it waits. The calls catch what they throw.
    void Serve(std::function<void()> call)
    {
        cIdle self;
        for (;;) {
            call();
            call = nullptr;
            std::unique_lock<std::mutex> lock(m_Lock);
            m_vIdle.push_back(&self);
            if (!self.wake.wait_for(lock, std::chrono::milliseconds(IDLE_MS), [&] { return self.bCalled; })) {
                m_vIdle.erase(std::find(m_vIdle.begin(), m_vIdle.end(), &self));
                return;
            }
            self.bCalled = false;
            call = std::move(self.call);
        }
    }

    std::mutex m_Lock;
    std::vector<cIdle*> m_vIdle;
};

void RunCalls(const std::function<void()>* lpCalls, size_t nCalls)
{
    // What a call threw comes back to the caller once every call has ended,
    // as if the calls had run one after another.
    std::vector<std::exception_ptr> vThrown(nCalls);
    // The count of calls still running, shared with the helpers: a helper
    // may still be leaving its lock when the caller goes.
    struct cLatch {
        std::mutex lock;
        std::condition_variable done;
        size_t nRunning = 0;
    };
    std::shared_ptr<cLatch> spLatch = std::make_shared<cLatch>();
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
        {
            std::lock_guard<std::mutex> lock(spLatch->lock);
            spLatch->nRunning++;
        }
        try {
            cHelpers::Get().Hand([spLatch, run] {
                run();
                std::lock_guard<std::mutex> lock(spLatch->lock);
                if (--spLatch->nRunning == 0) {
                    spLatch->done.notify_one();
                }
            });
        } catch (...) {
            // No thread to be had: the call runs here.
            {
                std::lock_guard<std::mutex> lock(spLatch->lock);
                spLatch->nRunning--;
            }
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
    {
        std::unique_lock<std::mutex> lock(spLatch->lock);
        spLatch->done.wait(lock, [&] { return spLatch->nRunning == 0; });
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
    RunInNumberedParts(nCount, nParts, [&f](size_t, size_t nFrom, size_t nTo) { f(nFrom, nTo); });
}

void RunInNumberedParts(size_t nCount, size_t nParts, const std::function<void(size_t, size_t, size_t)>& f)
{
    nParts = std::max<size_t>(1, std::min(nParts, nCount));
    std::vector<std::function<void()>> vCalls;
    for (size_t k = 0; k < nParts; k++) {
        const size_t nFrom = nCount * k / nParts;
        const size_t nTo = nCount * (k + 1) / nParts;
        vCalls.push_back([&f, k, nFrom, nTo] { f(k, nFrom, nTo); });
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
