#include "framework/Base.h"
#include "tests/game/shell/GameProcess.h"

#include "framework/DataFile.h"
#include "game/data/UserOptions.h"
#include "tests/support/TestEnv.h"

namespace {

struct BOXSEARCH {
    DWORD nProcessId;
    HWND hBox;
};

BOOL CALLBACK FindBoxProc(HWND hWnd, LPARAM lParam)
{
    BOXSEARCH* s = (BOXSEARCH*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (nPid == s->nProcessId && strcmp(szClass, "#32770") == 0 && IsWindowVisible(hWnd)) {
        s->hBox = hWnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND hWnd, LPARAM lParam)
{
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (_stricmp(szClass, "Static") == 0) {
        char szText[1024] = {};
        GetWindowTextA(hWnd, szText, sizeof(szText));
        std::string& str = *(std::string*)lParam;
        if (szText[0]) {
            str += str.empty() ? "" : "\n";
            str += szText;
        }
    }
    return TRUE;
}

} // namespace

HWND cGameProcess::FindBox() const
{
    BOXSEARCH s = {m_nProcessId, nullptr};
    EnumWindows(FindBoxProc, (LPARAM)&s);
    return s.hBox;
}

bool LogHas(const std::string& strLog, const char* lpText)
{
    for (const std::string& l : ReadLines(strLog.c_str())) {
        if (l.find(lpText) != std::string::npos) {
            return true;
        }
    }
    return false;
}

GAMEBOX ReadBox(HWND hBox)
{
    GAMEBOX box;
    char szCaption[256] = {};
    GetWindowTextA(hBox, szCaption, sizeof(szCaption));
    box.strCaption = szCaption;
    EnumChildWindows(hBox, CollectStaticText, (LPARAM)&box.strText);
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
