#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageGrid.h"
#include "editor/data/WorldMap.h"
#include "framework/Log.h"
#include "game/data/GameRules.h"
#include "game/data/Progress.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/UserInput.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>

// The real game on a copy of the sample project, started as a player starts
// it and played from the title with keys sent to its window: every story
// stage and every challenge stage from its start to its clear, each clear
// seen in the game's log and in the progress it saves. A play holds the right
// arrow and keeps pressing jump and shoot in turn, a quarter of a second each
// (the sample's own tests show that any such pace clears every stage), until
// the log shows the clear; every wait is bounded and pumps.
namespace {

const char* const CHALLENGE_STAGES[] = { SAMPLE_CHALLENGE_STAGE_1, SAMPLE_CHALLENGE_STAGE_2, SAMPLE_CHALLENGE_STAGE_3 };

class cPlaythroughTest : public testing::Test {
protected:
    void SetUp() override
    {
        char szBase[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szBase);
        m_strFolder = std::string(szBase) + "\\playthrough_project";
        ASSERT_TRUE(CopySampleProject(m_strFolder));
        m_strLog = m_strFolder + "\\Report_Game.txt";
        DeleteFileA(m_strLog.c_str());
        for (int wVk : { VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, (int)'Z', (int)'X' }) {
            SendKey((WORD)wVk, true);
        }
    }
    void TearDown() override
    {
        for (int wVk : { VK_RIGHT, (int)'Z', (int)'X' }) {
            SendKey((WORD)wVk, true);
        }
        if (m_hWnd && IsWindow(m_hWnd)) {
            PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
            PumpUntil([&] { return m_Game.HasEnded(); }, 10000);
        }
    }
    // The game as a player starts it, up to its title's first cursor.
    void Start()
    {
        ASSERT_TRUE(m_Game.Start(m_strFolder, SW_SHOWNORMAL, ""));
        PumpUntil([&] { return (m_hWnd = m_Game.FindGameWindow()) != nullptr || m_Game.HasEnded(); }, 60000);
        ASSERT_TRUE(m_hWnd) << "no game window";
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_hWnd);
        ASSERT_TRUE(PumpUntil([&] { return LoggedRow(m_strLog, "title: cursor") == 0; }, 60000));
    }
    bool TapUntil(WORD wVk, const std::function<bool()>& done, DWORD nMs = 30000)
    {
        return ::TapUntil(m_Game, m_hWnd, wVk, done, nMs);
    }
    int Count(const char* lpText) { return CountLogLines(m_strLog, lpText); }
    // Wine without a window manager can take the activation from the game
    // (it then waits for it and reads no keys) while its window is still the
    // foreground one: a click on the caption, as a player would give, brings
    // it back.
    void ClickTheCaption()
    {
        RECT rc;
        if (!GetWindowRect(m_hWnd, &rc)) {
            return;
        }
        ClickAt((rc.left + rc.right) / 2, rc.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2);
    }
    // While a play goes on the game logs the hero's place every second; a
    // log that stood still for five seconds is a game that lost its
    // activation (or waits at a message or menu, where a click does no harm).
    void KeepTheGameActive()
    {
        const std::string strLog = LastLogAfter(m_strLog, "");
        const DWORD dwNow = GetTickCount();
        if (strLog != m_strLastLog) {
            m_strLastLog = strLog;
            m_dwLogMoved = dwNow;
        } else if (dwNow - m_dwLogMoved > 5000) {
            ClickTheCaption();
            m_dwLogMoved = dwNow;
        }
    }
    // Holds a key for a quarter of a second with the game's window in front.
    void Hold(WORD wVk)
    {
        KeepTheGameActive();
        if (GetForegroundWindow() != m_hWnd) {
            SetForegroundWindow(m_hWnd);
            SendKey(VK_RIGHT, false);
        }
        SendKey(wVk, false);
        PumpUntil([] { return false; }, 250);
        SendKey((WORD)wVk, true);
    }
    // From the play's start: right held, jump and shoot pressed in turn until
    // the log shows the stage cleared; with bUntilMiss only right is held,
    // until the hero has missed. True when that came.
    bool Play(bool bUntilMiss = false)
    {
        const int nClears = Count("stage play: state 2 -> 4");
        const int nMisses = Misses();
        auto done = [&] {
            return Count("stage play: state 2 -> 4") > nClears || (bUntilMiss && Misses() > nMisses);
        };
        // The play itself begins after the stage's banners.
        const int nPlays = Count("stage play: state 1 -> 2");
        if (!PumpUntil([&] { return Count("stage play: state 1 -> 2") > nPlays || m_Game.HasEnded(); }, 60000)) {
            return false;
        }
        SetForegroundWindow(m_hWnd);
        SendKey(VK_RIGHT, false);
        const DWORD dwStart = GetTickCount();
        // The time limits are 90 and 120 seconds of play; slow frames stretch them.
        while (!done() && !m_Game.HasEnded() && GetTickCount() - dwStart < 600000) {
            if (bUntilMiss) {
                PumpUntil([] { return false; }, 250);
                continue;
            }
            Hold('Z');
            Hold('X');
        }
        SendKey(VK_RIGHT, true);
        return done();
    }
    // Misses: straight into the stage's new start, or into the miss menu.
    int Misses() { return Count("stage play: state 2 -> 1") + Count("stage play: state 2 -> 5"); }
    // The clear screen waits for the decide key; it is pressed until the
    // scene that follows has started.
    bool LeaveTheClearScreen(int nScene)
    {
        const std::string strScene = "Scene " + std::to_string(nScene) + " starts";
        const int n = Count(strScene.c_str());
        return TapUntil('Z', [&] { return Count(strScene.c_str()) > n; }, 60000);
    }
    // The game started, and from its title a new story game on slot 1, on
    // the world map.
    void StartStory()
    {
        Start();
        if (HasFatalFailure()) {
            return;
        }
        const int nMaps = Count("Scene 1 starts");
        ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(m_strLog, "title: slot list on row 0"); }))
            << "\"はじめから\": the slot list";
        ASSERT_TRUE(TapUntil('Z', [&] { return Count("Scene 1 starts") > nMaps; })) << "a new game on slot 1";
        ASSERT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "world map: walker at (4, 7)"); }, 30000));
    }
    // The walker along the road with the arrow held until the next world's
    // stage menu opens at (x, y) by itself, then "ステージに挑む": up to the
    // stage-play scene.
    void EnterTheStoryStage(WORD wVk = VK_RIGHT, int x = 12, int y = 7)
    {
        SetForegroundWindow(m_hWnd);
        SendKey(wVk, false);
        const std::string strOpens =
            "world map: the stage menu opens at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        const bool bOpened = PumpUntil([&] { return LogHas(m_strLog, strOpens.c_str()); }, 60000);
        SendKey(wVk, true);
        ASSERT_TRUE(bOpened) << "the road leads to the world's stage at " << x << ", " << y;
        ASSERT_TRUE(PumpUntil([&] { return LoggedRow(m_strLog, "world map: stage menu") == 1; }, 10000));
        ASSERT_TRUE(TapUntil(VK_UP, [&] { return LoggedRow(m_strLog, "world map: stage menu") == 0; }));
        const int nStages = Count("Scene 6 starts");
        ASSERT_TRUE(TapUntil('Z', [&] { return Count("Scene 6 starts") > nStages; })) << "\"ステージに挑む\"";
    }
    // The progress file as the game saved it.
    bool LoadProgress(const char* lpRelative, cProgress& progress)
    {
        UseGameDataRules();
        return progress.LoadFile((m_strFolder + "\\" + lpRelative).c_str()) != FALSE;
    }
    // Back on the world map after the clear: the slot saved after the stage
    // holds world n's cleared flag and the walker on the world's stage.
    void ExpectTheWorldClearedInSlot1(int nWorld = 1, int x = 12, int y = 7)
    {
        const int nSaves = Count("world map: saved to slot 1 after the stage");
        ASSERT_TRUE(LeaveTheClearScreen(1)) << "the world map after the clear";
        ASSERT_TRUE(PumpUntil([&] { return Count("world map: saved to slot 1 after the stage") > nSaves; }, 30000));
        cProgress progress;
        ASSERT_TRUE(LoadProgress("user_data\\story\\Story01.dat", progress));
        ASSERT_GT(progress.m_vnMapCleared.size(), (size_t)nWorld);
        EXPECT_EQ(1, progress.m_vnMapCleared[nWorld]) << "world " << nWorld << " is cleared in the saved game";
        EXPECT_EQ(x, progress.m_nMapX);
        EXPECT_EQ(y, progress.m_nMapY);
        EXPECT_FALSE(m_Game.FindBox());
    }
    std::string m_strFolder;
    std::string m_strLog;
    std::string m_strLastLog;
    DWORD m_dwLogMoved = 0;
    cGameProcess m_Game;
    HWND m_hWnd = nullptr;
};

