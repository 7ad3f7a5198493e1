#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "editor/data/PrjOption.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageFileCommands.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ProcessBoxes.h"
#include "tests/support/PumpWait.h"
#include "tests/support/TestEnv.h"

#include <algorithm>
#include <functional>

namespace {

// The bound of each wait for the game or the editor's notices.
const DWORD PLAY_WAIT = 20000;

LRESULT SendNotice(HWND hFrom, ULONG_PTR nCode, int nValue, DWORD nBytes = 4)
{
    COPYDATASTRUCT cds = { nCode, nBytes, &nValue };
    return SendMessageA(g_HostWindow.GetHandle(), WM_COPYDATA, (WPARAM)hFrom, (LPARAM)&cds);
}

struct GAMEBOX {
    HWND hBox;
    std::string strText;
};

// The game runs in a process of its own, out of reach of this process's box
// answerer: a box it shows is read and answered here. Each box once.
void AnswerGameBoxes(std::vector<GAMEBOX>& vSeen)
{
    HANDLE hGame = GetTestPlayProcess();
    GAMEBOX box = {FindProcessBox(hGame ? GetProcessId(hGame) : 0), ""};
    if (!box.hBox) {
        return;
    }
    for (const GAMEBOX& seen : vSeen) {
        if (seen.hBox == box.hBox) {
            return;
        }
    }
    std::string strCaption;
    ReadProcessBox(box.hBox, &strCaption, &box.strText);
    vSeen.push_back(box);
    PostMessageA(box.hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(box.hBox, IDOK));
}

class cTestPlayTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        ASSERT_TRUE(OpenSampleStage());
        ASSERT_TRUE(g_HostWindow.CreateHost());
        g_EdPrjOption.m_bAutoFindGame = 1;
    }
    void TearDown() override
    {
        // A game left running by a failed check would hold the test run's
        // output open: end it before the editor forgets it.
        if (HANDLE hGame = GetTestPlayProcess()) {
            if (WaitForSingleObject(hGame, 0) == WAIT_TIMEOUT) {
                ADD_FAILURE() << "the test play's game was still running";
                TerminateProcess(hGame, 1);
                WaitForSingleObject(hGame, 5000);
            }
        }
        EndTestPlay();
        CloseHost();
        cProjectTest::TearDown();
    }
};

TEST_F(cTestPlayTest, GameIsStartedWithTheSavedStageAndItsNoticesAreTaken)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(CopyFileA(WinPath(ZT_STANDIN_GAME).c_str(), "Game.exe", FALSE));
    g_EdStage.m_vBlockCell[0].m_sGraphic = 5;
    g_EditBuffer.m_bStageChanged = 1;
    int nStarted = g_HostWindow.GetStartedCount();
    int nEnded = g_HostWindow.GetEndedCount();
    ASSERT_TRUE(StartTestPlay(g_HostWindow.GetHandle()));
    // Saved before the game started.
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
    ASSERT_TRUE(PumpUntil([&] { return g_HostWindow.GetStartedCount() == nStarted + 1; }, PLAY_WAIT));
    std::vector<std::string> vLines = ReadLines("standin.txt");
    ASSERT_EQ(2u, vLines.size());
    EXPECT_EQ("data\\stg4\\Sample.stg4_962", vLines[0]);
    EXPECT_EQ("5", vLines[1]); // SW_SHOW
    // A notice from any other window is not the game's.
    cTestMainWindow other;
    EXPECT_EQ(0, SendNotice(other.Handle(), 0, 1));
    EXPECT_EQ(nEnded, g_HostWindow.GetEndedCount());
    g_EditBuffer.m_nSelX = 4;
    HWND hGame = FindWindowA("ZtStandinGame", nullptr);
    ASSERT_TRUE(hGame);
    PostMessageA(hGame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return g_HostWindow.GetEndedCount() == nEnded + 1; }, PLAY_WAIT));
    EXPECT_EQ(1, g_HostWindow.GetLastEndValue());
    EXPECT_EQ(nullptr, GetTestPlayProcess());
    // The edit state starts afresh on the same open stage.
    EXPECT_EQ(-1, g_EditBuffer.m_nSelX);
    EXPECT_EQ("data\\stg4\\Sample.stg4_962", g_EditBuffer.m_strStagePath);
    EXPECT_EQ(1, g_EditBuffer.m_bStageOpen);
    for (const BOXSEEN& box : MessageBoxes(boxes)) {
        ADD_FAILURE() << box.strText;
    }
}

