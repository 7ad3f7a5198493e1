#include "framework/Base.h"

#include "framework/FileUtil.h"
#include "framework/ScopedHandle.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ProjectPaths.h"
#include "game/data/GameRules.h"
#include "game/data/PlayStage.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The real game program started on the sample project: its title screen is
// read back from the screen and compared with the project's pictures, and
// arrow keys and the decide key sent with SendInput drive its menu.
namespace {

// A key held for a few frames (long enough for a loaded machine's slow
// frames to see it), then released long enough for the menu to show the move
// (below the 18-frame repeat delay).
void Tap(HWND hWnd, WORD wVk)
{
    if (GetForegroundWindow() != hWnd) {
        SetForegroundWindow(hWnd);
        PumpUntil([] { return false; }, 50);
    }
    SendKey(wVk, false);
    PumpUntil([] { return false; }, 150);
    SendKey(wVk, true);
    PumpUntil([] { return false; }, 150);
}

// The sample project copied into the scratch folder, the game started in it
// as a player starts it (no test play), and its window.
class cTitleProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        char szBase[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szBase);
        m_strFolder = std::string(szBase) + "\\sample_project";
        ASSERT_TRUE(CopySampleProject(m_strFolder));
    }
    bool Start()
    {
        if (!m_Game.Start(m_strFolder, SW_SHOWNORMAL, "")) {
            return false;
        }
        PumpUntil([&] { return (m_hWnd = m_Game.FindGameWindow()) != nullptr || m_Game.HasEnded(); },
            GameWaitBound(30000));
        if (!m_hWnd) {
            return false;
        }
        // Other test programs share the display: the game's window stays on
        // top, so the screen shows it, and active, so its frames run.
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_hWnd);
        return true;
    }
    void TearDown() override
    {
        if (m_hWnd && IsWindow(m_hWnd)) {
            PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
            PumpUntil([&] { return m_Game.HasEnded(); }, GameWaitBound(10000));
        }
    }
    // The row on which the large cursor's coloured pixels (those neither black
    // nor the transparent magenta of "bmp\\Accessory.bmp") stand in the
    // cursor column; -1 while it stands on none or on several.
    int ShownCursorRow()
    {
        IMAGE32 screen = CaptureClient(m_hWnd);
        int nRow = -1;
        for (int r = 0; r < 7; r++) {
            int nMatch = 0;
            int nColoured = 0;
            for (int y = 0; y < 32; y++) {
                for (int x = 0; x < 32; x++) {
                    DWORD c = m_Accessory.At(x, y);
                    if (c == 0 || c == 0xFF00FF) {
                        continue;
                    }
                    nColoured++;
                    nMatch += screen.At(m_nMenuX + x, 240 + 32 * r + y) == c;
                }
            }
            if (nColoured > 0 && nMatch == nColoured) {
                nRow = nRow < 0 ? r : 99;
            }
        }
        return nRow == 99 ? -1 : nRow;
    }
    // Holds the arrow key until the cursor stands on the row (frames may be
    // slow on a loaded machine), then lets it go; the row it stands on.
    int Move(WORD wVk, int nWant)
    {
        if (GetForegroundWindow() != m_hWnd) {
            SetForegroundWindow(m_hWnd);
        }
        SendKey(wVk, false);
        int nRow = -1;
        PumpUntil([&] { return (nRow = ShownCursorRow()) == nWant; }, GameWaitBound(5000));
        SendKey(wVk, true);
        PumpUntil([] { return false; }, 60);
        return nRow;
    }
    // Waits for the cursor to stand on the row; the row it stands on.
    int CursorRow(const IMAGE32& title, int nWant)
    {
        int nRow = -1;
        PumpUntil([&] { return (nRow = ShownCursorRow()) == nWant; }, GameWaitBound(5000));
        return nRow;
    }
    // The right arrow held until the walker reaches the stage at (12, 7) and
    // its menu opens (a loaded machine may miss short taps).
    bool WalkRightToTheStage(const std::string& strLog)
    {
        SetForegroundWindow(m_hWnd);
        SendKey(VK_RIGHT, false);
        const bool bOpened =
            PumpUntil([&] { return LogHas(strLog, "world map: the stage menu opens at (12, 7)"); },
                GameWaitBound(20000));
        SendKey(VK_RIGHT, true);
        return bOpened;
    }
    // The key tapped until the log shows what it did (a tap that came before
    // its menu took keys is given again).
    bool TapUntil(WORD wVk, const std::function<bool()>& done, DWORD nMs = GameWaitBound(20000))
    {
        return ::TapUntil(m_Game, m_hWnd, wVk, done, nMs);
    }
    // From the title, a new story game on slot 1, the walker along the road
    // to the stage at (12, 7) and into it, up to the stage-play scene.
    void StartTheStoryStage(const std::string& strLog, const std::string& strSlot)
    {
        // The title takes keys once it has logged its cursor.
        ASSERT_TRUE(PumpUntil([&] { return LoggedRow(strLog, "title: cursor") == 0; }, GameWaitBound(30000)));
        const int nMaps = CountLogLines(strLog, "Scene 1 starts");
        ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(strLog, "title: slot list on row 0"); }))
            << "\"はじめから\": the slot list";
        ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, "Scene 1 starts") > nMaps; }))
            << "slot 1 is free: a new game on it";
        ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "world map: walker at (4, 7)"); }, GameWaitBound(10000)));
        // Along the road to the stage at (12, 7): its menu opens by itself, on
        // "やっぱりやめる".
        ASSERT_TRUE(WalkRightToTheStage(strLog));
        EXPECT_FALSE(FileExists(strSlot.c_str()));
        ASSERT_TRUE(PumpUntil([&] { return LoggedRow(strLog, "world map: stage menu") == 1; }, GameWaitBound(10000)));
        ASSERT_TRUE(TapUntil(VK_UP, [&] { return LoggedRow(strLog, "world map: stage menu") == 0; }));
        ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(strLog, "Scene 6 starts"); })) << "\"ステージに挑む\"";
    }
    // Whether the screen shows the small cursor of "bmp\\Accessory.bmp"
    // (16 x 16 from (64, 0)) at (x, y), its coloured pixels all in place.
    bool SmallCursorAt(int x, int y)
    {
        IMAGE32 screen = CaptureClient(m_hWnd);
        int nColoured = 0, nMatch = 0;
        for (int j = 0; j < 16; j++) {
            for (int i = 0; i < 16; i++) {
                DWORD c = m_Accessory.At(64 + i, j);
                if (c == 0 || c == 0xFF00FF) {
                    continue;
                }
                nColoured++;
                nMatch += screen.At(x + i, y + j) == c;
            }
        }
        return nColoured > 0 && nMatch == nColoured;
    }
    std::string m_strFolder;
    cGameProcess m_Game;
    HWND m_hWnd = nullptr;
    int m_nMenuX = 0;
    IMAGE32 m_Accessory;
};