// Story: a new game, and the road to each world in turn, each world's stage
// played to its gem (the last one's gem falls from its boss; the second
// one's sign holds the play in its window until jump, the decide key, is
// pressed), its clear screen and back on the world map: the slot saved
// after each stage holds that world's cleared flag.
TEST_F(cPlaythroughTest, TheStoryIsPlayedThroughEveryWorld)
{
    struct WORLD {
        WORD wVk;
        int x, y;
    };
    const WORLD WORLDS[] = { { VK_RIGHT, 12, 7 }, { VK_RIGHT, 14, 7 }, { VK_RIGHT, 16, 7 }, { VK_DOWN, 16, 9 } };
    StartStory();
    if (HasFatalFailure()) {
        return;
    }
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i + 1);
        const int nPlays = Count("stage play: state 1 -> 2");
        const int nPauses = Count("stage play: pause of kind 1");
        EnterTheStoryStage(WORLDS[i].wVk, WORLDS[i].x, WORLDS[i].y);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(Play()) << "the story stage was not cleared";
        // The clear's results are logged some frames after the clear itself.
        EXPECT_TRUE(PumpUntil([&] { return Count("stage play: cleared") >= i + 1; }, 30000));
        EXPECT_EQ(i + 1, Count("stage play: cleared"));
        if (i == 1) {
            // The sign's window held the play until the decide key, once
            // at each start of the stage (a miss starts it again).
            EXPECT_TRUE(LogHas(m_strLog, "message: shown 鍵を取ると扉が開きます。"));
            EXPECT_EQ(Count("stage play: state 1 -> 2") - nPlays, Count("stage play: pause of kind 1") - nPauses);
            EXPECT_GE(Count("stage play: pause of kind 1") - nPauses, 1);
        }
        ExpectTheWorldClearedInSlot1(i + 1, WORLDS[i].x, WORLDS[i].y);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Challenge: each of the three stages chosen in the stage select and played
