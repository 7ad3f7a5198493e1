#include "framework/Base.h"

#include "framework/Failure.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/UserOptions.h"
#include "game/shell/ListScene.h"
#include "game/shell/OptionScene.h"
#include "game/shell/GameSounds.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/WorldMapScene.h"
#include "game/shell/GameRequests.h"
#include "tests/game/shell/MenuSceneFixture.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/ThreadJoin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(cWorldMapRulesTest, EveryComparisonOperatorOfAnEventCondition)
{
    struct CASE {
        int nOperator, e, d;
        bool bResult;
    };
    const CASE cases[] = {
        { 0, 5, 5, true },   { 0, 5, 4, false },  { 1, 5, 4, true },   { 1, 5, 5, false },
        { 2, 5, 5, true },   { 2, 4, 5, false },  { 3, 5, 5, true },   { 3, 6, 5, false },
        { 4, 6, 5, true },   { 4, 5, 5, false },  { 5, 4, 5, true },   { 5, 5, 5, false },
        // 6 and 7 look at |e|; d = 0 makes 6 true and 7 false.
        { 6, -9, 3, true },  { 6, 10, 3, false }, { 6, 7, 0, true },   { 6, 0, 0, true },
        { 7, -10, 3, true }, { 7, 9, 3, false },  { 7, 7, 0, false },  { 7, 0, 0, false },
        { 8, 1, 1, false },  { -1, 1, 1, false },
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(CompareWorldCondition(c.nOperator, c.e, c.d), c.bResult)
            << "op " << c.nOperator << " e " << c.e << " d " << c.d;
    }
}

cEdWorldEventCmd Command(int nType, int nRequired, int nVar, int nOperator, int nValue, int nTotal)
{
    cEdWorldEventCmd cmd;
    cmd.m_nType = nType;
    cmd.m_nRequiredWorld = nRequired;
    cmd.m_nCondVar = nVar;
    cmd.m_nCondCompare = nOperator;
    cmd.m_nCondValue = nValue;
    cmd.m_nTotalScore = nTotal;
    return cmd;
}