TEST_F(cTitleProgramTest, TheTitleMenuAppearsAndFollowsTheArrowAndDecideKeys)
{
    IMAGE32 title = LoadPicture(m_strFolder + "\\bmp\\Title.bmp");
    IMAGE32 modes = LoadPicture(m_strFolder + "\\bmp\\GameMode.bmp");
    ASSERT_EQ(title.nWidth, 640);
    ASSERT_GT(modes.nWidth, 0);
    m_Accessory = LoadPicture(m_strFolder + "\\bmp\\Accessory.bmp");
    ASSERT_GE(m_Accessory.nWidth, 32);
    // The picture menu is centred on 288; the strips stand 32 pixels right of it.
    m_nMenuX = 288 - modes.nWidth / 2;
    ASSERT_TRUE(Start());
    if (CursorRow(title, 0) != 0) {
        // What the screen showed, for the one who looks into the failure.
        IMAGE32 shown = CaptureClient(m_hWnd);
        WriteBmp24("title_screen.bmp", 640, 480, [&](int x, int y) { return shown.At(x, y); });
        FAIL() << "the title with its cursor on the first row (see title_screen.bmp)";
    }
    IMAGE32 screen = CaptureClient(m_hWnd);
    // Above the menu the screen is the title picture, unchanged.
    EXPECT_EQ(CountDifferent(screen, title, 0, 0, 640, 230), 0);
    // Each of the seven commands shows its strip of "bmp\\GameMode.bmp".
    for (int k = 0; k < 7; k++) {
        EXPECT_GT(CountDifferent(screen, title, m_nMenuX + 32, 240 + 32 * k, modes.nWidth, 32), 20) << k;
    }
    EXPECT_EQ(Move(VK_DOWN, 1), 1);
    EXPECT_EQ(Move(VK_UP, 0), 0);
    EXPECT_EQ(Move(VK_UP, 6), 6) << "up from the first row wraps to the last";
    EXPECT_EQ(Move(VK_DOWN, 0), 0) << "and down from the last to the first";
    for (int r = 1; r <= 3; r++) {
        ASSERT_EQ(Move(VK_DOWN, r), r);
    }
    // Free play: the stage-file list; cancel there brings the title back on
    // the same command.
    std::string strLog = m_strFolder + "\\Report_Game.txt";
    EXPECT_TRUE(TapAndWait(m_Game, m_hWnd, 'Z', [&] { return LogHas(strLog, "Scene 4 starts"); }))
        << "the stage-file list";
    // Cancel, given again until the list has taken it (its fade may still run).
    const int nTitles = CountLogLines(strLog, "Scene 0 starts");
    EXPECT_TRUE(TapUntil('X', [&] { return CountLogLines(strLog, "Scene 0 starts") > nTitles; }))
        << "cancel on the stage-file list";
    EXPECT_EQ(CursorRow(title, 3), 3);
    // With the music off the title's music requests reach no player and no
    // box asks for the Ogg library.
    EXPECT_FALSE(LogHas(strLog, "Midi ")) << "no music was started";
    EXPECT_FALSE(LogHas(strLog, "BGM start")) << "no music was started";
    EXPECT_FALSE(m_Game.FindBox());
}

