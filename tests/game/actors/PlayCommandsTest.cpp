#include "framework/Base.h"
#include "FakeStage.h"
#include "framework/Log.h"
#include "editor/data/Cond.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdMove.h"
#include "game/actors/FlowRun.h"
#include "game/actors/MessageWin.h"
#include "game/actors/PlayCommands.h"
#include "game/data/GameWorldMap.h"
#include "game/data/Progress.h"
#include "tests/support/TestEnv.h"

#include <cstring>
#include "game/data/GameConstants.h"

#include <gtest/gtest.h>

namespace {

cEdFlowCmd Cmd(int nKind, const std::vector<int>& params)
{
    cEdFlowCmd cmd = MakeCmd(nKind, 0);
    cmd.m_vecParam.assign(params.begin(), params.end());
    return cmd;
}

// A warp by direction and distance (half blocks) from the actor (mode 0) or
// from target slot mode - 1.
cEdFlowCmd Warp(int nMode, int nDirection, int nDistance)
{
    cEdFlowCmd cmd = MakeCmd(20, 0);
    cmd.m_move.Create();
    cEdMove& m = *cmd.m_move.Get();
    m.m_nDesignation = (char)nMode;
    m.m_nDirection = (char)nDirection;
    m.m_nDistance = (short)nDistance;
    m.m_nDistancePerClone = 0;
    return cmd;
}

// A message: text, then the parameters by index.
cEdFlowCmd Message(const char* lpText, std::initializer_list<std::pair<int, int>> params)
{
    std::vector<int> v(19, 0);
    for (auto& p : params) {
        v[p.first] = p.second;
    }
    cEdFlowCmd cmd = Cmd(19, v);
    cmd.m_strText = lpText;
    return cmd;
}

struct PlayFixture : testing::Test {
    PlayFixture()
    {
        def.m_cControl = CONTROL_COMPUTER;
        a.Place(&def, 500, 500);
        a.m_nAppeared = 1;
        a.UpdateDrawRect();
    }
    cFakeStage stage;
    cEdChara def;
    cTestActor a;
};

bool SameBits(double p, double q)
{
    return std::memcmp(&p, &q, sizeof p) == 0;
}

} // namespace

// Right (direction 3) by 4 half blocks is 64 pixels; into a wall the
// position and cells stay bit for bit.
TEST_F(PlayFixture, AWarpMovesByItsDistanceAndNotIntoAWall)
{
    DoWarp(a, Warp(0, 3, 4), FALSE);
    EXPECT_EQ(564.0, a.m_dX);
    EXPECT_EQ(500.0, a.m_dY);
    a.m_dX = 500.3;
    a.m_dY = 500.7;
    a.ClampX();
    a.ClampY();
    a.UpdateDrawRect();
    const RECTI cells = a.m_Cells;
    stage.PutBlock(18, 15);
    DoWarp(a, Warp(0, 3, 4), FALSE);
    EXPECT_TRUE(SameBits(500.3, a.m_dX));
    EXPECT_TRUE(SameBits(500.7, a.m_dY));
    EXPECT_EQ(0, std::memcmp(&cells, &a.m_Cells, sizeof cells));
    // Down-right (11) by 4 half blocks: 64 x 1 / sqrt(2) on both axes.
    cTestActor b;
    def.m_cFlight = 1;
    b.Place(&def, 300, 300);
    b.UpdateDrawRect();
    DoWarp(b, Warp(0, 11, 4), FALSE);
    EXPECT_EQ(300 + 64 * INV_SQRT2, b.m_dX);
    EXPECT_EQ(300 + 64 * INV_SQRT2, b.m_dY);
}

// From a target: the actor's image centre goes onto the target's, then the
// move; no target, no move.
TEST_F(PlayFixture, AWarpFromATargetStartsAtItsCentre)
{
    cTestActor t;
    t.Place(&def, 400, 480);
    t.UpdateDrawRect();
    DoWarp(a, Warp(1, 2, 2), FALSE); // no target yet
    EXPECT_EQ(500.0, a.m_dX);
    a.SetTargetSlot(0, &t);
    DoWarp(a, Warp(1, 2, 2), FALSE); // left of the target by 32
    EXPECT_EQ(368.0, a.m_dX);
    EXPECT_EQ(480.0, a.m_dY);
}

