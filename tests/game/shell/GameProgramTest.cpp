// The real Zantomir_Game.exe, started by the test in a project folder of its
// own beside a hidden window that stands for the editor's host window.
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/Database.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/WorldMap.h"
#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "framework/ScopedHandle.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct NOTICE {
    ULONG_PTR nCode;
    DWORD nSize;
    int nPayload;
    HWND hGame;
};

std::vector<NOTICE> s_vNotices;

LRESULT CALLBACK EditorHostProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_COPYDATA) {
        const COPYDATASTRUCT* cds = (const COPYDATASTRUCT*)lParam;
        NOTICE n = {cds->dwData, cds->cbData, 0, (HWND)wParam};
        if (cds->cbData == sizeof(int) && cds->lpData) {
            memcpy(&n.nPayload, cds->lpData, sizeof(int));
        }
        s_vNotices.push_back(n);
        return TRUE;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The editor's host window: class "Zantomir_Editor", title "Zantomir", hidden.
class cEditorHost {
public:
    cEditorHost()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = EditorHostProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "Zantomir_Editor";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA("Zantomir_Editor", "Zantomir", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
        s_vNotices.clear();
    }
    ~cEditorHost() { DestroyWindow(m_hWnd); }
    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

void WriteText(const std::string& strPath, const std::string& strText)
{
    FILE* fp = fopen(strPath.c_str(), "wb");
    ASSERT_TRUE(fp);
    fwrite(strText.data(), 1, strText.size(), fp);
    fclose(fp);
}

class cGameProgramTest : public testing::Test {
protected:
    // A small project made through the record classes in a folder of its own:
    // the database, the system data, the world map, the common palette, the
    // pictures start-up loads and a System.ini for a DirectDraw window.
    void SetUp() override
    {
        char szBase[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szBase);
        m_strOld = szBase;
        m_strFolder = m_strOld + "\\game_project";
        CreateDirectoryA(m_strFolder.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(m_strFolder.c_str()));
        for (const char* f : {"data", "data\\database", "data\\stg4", "bmp", "bmp\\plt", "user_data"}) {
            CreateDirectoryA(f, nullptr);
        }
        SetDataVersion(DATA_VERSION, 0);
        cEdDatabase db;
        ASSERT_TRUE(db.SaveFiles(0));
        cEdSystem sys;
        sys.m_strTitle = "テストゲーム";
        ASSERT_TRUE(sys.Save(FALSE));
        cEdWorldMap map;
        map.Reset();
        ASSERT_TRUE(map.Save(g_PathTable[PATH_WORLD_MAP]));
        cEdCommonPalette palette;
        palette.SetDefaults();
        ASSERT_TRUE(palette.Save(g_lpCommonPalettePath));
        SetDataVersion(DATA_VERSION, TRUE);
        for (const char* bmp : {"bmp\\plt\\Palette.bmp", "bmp\\Debug.bmp", "bmp\\Symbol.bmp", "bmp\\Loading.bmp"}) {
            ASSERT_TRUE(WriteBmp24(bmp, 64, 64, [](int x, int y) { return (DWORD)(x * 4 + y * 1024); }));
        }
        WriteText("System.ini", "Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nExit\r\n");
        // The player's options with the music off: no music manager starts.
        ASSERT_TRUE(WriteMusicSwitch(m_strFolder, FALSE));
        DeleteFileA("Report_Game.txt");
        SetCurrentDirectoryA(m_strOld.c_str());
    }
    void TearDown() override { SetCurrentDirectoryA(m_strOld.c_str()); }

    std::string Path(const char* lpName) const { return m_strFolder + "\\" + lpName; }
    // The sample's pictures that the play screen cannot do without.
    void CopyPlayPictures()
    {
        for (const char* lpName : { "Block", "Character1", "Shot", "Item", "Item_Mini", "Mark", "Window",
                                    "StatusWindow", "Title", "Accessory", "Word" }) {
            std::string strFile = std::string("bmp\\") + lpName + ".bmp";
            ASSERT_TRUE(CopyFileA((std::string(ZT_PROJECT_DIR) + "\\" + strFile).c_str(),
                                  Path(strFile.c_str()).c_str(), FALSE))
                << strFile;
        }
    }

    std::string m_strOld;
    std::string m_strFolder;
};

TEST_F(cGameProgramTest, TestPlayNoticesAndACleanEnd)
{
    ASSERT_TRUE(WriteHeroStage(Path("data\\stg4\\test.stg4_001").c_str()));
    CopyPlayPictures();
    cEditorHost host;
    cGameProcess game;
    ASSERT_TRUE(game.Start(m_strFolder, SW_SHOW, "data\\stg4\\test.stg4"));
    ASSERT_TRUE(PumpUntil([&] { return !s_vNotices.empty() || game.HasEnded(); },
        GameWaitBound(30000))) << "no start notice";
    ASSERT_FALSE(s_vNotices.empty());
    EXPECT_EQ(1u, s_vNotices[0].nCode);
    EXPECT_EQ(4u, s_vNotices[0].nSize);
    EXPECT_EQ(1, s_vNotices[0].nPayload);
    HWND hGame = s_vNotices[0].hGame;
    EXPECT_EQ(game.FindGameWindow(), hGame);

    // The game loop runs only while the application is active: its first frame
    // switches to the stage-play scene, which logs the hero's place,
    // so the line shows that the window became active.
    std::string strLog = Path("Report_Game.txt");
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: hero at x") || game.HasEnded(); },
        GameWaitBound(20000)))
        << "the game loop never ran a frame";
    EXPECT_FALSE(LogHas(strLog, "not built yet")) << "every part of the start-up is there";
    EXPECT_TRUE(IsWindowVisible(hGame));
    RECT rc = {};
    GetClientRect(hGame, &rc);
    EXPECT_EQ(640, rc.right);
    EXPECT_EQ(480, rc.bottom);
    // Centred on the desktop (no placement saved yet in this folder).
    RECT rcWnd = {}, rcDesk = {};
    GetWindowRect(hGame, &rcWnd);
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    EXPECT_EQ((rcDesk.right - (rcWnd.right - rcWnd.left)) / 2, rcWnd.left);
    EXPECT_EQ((rcDesk.bottom - (rcWnd.bottom - rcWnd.top)) / 2, rcWnd.top);
    char szTitle[256] = {};
    GetWindowTextA(hGame, szTitle, sizeof(szTitle));
    EXPECT_STREQ("テストゲーム", szTitle);

    DWORD nClose = GetTickCount();
    PostMessageA(hGame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return game.HasEnded(); }, GameWaitBound(10000))) << "the game did not end";
    EXPECT_LT(GetTickCount() - nClose,
        GameWaitBound(2000)) << "the process ends within 2 s of WM_CLOSE (at full speed)";
    EXPECT_EQ(0u, game.ExitCode());
    ASSERT_EQ(2u, s_vNotices.size());
    EXPECT_EQ(0u, s_vNotices[1].nCode);
    EXPECT_EQ(4u, s_vNotices[1].nSize);
    EXPECT_EQ(1, s_vNotices[1].nPayload) << "the window was destroyed";
    EXPECT_EQ(hGame, s_vNotices[1].hGame);

    std::vector<std::string> lines = ReadLines(strLog.c_str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("App : ver 962", lines[0]);
    EXPECT_GT(lines.size(), 3u) << "the system report follows";
    EXPECT_FALSE(LogHas(strLog, "terminated")) << "no thread was terminated";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(Path("RI_Voda.txt").c_str())) << "the trace stays off";
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(Path("user_data\\Window.dat").c_str()))
        << "the window placement is saved in window mode";
}

