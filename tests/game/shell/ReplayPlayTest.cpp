#include "framework/Base.h"
#include "framework/Failure.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/shell/GameMusic.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePlayReplay.h"
#include "game/stage/StagePlay.h"
#include "editor/data/FlowCmdKinds.h"
#include "game/actors/Attack.h"
#include "game/actors/CodeRun.h"
#include "game/actors/FlowRun.h"
#include "game/actors/LogicRandom.h"
#include "game/actors/PlayCommands.h"
#include "game/stage/PauseLoop.h"
#include "tests/game/shell/RandomFlow.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/game/stage/StageTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// The game's two replays as the stage play uses them: recording, the play
// before, playback with the recorded seed, and a long play that plays back
// with the same state every frame.
namespace {

class cReplayPlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
        g_SceneManager.m_nPlayMode = 2;
        g_SystemData.m_bAllowReplaySave = 1;
        g_SystemData.m_bAllowManualReplaySave = 1;
        g_Option.m_nReplayAutoSave = 0;
        g_Progress.Reset(1);
        EmptyReplays();
    }
    void TearDown() override { g_SceneManager.m_nPlayType = PLAYTYPE_FREE; }
};

struct WORDS {
    WORD wDir, wButtons;
};

TEST_F(cReplayPlayTest, RecordingStartsAPlayAndKeepsTheOneBefore)
{
    BeginReplayPlay();
    const WORDS frames[] = {{0, 0}, {0, 0}, {4, 0}, {4, 1}};
    for (WORDS w : frames) {
        EXPECT_EQ(0, TakeReplayFrame(&w.wDir, &w.wButtons));
    }
    const cReplay& cur = g_Replays.current;
    EXPECT_EQ((std::vector<short>{0, 4}), cur.m_vDirections);
    EXPECT_EQ((std::vector<int>{2, 2}), cur.m_vDirectionRuns);
    EXPECT_EQ((std::vector<short>{0, 1}), cur.m_vButtons);
    EXPECT_EQ((std::vector<int>{3, 1}), cur.m_vButtonRuns);
    const int nSeed = cur.m_nSeed;

    BeginReplayPlay();
    EXPECT_EQ((std::vector<short>{0, 4}), g_Replays.previous.m_vDirections);
    EXPECT_EQ(nSeed, g_Replays.previous.m_nSeed);
    EXPECT_FALSE(g_Replays.current.HasRecord());

    // Played back: the recorded seed and the same four pairs, then the end.
    g_Replays.current.Assign(g_Replays.previous);
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    EXPECT_EQ((unsigned int)nSeed, BeginReplayPlay());
    for (int pass = 0; pass < 2; pass++) {
        for (WORDS want : frames) {
            WORD wDir = 0x55, wButtons = 0x55;
            ASSERT_EQ(0, TakeReplayFrame(&wDir, &wButtons));
            EXPECT_EQ(want.wDir, wDir);
            EXPECT_EQ(want.wButtons, wButtons);
        }
        WORD wDir = 9, wButtons = 9;
        EXPECT_EQ(1, TakeReplayFrame(&wDir, &wButtons));
        // The next set-up starts the replay again.
        BeginReplayPlay();
    }
}

TEST_F(cReplayPlayTest, WithRecordingOffNothingIsRecordedAndNoKeyIsRead)
{
    g_SystemData.m_bAllowReplaySave = 0;
    BeginReplayPlay();
    WORD wDir = 1, wButtons = 2;
    EXPECT_EQ(0, TakeReplayFrame(&wDir, &wButtons));
    EXPECT_EQ(1, wDir) << "the player's words stay";
    EXPECT_FALSE(g_Replays.current.HasRecord());
    EXPECT_EQ(0, CheckReplaySaveKeys());
    g_SystemData.m_bAllowReplaySave = 1;
    g_SystemData.m_bAllowManualReplaySave = 0;
    EXPECT_EQ(0, CheckReplaySaveKeys());
    g_SystemData.m_bAllowManualReplaySave = 1;
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    EXPECT_EQ(0, CheckReplaySaveKeys());
}