// to its gem; each clear opens the next row, and the challenge file the game
// saves marks every stage cleared.
TEST_F(cPlaythroughTest, EveryChallengeStageIsPlayedToItsClear)
{
    Start();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(TapUntil(VK_DOWN, [&] { return LoggedRow(m_strLog, "title: cursor") == 2; }));
    const int nSelects = Count("Scene 3 starts");
    ASSERT_TRUE(TapUntil('Z', [&] { return Count("Scene 3 starts") > nSelects; })) << "\"チャレンジ\"";
    for (int n = 0; n < 3; n++) {
        SCOPED_TRACE(CHALLENGE_STAGES[n]);
        ASSERT_TRUE(PumpUntil([&] { return LoggedRow(m_strLog, "stage select: cursor") >= 0; }, 30000));
        ASSERT_TRUE(TapUntil(VK_DOWN, [&] { return LoggedRow(m_strLog, "stage select: cursor") == n; }))
            << "the row of the stage: opened by the clears before it";
        const std::string strStart = std::string("stage select: ") + CHALLENGE_STAGES[n] + " starts";
        ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(m_strLog, strStart.c_str()); }));
        ASSERT_TRUE(Play()) << "the stage was not cleared";
        ASSERT_TRUE(LeaveTheClearScreen(3)) << "the stage select after the clear";
    }
    EXPECT_EQ(3, Count("stage play: cleared"));
    cProgress progress;
    ASSERT_TRUE(LoadProgress("user_data\\challenge\\Challenge.dat", progress));
    ASSERT_GE(progress.m_vStageResult.size(), 3u);
    for (int n = 0; n < 3; n++) {
        EXPECT_EQ(1, progress.m_vStageResult[n].m_nCleared) << CHALLENGE_STAGES[n];
    }
    EXPECT_EQ(3, progress.m_nOpenStages) << "every stage of the course is open";
    EXPECT_FALSE(m_Game.FindBox());
}

// A story life lost and the play continued: in the copy a walker stands
// near the hero, who only walks right into it, takes its hits and bursts
// apart; the stage starts again with a life fewer, and this time the hero
// shoots its way to the gem and the world is cleared.
TEST_F(cPlaythroughTest, AHeroWhoDiesContinuesAndClearsTheStage)
{
    const bool bChanged = ChangeStage(m_strFolder, SAMPLE_WORLD_STAGE_FILE, [](cEdStage& stage) {
        const cEdChara& walker = stage.m_vCharaCell.At(stage.GetCellIndex(13, 12));
        if (walker.IsEmpty() || walker.m_cControl != CONTROL_COMPUTER) {
            return false;
        }
        cEdChara copy = walker;
        stage.PutCharaAt(stage.GetCellIndex(5, 12), copy);
        return true;
    });
    ASSERT_TRUE(bChanged) << "the world stage could not be changed";
    StartStory();
    if (HasFatalFailure()) {
        return;
    }
    EnterTheStoryStage();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(Play(true)) << "the hero never missed";
    ASSERT_EQ(1, Misses());
    if (Count("stage play: state 2 -> 5") == 1) {
        // The miss menu, on "リトライ": the stage starts again.
        ASSERT_TRUE(PumpUntil([&] { return LoggedRow(m_strLog, "stage play: miss menu") == 0; }, 30000));
        ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(m_strLog, "stage play: state 5 -> 1"); })) << "リトライ";
    }
    ASSERT_TRUE(Play()) << "the continued stage was not cleared";
    ExpectTheWorldClearedInSlot1();
}

} // namespace