// The play screen's block sheet is missing: its load says so, and the game
// closes as after any failed load, with the end notice of a destroyed window.
TEST_F(cGameProgramTest, AMissingPlayScreenPictureIsSaidAndEndsThePlay)
{
    ASSERT_TRUE(WriteHeroStage(Path("data\\stg4\\test.stg4_001").c_str()));
    CopyPlayPictures();
    ASSERT_TRUE(DeleteFileA(Path("bmp\\Block.bmp").c_str()));
    cEditorHost host;
    cGameProcess game;
    ASSERT_TRUE(game.Start(m_strFolder, SW_SHOW, "data\\stg4\\test.stg4"));
    GAMEBOX box;
    HWND hBox = WaitForBox(game, &box);
    ASSERT_TRUE(hBox) << "no box for the missing picture";
    EXPECT_EQ("bmp\\Block.bmp の読み込みに失敗！", box.strText);
    PressButton(hBox, IDOK);
    ASSERT_TRUE(PumpUntil([&] { return game.HasEnded(); }, GameWaitBound(15000))) << "the game did not end";
    EXPECT_EQ(0u, game.ExitCode());
    ASSERT_EQ(2u, s_vNotices.size());
    EXPECT_EQ(0u, s_vNotices[1].nCode);
    EXPECT_EQ(1, s_vNotices[1].nPayload);
    EXPECT_FALSE(LogHas(Path("Report_Game.txt"), "stage play: state"));
}

