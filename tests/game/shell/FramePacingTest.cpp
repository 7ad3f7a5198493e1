#include "framework/Base.h"
#include "game/shell/SceneManager.h"

#include "game/data/ShellState.h"
#include "game/media/DDContext.h"
#include "game/media/DDFrame.h"
#include "game/media/DDInit.h"
#include "game/shell/GameStartup.h"
#include "game/shell/IniSettings.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <mmsystem.h>

namespace {

// The game's frames under Direct3D in a window, where the present does not
// wait for a vertical blank (Wine in Xvfb, like a display faster than 60 Hz).
class cFramePacingTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetShellState();
        SetSceneFactory(CreateCountingScene);
        g_hMainWnd = nullptr;
        timeBeginPeriod(1);
    }
    void TearDown() override
    {
        DDReleaseAll();
        timeEndPeriod(1);
        SetSceneFactory(nullptr);
        ResetShellState();
        ResetFrameTiming();
    }
    DWORD RunSixHundredFrames(int nVSync);
    cDDTestWindow m_Window{ true };
};

} // namespace

// The game's frames from the screen-mode choice on, under the given VSync
// option; the frame clock's milliseconds that 600 frames took.
DWORD cFramePacingTest::RunSixHundredFrames(int nVSync)
{
    INISETTINGS ini = {};
    ini.WindowMode = 1;
    ini.VSync = nVSync;
    SCREENFACTS facts = { 32, 0, 0, 0, 0 };
    SCREENMODE mode = {};
    EXPECT_EQ(nullptr, DecideScreenMode(ini, 1, facts, &mode));
    EXPECT_TRUE(DDInit(1, m_Window.Handle(), 640, 480, 32, mode.nVSync, 1, 1, 60, mode.nVSync, nullptr, nullptr, 0));
    EXPECT_NE(nullptr, lpDTCon);
    if (testing::Test::HasFailure()) {
        return 0;
    }
    ResetFrameTiming();
    g_SceneManager.m_nFrameRate = 60;
    g_SceneManager.m_nCurrent = SCENE_TITLE;
    const DWORD dwStart = GetFrameClock();
    for (int i = 0; i < 600; i++) {
        EXPECT_EQ(1, g_SceneManager.Tick());
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }
    EXPECT_EQ(600, g_SceneCounts.nUpdated[SCENE_TITLE]);
    return GetFrameClock() - dwStart;
}

// 600 frames at the stage's 60 frames a second take 10 s of the frame clock
// whatever the VSync option says: the frame waits for the timer when the
// present returns early, and no longer. The clock moves only when the frame
// sleeps, so the figure is the pacing's own, however busy the machine.
TEST_P(cFramePacingTest, SixHundredFramesTakeTenSecondsOfTheFrameClock)
{
    cDrivenClock clock;
    const DWORD dwTaken = RunSixHundredFrames(GetParam());
    EXPECT_NEAR(10000.0, (double)dwTaken, 300.0) << "VSync option " << GetParam() << " (device VSync "
                                                   << g_DD.bVSync << ")";
}

// On the real clock a present that does not wait never makes the game
// faster: 600 frames take at least 10 s less 3 %. (A busy machine can only
// make them slower; the figure is printed beside its target.)
TEST_P(cFramePacingTest, SixHundredFramesTakeNoLessThanTenSecondsOfTheRealClock)
{
    const DWORD dwTaken = RunSixHundredFrames(GetParam());
    printf("VSync option %d: 600 frames in %lu ms of the real clock (%.3f of the 10000 ms target)\n", GetParam(),
           (unsigned long)dwTaken, dwTaken / 10000.0);
    EXPECT_GE(dwTaken, 9700u) << "VSync option " << GetParam() << " (device VSync " << g_DD.bVSync << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryVSyncOption, cFramePacingTest, testing::Values(0, 1, 2));
