#include "framework/Base.h"
#include "framework/Log.h"
#include "framework/WorkerPause.h"
#include "game/media/DDRestore.h"
#include "game/data/ShellState.h"
#include "game/shell/GameRequests.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/ThreadJoin.h"

#include <atomic>
#include <thread>

namespace {

const char* const TRACE = "restore_request_trace.txt";

class cRestoreRequestTest : public cDDDrawFixture {
protected:
    void SetUp() override
    {
        cDDDrawFixture::SetUp();
        DeleteFileA(TRACE);
        SetTraceFile(1, TRACE);
    }
    void TearDown() override
    {
        DDForceDeviceState(FALSE, D3D_OK);
        SetTraceFile(0, TRACE);
        cDDDrawFixture::TearDown();
    }
};

// A stand-in for the game loop: a registered worker that traces a line per
// frame and stops at its safe point at the top of each.
class cFrameLoop {
public:
    cFrameLoop()
        : m_Thread([this] {
              cWorkerScope worker;
              while (!m_bStop) {
                  WorkerSafePoint();
                  WriteTrace("frame");
                  m_nFrames++;
                  Sleep(1);
              }
          })
    {
    }
    ~cFrameLoop()
    {
        m_bStop = true;
        JoinOrEnd(m_Thread, "the frame loop thread");
    }
    // Waits until n more frames have run (answering messages meanwhile).
    bool RunFrames(int n)
    {
        const int nTarget = m_nFrames + n;
        for (int i = 0; i < 5000 && m_nFrames < nTarget; i++) {
            Sleep(1);
        }
        return m_nFrames >= nTarget;
    }

private:
    std::atomic<bool> m_bStop{ false };
    std::atomic<int> m_nFrames{ 0 };
    std::thread m_Thread;
};

} // namespace

// The restore request of a lost device or of full-screen re-activation
// resets the device on the window thread while the game loop is held: no
// frame runs between "Restore In" and "Restore Out", and frames go on after.
TEST_F(cRestoreRequestTest, TheGameLoopIsHeldWhileTheDeviceIsReset)
{
    ASSERT_TRUE(Start(true));
    DDForceDeviceState(TRUE, D3DERR_DEVICENOTRESET);
    {
        cFrameLoop loop;
        ASSERT_TRUE(loop.RunFrames(5));
        LRESULT lResult = 0;
        ASSERT_TRUE(HandleWindowRequest(nullptr, WM_GAME_RESTORE_DEVICE, 0, 0, &lResult));
        EXPECT_EQ(1, lResult);
        EXPECT_FALSE(IsWorkerPauseRequested());
        EXPECT_TRUE(loop.RunFrames(5));
    }
    const std::vector<std::string> lines = ReadLines(TRACE);
    int nIn = -1, nOut = -1, nBetween = 0, nAfter = 0;
    for (int i = 0; i < (int)lines.size(); i++) {
        if (lines[i].find("Restore In") != std::string::npos) {
            nIn = i;
        } else if (lines[i].find("Restore Out") != std::string::npos) {
            nOut = i;
        } else if (lines[i].find("frame") != std::string::npos) {
            nBetween += nIn >= 0 && nOut < 0;
            nAfter += nOut >= 0;
        }
    }
    ASSERT_GE(nIn, 0);
    ASSERT_GT(nOut, nIn);
    EXPECT_EQ(0, nBetween);
    EXPECT_GT(nAfter, 0);
}
