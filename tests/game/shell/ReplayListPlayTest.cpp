#include "framework/Base.h"
#include "framework/Failure.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/StageForPlay.h"
#include "game/shell/GameMusic.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePlayReplay.h"
#include "game/stage/StagePlay.h"
#include "tests/game/shell/MenuSceneFixture.h"
#include "tests/game/stage/StageTestSupport.h"
#include "tests/support/BoxAnswerer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Replays played from the replay list: the list walked to the next replay
// whose file exists, and a play of the list that goes on into the next one.
namespace {

void Touch(const char* lpPath)
{
    FILE* fp = fopen(lpPath, "wb");
    if (fp) {
        fputs("x", fp);
        fclose(fp);
    }
}

cReplayEntry Entry(const char* lpPath)
{
    std::string strName = lpPath;
    strName = strName.substr(strName.rfind('\\') + 1);
    return cReplayEntry{ lpPath, strName, 0, 0 };
}

class cReplayListPlayTest : public cMenuSceneFixture {
protected:
    void SetUp() override
    {
        cMenuSceneFixture::SetUp();
        ASSERT_TRUE(StartLayer());
        CreateDirectoryA("rpl", nullptr);
        g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
        g_SceneManager.m_nPlayMode = 2;
        g_Option = cOption();
        g_Progress.Reset(1);
        EmptyReplays();
    }
    void TearDown() override
    {
        g_vReplays.clear();
        g_ReplayChoice = REPLAYLISTCHOICE{ 0, std::string(), 0 };
        g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
        g_Option = cOption();
        g_bFatalError = 0;
        cMenuSceneFixture::TearDown();
    }
};

// Three entries, the middle file gone: the playback order's step walks past
// it both ways and wraps; order 2, the old file dialog and an empty list play
// the same replay again; a list whose files are all gone closes the game.
TEST_F(cReplayListPlayTest, TheListIsWalkedToTheNextReplayWhoseFileExists)
{
    Touch("rpl\\a.rpl4_962");
    Touch("rpl\\c.rpl4_962");
    DeleteFileA("rpl\\b.rpl4_962");
    g_vReplays = { Entry("rpl\\a.rpl4_962"), Entry("rpl\\b.rpl4_962"), Entry("rpl\\c.rpl4_962") };
    g_ReplayChoice.nIndex = 0;
    g_Option.m_nReplayOrder = 0;
    EXPECT_EQ(NextReplay(FALSE, 0), 1);
    EXPECT_EQ(g_ReplayChoice.nIndex, 2);
    EXPECT_EQ(g_ReplayChoice.strName, "c.rpl4_962");
    EXPECT_EQ(g_strStagePath, "rpl\\c.rpl4_962");
    EXPECT_TRUE(IsNewReplayMarked());
    g_Option.m_nReplayOrder = 1;
    EXPECT_EQ(NextReplay(FALSE, 0), 1);
    EXPECT_EQ(g_ReplayChoice.nIndex, 0);
    EXPECT_EQ(NextReplay(TRUE, -1), 1);  // the pause menu's previous replay
    EXPECT_EQ(g_ReplayChoice.nIndex, 2);
    EXPECT_EQ(NextReplay(TRUE, -1), 1);
    EXPECT_EQ(g_ReplayChoice.nIndex, 0);

    g_Option.m_nReplayOrder = 2;
    EXPECT_EQ(NextReplay(FALSE, 0), 0);
    EXPECT_EQ(g_ReplayChoice.nIndex, 0);
    g_Option.m_nReplayOrder = 0;
    g_SystemData.m_bOldFileDialog = 1;
    EXPECT_EQ(NextReplay(FALSE, 0), 0);
    g_SystemData.m_bOldFileDialog = 0;
    EXPECT_EQ(g_bFatalError.load(), 0);

    DeleteFileA("rpl\\a.rpl4_962");
    DeleteFileA("rpl\\c.rpl4_962");
    EXPECT_EQ(NextReplay(FALSE, 0), -1);
    EXPECT_EQ(g_bFatalError.load(), 1);
    g_bFatalError = 0;
    g_vReplays.clear();
    EXPECT_EQ(NextReplay(FALSE, 0), 0);
    ForgetMarkedReplay();
    EXPECT_FALSE(IsNewReplayMarked());
}

// A play of g_PlayStage with held random input, recorded; the hash of every
// frame. Ends at the frame limit or the first miss.
std::vector<unsigned long long> Record(int nFrames, unsigned int nInputSeed)
{
    std::vector<unsigned long long> v;
    cStagePlay play;
    AttachReplay(play);
    play.m_nLives = 999999;
    EXPECT_TRUE(play.SetupStage(g_PlayStage, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    unsigned int r = nInputSeed;
    WORD wDir = 0, wButtons = 0;
    for (int i = 0; i < nFrames && play.m_nState == STAGE_STATE_PLAY && play.m_nRestarts == 0; i++) {
        r = r * 1103515245u + 12345u;
        if ((r >> 16) % 12 == 0) {
            wDir = (WORD)((r >> 8) & 0x0F);
            wButtons = (WORD)((r >> 4) & 0x03);
        }
        WORD d = wDir, b = wButtons;
        const int nOld = play.m_nState;
        if (ReplayFrame(play, &d, &b)) {
            break;  // a replay played to its end
        }
        play.Update(d, b);
        ReplayAfterFrame(play, nOld, TRUE);
        v.push_back(StagePlayStateHash(play));
    }
    return v;
}

// Two recorded plays in the list: the first is chosen and played back to its
// end, and the play goes on with the second, loaded from its file; every
// frame of both as it was recorded.
TEST_F(cReplayListPlayTest, APlayedReplayGoesOnWithTheNextOfTheList)
{
    UseGameDataRules();
    struct cRulesBack {
        ~cRulesBack() { UseSharedDataRules(); }
    } back_rules;
    cBoxAnswerer boxes(IDOK);
    g_SystemData.m_bAllowReplaySave = 1;
    const char* const lpPaths[2] = { "rpl\\first.rpl4_962", "rpl\\second.rpl4_962" };
    std::vector<unsigned long long> vRecorded[2];
    g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
    for (int n = 0; n < 2; n++) {
        SetFileAttributesA(lpPaths[n], FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(lpPaths[n]);
        static_cast<cEdStage&>(g_PlayStage) = MakeStage(40, 15, 3, 3, 5, -1);
        g_PlayStage.m_nShowStage = g_PlayStage.m_nShowReady = 0;
        for (int x = 0; x < 40; x++) {
            g_PlayStage.m_vBlockCell.push_back(MakeBlock(x, 12));
        }
        // The two stages differ: the second has a character more.
        g_PlayStage.m_vCharaCell.push_back(MakeChara(10 + 10 * n, 10, 0));
        if (n == 1) {
            g_PlayStage.m_vCharaCell.push_back(MakeChara(30, 10, 0));
        }
        EmptyReplays();
        vRecorded[n] = Record(200 + 100 * n, 11 + n);
        ASSERT_GT(vRecorded[n].size(), 100u);
        ASSERT_TRUE(SaveChosenReplay(0, lpPaths[n]));
    }
    ASSERT_EQ(boxes.Count(), 0u);

    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    g_vReplays = { Entry(lpPaths[0]), Entry(lpPaths[1]) };
    g_ReplayChoice.nIndex = 0;
    ASSERT_TRUE(LoadListedReplay(lpPaths[0]));
    cStagePlay play;
    AttachReplay(play);
    play.m_nLives = 999999;
    ASSERT_TRUE(play.SetupStage(g_PlayStage, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    std::vector<unsigned long long> vPlayed[2];
    int nReplay = 0;
    for (int i = 0; i < 1000 && nReplay < 2; i++) {
        if (play.m_nState != STAGE_STATE_PLAY) {
            play.m_nState = STAGE_STATE_PLAY;  // the banner of the next replay
        }
        WORD d = 0x0F, b = 0x03;  // devices held: playback must not read them
        const int nOld = play.m_nState;
        if (ReplayFrame(play, &d, &b)) {
            nReplay++;
            continue;
        }
        play.Update(d, b);
        ReplayAfterFrame(play, nOld, TRUE);
        vPlayed[nReplay].push_back(StagePlayStateHash(play));
    }
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(g_bFatalError.load(), 0);
    EXPECT_EQ(g_ReplayChoice.nIndex, 0);  // after the second, the first again
    for (int n = 0; n < 2; n++) {
        size_t k = 0;
        while (k < vPlayed[n].size() && k < vRecorded[n].size() && vPlayed[n][k] == vRecorded[n][k]) {
            k++;
        }
        EXPECT_EQ(vPlayed[n].size(), vRecorded[n].size()) << n;
        EXPECT_EQ(k, vRecorded[n].size()) << "first different frame of replay " << n;
    }
    EXPECT_EQ(g_PlayStage.m_vCharaCell.size(), 1u + 1u);  // the first stage again: hero and one character
    SetFileAttributesA(lpPaths[0], FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesA(lpPaths[1], FILE_ATTRIBUTE_NORMAL);
}

} // namespace
