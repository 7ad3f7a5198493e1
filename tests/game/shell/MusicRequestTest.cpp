// The window thread's stage music request, through the game's music manager
// and the real Vox.dll: the id is kept as the current music and the play
// option the sender stored decides whether the music loops.
#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/MusicLibs.h"
#include "game/data/GameSystem.h"
#include "game/data/GameDatabase.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameRequests.h"
#include "tests/programs/vox/VoxCapture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

const size_t TONE_FRAMES = 44100;  // the tone lasts one second

double Rms(const std::vector<short>& v, size_t nFrom, size_t nCount)
{
    double d = 0;
    for (size_t i = nFrom; i < nFrom + nCount; i++) d += (double)v[i] * v[i];
    return sqrt(d / nCount);
}

class cMusicRequestTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        std::string s = std::string(ZT_VOX_DIR) + "\\";
        SetMusicLibraryFolder(std::wstring(s.begin(), s.end()).c_str());
        m_Saved = g_Database.m_vBgms;
        g_Database.m_vBgms.resize(2);
        g_Database.m_vBgms[1].m_strPath = std::string(ZT_TONE_DIR) + "\\tone.ogg";
        g_Database.m_vBgms[1].m_nVolume = 100;
        g_Option.m_nBgm = 1;
        StartGameMusic(FALSE);
    }
    void TearDown() override
    {
        g_Bgm.Release();
        g_Database.m_vBgms = m_Saved;
        g_Progress.m_nBgm = g_Progress.m_nBgmOption = 0;
        SetMusicLibraryFolder(nullptr);
        ResetFrameworkState();
    }
    void Request(int nId)
    {
        LRESULT lr = 0;
        ASSERT_TRUE(HandleWindowRequest(m_Window.Handle(), WM_GAME_MUSIC, 6, nId, &lr));
    }
    cVector<cEdBgm> m_Saved;
    cTestMainWindow m_Window;
};

TEST_F(cMusicRequestTest, TheStagesMusicPlaysWithItsOptionAndItsIdIsKept)
{
    ASSERT_TRUE(g_Bgm.IsStarted());
    cVoxCapture capture;
    ASSERT_TRUE(capture.IsTapped()) << "Vox.dll loaded by the music manager";

    // Option 0: played once, then silence.
    g_Progress.m_nBgmOption = 0;
    Request(1);
    EXPECT_EQ(1, g_Progress.m_nBgm);
    ASSERT_TRUE(capture.WaitForFrames(TONE_FRAMES + TONE_FRAMES / 2));
    std::vector<short> v = capture.Copy();
    EXPECT_GT(Rms(v, 0, TONE_FRAMES), 1000.0);
    EXPECT_EQ(0.0, Rms(v, TONE_FRAMES + 100, TONE_FRAMES / 4)) << "played once";

    // Option 1: the same music again (a forced restart), looping.
    g_Progress.m_nBgmOption = 1;
    capture.Clear();
    Request(1);
    ASSERT_TRUE(capture.WaitForFrames(2 * TONE_FRAMES + TONE_FRAMES / 2));
    v = capture.Copy();
    EXPECT_GT(Rms(v, TONE_FRAMES + 100, TONE_FRAMES / 4), 1000.0) << "looped";

    // Music 0 stops it and is kept as the current music.
    Request(0);
    EXPECT_EQ(0, g_Progress.m_nBgm);
    const size_t nStopped = capture.Size();
    // A span in which nothing may be written: no wait for anything.
    PumpFor(300);
    EXPECT_EQ(nStopped, capture.Size());
}

} // namespace

// The music slots are 0-6; another slot takes the failure path of the
// checked read (the error flag, the window closed) and goes on with slot 0.
TEST_F(cMusicRequestTest, AMusicSlotPastTheSevenIsReportedAsDamage)
{
    const cVector<int> saved = g_SystemData.m_nnBgm;
    const cVector<BYTE> savedLoop = g_SystemData.m_bbBgmLoop;
    g_SystemData.m_nnBgm.assign(6, 0); // every system slot silent
    g_SystemData.m_bbBgmLoop.assign(6, 0);
    g_hMainWnd = m_Window.Handle();
    g_bFatalError = FALSE;
    LRESULT lr = 0;
    ASSERT_TRUE(HandleWindowRequest(m_Window.Handle(), WM_GAME_MUSIC, 0, 0, &lr));
    EXPECT_FALSE(g_bFatalError);
    ASSERT_TRUE(HandleWindowRequest(m_Window.Handle(), WM_GAME_MUSIC, 9, 0, &lr));
    EXPECT_TRUE(g_bFatalError);
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());
    g_bFatalError = FALSE;
    g_hMainWnd = nullptr;
    g_SystemData.m_nnBgm = saved;
    g_SystemData.m_bbBgmLoop = savedLoop;
}