// Nobody nearest: "keep" keeps the slot, "none" clears it and its back
// reference; setting one object twice holds one back reference.
TEST_F(PlayFixture, TargetSettingKeepsOrClearsAndHoldsOneBackReference)
{
    cTestActor t;
    t.Place(&def, 600, 500);
    std::vector<int> v(16, 0);
    v[0] = 1;      // slot ターゲット2
    v[1] = 1;      // 自分
    DoSetTarget(t, Cmd(21, v));
    DoSetTarget(t, Cmd(21, v));
    EXPECT_EQ(&t, t.GetTargetSlot(1));
    EXPECT_EQ(1u, t.m_BackRefs.size());
    SetTarget(a, 0, &t, TRUE);
    v[0] = 0;
    v[1] = 2;      // 最も近いキャラ: the faction lists are empty
    v[15] = 1;     // ターゲットを変更しない
    DoSetTarget(a, Cmd(21, v));
    EXPECT_EQ(&t, a.GetTargetSlot(0));
    v[15] = 0;     // ターゲット無し
    DoSetTarget(a, Cmd(21, v));
    EXPECT_EQ(nullptr, a.GetTargetSlot(0));
    EXPECT_EQ(1u, t.m_BackRefs.size()); // only t's own
}

namespace {

// An actor with flows of IDs 7, 7, 3, each of one long command.
void GiveFlows(cEdChara& d)
{
    d.m_vFlow.clear();
    for (int nId : { 7, 7, 3 }) {
        d.m_vFlow.push_back(MakeFlow(TRIGGER_ALWAYS, { MakeCmd(0, 100) }, 0, nId));
    }
}

} // namespace

// 削除 of ID 7 on another character removes both flows at once; through a
// target slot that holds the acting actor itself only marks them, and they
// go at the end of its update (never while its runner stands on them).
TEST_F(PlayFixture, DeletingFlowsOfTheActingActorWaitsForTheEndOfItsUpdate)
{
    cEdChara d = def;
    GiveFlows(d);
    cTestActor other, self;
    other.Place(&d, 600, 500);
    self.Place(&d, 400, 500);
    self.SetTargetSlot(0, &other);
    self.SetTargetSlot(1, &self);
    stage.m_pCurActor = &self;
    stage.m_pCurRun = &self.m_FlowRuns[2];
    DoFlowControl(self, Cmd(16, { 4, 2, 7, 1 }));
    ASSERT_EQ(1u, other.m_FlowRuns.size());
    EXPECT_EQ(3, other.m_FlowRuns[0].m_pDef->m_nId);
    DoFlowControl(self, Cmd(16, { 4, 2, 7, 2 }));
    ASSERT_EQ(3u, self.m_FlowRuns.size());
    EXPECT_EQ(1, self.m_FlowRuns[0].m_bDelete);
    EXPECT_EQ(1, self.m_FlowRuns[1].m_bDelete);
    EXPECT_EQ(0, self.m_FlowRuns[2].m_bDelete);
    stage.m_pCurActor = nullptr;
    stage.m_pCurRun = nullptr;
    self.UpdateFlows(0);
    ASSERT_EQ(1u, self.m_FlowRuns.size());
    EXPECT_EQ(3, self.m_FlowRuns[0].m_pDef->m_nId);
}

// 開始 of the other flows starts even those that never fired; 条件あり with
// an empty list judged "one holds" never acts; ID 0 matches nothing.
TEST_F(PlayFixture, StartingOtherFlowsAndConditions)
{
    cEdChara d = def;
    GiveFlows(d);
    cTestActor c;
    c.Place(&d, 400, 500);
    stage.m_pCurRun = &c.m_FlowRuns[0];
    cEdFlowCmd cmd = Cmd(16, { 0, 1, 0, 0 });
    cmd.m_condList.Create();
    cmd.m_condList->m_cEnabled = 1;
    cmd.m_condList->m_cJudge = 1;
    cmd.m_condList->m_vCond.clear();
    DoFlowControl(c, cmd);
    EXPECT_EQ(0, c.m_FlowRuns[1].m_bRunning);
    cmd.m_condList.Reset();
    DoFlowControl(c, cmd);
    EXPECT_EQ(0, c.m_FlowRuns[0].m_bRunning);
    EXPECT_EQ(1, c.m_FlowRuns[1].m_bRunning);
    EXPECT_EQ(1, c.m_FlowRuns[2].m_bRunning);
    DoFlowControl(c, Cmd(16, { 5, 2, 0, 0 }));
    EXPECT_EQ(0, c.m_FlowRuns[0].m_bStopped);
}

// 10 tenths wait 60 frames with an invisible timer in the list during the
// wait, gone afterwards.
TEST_F(PlayFixture, AGameWaitPausesSixtyFramesWithATimerEntry)
{
    DoGameWait(a, Cmd(18, { 10 }));
    ASSERT_EQ(1u, stage.m_Pauses.size());
    EXPECT_EQ((std::vector<int>{ 0, 0, 60 }), stage.m_Pauses[0]);
    EXPECT_TRUE(stage.m_Messages.empty());
    DoGameWait(a, Cmd(18, {}));
    EXPECT_EQ((std::vector<int>{ 0, 0, 0 }), stage.m_Pauses[1]);
}