TEST_F(cTestPlayTest, NoticesOutsideATestPlayOrMalformedAreRefused)
{
    cTestMainWindow other;
    int nEnded = g_HostWindow.GetEndedCount();
    EXPECT_EQ(0, SendNotice(other.Handle(), 0, 1));
    EXPECT_EQ(0, SendNotice(other.Handle(), 1, 1, 2));
    EXPECT_EQ(0, SendNotice(other.Handle(), 7, 1));
    EXPECT_EQ(nEnded, g_HostWindow.GetEndedCount());
}

TEST_F(cTestPlayTest, MissingGameProgramIsSaidAndNothingStarts)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(DeleteFileA("Zantomir_Game.exe"));
    EXPECT_FALSE(StartTestPlay(g_HostWindow.GetHandle()));
    ASSERT_TRUE(boxes.WaitFor(1));
    ASSERT_GE(MessageBoxes(boxes).size(), 1u);
    EXPECT_EQ("ゲームプログラムが見つかりません！", MessageBoxes(boxes)[0].strText);
    EXPECT_EQ(nullptr, GetTestPlayProcess());
}

} // namespace

namespace {

TEST_F(cTestPlayTest, RealGamePlaysTheStageAndReportsItsStartAndEnd)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(Exists("Zantomir_Game.exe"));
    // The editor's copy beside it is no game; only the real game says "GAME".
    char szGame[MAX_PATH];
    ASSERT_TRUE(FindGameProgram(szGame));
    EXPECT_EQ(m_strFolder + "\\Zantomir_Game.exe", szGame);
    int nStarted = g_HostWindow.GetStartedCount();
    int nEnded = g_HostWindow.GetEndedCount();
    g_EditBuffer.m_bStageChanged = 1;
    ASSERT_TRUE(StartTestPlay(g_HostWindow.GetHandle()));
    // The game names the stage it was given in its log once it has started.
    // The project has no player's options file: the music is on, through the
    // Ogg library beside the game, and no box comes.
    HWND hGame = nullptr;
    std::vector<GAMEBOX> vGameBoxes;
    ASSERT_TRUE(PumpUntil([&] {
        AnswerGameBoxes(vGameBoxes);
        hGame = FindWindowA("Zantomir", nullptr);
        std::vector<std::string> vLog = ReadLines("Report_Game.txt");
        return hGame && std::find(vLog.begin(), vLog.end(), "Stage to start: data\\stg4\\Sample.stg4_962") != vLog.end();
    }, PLAY_WAIT));
    EXPECT_TRUE(IsWindowVisible(hGame));
    // The game said it started (code 1) and plays the stage: its scene has
    // reached the play, as its log says.
    EXPECT_EQ(nStarted + 1, g_HostWindow.GetStartedCount());
    EXPECT_EQ(nEnded, g_HostWindow.GetEndedCount());
    EXPECT_TRUE(PumpUntil([&] {
        AnswerGameBoxes(vGameBoxes);
        std::vector<std::string> vLog = ReadLines("Report_Game.txt");
        return std::find(vLog.begin(), vLog.end(), "stage play: state 1 -> 2") != vLog.end();
    }, PLAY_WAIT)) << "the game never reached the stage's play";
    for (const GAMEBOX& box : vGameBoxes) {
        ADD_FAILURE() << "a box of the game: " << box.strText;
    }
    // The stage asked for its music, which the game started.
    {
        std::vector<std::string> vLog = ReadLines("Report_Game.txt");
        EXPECT_NE(vLog.end(), std::find(vLog.begin(), vLog.end(), "BGM start: bgm\\Stage.ogg"));
    }
    PostMessageA(hGame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return g_HostWindow.GetEndedCount() == nEnded + 1; }, PLAY_WAIT));
    EXPECT_EQ(1, g_HostWindow.GetLastEndValue());
    EXPECT_EQ(nullptr, GetTestPlayProcess());
    for (const BOXSEEN& box : MessageBoxes(boxes)) {
        ADD_FAILURE() << box.strText;
    }
}

} // namespace

