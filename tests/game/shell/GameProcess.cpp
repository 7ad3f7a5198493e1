#include "framework/Base.h"
#include "tests/game/shell/GameProcess.h"

#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "framework/ScopedHandle.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageGrid.h"
#include "editor/data/FlowCmdKinds.h"
#include "game/data/GameRules.h"
#include "game/data/UserOptions.h"
#include "tests/game/shell/RandomFlow.h"
#include "tests/support/ProcessBoxes.h"
#include "tests/support/TestEnv.h"

#include <cstdlib>
#include <cstring>

HWND cGameProcess::FindBox() const { return FindProcessBox(m_nProcessId); }

bool LogHas(const std::string& strLog, const char* lpText)
{
    for (const std::string& l : ReadLines(strLog.c_str())) {
        if (l.find(lpText) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int CountLogLines(const std::string& strLog, const char* lpText)
{
    int n = 0;
    for (const std::string& l : ReadLines(strLog.c_str())) {
        n += l.find(lpText) != std::string::npos ? 1 : 0;
    }
    return n;
}

std::string LastLogAfter(const std::string& strLog, const char* lpText)
{
    std::string strFound;
    for (const std::string& l : ReadLines(strLog.c_str())) {
        const size_t n = l.find(lpText);
        if (n != std::string::npos) {
            strFound = l.substr(n + strlen(lpText));
        }
    }
    return strFound;
}

int LoggedRow(const std::string& strLog, const std::string& strMenu)
{
    const std::string s = LastLogAfter(strLog, (strMenu + " on row ").c_str());
    return s.empty() ? -1 : atoi(s.c_str());
}

GAMEBOX ReadBox(HWND hBox)
{
    GAMEBOX box;
    ReadProcessBox(hBox, &box.strCaption, &box.strText);
    return box;
}

void PressButton(HWND hBox, int nId)
{
    PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hBox, nId));
}

HWND WaitForBox(const cGameProcess& game, GAMEBOX* lpBox)
{
    HWND hBox = nullptr;
    PumpUntil([&] { return (hBox = game.FindBox()) != nullptr || game.HasEnded(); }, 30000);
    if (hBox) {
        *lpBox = ReadBox(hBox);
    }
    return hBox;
}

bool WriteMusicSwitch(const std::string& strFolder, BOOL bMusic)
{
    CreateDirectoryA((strFolder + "\\user_data").c_str(), nullptr);
    SetDataVersion(DATA_VERSION, 0);
    cOption option;
    option.m_nBgm = bMusic;
    bool bOk = option.Save((strFolder + "\\user_data\\Option.dat").c_str()) != FALSE;
    SetDataVersion(DATA_VERSION, TRUE);
    return bOk;
}

// A bitmap file as 32-bit pixels, top row first.
IMAGE32 LoadPicture(const std::string& strPath)
{
    IMAGE32 img;
    cGdiObj<HBITMAP> hbm((HBITMAP)LoadImageA(nullptr, strPath.c_str(), IMAGE_BITMAP, 0, 0,
                                            LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP bm = {};
    if (!hbm || !GetObjectA(hbm.Get(), sizeof(bm), &bm)) {
        return img;
    }
    img.nWidth = bm.bmWidth;
    img.nHeight = bm.bmHeight;
    img.v.resize((size_t)bm.bmWidth * bm.bmHeight);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    cWindowDC dc(nullptr);
    GetDIBits(dc.Get(), hbm.Get(), 0, bm.bmHeight, img.v.data(), &bmi, DIB_RGB_COLORS);
    return img;
}

// The client area of the window as shown on the screen.
IMAGE32 CaptureScreen(int x, int y, int nWidth, int nHeight)
{
    IMAGE32 img;
    img.nWidth = nWidth;
    img.nHeight = nHeight;
    img.v.resize((size_t)nWidth * nHeight);
    cWindowDC screen(nullptr);
    cMemoryDC mem(CreateCompatibleDC(screen.Get()));
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = nWidth;
    bmi.bmiHeader.biHeight = -nHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* lpBits = nullptr;
    cGdiObj<HBITMAP> hbm(CreateDIBSection(screen.Get(), &bmi, DIB_RGB_COLORS, &lpBits, nullptr, 0));
    if (!hbm || !lpBits) {
        return img;
    }
    {
        cSelectObject sel(mem.Get(), hbm.Get());
        BitBlt(mem.Get(), 0, 0, nWidth, nHeight, screen.Get(), x, y, SRCCOPY);
    }
    memcpy(img.v.data(), lpBits, img.v.size() * sizeof(DWORD));
    return img;
}

IMAGE32 CaptureClient(HWND hWnd)
{
    POINT pt = { 0, 0 };
    ClientToScreen(hWnd, &pt);
    return CaptureScreen(pt.x, pt.y, 640, 480);
}

namespace {

// One tap with the game's window in front (another test program's window in
// front would keep the key from the game), then up to nAfterMs for done().
void TapOnce(HWND hWnd, WORD wVk, const std::function<bool()>& done, DWORD nAfterMs)
{
    SetForegroundWindow(hWnd);
    PumpUntil([&] { return GetForegroundWindow() == hWnd; }, 3000);
    PumpUntil([] { return false; }, 50);
    SendKey(wVk, false);
    PumpUntil([] { return false; }, 200);
    SendKey(wVk, true);
    PumpUntil(done, nAfterMs);
}

} // namespace

bool TapUntil(const cGameProcess& game, HWND hWnd, WORD wVk, const std::function<bool()>& done, DWORD nMs)
{
    const DWORD dwStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - dwStart >= nMs || game.HasEnded()) {
            return false;
        }
        TapOnce(hWnd, wVk, done, 300);
    }
    return true;
}

bool TapAndWait(const cGameProcess& game, HWND hWnd, WORD wVk, const std::function<bool()>& done)
{
    for (int nTry = 0; nTry < 3 && !done() && !game.HasEnded(); nTry++) {
        TapOnce(hWnd, wVk, done, GameWaitBound(3000));
    }
    return done();
}


int CountDifferent(const IMAGE32& screen, int x0, int y0, const IMAGE32& picture, int nPicX, int nPicY, int nWidth,
                   int nHeight)
{
    int n = 0;
    for (int y = 0; y < nHeight; y++) {
        for (int x = 0; x < nWidth; x++) {
            n += screen.At(x0 + x, y0 + y) != picture.At(nPicX + x, nPicY + y);
        }
    }
    return n;
}

bool CopySampleProject(const std::string& strFolder)
{
    if (!CopyTree(nullptr, strFolder.c_str(), ZT_PROJECT_DIR)) {
        return false;
    }
    return WriteWindowedSystemIni(strFolder, false) && WriteMusicSwitch(strFolder, FALSE);
}

bool WriteWindowedSystemIni(const std::string& strFolder, bool bDirect3D)
{
    FILE* fp = fopen((strFolder + "\\System.ini").c_str(), "wb");
    if (!fp) {
        return false;
    }
    // Xvfb has no vertical blank: a Direct3D present waiting for it would not
    // hold the frames to 60 a second, the game's own frame gate does.
    fputs(bDirect3D ? "Direct3D=1\r\nVSync=0\r\n" : "Direct3D=0\r\n", fp);
    fputs("WindowMode=1\r\nBpp=0\r\nExit\r\n", fp);
    return fclose(fp) == 0;
}

namespace {

// fn run with the folder as the current one (the data paths are relative).
bool InFolder(const std::string& strFolder, const std::function<bool()>& fn)
{
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szOld);
    if (!SetCurrentDirectoryA(strFolder.c_str())) {
        return false;
    }
    UseSharedDataRules();
    const bool bOk = fn();
    SetCurrentDirectoryA(szOld);
    return bOk;
}

} // namespace