// With the music on, the title's request reaches the music manager on the
// window thread, which starts the title's Ogg music through Vox.dll beside
// the game; no box comes and the game goes on to its title.
TEST_F(cTitleProgramTest, TheTitleMusicReachesTheMusicManagerWhenTheMusicIsOn)
{
    ASSERT_TRUE(WriteMusicSwitch(m_strFolder, TRUE));
    std::string strLog = m_strFolder + "\\Report_Game.txt";
    DeleteFileA(strLog.c_str());
    ASSERT_TRUE(m_Game.Start(m_strFolder, SW_SHOWNORMAL, ""));
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "BGM start: bgm\\Title.ogg") || m_Game.HasEnded(); },
        GameWaitBound(30000)))
        << "the title music never started";
    ASSERT_FALSE(m_Game.HasEnded());
    m_hWnd = m_Game.FindGameWindow();
    ASSERT_TRUE(m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "cSceneManager::Tick"); },
        GameWaitBound(10000))) << "the game goes on";
    EXPECT_FALSE(m_Game.FindBox()) << "no box";
}

// The world map's stage of the sample with its gem moved beside the hero,
// so that holding the right arrow clears it.
bool MoveWorldGemBesideHero(const std::string& strPath)
{
    UseGameDataRules();
    cPlayStage stage;
    if (!stage.Load(strPath.c_str())) {
        ADD_FAILURE() << "the stage does not load: " << strPath;
        return false;
    }
    // The play stage keeps its placed items in a list with their cells; the
    // world gem is the one whose stage-clear command (11 parameters) goes to
    // the world's clear (destination 3).
    for (cEdItem& item : stage.m_vItemCell) {
        if (!item.m_vEffect.empty() && item.m_vEffect[0].m_vecParam.size() == 11 &&
            item.m_vEffect[0].m_vecParam[0] == 3) {
            item.m_sCellX = 3;
            item.m_sCellY = 12;
            return stage.Save(strPath.c_str()) != FALSE;
        }
    }
    ADD_FAILURE() << "no world gem in " << strPath;
    return false;
}