TEST(cWorldMapRulesTest, TheActiveCommandIsTheFirstWhoseConditionsAllHold)
{
    cProgress progress;
    progress.Reset(40);
    progress.m_vnCommonVar[3] = 12;
    progress.m_nBestTotal = 500;
    cEdWorldEvent event;
    event.m_vPage.clear();
    event.m_vPage.push_back(Command(0, 2, 0, 0, 0, 0));   // stage 2 not cleared
    event.m_vPage.push_back(Command(0, 0, 3, 6, 5, 0));   // 12 not divisible by 5
    event.m_vPage.push_back(Command(0, 0, 0, 0, 0, 501)); // total too low
    event.m_vPage.push_back(Command(2, 0, 3, 6, 4, 500)); // holds: the wall
    event.m_vPage.push_back(Command(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(FindActiveEventCmd(&event, progress), &event.m_vPage[3]);
    progress.m_vnMapCleared[2] = 1;
    EXPECT_EQ(FindActiveEventCmd(&event, progress), &event.m_vPage[0]);
    // Every command failing: no active command; no event: none either.
    event.m_vPage.resize(3);
    progress.m_vnMapCleared[2] = 0;
    EXPECT_EQ(FindActiveEventCmd(&event, progress), nullptr);
    EXPECT_EQ(FindActiveEventCmd(nullptr, progress), nullptr);
    // A variable index outside the variables fails its command.
    event.m_vPage.assign(1, Command(0, 0, 5000, 0, 0, 0));
    EXPECT_EQ(FindActiveEventCmd(&event, progress), nullptr);
}

TEST(cWorldMapRulesTest, AWallCommandOrABlockingChipClosesACell)
{
    cEdWorldMap map;
    map.Reset();
    map.m_vChip.Reset(2);
    map.m_vChip[0].m_nImpassable = 0;
    map.m_vChip[1].m_nImpassable = 1;
    map.m_vGrid[map.GetCellIndex(4, 6)] = 1;
    cEdWorldEventCmd wall = Command(WORLD_EVENT_WALL, 0, 0, 0, 0, 0);
    cEdWorldEventCmd stage = Command(WORLD_EVENT_WORLD, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsWorldCellClosed(map, &wall, 3, 7));
    EXPECT_FALSE(IsWorldCellClosed(map, nullptr, 3, 7));
    EXPECT_TRUE(IsWorldCellClosed(map, nullptr, 4, 6));
    // An active command decides alone: a stage on a blocking chip is open.
    EXPECT_FALSE(IsWorldCellClosed(map, &stage, 4, 6));
    // Places outside are brought to the edge: row -1 reads row 0.
    map.m_vGrid[map.GetCellIndex(4, 0)] = 1;
    EXPECT_TRUE(IsWorldCellClosed(map, nullptr, 4, -1));
}

TEST(cWorldMapRulesTest, UnlimitedLivesShowAsInfinityInAOneCharacterBox)
{
    int nDigits = 0;
    EXPECT_EQ(WorldLivesText(999999, &nDigits), "∞");
    EXPECT_EQ(nDigits, 1);  // a box of (1 + 1) x 16 = 32 pixels
    EXPECT_EQ(WorldLivesText(12, &nDigits), "12");
    EXPECT_EQ(nDigits, 2);
    EXPECT_EQ(WorldLivesText(0, &nDigits), "0");
    EXPECT_EQ(nDigits, 1);
}

TEST(cStageSelectRulesTest, ChallengeStagesAreNamedByNumberAndAFreshProgressOpensOne)
{
    EXPECT_EQ(ChallengeStageName(1), "data\\stg4\\c01-1.stg4");
    EXPECT_EQ(ChallengeStageName(40), "data\\stg4\\c40-1.stg4");
    EXPECT_EQ(ChallengeStageName(100), "data\\stg4\\c100-1.stg4");
    cEdSystem saved = g_SystemData;
    g_SystemData = cEdSystem();
    g_Progress.Reset(40);
    g_SystemData.m_bAllWorldsOpen = 0;
    EXPECT_EQ(CountSelectableStages(), 1);
    g_SystemData.m_bAllWorldsOpen = 1;
    g_SystemData.m_nChallengeWorlds = 40;
    EXPECT_EQ(CountSelectableStages(), 40);
    g_SystemData = saved;
}

cReplayEntry Entry(const char* lpName, int nDate, int nTime)
{
    return cReplayEntry{ std::string("user_data\\rpl4\\") + lpName, lpName, nDate, nTime };
}

TEST(cReplayListRulesTest, TheFourSortOrders)
{
    const std::vector<cReplayEntry> vEntries = {
        Entry("b.rpl4", 20250102, 90000), Entry("a.rpl4", 20250102, 80000), Entry("c.rpl4", 20241231, 235959),
        Entry("unread.rpl4", 0, 0),
    };
    struct CASE {
        int nSort;
        std::vector<std::string> vOrder;
    };
    const CASE cases[] = {
        { 0, { "unread.rpl4", "c.rpl4", "a.rpl4", "b.rpl4" } },
        { 1, { "b.rpl4", "a.rpl4", "c.rpl4", "unread.rpl4" } },
        { 2, { "a.rpl4", "b.rpl4", "c.rpl4", "unread.rpl4" } },
        { 3, { "unread.rpl4", "c.rpl4", "b.rpl4", "a.rpl4" } },
    };
    for (const CASE& c : cases) {
        std::vector<cReplayEntry> v = vEntries;
        SortReplayEntries(v, c.nSort);
        std::vector<std::string> vNames;
        for (const cReplayEntry& e : v) {
            vNames.push_back(e.strName);
        }
        EXPECT_EQ(vNames, c.vOrder) << "order " << c.nSort;
    }
}

TEST(cReplayListRulesTest, TheClearedOnlyFilterKeepsNamesEndingInTheClearMark)
{
    struct CASE {
        const char* lpPath;
        bool bCleared;
    };
    const CASE cases[] = {
        { "user_data\\rpl4\\20250101_Stage_CLEAR_.rpl4", true },
        { "user_data\\rpl4\\20250101_Stage_MISS_.rpl4", false },
        // A numbered name no longer ends with the mark before its extension.
        { "user_data\\rpl4\\20250101_Stage_CLEAR_ (2).rpl4", false },
        { "user_data\\rpl4\\_CLEAR_x.rpl4", false },
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(KeepReplayPath(c.lpPath, true), c.bCleared) << c.lpPath;
        EXPECT_TRUE(KeepReplayPath(c.lpPath, false)) << c.lpPath;
    }
}

TEST(cOptionRulesTest, ValueColumnsVolumesAndValueTexts)
{
    EXPECT_EQ(OptionValueX("SE"), 224);
    EXPECT_EQ(OptionValueX("リプレイ自動保存"), (8 + 6) * 16);
    EXPECT_EQ(OptionValueX("リプレイのメッセージ自動進行秒数"), (16 + 6) * 16);
    const int nVolumes[11] = { -10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0 };
    for (int i = 0; i <= 10; i++) {
        EXPECT_EQ(SoundLevelVolume(i), nVolumes[i]) << i;
    }
    cOption option;
    option.m_nBgm = 0;
    option.m_nGamepad = 1;
    option.m_nReplayMsgSeconds = 3;
    EXPECT_EQ(OptionValueText(option, 2), "OFF");
    EXPECT_EQ(OptionValueText(option, 1), "ON");
    EXPECT_EQ(OptionValueText(option, 8), "1.5");
    option.m_nReplayMsgSeconds = 21;
    EXPECT_EQ(OptionValueText(option, 8), "OFF");
    int nMax = 0;
    EXPECT_EQ(OptionValue(option, 0, &nMax), &option.m_nColor);
    EXPECT_EQ(nMax, 23);
    EXPECT_EQ(OptionValue(option, 8, &nMax), &option.m_nReplayMsgSeconds);
    EXPECT_EQ(nMax, 21);
    EXPECT_EQ(OptionValue(option, 5, &nMax), nullptr);
    EXPECT_EQ(OptionValue(option, 9, &nMax), nullptr);
}

// The lists' remembered choices survive the program: written at shutdown,
// read at start-up; unreadable files give the defaults.
TEST(cListChoicesTest, TheRememberedChoicesAreWrittenAndReadBack)
{
    CreateDirectoryA("user_data", nullptr);
    DeleteFileA(g_lpFreeListPath);
    DeleteFileA(g_lpReplayListPath);
    g_FreeListState.m_nIndex = 3;
    g_FreeListState.m_strFile = "s03.stg4_962";
    g_ReplayChoice = REPLAYLISTCHOICE{ 5, "x_CLEAR_.rpl4", 2 };
    ASSERT_TRUE(SaveListChoices());
    g_FreeListState = cFreeListState();
    g_ReplayChoice = REPLAYLISTCHOICE{ 0, std::string(), 0 };
    LoadListChoices();
    EXPECT_EQ(g_FreeListState.m_nIndex, 3);
    EXPECT_EQ(g_FreeListState.m_strFile, "s03.stg4_962");
    EXPECT_EQ(g_ReplayChoice.nIndex, 5);
    EXPECT_EQ(g_ReplayChoice.strName, "x_CLEAR_.rpl4");
    EXPECT_EQ(g_ReplayChoice.nSort, 2);
    DeleteFileA(g_lpFreeListPath);
    DeleteFileA(g_lpReplayListPath);
    LoadListChoices();
    EXPECT_EQ(g_FreeListState.m_nIndex, 0);
    EXPECT_EQ(g_FreeListState.m_strFile, "");
    EXPECT_EQ(g_ReplayChoice.nSort, 0);
    g_ReplayChoice = REPLAYLISTCHOICE{ 0, std::string(), 0 };
}

// A box asked for by another thread than the window's is sent to the window
// thread with its text; the asking thread waits until it is handled.
TEST(cGameErrorBoxTest, AGameThreadsBoxGoesThroughTheWindowThread)
{
    cRequestWindow window;
    std::atomic<bool> bDone(false);
    std::thread game([&] {
        GameErrorBox("ステージファイル %s が読み込めません！", "x.stg4");
        bDone = true;
    });
    for (int i = 0; i < 500 && !bDone; i++) {
        window.Pump();
        Sleep(2);
    }
    JoinOrEnd(game, "the game thread's error box");
    EXPECT_TRUE(bDone);
    EXPECT_EQ(window.Count(WM_GAME_ERROR_BOX), 1);
}

// The window thread's side shows the text in its box.
TEST(cGameErrorBoxTest, TheWindowThreadShowsTheRequestedBox)
{
    cErrorBoxRecorder boxes;
    char szText[] = "オプションを x に保存できませんでした。";
    LRESULT lResult = 0;
    EXPECT_TRUE(HandleWindowRequest(nullptr, WM_GAME_ERROR_BOX, 0, reinterpret_cast<LPARAM>(szText), &lResult));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Text(0).find("保存できませんでした"), std::string::npos);
}

} // namespace
