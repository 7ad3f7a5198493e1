#include "framework/Base.h"
#include "game/shell/ClearRanks.h"

#include "framework/Failure.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/media/DDContext.h"
#include "game/shell/GameMusic.h"
#include "game/shell/InputState.h"
#include "game/shell/Ranking.h"
#include "game/shell/SceneManager.h"
#include "game/stage/PauseLoop.h"
#include "game/stage/StagePlay.h"
#include "tests/game/shell/MenuSceneFixture.h"
#include "tests/support/TestBitmaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const RANKING_FILE = "user_data\\free\\stage1.rkg";

// The ranking display's frames by script: the first player's buttons of each
// frame (decide after the script), the sounds asked for and the frames shown.
class cScriptHost : public cPauseHost {
public:
    explicit cScriptHost(std::vector<WORD> vButtons) : m_vButtons(std::move(vButtons)) {}
    BOOL CloseRequested() override { return FALSE; }
    void UpdateInput(BOOL* lpDecideNow, BOOL* lpDecideBefore) override
    {
        const WORD w = m_nFrame < (int)m_vButtons.size() ? m_vButtons[(size_t)m_nFrame] : 1;
        m_nFrame++;
        g_vInputStates[0].m_wButtons = w;
        *lpDecideNow = (w & 1) != 0;
        *lpDecideBefore = FALSE;
    }
    void Present() override { m_nShown++; }
    void PlaySe(int nSound) override { m_vSounds.push_back(nSound); }

    std::vector<WORD> m_vButtons;
    int m_nFrame = 0;
    int m_nShown = 0;
    std::vector<int> m_vSounds;
};

std::string s_strOffered;

void AskDef(std::string& strName)
{
    s_strOffered = strName;
    strName = "DEF";
}

class cClearRankingTest : public cMenuSceneFixture {
protected:
    void SetUp() override
    {
        cMenuSceneFixture::SetUp();
        CreateDirectoryA("bmp", nullptr);
        auto plain = [](int, int) { return (DWORD)0x406080; };
        ASSERT_TRUE(WriteBmp24("bmp\\Accessory.bmp", 128, 128, plain));
        ASSERT_TRUE(StartLayer());
        CreateMenuFont();
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\free", nullptr);
        DeleteFileA(RANKING_FILE);
        RemoveDirectoryA(RANKING_FILE);
        // Free play ranks all five tables.
        g_SystemData.m_vModeRankings.resize(3);
        g_SystemData.m_vModeRankings[2].m_bOn = 1;
        g_SystemData.m_vModeRankings[2].m_bbItems.assign(5, 1);
        g_SceneManager.m_nPlayMode = 2;
        g_SceneManager.m_bRanking = 1;
        g_Progress.Reset(0);
        g_Progress.m_strStagePath = "data\\stg4\\stage1.";
        g_Option = cOption();
        g_Ranking.Reset();
        g_Ranking.m_vTables[0].Insert("x", 100);
        // The clear's results: score 50 below the 100 of row 0, remaining time
        // 7 into the empty second table.
        m_Play.m_bRankNew = 1;
        const int pos[5] = { 1, 0, -1, -1, -1 };
        const int score[5] = { 50, 7, 0, 0, 0 };
        for (int i = 0; i < 5; i++) {
            m_Play.m_nRankPos[i] = pos[i];
            m_Play.m_nRankScore[i] = score[i];
        }
    }
    void TearDown() override
    {
        SetRankingNameAsker(nullptr);
        DeleteFileA(RANKING_FILE);
        RemoveDirectoryA(RANKING_FILE);
        g_Ranking.Reset();
        g_Option = cOption();
        cMenuSceneFixture::TearDown();
    }
    cStagePlay m_Play;
};

