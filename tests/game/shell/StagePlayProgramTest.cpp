#include "framework/Base.h"

#include "framework/FileUtil.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageGrid.h"
#include "game/data/GameRules.h"
#include "resources/game/shell/GameIds.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The real game started as a test play of the sample's stage: the play screen
// read back from the screen shows the floor and the hero where the stage puts
// them, the hero walks right while the right arrow is held (SendInput), and
// the space key's pause menu ends the program.
namespace {

// The hero's trace lines of the log, in order: its x, the state and the
// play frame.
struct HEROTRACE {
    int x, nState, nFrame;
};
std::vector<HEROTRACE> HeroTrace(const std::string& strLog)
{
    std::vector<HEROTRACE> v;
    std::ifstream in(strLog.c_str(), std::ios::binary);
    std::string strLine;
    while (std::getline(in, strLine)) {
        size_t n = strLine.find("stage play: hero at x ");
        HEROTRACE t = {};
        if (n != std::string::npos &&
            sscanf(strLine.c_str() + n, "stage play: hero at x %d in state %d, play frame %d", &t.x, &t.nState,
                   &t.nFrame) == 3) {
            v.push_back(t);
        }
    }
    return v;
}

// Pixels of a 32 x 32 cell of a sheet, other than its transparent magenta,
// that the screen does not show at (x, y).
int CountCellDifferences(const IMAGE32& screen, int x, int y, const IMAGE32& sheet, int nSheetX, int nSheetY)
{
    int n = 0;
    for (int j = 0; j < 32; j++) {
        for (int i = 0; i < 32; i++) {
            DWORD c = sheet.At(nSheetX + i, nSheetY + j);
            n += c != 0xFF00FF && screen.At(x + i, y + j) != c;
        }
    }
    return n;
}

class cStagePlayProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        char szBase[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szBase);
        m_strFolder = std::string(szBase) + "\\stage_play_project";
        ASSERT_TRUE(CopySampleProject(m_strFolder));
        // A key an earlier test left down would hide the taps' presses.
        const WORD aKeys[] = { VK_SPACE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, 'Z', 'X', VK_ESCAPE };
        for (WORD wVk : aKeys) {
            SendKey(wVk, true);
        }
        m_strLog = m_strFolder + "\\Report_Game.txt";
        DeleteFileA(m_strLog.c_str());
    }
    void TearDown() override
    {
        if (m_hWnd && IsWindow(m_hWnd)) {
            PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        }
        PumpUntil([&] { return m_Game.HasEnded(); }, GameWaitBound(10000));
    }
    // The game as a test play of the sample stage, up to its play.
    void StartPlay()
    {
        ASSERT_TRUE(m_Game.Start(m_strFolder, SW_SHOW, "data\\stg4\\Sample.stg4_962"));
        PumpUntil([&] { return (m_hWnd = m_Game.FindGameWindow()) != nullptr || m_Game.HasEnded(); },
            GameWaitBound(30000));
        ASSERT_TRUE(m_hWnd) << "no game window";
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_hWnd);
        // Fade-in, then the play (a test play of a single stage shows no banners).
        ASSERT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: state 1 -> 2") || m_Game.HasEnded(); },
                              GameWaitBound(30000)))
            << "the stage never reached the play";
        EXPECT_TRUE(LogHas(m_strLog, "stage play: state 0 -> 1"));
    }
    // The sample stage of the copy with its hero moved to cell (34, 12),
    // between the brick of cell 32 and the gem of cell 36.
    void MoveHeroNextToTheGem()
    {
        const bool bOk = ChangeStage(m_strFolder, "data\\stg4\\Sample.stg4_962", [](cEdStage& stage) {
            if (stage.FindPlayer().x != 2 || stage.FindPlayer().y != 12) {
                return false;
            }
            cEdChara hero = stage.m_vCharaCell.At(stage.GetCellIndex(2, 12));
            stage.PutCharaAt(stage.GetCellIndex(34, 12), hero);
            return stage.FindPlayer().x == 34;
        });
        ASSERT_TRUE(bOk) << "the sample stage could not be changed";
    }
    // The right arrow held until the hero (next to the gem) clears the stage.
    bool WalkIntoTheGem()
    {
        HoldFromTheFront(VK_RIGHT);
        const bool bCleared = PumpUntil([&] { return LogHas(m_strLog, "stage play: state 2 -> 4"); },
            GameWaitBound(10000));
        SendKey(VK_RIGHT, true);
        return bCleared;
    }
    // The key pressed (and left down) once the game's window is in front: an
    // inactive game runs no frames and never sees it.
    void HoldFromTheFront(WORD wVk)
    {
        SetForegroundWindow(m_hWnd);
        PumpUntil([&] { return GetForegroundWindow() == m_hWnd; }, 3000);
        PumpUntil([] { return false; }, 50); // the activation reaches the game's loop
        SendKey(wVk, false);
    }
    void Tap(WORD wVk)
    {
        // Other test programs share the display (ctest runs them side by side):
        // while one of their windows is in front the game is inactive and runs
        // no frames, so a key pressed then is never seen. The key goes down
        // only once the game's window is in front again.
        SetForegroundWindow(m_hWnd);
        PumpUntil([&] { return GetForegroundWindow() == m_hWnd; }, 3000);
        PumpUntil([] { return false; }, 50); // the activation reaches the game's loop
        // The game reads the keys once a frame; on a loaded machine a frame can
        // take far longer than 1/60 s, so a tap is held for several slow frames
        // (but fewer than the 18 of the menus' key repeat at full speed).
        SendKey(wVk, false);
        PumpUntil([] { return false; }, 200);
        SendKey(wVk, true);
        PumpUntil([] { return false; }, 300);
    }
    // The key tapped until the game's log shows what it does (a tap the game
    // did not see is given again).
    template <class F> bool TapUntil(WORD wVk, F done, DWORD dwMs = GameWaitBound(15000))
    {
        const DWORD dwStart = GetTickCount();
        while (GetTickCount() - dwStart < dwMs) {
            if (done()) {
                return true;
            }
            Tap(wVk);
        }
        return done();
    }
    // The row of the pause menu's cursor as the game logged it last; -1 before
    // any. nLines gets the number of such lines.
    int LoggedPauseRow(int* lpLines = nullptr)
    {
        int nRow = -1, nLines = 0;
        for (const std::string& l : ReadLines(m_strLog.c_str())) {
            size_t n = l.find("stage play: pause menu on row ");
            if (n != std::string::npos) {
                nRow = atoi(l.c_str() + n + strlen("stage play: pause menu on row "));
                nLines++;
            }
        }
        if (lpLines) {
            *lpLines = nLines;
        }
        return nRow;
    }
    // Space opens the pause menu; true once its first frame has logged its row.
    bool OpenPauseMenu()
    {
        int nBefore = 0;
        LoggedPauseRow(&nBefore);
        // A second tap would close the menu: given only once the first has
        // had time to show it.
        return TapAndWait(m_Game, m_hWnd, VK_SPACE, [&] {
            int n = 0;
            LoggedPauseRow(&n);
            return n > nBefore;
        });
    }
    // The arrow tapped until the pause menu's cursor stands on the row: a tap
    // that a slow frame missed, or one that the key repeat took twice, is
    // followed by another.
    bool MovePauseCursor(WORD wVk, int nRow)
    {
        const DWORD dwStart = GetTickCount();
        while (GetTickCount() - dwStart < GameWaitBound(20000)) {
            if (LoggedPauseRow() == nRow) {
                return true;
            }
            Tap(wVk);
        }
        return false;
    }
    std::string m_strFolder;
    std::string m_strLog;
    cGameProcess m_Game;
    HWND m_hWnd = nullptr;
};