// A story game played through its menus: a new game on slot 1, the walker
// along the road onto the stage, the stage cleared, back on the world map
// (saved automatically), a step, the system menu's save to that slot, back to
// the title, and the slot continued: the walker stands where it was saved.
TEST_F(cTitleProgramTest, AStoryGameSavedFromTheSystemMenuContinuesWhereItWasSaved)
{
    ASSERT_TRUE(MoveWorldGemBesideHero(m_strFolder + "\\data\\stg4\\World1-1.stg4_962"));
    IMAGE32 title = LoadPicture(m_strFolder + "\\bmp\\Title.bmp");
    IMAGE32 modes = LoadPicture(m_strFolder + "\\bmp\\GameMode.bmp");
    m_Accessory = LoadPicture(m_strFolder + "\\bmp\\Accessory.bmp");
    ASSERT_GT(modes.nWidth, 0);
    m_nMenuX = 288 - modes.nWidth / 2;
    std::string strLog = m_strFolder + "\\Report_Game.txt";
    std::string strSlot = m_strFolder + "\\user_data\\story\\Story01.dat";
    ASSERT_TRUE(Start());
    ASSERT_EQ(CursorRow(title, 0), 0);
    StartTheStoryStage(strLog, strSlot);
    if (HasFatalFailure()) {
        return;
    }
    SetForegroundWindow(m_hWnd);
    SendKey(VK_RIGHT, false);
    bool bCleared = PumpUntil([&] { return LogHas(strLog, "stage play: cleared"); }, GameWaitBound(30000));
    SendKey(VK_RIGHT, true);
    ASSERT_TRUE(bCleared) << "the hero reaches the gem";
    // Each key below is tapped until the log shows the row or scene it leads
    // to. The clear screen waits for the decide key.
    ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(strLog, "world map: walker at (12, 7)"); }));
    EXPECT_TRUE(PumpUntil([&] { return LogHas(strLog, "world map: saved to slot 1 after the stage"); },
        GameWaitBound(5000)));
    EXPECT_TRUE(FileExists(strSlot.c_str())) << "the automatic save after the stage";
    ASSERT_TRUE(TapUntil(VK_DOWN, [&] { return LogHas(strLog, "world map: walker steps to (12, 8)"); }))
        << "the walker steps down off the cleared stage";
    ASSERT_TRUE(TapUntil('X', [&] { return LogHas(strLog, "Scene 2 starts"); })) << "the system menu";
    const std::string strCommands = "system menu: commands";
    const std::string strSlots = "system menu: slots";
    const std::string strConfirm = "system menu: save confirmation";
    ASSERT_TRUE(PumpUntil([&] { return LoggedRow(strLog, strCommands) == 0; }, GameWaitBound(10000)));
    // "セーブ": the slot list on the current slot.
    ASSERT_TRUE(TapUntil('Z', [&] { return LoggedRow(strLog, strSlots) == 0; }));
    // The confirmation starts on "やっぱりやめる"; deciding it saves nothing
    // and goes back to the slots.
    ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, strConfirm.c_str()) == 1; }));
    EXPECT_EQ(1, LoggedRow(strLog, strConfirm)) << "the confirmation starts on the cancel row";
    ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, strSlots.c_str()) == 2; }));
    EXPECT_EQ(0, CountLogLines(strLog, "system menu: saved to slot 1"));
    // Again, and "セーブする".
    ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, strConfirm.c_str()) == 2; }));
    ASSERT_TRUE(TapUntil(VK_UP, [&] { return LoggedRow(strLog, strConfirm) == 0; }));
    ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(strLog, "system menu: saved to slot 1"); }));
    EXPECT_TRUE(FileExists(strSlot.c_str()));
    // From the slot list back to the commands, down to "タイトルへ" and
    // "タイトルへ戻る".
    ASSERT_TRUE(TapUntil('X', [&] { return CountLogLines(strLog, strCommands.c_str()) >= 2; }));
    ASSERT_TRUE(TapUntil(VK_DOWN, [&] { return LoggedRow(strLog, strCommands) == 3; }));
    ASSERT_TRUE(TapUntil('Z', [&] { return LoggedRow(strLog, "system menu: back to the title") == 1; }));
    ASSERT_TRUE(TapUntil(VK_UP, [&] { return LoggedRow(strLog, "system menu: back to the title") == 0; }));
    const int nTitleRows = CountLogLines(strLog, "title: cursor on row ");
    ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, "Scene 0 starts") == 2; })) << "the title";
    ASSERT_TRUE(PumpUntil([&] { return CountLogLines(strLog, "title: cursor on row ") > nTitleRows; },
        GameWaitBound(10000)));
    EXPECT_EQ(0, LoggedRow(strLog, "title: cursor")) << "the title, on the command last decided";
    ASSERT_EQ(CursorRow(title, 0), 0) << "the title, on the command last decided";
    ASSERT_TRUE(TapUntil(VK_DOWN, [&] { return LoggedRow(strLog, "title: cursor") == 1; }));
    ASSERT_EQ(CursorRow(title, 1), 1);
    // "つづきから", then slot 1, in use.
    const int nMaps = CountLogLines(strLog, "Scene 1 starts");
    ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, "title: slot list on row 0") == 2; }));
    ASSERT_TRUE(TapUntil('Z', [&] { return CountLogLines(strLog, "Scene 1 starts") > nMaps; }));
    EXPECT_TRUE(PumpUntil([&] { return LogHas(strLog, "world map: walker at (12, 8)"); }, GameWaitBound(10000)))
        << "the continued game stands where it was saved";
    EXPECT_FALSE(m_Game.FindBox());
}