struct FAILEDSTART {
    const char* lpName;
    const char* lpSystemIni;
    // The project file damaged before the start, if any.
    const char* lpDamaged;
    const char* lpBoxText;
    // A failed project load is also written to the log.
    bool bLogged;
};

// A test play whose start-up fails: the box of the failing step, answered, and
// the editor's end notice with payload 0 after the start notice.
TEST_F(cGameProgramTest, FailedStartUpsEndTheTestPlay)
{
    HDC hDC = GetDC(nullptr);
    int nDesktop = GetDeviceCaps(hDC, BITSPIXEL);
    ReleaseDC(nullptr, hDC);
    ASSERT_NE(16, nDesktop) << "the test display runs at 24 or 32 bits";
    const FAILEDSTART cases[] = {
        {"damaged System.dat", "Direct3D=0\r\nWindowMode=1\r\nExit\r\n", "data\\System.dat",
         "data\\System.dat の読み込みに失敗…", true},
        {"damaged WorldMap.dat", "Direct3D=0\r\nWindowMode=1\r\nExit\r\n", "data\\WorldMap.dat",
         "data\\WorldMap.dat のロードに失敗！", true},
        {"16 bits in a window on a deeper desktop", "Direct3D=0\r\nWindowMode=1\r\nBpp=16\r\nExit\r\n", nullptr,
         "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！", false},
    };
    for (const FAILEDSTART& c : cases) {
        SetUp();
        WriteText(Path("System.ini"), c.lpSystemIni);
        if (c.lpDamaged) {
            WriteText(Path(c.lpDamaged), std::string("\xC2\x03\x00\x00\x05\x00", 6));
        }
        cEditorHost host;
        cGameProcess game;
        ASSERT_TRUE(game.Start(m_strFolder, SW_SHOW, "")) << c.lpName;
        GAMEBOX box;
        HWND hBox = WaitForBox(game, &box);
        ASSERT_TRUE(hBox) << "no box: " << c.lpName;
        EXPECT_EQ("エラー", box.strCaption) << c.lpName;
        EXPECT_EQ(c.lpBoxText, box.strText) << c.lpName;
        PressButton(hBox, IDOK);
        ASSERT_TRUE(PumpUntil([&] { return game.HasEnded(); }, GameWaitBound(10000))) << c.lpName;
        EXPECT_EQ(0u, game.ExitCode()) << c.lpName;
        ASSERT_EQ(2u, s_vNotices.size()) << c.lpName;
        EXPECT_EQ(1u, s_vNotices[0].nCode) << c.lpName;
        EXPECT_EQ(0u, s_vNotices[1].nCode) << c.lpName;
        EXPECT_EQ(0, s_vNotices[1].nPayload) << "start-up failed: " << c.lpName;
        if (c.bLogged) {
            std::string strFirstLine(c.lpBoxText, strcspn(c.lpBoxText, "\n"));
            EXPECT_TRUE(LogHas(Path("Report_Game.txt"), strFirstLine.c_str())) << c.lpName;
        }
    }
}