// The sample stage is 40 x 15 cells with the hero on cell (2, 12) and the
// ground (block picture 1, the sheet's cell at (0, 32)) along row 13. The
// view starts at the scroll axes' lower limits, the 10-cell margin on both
// axes for x; vertically the view's bottom meets the stage's bottom, so the
// view's top is (15 + 10) x 32 - 480 = 320, the margin too. Cell (x, y) of
// the stage is therefore at (32x, 32y) on the screen. The sky picture is
// tiled from its own (0, 0) there (parallax 0.5 of a zero offset).
TEST_F(cStagePlayProgramTest, ThePlayScreenShowsTheFloorAndTheHeroWhereTheStagePutsThem)
{
    StartPlay();
    IMAGE32 blocks = LoadPicture(m_strFolder + "\\bmp\\Block.bmp");
    IMAGE32 sky = LoadPicture(m_strFolder + "\\bmp\\back\\Sky.bmp");
    ASSERT_EQ(256, blocks.nWidth);
    ASSERT_EQ(640, sky.nWidth);
    // The screen of a play frame, a few frames in (the hero has landed).
    PumpUntil([] { return false; }, 300);
    IMAGE32 screen = CaptureClient(m_hWnd);
    for (int x : { 1, 3, 5, 9, 15, 19 }) {
        EXPECT_EQ(0, CountCellDifferences(screen, 32 * x, 32 * 13, blocks, 0, 32)) << "ground at cell " << x;
    }
    // An empty cell beside the hero shows the sky; the hero's cell does not.
    EXPECT_EQ(0, CountDifferent(screen, 32 * 4, 32 * 12, sky, 32 * 4, 32 * 12, 32, 32));
    EXPECT_EQ(0, CountDifferent(screen, 32 * 4, 32 * 10, sky, 32 * 4, 32 * 10, 32, 32));
    EXPECT_GT(CountDifferent(screen, 32 * 2, 32 * 12, sky, 32 * 2, 32 * 12, 32, 32), 100);
}

