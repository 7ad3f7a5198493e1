#include "framework/Base.h"

#include "framework/FileUtil.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/TestEnv.h"
#include "tests/support/UserInput.h"

#include <gtest/gtest.h>

#include <string>

// The real game as a test play of the sample's stage: while X is held
// (SendInput) the hero fires, and its shot defeats the walker in front of it.
namespace {

TEST(cAttackProgramTest, TheHerosShotDefeatsTheWalker)
{
    char szBase[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szBase);
    const std::string strFolder = std::string(szBase) + "\\attack_project";
    ASSERT_TRUE(CopyTree(nullptr, strFolder.c_str(), ZT_PROJECT_DIR));
    FILE* fp = fopen((strFolder + "\\System.ini").c_str(), "wb");
    ASSERT_TRUE(fp);
    fputs("Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nExit\r\n", fp);
    fclose(fp);
    ASSERT_TRUE(WriteMusicSwitch(strFolder, FALSE));
    const std::string strLog = strFolder + "\\Report_Game.txt";
    DeleteFileA(strLog.c_str());

    cGameProcess game;
    ASSERT_TRUE(game.Start(strFolder, SW_SHOW, "data\\stg4\\Sample.stg4_962"));
    HWND hWnd = nullptr;
    PumpUntil([&] { return (hWnd = game.FindGameWindow()) != nullptr || game.HasEnded(); }, GameWaitBound(30000));
    ASSERT_TRUE(hWnd) << "no game window";
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2") || game.HasEnded(); },
        GameWaitBound(30000)))
        << "the stage never reached the play";
    EXPECT_FALSE(LogHas(strLog, "was defeated by an attack"));

    SetForegroundWindow(hWnd);
    SendKey('X', false);
    const bool bDefeated = PumpUntil([&] { return LogHas(strLog, "was defeated by an attack of object 0"); },
        GameWaitBound(20000));
    SendKey('X', true);
    EXPECT_TRUE(bDefeated) << "the hero's shot did not defeat the walker";

    if (IsWindow(hWnd)) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(PumpUntil([&] { return game.HasEnded(); }, GameWaitBound(10000)));
}

} // namespace
