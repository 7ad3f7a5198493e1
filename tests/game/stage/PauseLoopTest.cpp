#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/FlowRun.h"
#include "game/actors/PlayCommands.h"
#include "game/data/GameThreads.h"
#include "game/stage/PauseLoop.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A scene for the nested loop: it counts the frames drawn, presses the
// decide key on the frames asked, and can be told to close.
class cCountingHost : public cPauseHost {
public:
    BOOL CloseRequested() override { return m_bClose.load(); }
    void UpdateInput(BOOL* lpNow, BOOL* lpBefore) override
    {
        *lpBefore = m_bPressed;
        m_bPressed = m_nFrame >= m_nPressFrom && m_nFrame < m_nPressTo;
        *lpNow = m_bPressed;
        m_nFrame++;
    }
    void SaveInput() override { m_nSaves++; }
    void RestoreInput() override { m_nRestores++; }
    void DrawFrozen() override { m_nDraws++; }
    void PlaySe(int nSound) override { m_Sounds.push_back(nSound); }
    DWORD CloseGraceMs() override { return m_dwGrace; }
    // No frame timer here: a frame passes as fast as it can.

    std::atomic<BOOL> m_bClose{ FALSE };
    int m_nFrame = 0;
    int m_nPressFrom = -1, m_nPressTo = -1;
    BOOL m_bPressed = FALSE;
    int m_nDraws = 0, m_nSaves = 0, m_nRestores = 0;
    std::vector<int> m_Sounds;
    DWORD m_dwGrace = 20;
};

// A stage whose hero has a flow of the trigger that shows a pausing message
// until the decide key.
cEdStage StageWithHerosMessage(int nTrigger)
{
    cEdStage st = MakeStage(20, 15, 1, 1, 13, 14);
    cEdFlowCmd message;
    message.m_nFamily = CMD_FAMILY_FLOW;
    message.m_nKind = 19;
    message.m_vecParam.assign(19, 0);
    message.m_vecParam[8] = 1;
    message.m_strText = "hello";
    cEdFlow f;
    f.m_nTrigger = (char)nTrigger;
    f.m_vecCmd.push_back(message);
    for (cEdChara& c : st.m_vCharaCell) {
        if (c.m_cControl == CONTROL_PLAYER) {
            c.m_vFlow.push_back(f);
        }
    }
    return st;
}

// One play frame with the host's decide key down in pass 20 of a pause.
void PlayFrameWithKeyAt20(cStagePlay& play, cCountingHost& host)
{
    host.m_nPressFrom = 20;
    host.m_nPressTo = 21;
    play.m_Overlays.m_pPauseHost = &host;
    play.m_nState = STAGE_STATE_PLAY;
    play.PlayFrame(0, 0);
}

} // namespace

// A wait without the key lasts its frame limit + 1 passes and draws as many
// frames as its limit; the input goes back as it was.
TEST(PauseLoop, AWaitDrawsItsFrames)
{
    cCountingHost host;
    cMessageWait w;
    w.Set(0, FALSE, 60, FALSE);
    RunPauseThread(host, w, FALSE);
    EXPECT_EQ(60, host.m_nDraws);
    EXPECT_EQ(61, host.m_nFrame);
    EXPECT_EQ(1, host.m_nSaves);
    EXPECT_EQ(1, host.m_nRestores);
    EXPECT_TRUE(host.m_Sounds.empty());
}