// The hero's walk is the sample's straight move at speed 25 (tenths of a
// pixel a frame) while an arrow is held: 25 x 0.1 / T pixels a sub-step with
// the time factor T = 10 of speed level 10, and S = 10 sub-steps a frame, so
// 2.5 pixels a frame. The trace writes the hero's place once every 60 frames
// while it moves: 150 pixels apart. From x = (2 + 10) x 32 = 384 the hero
// meets the brick of cell 10 at x = (10 + 10) x 32 - 32 = 608.
TEST_F(cStagePlayProgramTest, TheHeroWalksTwoAndAHalfPixelsAFrameWhileTheRightArrowIsHeld)
{
    // The game writes the state of each frame of play to this file.
    const std::string strFrames = m_strFolder + "\\walk_frames.txt";
    SetEnvironmentVariableA("ZT_STATE_TRACE", strFrames.c_str());
    StartPlay();
    SetEnvironmentVariableA("ZT_STATE_TRACE", nullptr);
    // More than 60 frames standing (a set-up line, then a line a frame): the
    // first step of the walk is traced at once. The waits go on while the
    // game traces frames, however slowly a loaded machine runs them.
    const auto frames = [&] { return ReadLines(strFrames.c_str()).size(); };
    ASSERT_TRUE(PumpWhileProgressing([&] { return frames() > 70; }, frames, GameWaitBound(1000)))
        << "the play did not run 70 frames";
    std::vector<HEROTRACE> vStart = HeroTrace(m_strLog);
    ASSERT_FALSE(vStart.empty());
    EXPECT_EQ(384, vStart.back().x);
    EXPECT_EQ(2, vStart.back().nState);
    const size_t n = vStart.size();
    HoldFromTheFront(VK_RIGHT);
    bool bTraced = PumpWhileProgressing([&] { return HeroTrace(m_strLog).size() >= n + 2; }, frames,
                                        GameWaitBound(1000));
    SendKey(VK_RIGHT, true);
    ASSERT_TRUE(bTraced) << "the hero did not walk right";
    std::vector<HEROTRACE> v = HeroTrace(m_strLog);
    const HEROTRACE& first = v[n];
    const HEROTRACE& second = v[n + 1];
    EXPECT_GT(first.x, 384);
    EXPECT_LE(first.x, 384 + 3) << "the first traced step is the walk's first frame";
    ASSERT_LT(second.x, 608) << "the walk reached the brick";
    EXPECT_EQ(60, second.nFrame - first.nFrame);
    EXPECT_EQ(150, second.x - first.x);
    EXPECT_FALSE(LogHas(m_strLog, "Scene 6 is not built yet"));
}

