#include "framework/Base.h"
#include "tests/game/shell/GameProcess.h"

#include "framework/DataFile.h"
#include "game/data/UserOptions.h"
#include "tests/support/ProcessBoxes.h"
#include "tests/support/TestEnv.h"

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