// The program folder the build prepares: the game started as a player starts
// it, its window shown, frames run, and a clean end on the close request. It
// plays an exact copy: the game writes its log and player data beside itself,
// and other test programs copy the build's folder while this one runs.
TEST(GameProgramFolderTest, RunsOnTheSampleProject)
{
    char szHere[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szHere);
    std::string strFolder = std::string(szHere) + "\\program";
    std::string strSource = ZT_PROJECT_DIR;
    std::replace(strSource.begin(), strSource.end(), '/', '\\');
    ASSERT_TRUE(CopyTree(nullptr, (strFolder + "\\").c_str(), (strSource + "\\").c_str())) << strSource;
    std::string strLog = strFolder + "\\Report_Game.txt";
    DeleteFileA(strLog.c_str());
    cGameProcess game;
    ASSERT_TRUE(game.Start(strFolder, SW_SHOWNORMAL, ""));
    HWND hGame = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (hGame = game.FindGameWindow()) != nullptr || game.HasEnded(); },
        GameWaitBound(30000)));
    // The sample has no options file: the music is on, its Ogg library is
    // beside the game, and the title's Ogg music starts without a box.
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "cSceneManager::Tick") || game.HasEnded(); },
        GameWaitBound(30000)))
        << "the game loop never ran a frame";
    EXPECT_TRUE(PumpUntil([&] { return LogHas(strLog, "BGM start: bgm\\Title.ogg") || game.HasEnded(); },
        GameWaitBound(10000)))
        << "the title's music never started";
    ASSERT_FALSE(game.HasEnded());
    EXPECT_TRUE(IsWindowVisible(hGame));
    if (HWND hSeen = game.FindBox()) {
        ADD_FAILURE() << "no box on a good project: " << ReadBox(hSeen).strText;
    }
    DWORD nClose = GetTickCount();
    PostMessageA(hGame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return game.HasEnded(); }, GameWaitBound(10000)));
    EXPECT_LT(GetTickCount() - nClose, GameWaitBound(2000));
    EXPECT_EQ(0u, game.ExitCode());
    std::vector<std::string> lines = ReadLines(strLog.c_str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("App : ver 962", lines[0]);
    EXPECT_FALSE(LogHas(strLog, "terminated"));
}

TEST_F(cGameProgramTest, SecondStartEndsTheFirst)
{
    cGameProcess first;
    ASSERT_TRUE(first.Start(m_strFolder, SW_SHOWNORMAL, ""));
    ASSERT_TRUE(PumpUntil([&] { return first.FindGameWindow() != nullptr || first.HasEnded(); }, GameWaitBound(30000)));
    ASSERT_TRUE(first.FindGameWindow());
    cGameProcess second;
    ASSERT_TRUE(second.Start(m_strFolder, SW_SHOWNORMAL, ""));
    GAMEBOX box;
    HWND hBox = WaitForBox(second, &box);
    ASSERT_TRUE(hBox) << "no second-start question";
    EXPECT_EQ("二重起動", box.strCaption);
    EXPECT_EQ("既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the game?",
              box.strText);
    PressButton(hBox, IDYES);
    // The second copy gives the first 5 s to close and only then ends it
    // (its last resort, logged); on a loaded machine the answer, the close
    // and the process's end take longer than the 6 s this test once waited.
    ASSERT_TRUE(PumpUntil([&] { return first.HasEnded(); }, GameWaitBound(20000))) << "the first game did not end";
    EXPECT_EQ(0u, first.ExitCode());
    ASSERT_TRUE(PumpUntil([&] { return second.FindGameWindow() != nullptr || second.HasEnded(); },
        GameWaitBound(30000)));
    HWND hSecond = second.FindGameWindow();
    ASSERT_TRUE(hSecond) << "the second copy starts";
    PostMessageA(hSecond, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return second.HasEnded(); }, GameWaitBound(10000)));
}

} // namespace