// The hint says the space key ends a single stage: the key opens the pause
// menu on つづける, and its first entry しゅうりょう ends the program. Under
// DirectDraw and under Direct3D (whose screen is not read back here).
TEST_F(cStagePlayProgramTest, TheSpaceKeysPauseMenuEndsASingleStagePlay)
{
    for (bool bDirect3D : { false, true }) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        ASSERT_TRUE(WriteWindowedSystemIni(m_strFolder, bDirect3D));
        DeleteFileA(m_strLog.c_str());
        StartPlay();
        SetForegroundWindow(m_hWnd);
        // The log follows the menu's cursor, so a tap that the game did not see
        // (its window was not in front, or a frame took too long) is given again.
        ASSERT_TRUE(OpenPauseMenu());
        EXPECT_EQ(1, LoggedPauseRow()) << "the menu opens on つづける";
        ASSERT_TRUE(MovePauseCursor(VK_UP, 0));
        const bool bEnded = PumpUntil(
            [&] {
                if (!LogHas(m_strLog, "stage play: state 3 -> 7")) {
                    Tap('Z');
                }
                return m_Game.HasEnded();
            },
            GameWaitBound(15000));
        EXPECT_TRUE(bEnded) << "the game did not end";
        EXPECT_EQ(0u, m_Game.ExitCode());
        EXPECT_TRUE(LogHas(m_strLog, "stage play: state 3 -> 7"));
        if (bDirect3D) {
            // The start-up's device report asks for the details: the format table.
            EXPECT_TRUE(LogHas(m_strLog, "RE-TE")) << "the device report has no format table";
        }
        m_hWnd = nullptr;
    }
}

// The pause menu of a test play (a free play: しゅうりょう, つづける and
// リトライ shown, the cursor on つづける): decide on つづける and the cancel
// key go back to the play; リトライ sets the stage up again and starts from
// its banner state.
TEST_F(cStagePlayProgramTest, ThePauseMenusContinueCancelAndRetry)
{
    StartPlay();
    auto pause = [&](int nTimes) {
        return TapUntil(VK_SPACE, [&] { return CountLogLines(m_strLog, "stage play: state 2 -> 3") == nTimes; });
    };
    ASSERT_TRUE(pause(1));
    EXPECT_TRUE(TapUntil('Z', [&] { return CountLogLines(m_strLog, "stage play: state 3 -> 2") == 1; }))
        << "つづける did not go back to the play";
    ASSERT_TRUE(pause(2));
    EXPECT_TRUE(TapUntil('X', [&] { return CountLogLines(m_strLog, "stage play: state 3 -> 2") == 2; }))
        << "the cancel key did not go back to the play";
    ASSERT_TRUE(pause(3));
    ASSERT_TRUE(MovePauseCursor(VK_DOWN, 2));
    EXPECT_TRUE(TapUntil('Z', [&] { return LogHas(m_strLog, "stage play: state 3 -> 1"); }))
        << "リトライ did not start the stage again";
    EXPECT_TRUE(PumpUntil([&] { return CountLogLines(m_strLog, "stage play: state 1 -> 2") == 2; },
        GameWaitBound(10000)));
    EXPECT_FALSE(m_Game.HasEnded());
}

// Esc in the pause menu and on the clear screen ends a test play within
// seconds (a test play asks no question).
TEST_F(cStagePlayProgramTest, EscEndsTheGameFromThePauseMenuAndTheClearScreen)
{
    StartPlay();
    ASSERT_TRUE(TapAndWait(m_Game, m_hWnd, VK_SPACE, [&] { return LogHas(m_strLog, "stage play: state 2 -> 3"); }));
    const DWORD dwStart = GetTickCount();
    EXPECT_TRUE(TapAndWait(m_Game, m_hWnd, VK_ESCAPE, [&] { return m_Game.HasEnded(); }))
        << "the pause menu kept the game open";
    EXPECT_LT(GetTickCount() - dwStart, GameWaitBound(5000));
    EXPECT_EQ(0u, m_Game.ExitCode());
    m_hWnd = nullptr;

    MoveHeroNextToTheGem();
    DeleteFileA(m_strLog.c_str());
    StartPlay();
    ASSERT_TRUE(WalkIntoTheGem()) << "touching the gem did not clear the stage";
    EXPECT_TRUE(TapAndWait(m_Game, m_hWnd, VK_ESCAPE, [&] { return m_Game.HasEnded(); }))
        << "the clear screen kept the game open";
    EXPECT_EQ(0u, m_Game.ExitCode());
    m_hWnd = nullptr;
}