// A pausing message for 時間 30 pauses 180 frames and is removed after; one
// until the key opens with sound 11 unless it follows another.
TEST_F(PlayFixture, PausingMessagesWaitAndTakeTheirWindowAway)
{
    DoMessage(a, Message("timed", { { 6, 2 }, { 7, 30 }, { 8, 1 } }), FALSE);
    ASSERT_EQ(1u, stage.m_MessagePauses.size());
    EXPECT_EQ((std::vector<int>{ 0, 180, 0, 1 }), stage.m_MessagePauses[0]);
    EXPECT_TRUE(stage.m_Messages.empty());
    EXPECT_TRUE(stage.m_SystemSounds.empty());
    DoMessage(a, Message("key", { { 8, 1 } }), FALSE);
    DoMessage(a, Message("next", { { 8, 1 } }), TRUE);
    EXPECT_EQ((std::vector<int>{ 11 }), stage.m_SystemSounds);
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 1 }), stage.m_MessagePauses[1]);
    EXPECT_EQ((std::vector<int>{ 1, 0, 1, 1 }), stage.m_MessagePauses[2]);
    EXPECT_TRUE(stage.m_Messages.empty());
    // 瞬間表示: one frame.
    DoMessage(a, Message("flash", { { 6, 2 }, { 7, 30 }, { 17, 1 } }), FALSE);
    ASSERT_EQ(1u, stage.m_Messages.size());
    EXPECT_EQ(1, stage.m_Messages.front().m_nFramesLeft);
    EXPECT_EQ(a.m_nId, 1);
}

// ステージ終了まで表示 with 一時停止 sets no wait of its own: the pause runs
// on what the stage's last wait left, without the opening sound, and the
// window goes after it.
TEST_F(PlayFixture, APausingMessageUntilTheStageEndsSetsNoWait)
{
    DoMessage(a, Message("stays", { { 6, 1 }, { 8, 1 } }), FALSE);
    EXPECT_TRUE(stage.m_MessagePauses.empty());
    EXPECT_TRUE(stage.m_Pauses.empty());
    ASSERT_EQ(1u, stage.m_LeftWaitPauses.size());
    EXPECT_EQ((std::vector<int>{ 1, 1, 0 }), stage.m_LeftWaitPauses[0]) << "a message's, with its window shown";
    EXPECT_TRUE(stage.m_SystemSounds.empty());
    EXPECT_TRUE(stage.m_Messages.empty());
}

// With an ID: an erase that finds nothing does nothing; a text of the same
// size replaces in place; another size is shown at the same list place; an
// erase without ID does nothing.
TEST_F(PlayFixture, MessagesWithAnIdAreReplacedOrErased)
{
    DoMessage(a, Message("other", { { 6, 1 } }), FALSE);
    DoMessage(a, Message("one", { { 6, 1 }, { 12, 1 }, { 13, 5 } }), FALSE);
    DoMessage(a, Message("last", { { 6, 1 } }), FALSE);
    ASSERT_EQ(3u, stage.m_Messages.size());
    DoMessage(a, Message("", { { 12, 1 }, { 13, 6 }, { 15, 1 } }), FALSE);
    DoMessage(a, Message("", { { 15, 1 } }), FALSE);
    EXPECT_EQ(3u, stage.m_Messages.size());
    const cMessageWin* lpSecond = &*std::next(stage.m_Messages.begin());
    DoMessage(a, Message("two", { { 6, 1 }, { 12, 1 }, { 13, 5 } }), FALSE);
    ASSERT_EQ(3u, stage.m_Messages.size());
    EXPECT_EQ(lpSecond, &*std::next(stage.m_Messages.begin())); // without a font every text measures 2 x 2
    EXPECT_EQ("two", std::next(stage.m_Messages.begin())->m_strShown);
    DoMessage(a, Message("", { { 12, 1 }, { 13, 5 }, { 15, 1 } }), FALSE);
    ASSERT_EQ(2u, stage.m_Messages.size());
    EXPECT_EQ("last", stage.m_Messages.back().m_strShown);
}

