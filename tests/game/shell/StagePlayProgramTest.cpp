#include "framework/Base.h"

#include "framework/FileUtil.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The real game started as a test play of the sample's stage: the play screen
// read back from the screen shows the floor and the hero where the stage puts
// them, the hero walks right while the right arrow is held (SendInput), and
// the space key's pause menu ends the program.
namespace {

// The hero's x of every trace line of the log, in order.
std::vector<int> HeroXs(const std::string& strLog)
{
    std::vector<int> v;
    std::ifstream in(strLog.c_str(), std::ios::binary);
    std::string strLine;
    const std::string strKey = "stage play: hero at x ";
    while (std::getline(in, strLine)) {
        size_t n = strLine.find(strKey);
        if (n != std::string::npos) {
            v.push_back(atoi(strLine.c_str() + n + strKey.size()));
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
        ASSERT_TRUE(CopyTree(nullptr, m_strFolder.c_str(), ZT_PROJECT_DIR));
        // DirectDraw in a window: the screen can be read back under Wine.
        FILE* fp = fopen((m_strFolder + "\\System.ini").c_str(), "wb");
        ASSERT_TRUE(fp);
        fputs("Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nExit\r\n", fp);
        fclose(fp);
        ASSERT_TRUE(WriteMusicSwitch(m_strFolder, FALSE));
        m_strLog = m_strFolder + "\\Report_Game.txt";
        DeleteFileA(m_strLog.c_str());
    }
    void TearDown() override
    {
        if (m_hWnd && IsWindow(m_hWnd)) {
            PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        }
        PumpUntil([&] { return m_Game.HasEnded(); }, 10000);
    }
    // The game as a test play of the sample stage, up to its play.
    void StartPlay()
    {
        ASSERT_TRUE(m_Game.Start(m_strFolder, SW_SHOW, "data\\stg4\\Sample.stg4_962"));
        PumpUntil([&] { return (m_hWnd = m_Game.FindGameWindow()) != nullptr || m_Game.HasEnded(); }, 30000);
        ASSERT_TRUE(m_hWnd) << "no game window";
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_hWnd);
        // Fade-in, then the play (a test play of a single stage shows no banners).
        ASSERT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: state 1 -> 2") || m_Game.HasEnded(); },
                              30000))
            << "the stage never reached the play";
        EXPECT_TRUE(LogHas(m_strLog, "stage play: state 0 -> 1"));
    }
    void Tap(WORD wVk)
    {
        SetForegroundWindow(m_hWnd);
        SendKey(wVk, false);
        PumpUntil([] { return false; }, 100);
        SendKey(wVk, true);
        PumpUntil([] { return false; }, 150);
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

TEST_F(cStagePlayProgramTest, TheHeroWalksRightWhileTheRightArrowIsHeld)
{
    StartPlay();
    std::vector<int> vStart = HeroXs(m_strLog);
    ASSERT_FALSE(vStart.empty());
    SetForegroundWindow(m_hWnd);
    SendKey(VK_RIGHT, false);
    bool bMoved = PumpUntil(
        [&] {
            std::vector<int> v = HeroXs(m_strLog);
            return v.size() > vStart.size() && v.back() > vStart.back();
        },
        15000);
    SendKey(VK_RIGHT, true);
    EXPECT_TRUE(bMoved) << "the hero did not walk right";
    EXPECT_FALSE(LogHas(m_strLog, "Scene 6 is not built yet"));
}

// The hint says the space key ends a single stage: the key opens the pause
// menu on つづける, and its first entry しゅうりょう ends the program.
TEST_F(cStagePlayProgramTest, TheSpaceKeysPauseMenuEndsASingleStagePlay)
{
    StartPlay();
    SetForegroundWindow(m_hWnd);
    Tap(VK_SPACE);
    ASSERT_TRUE(PumpUntil([&] { return LogHas(m_strLog, "stage play: state 2 -> 3"); }, 10000));
    Tap(VK_UP);
    Tap('Z');
    EXPECT_TRUE(PumpUntil([&] { return m_Game.HasEnded(); }, 15000)) << "the game did not end";
    EXPECT_TRUE(LogHas(m_strLog, "stage play: state 3 -> 7"));
}

} // namespace