// A message's first wait ignores the key for 10 frames; a press already
// held when it opened does not end it; a new press does, with sound 12.
TEST(PauseLoop, TheDecideKeyEndsAMessageAfterItsDelay)
{
    cCountingHost host;
    host.m_nPressFrom = 3; // held from frame 3 on, inside the delay
    host.m_nPressTo = 1000;
    cMessageWait w;
    w.Set(1, TRUE, 0, FALSE);
    EXPECT_EQ(10, w.m_nDelay);
    // Held from inside the delay: never a new press, so the close ends it.
    host.m_dwGrace = 0;
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        host.m_bClose = TRUE;
    });
    RunPauseThread(host, w, TRUE);
    closer.join();
    EXPECT_TRUE(host.m_Sounds.empty());

    cCountingHost next;
    next.m_nPressFrom = 12;
    next.m_nPressTo = 13;
    w.Set(1, TRUE, 0, FALSE);
    RunPauseThread(next, w, TRUE);
    EXPECT_EQ(13, next.m_nFrame);
    EXPECT_EQ((std::vector<int>{ 12 }), next.m_Sounds);
    EXPECT_EQ(1, next.m_nRestores);
    // Following another message: no delay, the first new press counts.
    cCountingHost follow;
    follow.m_nPressFrom = 0;
    follow.m_nPressTo = 1;
    w.Set(1, TRUE, 0, TRUE);
    EXPECT_EQ(0, w.m_nDelay);
    RunPauseThread(follow, w, TRUE);
    EXPECT_EQ(1, follow.m_nFrame);
    // Another kind ends with sound 1.
    cCountingHost picture;
    picture.m_nPressFrom = 0;
    picture.m_nPressTo = 1;
    w.Set(3, TRUE, 0, FALSE);
    RunPauseThread(picture, w, FALSE);
    EXPECT_EQ((std::vector<int>{ 1 }), picture.m_Sounds);
}

// The replay's automatic progress: 0 after 0.1 s (6 frames at 60), 1 at
// once (0.5 truncated), 3 after 1 s, 20 after 10 s; 21 waits for a key.
TEST(PauseLoop, AutomaticProgressInReplays)
{
    struct {
        int nOption, nFrames;
    } const cases[] = { { 0, 6 }, { 1, 0 }, { 3, 60 }, { 20, 600 } };
    for (const auto& c : cases) {
        cMessageWait w;
        w.Set(1, TRUE, 0, TRUE);
        int nCount = 0, n = 0;
        while (StepMessageWait(w, FALSE, FALSE, c.nOption, &nCount, 60) == WAIT_GOES_ON && n < 10000) {
            n++;
        }
        EXPECT_EQ(c.nFrames, n) << c.nOption;
    }
    cMessageWait w;
    w.Set(1, TRUE, 0, TRUE);
    int nCount = 0;
    for (int i = 0; i < 5000; i++) {
        ASSERT_EQ(WAIT_GOES_ON, StepMessageWait(w, FALSE, FALSE, 21, &nCount, 60));
    }
}

// A close request while a pausing message waits for its key ends the loop
// (and gives the game thread back) every time, also when it comes just
// before the loop starts; with the real grace of 2 s within seconds.
TEST(PauseLoop, ACloseEndsAPausingMessageEveryTime)
{
    for (int i = 0; i < 50; i++) {
        cCountingHost host;
        cMessageWait w;
        w.Set(1, TRUE, 0, FALSE);
        std::thread closer([&host, i] {
            std::this_thread::sleep_for(std::chrono::microseconds((i % 10) * 300));
            host.m_bClose = TRUE;
        });
        const auto t0 = std::chrono::steady_clock::now();
        RunPauseThread(host, w, TRUE);
        closer.join();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_LT(ms, 2000) << i;
        EXPECT_FALSE(thPause.IsRunning()) << i;
        EXPECT_EQ(host.m_nSaves, host.m_nRestores) << i;
    }
    cCountingHost host;
    host.m_dwGrace = 2000;
    cMessageWait w;
    w.Set(1, TRUE, 0, FALSE);
    host.m_bClose = TRUE; // before the loop
    RunPauseThread(host, w, TRUE);
    EXPECT_EQ(0, host.m_nSaves);
    cCountingHost slow;
    slow.m_dwGrace = 2000;
    std::thread closer([&slow] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        slow.m_bClose = TRUE;
    });
    const auto t0 = std::chrono::steady_clock::now();
    RunPauseThread(slow, w, TRUE);
    closer.join();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(ms, 4000);
    EXPECT_GE(ms, 1900);
}