// A new window's text goes to the log, once: a window renewed in place by
// its ID is not logged again, nor is an erase.
TEST_F(PlayFixture, ANewMessageWindowLogsItsTextOnce)
{
    const size_t nBefore = ReadLines(GetLogFile()).size();
    DoMessage(a, Message("one", { { 6, 1 }, { 12, 1 }, { 13, 5 } }), FALSE);
    DoMessage(a, Message("two", { { 6, 1 }, { 12, 1 }, { 13, 5 } }), FALSE);
    DoMessage(a, Message("", { { 12, 1 }, { 13, 5 }, { 15, 1 } }), FALSE);
    const std::vector<std::string> vLog = ReadLines(GetLogFile());
    ASSERT_LE(nBefore, vLog.size());
    EXPECT_EQ(std::vector<std::string>{ "message: shown one" },
              std::vector<std::string>(vLog.begin() + nBefore, vLog.end()));
}

// パスで指定 keeps the current number and stores the name without its
// extension, followed by a dot; the forced start position takes the
// hero's facing for 2.
TEST_F(PlayFixture, TheStageClearRecordsTheNextStage)
{
    const cProgress saved = g_Progress;
    g_Progress.m_nSubStage = 4;
    cEdFlowCmd cmd = Cmd(17, { 2, 0, 0, 0, 0, 1, 3, 9, 2, 0, 1 });
    cmd.m_strText = "stages\\Second.stg4_962";
    cPlayer hero;
    PlaceHero(stage, hero, 400, 300);
    hero.m_nDir = 0;
    EXPECT_EQ(1, DoStageClear(a, cmd));
    EXPECT_EQ(4, g_Progress.m_nNextSubStage);
    EXPECT_EQ("stages\\Second.", std::string(g_Progress.m_strNextStage));
    EXPECT_EQ(1, g_Progress.m_bStartPos);
    EXPECT_EQ(3, g_Progress.m_nStartX);
    EXPECT_EQ(9, g_Progress.m_nStartY);
    EXPECT_EQ(0, g_Progress.m_nStartDir);
    EXPECT_EQ(1, g_Progress.m_bClearFlag);
    DoStageClear(a, Cmd(17, { 0 }));
    EXPECT_EQ(5, g_Progress.m_nNextSubStage);
    EXPECT_EQ("", std::string(g_Progress.m_strNextStage));
    EXPECT_EQ(0, g_Progress.m_bStartPos);
    cEdFlowCmd empty = Cmd(17, { 2 });
    DoStageClear(a, empty);
    EXPECT_EQ(1u, stage.m_Reporter.m_Errors.size());
    g_Progress = saved;
}

// In story play the world-map position moves inside the map, and the walker
// stays there: no step back to where it stood before the stage; the auto-save
// request is the play's, never the player's auto-save switch. Outside story
// play neither is touched.
TEST_F(PlayFixture, TheStageClearMovesTheWalkerOnlyInStoryPlay)
{
    const cProgress saved = g_Progress;
    const int nWidth = g_WorldMap.m_nWidth, nHeight = g_WorldMap.m_nHeight;
    g_WorldMap.m_nWidth = 20;
    g_WorldMap.m_nHeight = 15;
    g_Progress.m_nMapX = 4;
    g_Progress.m_nMapY = 7;
    g_Progress.m_bMapStepBack = 1;
    g_Progress.m_nPrevMapX = 3;
    g_Progress.m_nPrevMapY = 7;
    stage.m_bStoryPlay = FALSE;
    DoStageClear(a, Cmd(17, { 0, 0, 1, 12, 30 }));
    EXPECT_EQ(4, g_Progress.m_nMapX);
    EXPECT_EQ(1, g_Progress.m_bMapStepBack);
    EXPECT_FALSE(stage.m_bAutoSaveRequest);
    stage.m_bStoryPlay = TRUE;
    g_Progress.m_bAutoSave = 1;
    DoStageClear(a, Cmd(17, { 0, 0, 1, 12, 30 }));
    EXPECT_FALSE(stage.m_bAutoSaveRequest);
    EXPECT_EQ(1, g_Progress.m_bAutoSave) << "the player's own switch";
    DoStageClear(a, Cmd(17, { 0, 0, 1, 12, 30, 0, 0, 0, 0, 1 }));
    EXPECT_TRUE(stage.m_bAutoSaveRequest);
    EXPECT_EQ(12, g_Progress.m_nMapX);
    EXPECT_EQ(14, g_Progress.m_nMapY);
    EXPECT_EQ(0, g_Progress.m_bMapStepBack);
    EXPECT_EQ(12, g_Progress.m_nPrevMapX);
    EXPECT_EQ(14, g_Progress.m_nPrevMapY);
    DoStageClear(a, Cmd(17, { 0, 0, 1, -5, 3 }));
    EXPECT_EQ(0, g_Progress.m_nMapX);
    EXPECT_EQ(3, g_Progress.m_nMapY);
    g_WorldMap.m_nWidth = nWidth;
    g_WorldMap.m_nHeight = nHeight;
    g_Progress = saved;
}
