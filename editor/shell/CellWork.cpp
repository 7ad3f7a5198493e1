#include "framework/Base.h"
#include "editor/shell/CellWork.h"

#include <condition_variable>
#include <mutex>

namespace {

const size_t HELPERS = 3;

// The helper threads: each waits for a job of its own, runs it and says so.
class cCellHelpers {
public:
    // Made once and never destroyed: the helpers wait on it until the
    // program ends, when the system stops them.
    static cCellHelpers& Get()
    {
        static cCellHelpers* s_lpHelpers = new cCellHelpers;
        return *s_lpHelpers;
    }

    // Hands jobs 1.. to the helpers there are; returns how many it took.
    size_t Start(std::vector<std::function<void()>>& vJobs)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        while (m_nThreads < HELPERS && m_nThreads + 1 < vJobs.size()) {
            try {
                std::thread(&cCellHelpers::Serve, this, m_nThreads).detach();
            } catch (...) {
                break;
            }
            m_nThreads++;
        }
        size_t nTaken = std::min(m_nThreads, vJobs.size() - 1);
        for (size_t i = 0; i < nTaken; i++) {
            m_alpJob[i] = &vJobs[i + 1];
        }
        m_nPending = nTaken;
        m_nRound++;
        m_Wake.notify_all();
        return nTaken;
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Done.wait(lock, [&] { return m_nPending == 0; });
    }

private:
    void Serve(size_t nSlot)
    {
        unsigned long long nSeen = 0;
        for (;;) {
            std::function<void()>* lpJob = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_Lock);
                m_Wake.wait(lock, [&] { return m_nRound != nSeen; });
                nSeen = m_nRound;
                lpJob = m_alpJob[nSlot];
                m_alpJob[nSlot] = nullptr;
            }
            if (!lpJob) {
                continue;
            }
            (*lpJob)();
            std::unique_lock<std::mutex> lock(m_Lock);
            if (--m_nPending == 0) {
                m_Done.notify_all();
            }
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    size_t m_nThreads = 0;
    size_t m_nPending = 0;
    unsigned long long m_nRound = 0;
    std::function<void()>* m_alpJob[HELPERS] = {};
};

// One set of jobs at a time (the helpers' slots are shared).
std::mutex g_RunLock;

} // namespace

void RunCellJobs(std::vector<std::function<void()>>& vJobs)
{
    if (vJobs.empty()) {
        return;
    }
    std::unique_lock<std::mutex> run(g_RunLock, std::try_to_lock);
    if (!run.owns_lock() || vJobs.size() == 1) {
        // A set of jobs from inside a job, or from a second thread: run here.
        for (std::function<void()>& job : vJobs) {
            job();
        }
        return;
    }
    cCellHelpers& helpers = cCellHelpers::Get();
    size_t nTaken = helpers.Start(vJobs);
    vJobs[0]();
    for (size_t i = nTaken + 1; i < vJobs.size(); i++) {
        vJobs[i]();
    }
    helpers.Wait();
}
