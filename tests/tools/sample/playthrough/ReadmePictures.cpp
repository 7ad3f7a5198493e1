#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/support/ProcessBoxes.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The README's pictures, taken from the real programs on a copy of the
// sample: the editor on the sample stage and three moments of play. Not a
// test of its own (disabled); scripts/readme-pictures.sh runs it and turns the
// BMP files it writes into the current folder into the README's PNG files.
namespace {

struct LARGESTWINDOW {
    DWORD nPid;
    HWND hBest;
    long nArea;
};

BOOL CALLBACK TakeIfLarger(HWND h, LPARAM lp)
{
    LARGESTWINDOW& f = *(LARGESTWINDOW*)lp;
    DWORD nPid = 0;
    GetWindowThreadProcessId(h, &nPid);
    RECT rc;
    if (nPid == f.nPid && IsWindowVisible(h) && GetWindowRect(h, &rc)) {
        const long nArea = (long)(rc.right - rc.left) * (rc.bottom - rc.top);
        if (nArea > f.nArea) {
            f.hBest = h;
            f.nArea = nArea;
        }
    }
    return TRUE;
}

// The largest visible top-level window of a process.
HWND LargestWindowOf(DWORD nProcessId)
{
    LARGESTWINDOW find = { nProcessId, nullptr, 0 };
    EnumWindows(TakeIfLarger, (LPARAM)&find);
    return find.hBest;
}

// A window as the screen shows it, written as a 24-bit BMP.
bool WriteWindowPicture(HWND hWnd, const char* lpPath)
{
    RECT rc;
    if (!GetWindowRect(hWnd, &rc) || rc.right <= rc.left || rc.bottom <= rc.top) {
        return false;
    }
    const IMAGE32 img = CaptureScreen(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    return WriteBmp24(lpPath, img.nWidth, img.nHeight, [&](int x, int y) { return img.At(x, y) & 0xFFFFFF; });
}

// The game as a test play of one stage, played right with jumps and shots
// until the log's hero trace has passed x (or the stage ended), then its
// screen written.
void PictureOfPlay(const std::string& strFolder, const char* lpStage, int nHeroX, int nShots, const char* lpPath)
{
    const std::string strLog = strFolder + "\\Report_Game.txt";
    DeleteFileA(strLog.c_str());
    cGameProcess game;
    ASSERT_TRUE(game.Start(strFolder, SW_SHOW, lpStage));
    HWND hWnd = nullptr;
    PumpUntil([&] { return (hWnd = game.FindGameWindow()) != nullptr || game.HasEnded(); }, 60000);
    ASSERT_TRUE(hWnd);
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hWnd);
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2"); }, 60000));
    auto heroX = [&] {
        const std::string s = LastLogAfter(strLog, "stage play: hero at x ");
        return s.empty() ? 0 : atoi(s.c_str());
    };
    SendKey(VK_RIGHT, false);
    for (int i = 0; i < 400 && heroX() < nHeroX && !LogHas(strLog, "stage play: state 2 -> "); i++) {
        SendKey('Z', false);
        PumpUntil([] { return false; }, 250);
        SendKey('Z', true);
        SendKey('X', false);
        PumpUntil([] { return false; }, 250);
        SendKey('X', true);
    }
    SendKey(VK_RIGHT, true);
    // A few shots more where the hero stands, then the screen mid-flight.
    for (int i = 0; i < nShots; i++) {
        SendKey('X', false);
        PumpUntil([] { return false; }, 250);
        SendKey('X', true);
        PumpUntil([] { return false; }, 250);
    }
    SendKey('X', false);
    PumpUntil([] { return false; }, 300);
    SendKey('X', true);
    IMAGE32 shot = CaptureClient(hWnd);
    EXPECT_TRUE(WriteBmp24(lpPath, 640, 480, [&](int x, int y) { return shot.At(x, y) & 0xFFFFFF; }));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    PumpUntil([&] { return game.HasEnded(); }, 10000);
}

TEST(ReadmePictures, DISABLED_TheEditorAndThreeMomentsOfPlay)
{
    char szBase[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szBase);
    const std::string strFolder = std::string(szBase) + "\\pictures_project";
    ASSERT_TRUE(CopySampleProject(strFolder));

    // The editor, which opens the sample stage it last had.
    {
        cGameProcess editor;
        ASSERT_TRUE(editor.Start(strFolder, SW_SHOWNORMAL, "", (strFolder + "\\Zantomir.exe").c_str()));
        // Boxes it shows on the way (without the Ogg library, one says so)
        // are answered; the stage editor is the first large window.
        HWND hWnd = nullptr;
        auto editorShown = [&] {
            HWND hBox = FindProcessBox(editor.Id());
            if (hBox) {
                PressButton(hBox, IDOK);
                return false;
            }
            RECT rc;
            hWnd = LargestWindowOf(editor.Id());
            return hWnd && GetWindowRect(hWnd, &rc) && rc.right - rc.left >= 400 && rc.bottom - rc.top >= 300;
        };
        PumpUntil([&] { return editorShown() || editor.HasEnded(); }, 60000);
        ASSERT_TRUE(hWnd);
        SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(hWnd);
        // Its palettes and stage are drawn by then; the largest window is the
        // stage editor once the project has loaded.
        PumpUntil([] { return false; }, 5000);
        hWnd = LargestWindowOf(editor.Id());
        EXPECT_TRUE(WriteWindowPicture(hWnd, "readme_editor.bmp"));
        TerminateProcess(editor.Handle(), 0);
        WaitForSingleObject(editor.Handle(), 10000);
    }
    PictureOfPlay(strFolder, SAMPLE_WORLD_STAGE_FILE, 560, 0, "readme_play_walkers.bmp");
    PictureOfPlay(strFolder, SAMPLE_WORLD3_STAGE_FILE, 800, 0, "readme_play_shooters.bmp");
    PictureOfPlay(strFolder, SAMPLE_FINAL_STAGE_FILE, 1230, 4, "readme_play_boss.bmp");
}

} // namespace
