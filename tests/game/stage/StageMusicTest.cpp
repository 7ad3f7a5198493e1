#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/StageServices.h"
#include "game/data/Progress.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The requests that reached the window thread's side, which keeps the id as
// the current music as the game's window thread does.
std::vector<std::pair<int, int>> s_vRequests;
void RecordRequest(int nId, int nOption)
{
    s_vRequests.push_back({ nId, nOption });
    g_Progress.m_nBgm = nId;
}

struct MusicFixture : testing::Test {
    void SetUp() override
    {
        s_vRequests.clear();
        g_Progress.m_nBgm = 0;
        st = MakeStage(30, 15, 1, 5, 11, 12);
        st.m_nShowStage = st.m_nShowReady = 0;
        play.m_pfnRequestBgm = RecordRequest;
    }
    void TearDown() override { g_Progress.m_nBgm = 0; }
    cEdStage st;
    cStagePlay play;
};

TEST_F(MusicFixture, TheSetUpAsksForTheStagesMusicAsItsSettingsSay)
{
    struct {
        const char* lpName;
        int bReplay, bRestart, bKeepSame, nId, nCurrent;
        bool bRequested;
    } cases[] = {
        { "first start", 0, 1, 0, 3, 0, true },
        { "restart of the same music", 0, 1, 0, 3, 3, true },
        { "restart keeping the same music", 0, 1, 1, 3, 3, false },
        { "restart keeping, another music", 0, 1, 1, 3, 2, true },
        { "restart keeping silence", 0, 1, 1, 0, 0, true },
        { "set-up without restart, same music", 0, 0, 0, 3, 3, false },
        { "set-up without restart, another music", 0, 0, 1, 3, 2, true },
        { "replay, same music kept", 1, 0, 1, 3, 3, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_vRequests.clear();
        st.m_nBgm = c.nId;
        st.m_nBgmLoop = 1;
        st.m_nKeepSameBgm = c.bKeepSame;
        g_Progress.m_nBgm = c.nCurrent;
        play.m_bReplayPlayback = c.bReplay;
        ASSERT_TRUE(play.SetupStage(st, nullptr, c.bRestart));
        if (c.bRequested) {
            ASSERT_EQ(1u, s_vRequests.size());
            EXPECT_EQ(c.nId, s_vRequests[0].first);
            EXPECT_EQ(1, s_vRequests[0].second) << "the stage's play option";
        } else {
            EXPECT_TRUE(s_vRequests.empty());
        }
    }
}

// A miss restarts the stage without restarting its music: the music that
// plays goes on; the first start asked for it once.
TEST_F(MusicFixture, AMissKeepsTheMusicPlaying)
{
    st.m_nBgm = 4;
    st.m_nBgmLoop = 0;
    st.m_nTimeLimitOn = 1;
    st.m_nTimeLimit = 1;
    play.m_nLives = 3;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_EQ((std::vector<std::pair<int, int>>{ { 4, 0 } }), s_vRequests);
    play.m_nState = STAGE_STATE_PLAY;
    for (int i = 0; i < 60 + 62 && play.m_nState == STAGE_STATE_PLAY; i++) {
        PlayAndDraw(play);
    }
    EXPECT_EQ(STAGE_STATE_BANNER, play.m_nState) << "the stage started again";
    EXPECT_EQ(1u, s_vRequests.size());
}

// The BGM command's request reaches the stage's music.
TEST_F(MusicFixture, TheMusicCommandsRequestReachesTheWindowThreadsSide)
{
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    s_vRequests.clear();
    cStageServices& services = play;
    services.RequestBgm(2, 1);
    services.RequestBgm(0, 0);
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 2, 1 }, { 0, 0 } }), s_vRequests);
}

} // namespace