namespace {

// The pixel of the back surface at (x, y) as 0xRRGGBB.
DWORD PixelAt(const cDib& dib, int x, int y)
{
    COLORREF c = GetPixel(dib.GetDC(), x, y);
    return (DWORD)GetRValue(c) << 16 | (DWORD)GetGValue(c) << 8 | GetBValue(c);
}

TEST_F(cTestPlayTest, StageEditorDrawsTheStageFromTheGraphicSheets)
{
    cBoxAnswerer boxes;
    // The first placed block with a graphic, and an empty cell.
    int nBlockX = -1, nBlockY = -1, nEmptyX = -1, nEmptyY = -1;
    for (int y = 0; y < std::min(g_EdStage.m_nHeight, 15); y++) {
        for (int x = 0; x < std::min(g_EdStage.m_nWidth, 20); x++) {
            const cEdBlock& b = g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)];
            const cEdChara& c = g_EdStage.m_vCharaCell[g_EdStage.GetCellIndex(x, y)];
            const cEdItem& it = g_EdStage.m_vItemCell[g_EdStage.GetCellIndex(x, y)];
            if (b.m_sGraphic != 0 && nBlockX < 0) {
                nBlockX = x;
                nBlockY = y;
            }
            if (b.m_sGraphic == 0 && c.m_sGraphic == 0 && it.m_sGraphic == 0 && nEmptyX < 0) {
                nEmptyX = x;
                nEmptyY = y;
            }
        }
    }
    ASSERT_GE(nBlockX, 0);
    ASSERT_GE(nEmptyX, 0);
    cStageEditorWindow* lpEditor = new cStageEditorWindow;
    g_HostWindow.SetMainWindow(lpEditor);
    ASSERT_TRUE(lpEditor->CreateEditor(g_HostWindow.GetHandle()));
    const cDib& back = lpEditor->GetBackSurface();
    ASSERT_TRUE(back.GetDC());
    // An empty cell shows the stage's background colour inside its grid lines.
    EXPECT_EQ(0x606080u, PixelAt(back, nEmptyX * 32 + 16, nEmptyY * 32 + 16));
    // A block cell shows its picture: the cell is not the background alone.
    SHEETCELL cell = g_GraphicSheets.GetCell(SHEET_BLOCK, g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(nBlockX, nBlockY)].m_sGraphic);
    ASSERT_TRUE(cell.lpSrc);
    int nDiffer = 0;
    for (int dy = 1; dy < 31; dy++) {
        for (int dx = 1; dx < 31; dx++) {
            // In the picture's own colours (read through the project's
            // palette), not a black silhouette.
            DWORD c = PixelAt(back, nBlockX * 32 + dx, nBlockY * 32 + dy);
            nDiffer += c != 0x606080u && c != 0;
        }
    }
    EXPECT_GT(nDiffer, 100);
    char szTitle[256];
    GetWindowTextA(lpEditor->GetHandle(), szTitle, sizeof(szTitle));
    EXPECT_STREQ("Zantomir - data\\stg4\\Sample.stg4_962", szTitle);
    g_HostWindow.SetMainWindow(nullptr);
}

} // namespace
