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
    cDDTestWindow m_Window{ true };
};

} // namespace

// 600 frames at the stage's 60 frames a second take 10 s whatever the VSync
// option says: the frame waits for the timer when the present returns early.
TEST_P(cFramePacingTest, SixHundredFramesTakeTenSeconds)
{
    INISETTINGS ini = {};
    ini.WindowMode = 1;
    ini.VSync = GetParam();
    SCREENFACTS facts = { 32, 0, 0, 0, 0 };
    SCREENMODE mode = {};
    ASSERT_EQ(nullptr, DecideScreenMode(ini, 1, facts, &mode));
    ASSERT_TRUE(DDInit(1, m_Window.Handle(), 640, 480, 32, mode.nVSync, 1, 1, 60, mode.nVSync, nullptr, nullptr, 0));
    ASSERT_NE(nullptr, lpDTCon);
    ResetFrameTiming();
    g_SceneManager.m_nFrameRate = 60;
    g_SceneManager.m_nCurrent = SCENE_TITLE;
    const DWORD dwStart = timeGetTime();
    for (int i = 0; i < 600; i++) {
        ASSERT_EQ(1, g_SceneManager.Tick());
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }
    const DWORD dwTaken = timeGetTime() - dwStart;
    EXPECT_EQ(600, g_SceneCounts.nUpdated[SCENE_TITLE]);
    EXPECT_NEAR(10000.0, (double)dwTaken, 300.0) << "VSync option " << GetParam() << " (device VSync "
                                                   << g_DD.bVSync << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryVSyncOption, cFramePacingTest, testing::Values(0, 1, 2));