// A function key held down through SendInput, as the player holds it.
class cHeldKey {
public:
    explicit cHeldKey(WORD wVk) : m_wVk(wVk) { Send(0); }
    ~cHeldKey() { Send(KEYEVENTF_KEYUP); }
    cHeldKey(const cHeldKey&) = delete;
    cHeldKey& operator=(const cHeldKey&) = delete;

private:
    void Send(DWORD dwFlags)
    {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = m_wVk;
        in.ki.dwFlags = dwFlags;
        SendInput(1, &in, sizeof(INPUT));
    }
    WORD m_wVk;
};

TEST_F(cReplayPlayTest, F1AndF2RefuseAnEmptyPlayOncePer60FramesAndOfferARecordedOne)
{
    cRequestWindow window;
    g_SystemData.m_bOldFileDialog = 0;
    g_Replays.nKeyCoolDown = 0;
    {
        // Nothing recorded yet: the refusal sounds on the first frame and
        // then once every 60 frames while the key stays down.
        cHeldKey f1(VK_F1);
        for (int i = 0; i < 130; i++) {
            ASSERT_EQ(0, CheckReplaySaveKeys());
        }
        EXPECT_EQ(3, window.Count(WM_GAME_SOUND)) << "frames 1, 61 and 121";
        EXPECT_EQ(3u, window.LastWParam(WM_GAME_SOUND));
        EXPECT_EQ(0, window.Count(WM_GAME_REPLAY_QUESTION));
    }
    // A play recorded: F1 offers the current play with the decide sound...
    BeginReplayPlay();
    WORD wDir = 4, wButtons = 0;
    TakeReplayFrame(&wDir, &wButtons);
    {
        cHeldKey f1(VK_F1);
        EXPECT_EQ(1, CheckReplaySaveKeys());
    }
    EXPECT_EQ(1u, window.LastWParam(WM_GAME_SOUND));
    ASSERT_EQ(1, window.Count(WM_GAME_REPLAY_QUESTION));
    EXPECT_EQ(0u, window.LastWParam(WM_GAME_REPLAY_QUESTION));
    // ...and after the next stage start F2 offers the play before it.
    BeginReplayPlay();
    {
        cHeldKey f2(VK_F2);
        EXPECT_EQ(1, CheckReplaySaveKeys());
    }
    ASSERT_EQ(2, window.Count(WM_GAME_REPLAY_QUESTION));
    EXPECT_EQ(1u, window.LastWParam(WM_GAME_REPLAY_QUESTION));
    // No key held: nothing.
    EXPECT_EQ(0, CheckReplaySaveKeys());
    EXPECT_EQ(2, window.Count(WM_GAME_REPLAY_QUESTION));
}

TEST_F(cReplayPlayTest, AReplayThatCannotBeSavedIsSaidAndTheGameGoesOn)
{
    BeginReplayPlay();
    WORD wDir = 1, wButtons = 0;
    TakeReplayFrame(&wDir, &wButtons);
    cBoxAnswerer boxes(IDOK);
    EXPECT_FALSE(SaveChosenReplay(0, "no_such_folder\\x.rpl4_962"));
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_NE(std::string::npos, boxes.Seen()[0].strText.find("リプレイファイルの保存に失敗しました。"));
    EXPECT_FALSE(g_bFatalError) << "later saves of the player's progress still work";
}