bool ChangeCommonPalette(const std::string& strFolder, const std::function<bool(cEdCommonPalette&)>& fn)
{
    return InFolder(strFolder, [&] {
        cEdCommonPalette palette;
        return palette.Load(g_lpCommonPalettePath) && fn(palette) && palette.Save(g_lpCommonPalettePath);
    });
}

bool ChangeStage(const std::string& strFolder, const char* lpPath, const std::function<bool(cEdStage&)>& fn)
{
    return InFolder(strFolder, [&] {
        cEdCommonPalette palette;
        if (!palette.Load(g_lpCommonPalettePath)) {
            return false;
        }
        cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());
        cEdStage stage;
        return stage.Load(lpPath) && fn(stage) && stage.Save(lpPath);
    });
}

bool ChangeSystemData(const std::string& strFolder, const std::function<bool(cEdSystem&)>& fn)
{
    return InFolder(strFolder, [&] {
        cEdSystem system;
        return system.Load(g_lpSystemDataPath) && fn(system) && system.Save(FALSE);
    });
}

bool GiveTheHeroAPausingMessage(const std::string& strFolder, int nWaitAfter)
{
    return ChangeCommonPalette(strFolder, [nWaitAfter](cEdCommonPalette& palette) {
        cEdChara* lpHero = nullptr;
        for (cEdChara& c : palette.m_vChara) {
            if (!lpHero && c.m_cControl == CONTROL_PLAYER) {
                lpHero = &c;
            }
        }
        if (!lpHero) {
            return false;
        }
        cEdFlowCmd cmd;
        cmd.m_nFamily = 1;
        cmd.m_nKind = (char)(19 - FLOW_CMD_KIND_OFFSET); // "メッセージ"
        const cCmdKindInfo* lpInfo = cmd.GetKindInfo();
        cmd.m_vecParam.resize(lpInfo ? lpInfo->m_nParamCount : 19);
        cmd.m_vecParam[5] = 1;  // kept on the screen
        cmd.m_vecParam[6] = 0;  // until the decide key
        cmd.m_vecParam[7] = 30;
        cmd.m_vecParam[8] = 1;  // 一時停止
        cmd.m_vecParam[14] = 1; // in its window
        cmd.m_strText = "とまれ";
        cEdFlow flow;
        flow.m_strMemo = "止まるメッセージ";
        flow.m_nTrigger = 0; // "常時"
        flow.m_vecCmd.push_back(cmd);
        if (nWaitAfter > 0) {
            flow.m_vecCmd.push_back(MakeCodeCommand("C2 = C2 + 1", nWaitAfter));
        }
        flow.Validate();
        lpHero->m_vFlow.push_back(flow);
        return true;
    });
}