// A character's game wait of 10 tenths freezes the play for 60 drawn frames
// in one play frame, at one sub-step a frame and at four.
TEST(PauseLoop, AGameWaitFreezesSixtyFramesWhateverTheSubSteps)
{
    InstallPlayCommands();
    for (int nLevel : { 1, 4 }) {
        cEdStage st = MakeStage(20, 15, nLevel, 1, 13, 14);
        cEdChara c = MakeChara(5, 13, CONTROL_COMPUTER);
        AddOneCommandFlow(c, TRIGGER_ALWAYS, MakeFlowCommand(18, 10, 0));
        st.m_vCharaCell.push_back(c);
        cStagePlay play;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        cCountingHost host;
        play.m_Overlays.m_pPauseHost = &host;
        play.m_nState = STAGE_STATE_PLAY;
        play.PlayFrame(0, 0);
        EXPECT_EQ(nLevel == 1 ? 1 : 4, play.m_Constants.m_nSteps);
        EXPECT_EQ(60, host.m_nDraws) << "steps " << play.m_Constants.m_nSteps;
        EXPECT_TRUE(play.m_Overlays.m_Messages.empty());
    }
    ResetCmdTables();
}

// The hero's own pausing message (until the key) pauses the play frame it
// runs in; the loop ends by the key and the window is gone afterwards.
TEST(PauseLoop, TheHerosPausingMessagePausesThePlay)
{
    InstallPlayCommands();
    const cEdStage st = StageWithHerosMessage(TRIGGER_ALWAYS);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    cCountingHost host;
    PlayFrameWithKeyAt20(play, host);
    EXPECT_EQ(21, host.m_nFrame);
    EXPECT_EQ(20, host.m_nDraws);
    EXPECT_EQ((std::vector<int>{ 12 }), host.m_Sounds);
    EXPECT_TRUE(play.m_Overlays.m_Messages.empty());
    ResetCmdTables();
}

// A pausing message shown until the stage ends sets no wait: at the stage's
// start the loop runs on the cleared record (one pass, ended by time, no
// sound); after a message that waited for the key it waits for the key too.
TEST(PauseLoop, AMessageUntilTheStageEndsRunsOnTheLastWait)
{
    InstallPlayCommands();
    cEdStage st = StageWithHerosMessage(TRIGGER_ALWAYS);
    for (cEdChara& c : st.m_vCharaCell) {
        for (cEdFlow& f : c.m_vFlow) {
            f.m_vecCmd[0].m_vecParam[6] = 1;
        }
    }
    for (int bAfterKey = 0; bAfterKey < 2; bAfterKey++) {
        SCOPED_TRACE(bAfterKey ? "after a key wait" : "at the start");
        cStagePlay play;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        if (bAfterKey) {
            play.m_Overlays.m_Wait.Set(1, TRUE, 0, TRUE);
        }
        cCountingHost host;
        PlayFrameWithKeyAt20(play, host);
        EXPECT_EQ(bAfterKey ? 21 : 1, host.m_nFrame);
        EXPECT_EQ(bAfterKey ? std::vector<int>{ 12 } : std::vector<int>{}, host.m_Sounds);
        EXPECT_EQ(bAfterKey ? 1 : 0, play.m_Overlays.m_Wait.m_nSoundKind);
        EXPECT_TRUE(play.m_Overlays.m_Messages.empty());
    }
    ResetCmdTables();
}

// The decide key that closes a message is still down when the play goes on:
// the play reads every button as released until all are let go once.
TEST(PauseLoop, TheKeyThatClosesAMessageDoesNotReachThePlay)
{
    InstallPlayCommands();
    const cEdStage st = StageWithHerosMessage(TRIGGER_NONE);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    cCountingHost host;
    host.m_nPressFrom = 20;
    host.m_nPressTo = 1000;
    play.m_Overlays.m_pPauseHost = &host;
    play.m_nState = STAGE_STATE_PLAY;
    play.m_Players.front().TriggerFlows(TRIGGER_NONE, nullptr, 0);
    play.PlayFrame(0, 0);
    ASSERT_EQ(21, host.m_nFrame) << "closed by the key";
    play.PlayFrame(0, 1);
    EXPECT_EQ(0, play.Input(0).GetButtons()) << "still held from the message";
    play.PlayFrame(0, 0);
    play.PlayFrame(0, 1);
    EXPECT_EQ(1, play.Input(0).GetButtons()) << "a new press";
    ResetCmdTables();
}
