#include "framework/Base.h"
#include "framework/Report.h"
#include "game/shell/StartupDialog.h"
#include "game/shell/GameDialogs.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/data/GameSystem.h"
#include "game/shell/IniSettings.h"
#include "game/shell/UserSettings.h"
#include "resources/game/shell/GameIds.h"

namespace {

struct STARTUPDIALOG {
    cBootSetting* lpSetting;
    HWND hOwner;
};

struct CONTROLTEXT {
    int nId;
    const char* lpEnglish;
};
const CONTROLTEXT s_EnglishTexts[] = {
    {IDC_STARTUP_GROUP, "Drawing mode"},
    {IDC_STARTUP_NOTE, "Configure the detail settings at \"System.ini\"."},
    {IDC_STARTUP_NOASK, "Do not ask this dialog again"},
    {IDC_STARTUP_START, "Start"},
    {IDC_STARTUP_CANCEL, "Cancel"},
};

void Place(HWND hDlg, HWND hOwner)
{
    RECT rcOwner = {};
    GetWindowRect(hOwner, &rcOwner);
    int x = rcOwner.left + 320 - 187;
    int y = rcOwner.top + 240 - 136;
    SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Onto the start button.
    SetCursorPos((int)(x + 181.9), (int)(y + 198.9));
}

void OnInit(HWND hDlg, STARTUPDIALOG* lpData)
{
    SetWindowTextA(hDlg, g_SystemData.m_strTitle.c_str());
    if (g_IniSettings.English) {
        for (const CONTROLTEXT& t : s_EnglishTexts) {
            if (HWND h = DialogControl(hDlg, t.nId)) {
                SetWindowTextA(h, t.lpEnglish);
            }
        }
    }
    const cBootSetting& s = *lpData->lpSetting;
    CheckDlgButton(hDlg, IDC_STARTUP_D3D, s.m_nDrawMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hDlg, IDC_STARTUP_DDRAW, s.m_nDrawMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hDlg, IDC_STARTUP_NOASK, s.m_bDoNotAsk ? BST_CHECKED : BST_UNCHECKED);
    Place(hDlg, lpData->hOwner);
}

void OnStart(HWND hDlg, STARTUPDIALOG* lpData)
{
    cBootSetting& s = *lpData->lpSetting;
    if (IsDlgButtonChecked(hDlg, IDC_STARTUP_D3D) == BST_CHECKED) {
        s.m_nDrawMode = 1;
    }
    if (IsDlgButtonChecked(hDlg, IDC_STARTUP_DDRAW) == BST_CHECKED) {
        s.m_nDrawMode = 0;
    }
    s.m_bDoNotAsk = IsDlgButtonChecked(hDlg, IDC_STARTUP_NOASK) == BST_CHECKED ? 1 : 0;
    if (!s.Save(g_lpBootSettingPath)) {
        WriteLog("%s の保存に失敗しました！", g_lpBootSettingPath);
    }
    EndDialog(hDlg, IDOK);
}

INT_PTR CALLBACK StartupDialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    STARTUPDIALOG* lpData = (STARTUPDIALOG*)GetWindowLongPtrA(hDlg, DWLP_USER);
    switch (uMsg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        OnInit(hDlg, (STARTUPDIALOG*)lParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_STARTUP_START || LOWORD(wParam) == IDOK) {
            OnStart(hDlg, lpData);
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_STARTUP_CANCEL || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

BOOL RunStartupDialog(HWND hOwner, cBootSetting& setting)
{
    STARTUPDIALOG data = {&setting, hOwner};
    INT_PTR r = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_STARTUP), hOwner, StartupDialogProc,
                                (LPARAM)&data);
    return r == IDOK;
}