// An enemy worth 100 points placed without HP is defeated as the stage
// starts: the clear's results show the world score the play earned.
TEST_F(cStagePlayProgramTest, TheClearResultsShowTheWorldScoreThePlayEarned)
{
    MoveHeroNextToTheGem();
    const bool bOk = ChangeStage(m_strFolder, "data\\stg4\\Sample.stg4_962", [](cEdStage& stage) {
        cEdChara foe = stage.m_vCharaCell.At(stage.GetCellIndex(34, 12));
        foe.m_cControl = 1; // computer
        foe.m_cForce = 1;
        foe.m_nHp = 0;
        foe.m_nScore = 100;
        foe.m_vFlow.clear();
        // Its own values, none taken from the palette.
        foe.m_bbInherit.assign(foe.m_bbInherit.size(), 0);
        stage.PutCharaAt(stage.GetCellIndex(20, 12), foe);
        return true;
    });
    ASSERT_TRUE(bOk) << "the sample stage could not be changed";
    StartPlay();
    ASSERT_TRUE(WalkIntoTheGem()) << "touching the gem did not clear the stage";
    EXPECT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: cleared; world score 100,"); },
        GameWaitBound(5000)));
}

// Walking into the gem clears the stage; after the clear screen's 200 counts
// the decide key ends it, and a single stage starts from its file again.
TEST_F(cStagePlayProgramTest, TheGemClearsTheStageAndASingleStageStartsAgain)
{
    MoveHeroNextToTheGem();
    StartPlay();
    ASSERT_TRUE(WalkIntoTheGem()) << "touching the gem did not clear the stage";
    EXPECT_EQ(1, CountLogLines(m_strLog, "Stage to start: "));
    // The sample's gem gives no points: the results show a world score of 0.
    EXPECT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: cleared; world score 0,"); },
        GameWaitBound(5000)));
    // The clear word takes 50 frames to reach 200; decide until it is taken.
    ASSERT_TRUE(PumpUntil(
        [&] {
            Tap('Z');
            return LogHas(m_strLog, "stage play: state 4 -> 7");
        },
        GameWaitBound(15000)));
    EXPECT_TRUE(PumpUntil([&] { return CountLogLines(m_strLog, "stage play: state 1 -> 2") == 2; },
        GameWaitBound(15000)))
        << "the stage did not start again";
    EXPECT_EQ(2, CountLogLines(m_strLog, "Stage to start: "));
    EXPECT_FALSE(m_Game.HasEnded());
}

// The walker of cell (15, 12) walks between the bricks of cells 10 and 20 and
// turns at them: on the screen (cell x at 32x, as above) its leftmost pixel
// that is not the sky, in row 12 between the bricks, moves one way and then
// back.
int WalkerLeft(const IMAGE32& screen, const IMAGE32& sky)
{
    for (int x = 32 * 11; x < 640; x++) {
        for (int y = 32 * 12; y < 32 * 13; y++) {
            if (screen.At(x, y) != sky.At(x, y)) {
                return x;
            }
        }
    }
    return -1;
}