// The sample with every miss of the story leading to the miss menu (the
// system's "back to the map after each death"), five story lives, and a time
// limit of one second on the world map's stage, so that standing still
// misses.
bool SetMissMenuRules(const std::string& strFolder)
{
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szOld);
    if (!SetCurrentDirectoryA(strFolder.c_str())) {
        return false;
    }
    UseGameDataRules();
    cEdSystem sys;
    bool bOk = sys.Load("data\\System.dat") != FALSE;
    if (bOk) {
        sys.m_bMapOnEachDeath = 1;
        sys.m_nnLives[0] = 5;
        sys.m_nnInfiniteLives[0] = 0;
        bOk = sys.Save(FALSE) != FALSE;
    }
    cPlayStage stage;
    const char* lpStage = "data\\stg4\\World1-1.stg4_962";
    if (bOk && (bOk = stage.Load(lpStage) != FALSE)) {
        stage.m_nTimeLimitOn = 1;
        stage.m_nTimeLimit = 1;
        bOk = stage.Save(lpStage) != FALSE;
    }
    SetCurrentDirectoryA(szOld);
    return bOk;
}

// A miss in the story when the system lets every miss lead back to the map:
// the miss menu, on リトライ (its cursor at the left of a menu of the two
// texts centred on 320: the longer, "マップへ戻る", has 6 characters, so x =
// 320 - (6 + 1) x 16 / 2 = 264, y 272), plays the stage again; after the
// next miss マップへ戻る (the row below, y 288) leaves for the world map.
TEST_F(cTitleProgramTest, AStoryMissOffersTheMissMenuWhenEachMissLeadsBackToTheMap)
{
    ASSERT_TRUE(SetMissMenuRules(m_strFolder));
    m_Accessory = LoadPicture(m_strFolder + "\\bmp\\Accessory.bmp");
    std::string strLog = m_strFolder + "\\Report_Game.txt";
    ASSERT_TRUE(Start());
    IMAGE32 title = LoadPicture(m_strFolder + "\\bmp\\Title.bmp");
    IMAGE32 modes = LoadPicture(m_strFolder + "\\bmp\\GameMode.bmp");
    m_nMenuX = 288 - modes.nWidth / 2;
    ASSERT_EQ(CursorRow(title, 0), 0);
    StartTheStoryStage(strLog, m_strFolder + "\\user_data\\story\\Story01.dat");
    if (HasFatalFailure()) {
        return;
    }
    auto count = [&](const char* lpText) {
        int n = 0;
        for (const std::string& strLine : ReadLines(strLog.c_str())) {
            n += strLine.find(lpText) != std::string::npos;
        }
        return n;
    };
    ASSERT_TRUE(PumpUntil([&] { return count("stage play: state 2 -> 5") == 1; },
        GameWaitBound(30000))) << "no miss menu";
    EXPECT_TRUE(PumpUntil([&] { return SmallCursorAt(264, 272); }, GameWaitBound(5000)))
        << "the cursor on リトライ";
    // A tap a slow frame missed is given again.
    auto decideUntil = [&](const char* lpText) {
        return PumpUntil(
            [&] {
                if (count(lpText) == 0) {
                    Tap(m_hWnd, 'Z');
                }
                return count(lpText) == 1;
            },
            GameWaitBound(10000));
    };
    EXPECT_TRUE(decideUntil("stage play: state 5 -> 1")) << "リトライ";
    ASSERT_TRUE(PumpUntil([&] { return count("stage play: state 2 -> 5") == 2; },
        GameWaitBound(30000))) << "the second miss";
    ASSERT_TRUE(PumpUntil([&] { return SmallCursorAt(264, 272); }, GameWaitBound(5000)));
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (!SmallCursorAt(264, 288)) {
                Tap(m_hWnd, VK_DOWN);
            }
            return SmallCursorAt(264, 288);
        },
        GameWaitBound(10000)))
        << "the cursor on マップへ戻る";
    EXPECT_TRUE(decideUntil("stage play: state 5 -> 7")) << "マップへ戻る";
    EXPECT_TRUE(PumpUntil([&] { return count("Scene 1 starts") == 2; }, GameWaitBound(10000))) << "the world map again";
    EXPECT_FALSE(m_Game.FindBox());
}

} // namespace

