#include "framework/Base.h"

#include "framework/FileUtil.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The real game started as a test play of the sample's stage: the stage-play
// scene runs the stage's states and the hero walks right while the right
// arrow is held (SendInput), as the log's trace shows.
namespace {

void SendKey(WORD wVk, bool bUp)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = wVk;
    in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(in));
}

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

TEST(cStagePlayProgramTest, ATestPlayRunsTheStageStatesAndTheHeroWalksRight)
{
    char szBase[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szBase);
    std::string strFolder = std::string(szBase) + "\\stage_play_project";
    ASSERT_TRUE(CopyTree(nullptr, strFolder.c_str(), ZT_PROJECT_DIR));
    FILE* fp = fopen((strFolder + "\\System.ini").c_str(), "wb");
    ASSERT_TRUE(fp);
    fputs("Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nExit\r\n", fp);
    fclose(fp);
    ASSERT_TRUE(WriteMusicSwitch(strFolder, FALSE));
    std::string strLog = strFolder + "\\Report_Game.txt";
    DeleteFileA(strLog.c_str());

    cGameProcess game;
    ASSERT_TRUE(game.Start(strFolder, SW_SHOW, "data\\stg4\\Sample.stg4_962"));
    HWND hWnd = nullptr;
    PumpUntil([&] { return (hWnd = game.FindGameWindow()) != nullptr || game.HasEnded(); }, 30000);
    ASSERT_TRUE(hWnd) << "no game window";
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hWnd);

    // Fade-in, then the play (a test play of a single stage shows no banners).
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2") || game.HasEnded(); }, 30000))
        << "the stage never reached the play";
    EXPECT_TRUE(LogHas(strLog, "stage play: hero at x"));
    std::vector<int> vStart = HeroXs(strLog);
    ASSERT_FALSE(vStart.empty());

    SetForegroundWindow(hWnd);
    SendKey(VK_RIGHT, false);
    bool bMoved = PumpUntil(
        [&] {
            std::vector<int> v = HeroXs(strLog);
            return v.size() > vStart.size() && v.back() > vStart.back();
        },
        15000);
    SendKey(VK_RIGHT, true);
    EXPECT_TRUE(bMoved) << "the hero did not walk right";
    EXPECT_FALSE(LogHas(strLog, "Scene 6 is not built yet"));

    if (IsWindow(hWnd)) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(PumpUntil([&] { return game.HasEnded(); }, 10000));
}

} // namespace