TEST_F(cClearRankingTest, TheFixedNameEntersEveryNewRowSavesAndTheTablesShowUntilDecide)
{
    g_Option.m_nRankingMode = 1;
    g_Option.m_strRankingName = "ABC";
    // Two frames, the page button in the second, then decide.
    cScriptHost host({ 0, 8, 0 });
    EnterClearRanking(m_Play, host);
    EXPECT_EQ(host.m_vSounds, (std::vector<int>{ 16, 6, 1 }));
    EXPECT_EQ(host.m_nShown, 3);
    EXPECT_EQ(m_Play.m_bRankEntered, 1);
    EXPECT_EQ(g_Progress.m_nRankingTable, 1);  // the page button's next table
    const cRankingTable& score = g_Ranking.m_vTables[0];
    EXPECT_EQ(score.m_vEntries[0].m_strName, "x");
    EXPECT_EQ(score.m_vEntries[1].m_strName, "ABC");
    EXPECT_EQ(score.m_vEntries[1].m_nScore, 50);
    EXPECT_EQ(g_Ranking.m_vTables[1].m_vEntries[0].m_strName, "ABC");
    EXPECT_EQ(g_Ranking.m_vTables[1].m_vEntries[0].m_nScore, 7);
    EXPECT_EQ(g_Ranking.m_vTables[2].m_vEntries[0].m_bInUse, 0);
    cRanking saved;
    ASSERT_TRUE(saved.Load(2, "data\\stg4\\stage1.", 0, 0, 0));
    EXPECT_EQ(saved.m_vTables[0].m_vEntries[1].m_strName, "ABC");
    EXPECT_EQ(saved.m_vTables[1].m_vEntries[0].m_nScore, 7);

    // Once entered, a second F3 or decide enters nothing.
    cScriptHost again({});
    EnterClearRanking(m_Play, again);
    EXPECT_TRUE(again.m_vSounds.empty());
    EXPECT_EQ(g_Ranking.m_vTables[0].m_vEntries[2].m_bInUse, 0);
}

TEST_F(cClearRankingTest, AskedNamesAreOfferedTheLastNameAndKeptAsIt)
{
    g_Option.m_nRankingMode = 2;
    g_Option.m_strRankingName = "ABC";
    g_Progress.m_strRankingName = "OLD";
    SetRankingNameAsker(AskDef);
    cScriptHost host({});
    EnterClearRanking(m_Play, host);
    EXPECT_EQ(s_strOffered, "OLD");
    EXPECT_EQ(g_Progress.m_strRankingName, "DEF");
    EXPECT_EQ(g_Ranking.m_vTables[0].m_vEntries[1].m_strName, "DEF");
}

TEST_F(cClearRankingTest, NothingIsEnteredWithRankingsOffOrNoNewRow)
{
    g_Option.m_nRankingMode = 1;
    g_SceneManager.m_bRanking = 0;
    cScriptHost off({});
    EnterClearRanking(m_Play, off);
    EXPECT_TRUE(off.m_vSounds.empty());
    EXPECT_EQ(m_Play.m_bRankEntered, 0);
    g_SceneManager.m_bRanking = 1;
    m_Play.m_bRankNew = 0;
    cScriptHost none({});
    EnterClearRanking(m_Play, none);
    EXPECT_TRUE(none.m_vSounds.empty());
    EXPECT_EQ(g_Ranking.m_vTables[0].m_vEntries[1].m_bInUse, 0);
    EXPECT_EQ(GetFileAttributesA(RANKING_FILE), INVALID_FILE_ATTRIBUTES);
}

TEST_F(cClearRankingTest, AFailedSaveIsSaidAndTheTablesStillShow)
{
    cErrorBoxRecorder boxes;
    g_Option.m_nRankingMode = 3;
    // A folder where the file would go: the save cannot replace it.
    ASSERT_TRUE(CreateDirectoryA(RANKING_FILE, nullptr));
    cScriptHost host({ 0 });
    EnterClearRanking(m_Play, host);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Text(0), "ランキングを保存できませんでした。");
    EXPECT_EQ(host.m_nShown, 1);
    EXPECT_EQ(m_Play.m_bRankEntered, 1);
    EXPECT_EQ(g_bFatalError.load(), 0);
}

// Modes 0 and 1 offer F3 and its hint while a table takes the result; 2 and 3
// register on leaving; the hint goes once the result is entered.
TEST_F(cClearRankingTest, TheRegistrationModesChooseF3OrLeaving)
{
    const int f3[4] = { 1, 1, 0, 0 };
    for (int nMode = 0; nMode < 4; nMode++) {
        g_Option.m_nRankingMode = nMode;
        EXPECT_EQ(RankingByF3Key(), f3[nMode]) << nMode;
        EXPECT_EQ(RankingOnLeave(), !f3[nMode]) << nMode;
        EXPECT_EQ(ShowsRankingHint(m_Play), f3[nMode]) << nMode;
    }
    g_Option.m_nRankingMode = 0;
    m_Play.m_bRankEntered = 1;
    EXPECT_FALSE(ShowsRankingHint(m_Play));
    m_Play.m_bRankEntered = 0;
    for (int& n : m_Play.m_nRankPos) {
        n = -1;
    }
    EXPECT_FALSE(ShowsRankingHint(m_Play));
}

} // namespace