// In a window, story play: a close while a pausing message waits asks the
// quit question once; its yes ends the game within seconds.
TEST_F(cTitleProgramTest, AStoryCloseDuringAPausingMessageAsksOnceAndEnds)
{
    ASSERT_TRUE(GiveTheHeroAPausingMessage(m_strFolder));
    std::string strLog = m_strFolder + "\\Report_Game.txt";
    ASSERT_TRUE(Start());
    StartTheStoryStage(strLog, m_strFolder + "\\user_data\\story\\Story01.dat");
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: pause of kind 1"); }, GameWaitBound(20000)))
        << "the hero's message never paused the play";
    PumpUntil([] { return false; }, 1500);
    const DWORD dwStart = GetTickCount();
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
    int nQuestions = 0;
    std::string strOther;
    PumpUntil(
        [&] {
            if (HWND hBox = m_Game.FindBox()) {
                GAMEBOX box = ReadBox(hBox);
                if (box.strCaption == "終了確認") {
                    nQuestions++;
                } else {
                    strOther = box.strCaption + ": " + box.strText;
                }
                PressButton(hBox, IDYES);
                PumpUntil([&] { return !IsWindow(hBox); }, 3000);
            }
            return m_Game.HasEnded();
        },
        GameWaitBound(20000));
    EXPECT_TRUE(m_Game.HasEnded()) << "the game stayed open";
    EXPECT_EQ(1, nQuestions);
    EXPECT_EQ("", strOther);
    EXPECT_LT(GetTickCount() - dwStart, GameWaitBound(15000));
    EXPECT_EQ(0u, m_Game.ExitCode());
    m_hWnd = nullptr;
}