// A walk of 24 pixels one way from the start, then 24 back: a turn
// (the walking frames' own outlines move the leftmost pixel by less).
bool WalkedAndTurned(const std::vector<int>& v)
{
    for (size_t j = 1; j < v.size(); j++) {
        const int nAway = v[j] - v[0];
        if (std::abs(nAway) < 24) {
            continue;
        }
        for (size_t k = j + 1; k < v.size(); k++) {
            if (nAway < 0 ? v[k] - v[j] >= 24 : v[j] - v[k] >= 24) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(cStagePlayProgramTest, TheWalkerWalksAndTurnsAtABrick)
{
    StartPlay();
    IMAGE32 sky = LoadPicture(m_strFolder + "\\bmp\\back\\Sky.bmp");
    ASSERT_EQ(640, sky.nWidth);
    std::vector<int> vLeft;
    bool bTurned = PumpUntil(
        [&] {
            int x = WalkerLeft(CaptureClient(m_hWnd), sky);
            if (x >= 0) {
                vLeft.push_back(x);
            }
            return WalkedAndTurned(vLeft);
        },
        GameWaitBound(20000));
    ASSERT_FALSE(vLeft.empty()) << "no walker between the bricks";
    EXPECT_TRUE(bTurned) << "the walker did not walk and turn; first " << vLeft.front() << ", last "
                         << vLeft.back();
    for (int x : vLeft) {
        EXPECT_GE(x, 32 * 11);
        EXPECT_LE(x, 32 * 19) << "it stays between the bricks";
    }
}

} // namespace

// Esc while the hero's pausing message waits, or just as it starts (the
// close is sent the moment the pause is logged, before or after its loop
// begins), ends a test play within seconds, with no box.
TEST_F(cStagePlayProgramTest, EscDuringAPausingMessageEndsTheGame)
{
    ASSERT_TRUE(GiveTheHeroAPausingMessage(m_strFolder));
    for (int nTry = 0; nTry < 2; nTry++) {
        DeleteFileA(m_strLog.c_str());
        StartPlay();
        ASSERT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: pause of kind 1"); }, GameWaitBound(10000)))
            << "the hero's message never paused the play";
        const DWORD dwStart = GetTickCount();
        if (nTry == 0) {
            PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        } else {
            PumpUntil([] { return false; }, 500);
            Tap(VK_ESCAPE);
        }
        EXPECT_TRUE(PumpUntil([&] { return m_Game.HasEnded(); },
            GameWaitBound(10000))) << "the pausing message kept the game open";
        EXPECT_LT(GetTickCount() - dwStart, GameWaitBound(10000));
        EXPECT_FALSE(m_Game.FindBox());
        EXPECT_EQ(0u, m_Game.ExitCode());
        EXPECT_FALSE(LogHas(m_strLog, "did not stop")) << "a thread had to be terminated";
        m_hWnd = nullptr;
    }
}

namespace {

// The ranking file's bytes as the ranking set writes them: data version 962,
// the set's two field counts (0, 0), five tables; each table its flag (one
// numeric field) and no string, then its 20 entries, each two numeric fields
// (in-use, score) and one string (its length + 1, then the bytes and a NUL;
// only the length 1 for an empty name).
std::vector<unsigned char> RankingBytes(const char* lpName, int nScore)
{
    std::vector<unsigned char> v;
    auto put = [&](int n) {
        for (int i = 0; i < 4; i++) {
            v.push_back((unsigned char)((unsigned int)n >> (8 * i)));
        }
    };
    put(962);
    put(0);
    put(0);
    put(5);
    const int FLAGS[5] = { 1, 1, 0, 1, 1 };
    for (int t = 0; t < 5; t++) {
        put(1);
        put(FLAGS[t]);
        put(0);
        put(20);
        for (int e = 0; e < 20; e++) {
            const bool bEntered = t == 0 && e == 0;
            put(2);
            put(bEntered ? 1 : 0);
            put(bEntered ? nScore : 0);
            put(1);
            if (bEntered) {
                put((int)strlen(lpName) + 1);
                for (const char* p = lpName; *p; p++) {
                    v.push_back((unsigned char)*p);
                }
                v.push_back(0);
            } else {
                put(1);
            }
        }
    }
    return v;
}

// The system of the copy: rankings of free play on, for the score table only;
// the start-up stage plays as the game's single stage.
bool RankFreePlayScores(const std::string& strFolder)
{
    const bool bOk = ChangeSystemData(strFolder, [](cEdSystem& system) {
        if (system.m_vModeRankings.size() <= 2) {
            return false;
        }
        cModeRanking& free = system.m_vModeRankings.At(2);
        free.m_bOn = 1;
        free.m_bbItems.assign(5, 0);
        free.m_bbItems[0] = 1;
        system.m_bFreeStageToTitle = 0;
        return true;
    });
    FILE* fp = bOk ? fopen((strFolder + "\\System.ini").c_str(), "wb") : nullptr;
    if (!fp) {
        return false;
    }
    fputs("Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nFreeStage=data\\stg4\\Sample.stg4\r\nExit\r\n", fp);
    fclose(fp);
    return true;
}

// The sample stage started by the game itself (not a test play, which ranks
// nothing) is cleared; F3 on the clear screen asks the ranking name with
// dialog 102, which takes three characters of the four typed; the result is
// entered under that name into the score table and the stage's ranking file
// of free play holds it; the ranking display then ends with decide.
TEST_F(cStagePlayProgramTest, F3EntersTheClearIntoTheRankingUnderTheAskedName)
{
    MoveHeroNextToTheGem();
    ASSERT_TRUE(RankFreePlayScores(m_strFolder));
    const std::string strRanking = m_strFolder + "\\user_data\\free\\Sample.rkg";
    DeleteFileA(strRanking.c_str());
    ASSERT_TRUE(m_Game.Start(m_strFolder, SW_SHOWNORMAL, ""));
    PumpUntil([&] { return (m_hWnd = m_Game.FindGameWindow()) != nullptr || m_Game.HasEnded(); }, GameWaitBound(30000));
    ASSERT_TRUE(m_hWnd) << "no game window";
    SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: state 1 -> 2") || m_Game.HasEnded(); },
        GameWaitBound(30000)))
        << "the stage never reached the play";
    ASSERT_TRUE(WalkIntoTheGem()) << "touching the gem did not clear the stage";

    // F3 held until the name is asked.
    HWND hName = nullptr;
    auto findName = [&] {
        HWND hBox = m_Game.FindBox();
        hName = hBox && GetDlgItem(hBox, IDC_RANK_NAME) ? hBox : nullptr;
        return hName != nullptr;
    };
    const DWORD dwStart = GetTickCount();
    while (!findName() && GetTickCount() - dwStart < GameWaitBound(20000) && !m_Game.HasEnded()) {
        SetForegroundWindow(m_hWnd);
        SendKey(VK_F3, false);
        PumpUntil(findName, 500);
        SendKey(VK_F3, true);
    }
    ASSERT_TRUE(hName) << "F3 did not ask the ranking name";
    EXPECT_FALSE(FileExists(strRanking.c_str())) << "nothing is saved before the name is given";
    // The name typed into the dialog: only three characters are taken.
    SetForegroundWindow(hName);
    PumpUntil([&] { return GetForegroundWindow() == hName; }, 3000);
    for (WORD wVk : { 'A', 'B', 'C', 'D' }) {
        SendKey(wVk, false);
        SendKey(wVk, true);
        PumpUntil([] { return false; }, 100);
    }
    char szName[16] = "";
    PumpUntil(
        [&] {
            GetDlgItemTextA(hName, IDC_RANK_NAME, szName, sizeof(szName));
            return strlen(szName) >= 3;
        },
        3000);
    EXPECT_STREQ("abc", szName); // the letter keys without shift
    PostMessageA(hName, WM_COMMAND, MAKEWPARAM(IDC_RANK_OK, BN_CLICKED), (LPARAM)GetDlgItem(hName, IDC_RANK_OK));

    ASSERT_TRUE(PumpUntil([&] { return FileExists(strRanking.c_str()) != FALSE; },
        GameWaitBound(10000))) << "no ranking file";
    PumpUntil([] { return false; }, 500);
    std::ifstream in(strRanking.c_str(), std::ios::binary);
    const std::vector<unsigned char> vFile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sample's gem gives no score: the hero clears with 0 points.
    EXPECT_EQ(RankingBytes("abc", 0), vFile);
    EXPECT_TRUE(LogHas(m_strLog, "ranking: entered as abc"));

    // The ranking display ends with decide; the clear screen then leaves for
    // the stage again.
    EXPECT_TRUE(TapUntil('Z', [&] { return LogHas(m_strLog, "stage play: state 4 -> 7"); }, GameWaitBound(30000)));
    EXPECT_FALSE(m_Game.HasEnded());
}

} // namespace