TEST_F(cReplayPlayTest, ASavedPlayLoadsForPlaybackWithItsStageAndPath)
{
    CreateDirectoryA("replay_play", nullptr);
    UseGameDataRules();
    struct cRulesBack {
        ~cRulesBack() { UseSharedDataRules(); }
    } back_rules;
    cBoxAnswerer boxes(IDOK);
    const char* lpPath = "replay_play\\saved.rpl4_962";
    SetFileAttributesA(lpPath, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(lpPath);
    g_PlayStage.Reset();
    g_PlayStage.m_strName = "saved stage";
    cEdChara hero;
    hero.m_sGraphic = 1;
    hero.m_cControl = CONTROL_PLAYER;
    hero.m_nCarryItem = -1;
    g_PlayStage.m_vCharaCell.push_back(hero);
    BeginReplayPlay();
    WORD wDir = 2, wButtons = 1;
    TakeReplayFrame(&wDir, &wButtons);
    const int nSeed = g_Replays.current.m_nSeed;
    ASSERT_TRUE(SaveChosenReplay(0, lpPath));
    ASSERT_EQ(0u, boxes.Count());

    g_PlayStage.Reset();
    EmptyReplays();
    ASSERT_TRUE(LoadReplayForPlay(lpPath, nullptr));
    EXPECT_EQ("saved stage", std::string(g_PlayStage.m_strName.c_str()));
    EXPECT_TRUE(g_PlayStage.HasPlayer());
    EXPECT_EQ(nSeed, g_Replays.current.m_nSeed);
    EXPECT_EQ((std::vector<short>{2}), g_Replays.current.m_vDirections);
    EXPECT_EQ(lpPath, g_Replays.strPlayPath);
    EXPECT_EQ(962, g_Replays.current.m_nVersion) << "the file's data version";

    // A damaged file is said in a box and changes nothing.
    FILE* fp = fopen("replay_play\\damaged.rpl4_962", "wb");
    ASSERT_TRUE(fp);
    const int nVersion = 962;
    fwrite(&nVersion, 4, 1, fp);
    fclose(fp);
    std::string strWhy;
    EXPECT_FALSE(LoadReplayForPlay("replay_play\\damaged.rpl4_962", &strWhy));
    EXPECT_EQ("リプレイファイル replay_play\\damaged.rpl4_962 の読み込みに失敗しました！", strWhy);
    EXPECT_EQ(lpPath, g_Replays.strPlayPath);
    EXPECT_EQ("saved stage", std::string(g_PlayStage.m_strName.c_str()));
    SetFileAttributesA(lpPath, FILE_ATTRIBUTE_NORMAL);
}

// A stage with a floor, walls and characters with random flows, so that
// random input gives a long, varied play.
cEdStage DeterminismStage()
{
    cEdStage st = MakeStage(60, 15, 3, 3, 5, -1);
    st.m_nShowStage = st.m_nShowReady = 0;
    for (int x = 0; x < 60; x++) {
        st.m_vBlockCell.push_back(MakeBlock(x, 12));
    }
    for (int y = 8; y < 12; y++) {
        st.m_vBlockCell.push_back(MakeBlock(20, y));
        st.m_vBlockCell.push_back(MakeBlock(0, y));
    }
    // Characters whose flow runs when a random draw passes, draws again by
    // code and shoots a spread volley: the play's random numbers are taken in
    // the flows and the shots too.
    cEdFlow flow = MakeRandomDrawFlow('C');
    // Spread shots: three a volley, each turned by a random part of 40 degrees.
    cEdFlowCmd shot;
    shot.m_nFamily = CMD_FAMILY_FLOW;
    shot.m_nKind = CMD_KIND_SHOT;
    shot.m_nTime = 30;
    shot.m_shot.Create();
    shot.m_shot->m_nCount = 3;
    shot.m_shot->m_nSpread = 40;
    shot.m_shot->m_nSpeed = 30;
    shot.m_shot->m_bLifeTime = 1;
    shot.m_shot->m_nLifeTime = 15;
    flow.m_vecCmd.push_back(shot);
    st.m_vCharaCell[0].m_vFlow.push_back(flow);  // the hero's too
    // The hero's second flow shows a pausing message, shown until the decide
    // key, then waits a while: the play stops inside its frame while the
    // message is shown, again and again all along the play.
    cEdFlow talking;
    talking.m_nTrigger = TRIGGER_ALWAYS;
    cEdFlowCmd message;
    message.m_nFamily = CMD_FAMILY_FLOW;
    message.m_nKind = CMD_MESSAGE;
    message.m_vecParam.assign(19, 0);
    message.m_vecParam[8] = 1; // until the key
    message.m_strText = "wait";
    talking.m_vecCmd.push_back(message);
    talking.m_vecCmd.push_back(MakeCodeCommand("C2 = C2 + 1", 50));
    st.m_vCharaCell[0].m_vFlow.push_back(talking);
    for (int x : { 10, 30, 50 }) {
        cEdChara chara = MakeChara(x, 10, CONTROL_COMPUTER);
        chara.m_vFlow.push_back(flow);
        st.m_vCharaCell.push_back(chara);
    }
    return st;
}

// The nested loop of a pausing message as a player answers it: the decide
// key comes a random number of frames in (the player's own pace, other in
// each pass), pressed every other frame from then on.
class cAnsweringHost : public cPauseHost {
public:
    explicit cAnsweringHost(unsigned int nSeed) : m_Pace(nSeed) {}
    BOOL CloseRequested() override { return FALSE; }
    void SaveInput() override
    {
        m_nMessages++;
        m_nFrame = 0;
        m_nPressAt = 1 + (int)(m_Pace.Next() % 30);
    }
    void UpdateInput(BOOL* lpNow, BOOL* lpBefore) override
    {
        *lpBefore = m_bPressed;
        m_bPressed = m_nFrame >= m_nPressAt && m_nFrame % 2 == 0;
        *lpNow = m_bPressed;
        m_nFrame++;
        m_nFrames++;
    }
    cLogicRandom m_Pace;
    int m_nMessages = 0, m_nFrames = 0;
    int m_nFrame = 0, m_nPressAt = 0;
    BOOL m_bPressed = FALSE;
};

// Frames of the stage-play scene's order: the replay's words, the play, the
// state after it. The hash of every frame of play; the largest value common
// variable 1 took and the most attacks at once.
std::vector<unsigned long long> RunPlay(const cEdStage& st, int nFrames, unsigned int nInputSeed,
                                        cPauseHost* lpHost, int* lpCommonVar1 = nullptr,
                                        size_t* lpMostShots = nullptr)
{
    std::vector<unsigned long long> vHashes;
    cStagePlay play;
    AttachReplay(play);
    play.m_Overlays.m_pPauseHost = lpHost;
    play.m_nLives = 999999;
    EXPECT_TRUE(play.SetupStage(st, nullptr));
    play.CheckLives();
    play.m_nState = STAGE_STATE_PLAY;
    cLogicRandom input(nInputSeed);
    WORD wDir = 0, wButtons = 0;
    for (int i = 0; i < nFrames && play.m_nState == STAGE_STATE_PLAY; i++) {
        // Inputs held for a while, as a player holds keys.
        if (input.Next() % 12 == 0) {
            wDir = (WORD)(input.Next() & 0x0F);
            wButtons = (WORD)(input.Next() & 0x03);
        }
        WORD d = wDir, b = wButtons;
        const int nOld = play.m_nState;
        if (ReplayFrame(play, &d, &b)) {
            break;
        }
        play.Update(d, b);
        ReplayAfterFrame(play, nOld, TRUE);
        vHashes.push_back(StagePlayStateHash(play));
        if (lpCommonVar1 && play.CommonVars().size() > 1) {
            *lpCommonVar1 = std::max(*lpCommonVar1, play.CommonVars()[1]);
        }
        if (lpMostShots) {
            *lpMostShots = std::max(*lpMostShots, play.m_Attacks.Size());
        }
        if (play.m_nRestarts > 0) {
            break; // a miss ends the recorded play
        }
    }
    return vHashes;
}

TEST_F(cReplayPlayTest, ALongPlayPlaysBackWithTheSameStateEveryFrame)
{
    InstallCodeCommand();
    InstallAttackCommands();
    InstallPlayCommands();
    const cEdStage st = DeterminismStage();
    const int FRAMES = 10000;
    int nVar1 = -1;
    size_t nMostShots = 0;
    // The progress the play starts from; a replay's playback starts from the
    // progress saved in it (its common variables too), as loading its file does.
    const cProgress start = g_Progress;
    cAnsweringHost recordingHost(5);
    std::vector<unsigned long long> vRecorded = RunPlay(st, FRAMES, 7, &recordingHost, &nVar1, &nMostShots);
    ASSERT_GT(vRecorded.size(), 5000u) << "a long play";
    EXPECT_GE(recordingHost.m_nMessages, 10) << "pausing messages were shown during the play";
    // The flows ran: their code drew its numbers (any one draw may be 0, so
    // the largest value the play saw).
    EXPECT_GT(nVar1, 0);
    EXPECT_LE(nVar1, 103);
    EXPECT_GE(nMostShots, 3u) << "volleys were shot";
    // A miss ends the play: the restart has made it the play before.
    cReplay recorded;
    recorded.Assign(g_Replays.current.HasRecord() ? g_Replays.current : g_Replays.previous);
    ASSERT_TRUE(recorded.HasRecord());

    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    for (int pass = 0; pass < 3; pass++) {
        g_Replays.current.Assign(recorded);
        g_Progress = start;
        // Other input from the devices: playback must not read it.
        // The messages are answered at another pace: no frame of play runs
        // while one is shown, so the play's state does not follow it.
        cAnsweringHost host(2000 + pass);
        std::vector<unsigned long long> vPlayed = RunPlay(st, FRAMES + 10, 1000 + pass, &host);
        ASSERT_EQ(vRecorded.size(), vPlayed.size()) << "pass " << pass;
        EXPECT_EQ(recordingHost.m_nMessages, host.m_nMessages) << "pass " << pass;
        EXPECT_NE(recordingHost.m_nFrames, host.m_nFrames) << "the messages were answered at another pace";
        size_t nFirstDiff = vRecorded.size();
        for (size_t i = 0; i < vRecorded.size(); i++) {
            if (vRecorded[i] != vPlayed[i]) {
                nFirstDiff = i;
                break;
            }
        }
        EXPECT_EQ(vRecorded.size(), nFirstDiff) << "first different frame, pass " << pass;
    }
}

// A replay played again, as its end or the pause menu's "same replay" asks,
// starts from the progress it was recorded from, not from what the pass
// before left nor from a stage-start copy that no set-up made.
TEST_F(cReplayPlayTest, EachPlaybackStartsFromTheProgressTheReplayWasRecordedFrom)
{
    g_SystemData.m_bOldFileDialog = 1; // no list: the same replay again
    struct cDialogBack {
        ~cDialogBack() { g_SystemData.m_bOldFileDialog = 0; }
    } back_dialog;
    g_Progress.m_vnCommonVar[1] = 7;
    g_Progress.m_vnCommonVarStart.assign(1001, 0);
    g_Progress.m_vnCommonVarStart[1] = 3;
    BeginReplayPlay();
    WORD wDir = 4, wButtons = 1;
    TakeReplayFrame(&wDir, &wButtons);
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    for (int pass = 0; pass < 3; pass++) {
        BeginReplayPlay();
        EXPECT_EQ(7, g_Progress.m_vnCommonVar[1]) << "pass " << pass;
        // The pass changes them; its end plays the replay again.
        g_Progress.m_vnCommonVar[1] = 99 + pass;
        ASSERT_EQ(0, NextReplay(FALSE, 0));
    }
}

// A stage whose hero counts, in common variable 3, the frames in which its
// decide button (Z) reads pressed: what the play makes of the held-button
// filter shows in the state of every frame.
cEdStage CountingStage()
{
    cEdStage st = DeterminismStage();
    cKeyCond z;
    z.m_vKeyState.assign(19, 0);
    z.m_vKeyState[11] = 1;
    z.m_cPressInfinite = 1;
    z.m_sPressMin = 1;
    z.m_cJudge = 0;
    cEdFlow counting;
    counting.m_nTrigger = TRIGGER_ALWAYS;
    counting.m_bRepeatWhileHeld = 1;
    counting.m_vecKeyCond.push_back(z);
    counting.m_vecCmd.push_back(MakeCodeCommand("C3 = C3 + 1", 0));
    st.m_vCharaCell[0].m_vFlow.push_back(counting);
    return st;
}

// What happens at a frame of the scripted play: the pause menu left with the
// decide key (which sets the held-button mark) and the window asked to close.
struct PLAYEVENT {
    int nFrame;
    bool bPauseLeft;
    bool bClose;
};

int s_nClosePosts = 0;
void CountClosePost() { s_nClosePosts++; }

// The pause key of the script: at the frames of its events it starts the
// pause, whose menu is then left with the decide key still held (the menu
// sets the held-button mark).
struct PAUSESCRIPT {
    cStagePlay* lpPlay;
    const std::vector<PLAYEVENT>* lpEvents;
    int nFrame;
};

BOOL ScriptedPauseKey(void* lpContext)
{
    PAUSESCRIPT& p = *static_cast<PAUSESCRIPT*>(lpContext);
    for (const PLAYEVENT& e : *p.lpEvents) {
        if (e.nFrame == p.nFrame && e.bPauseLeft) {
            p.lpPlay->m_bDecideHeld = 1;
            return TRUE;
        }
    }
    return FALSE;
}

// Frames of the stage-play scene: the frame's start (close request, pause
// key, save keys and the replay's words), the play, the state after it; the
// words and events come from the script. The hash of each frame of play.
std::vector<unsigned long long> RunScriptedPlay(const cEdStage& st, int nFrames,
                                                const std::vector<PLAYEVENT>& events,
                                                const std::vector<WORDS>& words, cPauseHost* lpHost)
{
    std::vector<unsigned long long> vHashes;
    cStagePlay play;
    AttachReplay(play);
    play.m_Overlays.m_pPauseHost = lpHost;
    play.m_pfnPostClose = CountClosePost;
    play.m_bReplayPlayback = IsReplayPlayback(); // as the scene's entry sets it
    play.m_nLives = 999999;
    EXPECT_TRUE(play.SetupStage(st, nullptr));
    play.CheckLives();
    play.m_nState = STAGE_STATE_PLAY;
    PAUSESCRIPT script = { &play, &events, 0 };
    for (int i = 0; i < nFrames && play.m_nState == STAGE_STATE_PLAY; i++) {
        script.nFrame = i;
        for (const PLAYEVENT& e : events) {
            if (e.nFrame == i && e.bClose) {
                // The quit question is declined: nothing more comes of it.
                g_bStagePlayCloseRequest = 1;
            }
        }
        WORD d = words[(size_t)i % words.size()].wDir, b = words[(size_t)i % words.size()].wButtons;
        const int nOld = play.m_nState;
        if (StartPlayFrame(play, ScriptedPauseKey, &script, &d, &b)) {
            if (play.m_nState != STAGE_STATE_PLAY) {
                break;
            }
            continue;
        }
        play.Update(d, b);
        ReplayAfterFrame(play, nOld, TRUE);
        vHashes.push_back(StagePlayStateHash(play));
    }
    return vHashes;
}

// A play that is paused and left with the decide key still held (the play
// reads it released until it is let go), asked to close with the quit
// declined, and paused by the viewer again in playback, plays back with the
// state of the recorded play in every frame; the replay started from a file
// of this version plays by the current rules.
TEST_F(cReplayPlayTest, APauseHeldAcrossAndADeclinedQuitPlayBackFrameForFrame)
{
    InstallCodeCommand();
    InstallAttackCommands();
    InstallPlayCommands();
    const cEdStage st = CountingStage();
    // Z held over frames 100-399 and 700-899, the arrows now and then.
    std::vector<WORDS> words(1200, WORDS{ 0, 0 });
    for (int i = 0; i < 1200; i++) {
        words[(size_t)i].wDir = (WORD)((i / 97) % 3 == 1 ? 2 : 0);
        words[(size_t)i].wButtons = (WORD)((i >= 100 && i < 400) || (i >= 700 && i < 900) ? 1 : 0);
    }
    const cProgress start = g_Progress;
    cAnsweringHost recordingHost(5);
    s_nClosePosts = 0;
    const std::vector<PLAYEVENT> events = { { 200, true, false }, { 500, false, true }, { 800, true, false } };
    const std::vector<unsigned long long> vRecorded = RunScriptedPlay(st, 1200, events, words, &recordingHost);
    EXPECT_EQ(1, s_nClosePosts) << "the close was passed on once";
    ASSERT_GT(vRecorded.size(), 1000u);
    const int nCounted = g_Progress.m_vnCommonVar[3];
    // Z reads pressed over 100-199 and 700-799 only: 200 frames, give or take
    // the frames the flow is busy.
    EXPECT_GT(nCounted, 0);
    EXPECT_LT(nCounted, 250) << "the held key was let through after a pause";
    cReplay recorded;
    recorded.Assign(g_Replays.current);
    ASSERT_TRUE(recorded.HasRecord());
    size_t nRecordedFrames = 0;
    for (int n : recorded.m_vButtonRuns) {
        nRecordedFrames += (size_t)n;
    }
    EXPECT_EQ(vRecorded.size(), nRecordedFrames) << "one recorded frame for each frame played";

    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    g_Replays.current.Assign(recorded);
    g_Progress = start;
    // The viewer pauses the playback twice; the words from the devices are
    // not read.
    cAnsweringHost host(2000);
    const std::vector<PLAYEVENT> viewer = { { 150, true, false }, { 750, true, false } };
    const std::vector<unsigned long long> vPlayed =
        RunScriptedPlay(st, (int)vRecorded.size() + 10, viewer, std::vector<WORDS>(1, WORDS{ 0, 0 }), &host);
    ASSERT_EQ(vRecorded.size(), vPlayed.size());
    size_t nFirstDiff = vRecorded.size();
    for (size_t i = 0; i < vRecorded.size(); i++) {
        if (vRecorded[i] != vPlayed[i]) {
            nFirstDiff = i;
            break;
        }
    }
    EXPECT_EQ(vRecorded.size(), nFirstDiff) << "first different frame";
}

// The play of a replay takes the data version of its file: the rules that
// changed between versions follow it (the any-direction key entry of a move
// to the input direction gives 前 in version 777 and earlier, where the
// current rule asked for here gives the facing). A recorded play, and any
// play outside playback, plays by the current rules.
TEST_F(cReplayPlayTest, APlaybackPlaysByTheRulesOfItsFilesVersion)
{
    const cEdStage st = MakeStage(20, 15, 3, 3, 5, 12);
    BeginReplayPlay();
    WORD wDir = 0, wButtons = 0;
    TakeReplayFrame(&wDir, &wButtons);
    cReplay recorded;
    recorded.Assign(g_Replays.current);
    EXPECT_EQ(0, recorded.m_nVersion);
    {
        cStagePlay play;
        AttachReplay(play);
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        EXPECT_EQ(0, play.Status().m_nReplayVersion) << "recording";
    }
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    for (int nVersion : { 777, 962 }) {
        recorded.m_nVersion = nVersion;
        g_Replays.current.Assign(recorded);
        cStagePlay play;
        AttachReplay(play);
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        EXPECT_EQ(nVersion, play.Status().m_nReplayVersion);
        EXPECT_EQ(nVersion == 777 ? 0 : DIR_RIGHT, KeyDirToMoveDir(9, FALSE, TRUE)) << nVersion;
    }
}

} // namespace