namespace {

// The copy's world stage as the first of a series: its gem (moved beside the
// hero) goes on to the series' next stage and asks for the automatic save,
// and that next stage, "World1-2", is a copy of it.
bool MakeTheWorldStageASeries(const std::string& strFolder)
{
    if (!MoveWorldGemBesideHero(strFolder + "\\data\\stg4\\World1-1.stg4_962")) {
        return false;
    }
    // The world gem's stage-clear command, in the palette and in the stage's
    // placed copy: "次のステージへ", saved.
    auto toNextStage = [](cEdItem& gem) {
        if (gem.m_vEffect.empty() || gem.m_vEffect[0].m_vecParam.size() <= 9) {
            return false;
        }
        gem.m_vEffect[0].m_vecParam[0] = 0;
        gem.m_vEffect[0].m_vecParam[9] = 1;
        return true;
    };
    bool bOk = ChangeCommonPalette(strFolder, [&](cEdCommonPalette& palette) {
        return palette.m_vItem.size() > 4 && toNextStage(palette.m_vItem[4]);
    });
    const std::string strStage = strFolder + "\\data\\stg4\\World1-1.stg4_962";
    UseGameDataRules();
    cPlayStage stage;
    bOk = bOk && stage.Load(strStage.c_str());
    bool bPlaced = false;
    for (cEdItem& item : stage.m_vItemCell) {
        if (item.m_sCellX == 3 && item.m_sCellY == 12) {
            bPlaced = toNextStage(item);
        }
    }
    bOk = bOk && bPlaced && stage.Save(strStage.c_str());
    return bOk && CopyFileA((strFolder + "\\data\\stg4\\World1-1.stg4_962").c_str(),
                            (strFolder + "\\data\\stg4\\World1-2.stg4_962").c_str(), FALSE);
}

// A story whose cleared world stage goes on to the next stage of its series
// saves the slot on the way (the clear asked for it); the game closed then
// and the slot continued from the title resumes in that next stage, not on
// the world map.
TEST_F(cTitleProgramTest, AStorySavedOnTheWayIntoTheSeriesNextStageContinuesInIt)
{
    ASSERT_TRUE(MakeTheWorldStageASeries(m_strFolder));
    IMAGE32 modes = LoadPicture(m_strFolder + "\\bmp\\GameMode.bmp");
    m_Accessory = LoadPicture(m_strFolder + "\\bmp\\Accessory.bmp");
    ASSERT_GT(modes.nWidth, 0);
    m_nMenuX = 288 - modes.nWidth / 2;
    const std::string strLog = m_strFolder + "\\Report_Game.txt";
    const std::string strSlot = m_strFolder + "\\user_data\\story\\Story01.dat";
    ASSERT_TRUE(Start());
    IMAGE32 title = LoadPicture(m_strFolder + "\\bmp\\Title.bmp");
    ASSERT_EQ(CursorRow(title, 0), 0);
    StartTheStoryStage(strLog, strSlot);
    if (HasFatalFailure()) {
        return;
    }
    SetForegroundWindow(m_hWnd);
    SendKey(VK_RIGHT, false);
    const bool bCleared = PumpUntil([&] { return LogHas(strLog, "stage play: cleared"); }, GameWaitBound(30000));
    SendKey(VK_RIGHT, true);
    ASSERT_TRUE(bCleared) << "the hero reaches the gem";
    ASSERT_TRUE(PumpUntil(
        [&] {
            Tap(m_hWnd, 'Z');
            return LogHas(strLog, "stage play: saved to slot 1 before the next stage");
        },
        GameWaitBound(15000)))
        << "no save on the way into the next stage";
    EXPECT_TRUE(LogHas(strLog, "World1-2.stg4_962"));
    // The game closed in the next stage (its quit question answered).
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
    PumpUntil(
        [&] {
            if (HWND hBox = m_Game.FindBox()) {
                PressButton(hBox, IDYES);
                PumpUntil([&] { return !IsWindow(hBox); }, 3000);
            }
            return m_Game.HasEnded();
        },
        GameWaitBound(20000));
    ASSERT_TRUE(m_Game.HasEnded());

    // The slot continued from the title.
    DeleteFileA(strLog.c_str());
    ASSERT_TRUE(Start());
    ASSERT_EQ(CursorRow(title, 0), 0);
    ASSERT_EQ(Move(VK_DOWN, 1), 1);
    ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(strLog, "title: slot list on row 0"); })) << "\"つづきから\"";
    ASSERT_TRUE(TapUntil('Z', [&] { return LogHas(strLog, "stage play: the saved story goes on in "); })) << "slot 1";
    EXPECT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: the saved story goes on in "); },
        GameWaitBound(15000)))
        << "the continued story did not resume in the stage";
    EXPECT_TRUE(LogHas(strLog, "World1-2.stg4_962"));
    EXPECT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2"); }, GameWaitBound(15000)));
    EXPECT_FALSE(LogHas(strLog, "Scene 1 starts")) << "not on the world map";
    EXPECT_FALSE(m_Game.FindBox());
}

} // namespace
