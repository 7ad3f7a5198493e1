#include "framework/Base.h"
#include "editor/shell/NewStageDialog.h"

#include "framework/MessageBox.h"
#include "editor/data/EditConfig.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/StageFileCommands.h"
#include "resources/editor/shell/ShellIds.h"

namespace {

const int MODE_BUTTONS[4] = { IDC_NEW_MODE_KEEP, IDC_NEW_MODE_EMPTY, IDC_NEW_MODE_COMMON, IDC_NEW_MODE_FILE };

std::string ItemText(HWND hDlg, int nId)
{
    char szText[MAX_PATH] = "";
    GetDlgItemTextA(hDlg, nId, szText, sizeof(szText));
    return szText;
}

} // namespace

cNewStageDialog::cNewStageDialog(cWindow* lpOwner)
    : cDialog(IDD_NEW_STAGE, lpOwner, WINDOW_KIND_DIALOG, nullptr)
{
}

void cNewStageDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    int nMode = g_EditConfig.m_nPaletteMode;
    if (nMode < 0 || nMode > 3) {
        nMode = NEWSTAGE_PALETTE_KEEP;
    }
    CheckRadioButton(m_hWnd, IDC_NEW_MODE_KEEP, IDC_NEW_MODE_FILE, MODE_BUTTONS[nMode]);
    SetDlgItemTextA(m_hWnd, IDC_NEW_TEMPLATE, g_EditConfig.m_strTemplateStage.c_str());
    SetDlgItemTextA(m_hWnd, IDC_NEW_PALETTE_FILE, g_EditConfig.m_strPaletteFile.c_str());
    SetInitialised(TRUE);
}

void cNewStageDialog::OnOk()
{
    if (g_EditBuffer.m_bStageOpen
        && MesBox(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認",
                  MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    int nMode = NEWSTAGE_PALETTE_KEEP;
    for (int i = 0; i < 4; i++) {
        if (IsDlgButtonChecked(m_hWnd, MODE_BUTTONS[i]) == BST_CHECKED) {
            nMode = i;
        }
    }
    g_EditConfig.m_nPaletteMode = nMode;
    g_EditConfig.m_strTemplateStage = ItemText(m_hWnd, IDC_NEW_TEMPLATE);
    g_EditConfig.m_strPaletteFile = ItemText(m_hWnd, IDC_NEW_PALETTE_FILE);
    HWND hOwner = GetOwner() ? GetOwner()->GetHandle() : m_hWnd;
    if (NewStage(hOwner, nMode, g_EditConfig.m_strTemplateStage.c_str(), g_EditConfig.m_strPaletteFile.c_str())) {
        End(IDOK);
    }
}

void cNewStageDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOk();
        break;
    case IDCANCEL:
        End(IDCANCEL);
        break;
    default:
        cDialog::OnCommand(wParam, lParam);
        break;
    }
}

// Without this the framework's dialog procedure hands every message to the
// base window's empty procedure: the dialog would never initialise or end.
LRESULT cNewStageDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return BaseProc(hWnd, uMsg, wParam, lParam);
}
