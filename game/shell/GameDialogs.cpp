#include "framework/Base.h"
#include "game/shell/GameDialogs.h"

#include "framework/Dbcs.h"
#include "framework/Failure.h"
#include "framework/FileDialog.h"
#include "framework/GraphicsState.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "game/shell/IniSettings.h"
#include "game/shell/Replay.h"
#include "resources/game/shell/GameIds.h"

std::string g_strPlayRankName;

namespace {

// Dialog sizes in pixels: 1.75 x 1.5 of their dialog units (the ranking name
// counts 100 units wide, not its template's 110).
const int RANKING_DIALOG_W = 175, RANKING_DIALOG_H = 97;
const int REPLAY_DIALOG_W = 507, REPLAY_DIALOG_H = 255;
const int RANKING_CURSOR_DY = 20;  // onto the OK button
const int REPLAY_CURSOR_DY = -80;  // onto the first button

BOOL IsFullScreen()
{
    return g_DDLayerState.bInitialized && !g_DDLayerState.bWindowed;
}

void SetControlText(HWND hDlg, int nId, const std::string& strText)
{
    if (HWND h = DialogControl(hDlg, nId)) {
        SetWindowTextA(h, strText.c_str());
    }
}

// Moves the dialog to its place and the mouse cursor to its centre, shifted by nCursorDy.
void Place(HWND hDlg, int nWidth, int nHeight, int nCursorDy)
{
    POINT pt = DialogPlacement(GetParent(hDlg), IsFullScreen(), nWidth, nHeight);
    SetWindowPos(hDlg, nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetCursorPos(pt.x + nWidth / 2, pt.y + nHeight / 2 + nCursorDy);
}

// The first nChars characters of a text; a double-byte character stays whole.
std::string FirstChars(const std::string& str, int nChars)
{
    size_t i = 0;
    for (int n = 0; n < nChars && i < str.size(); n++) {
        i += IsDbcsPair(str.c_str() + i) ? 2 : 1;
    }
    return str.substr(0, std::min(i, str.size()));
}

std::string WithoutFolder(const std::string& strPath)
{
    std::string str = strPath;
    StripDirectoryStr(str);
    return str;
}

// --- ranking name ---

INT_PTR CALLBACK RankingNameProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    std::string* lpName = (std::string*)GetWindowLongPtrA(hDlg, DWLP_USER);
    switch (uMsg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        lpName = (std::string*)lParam;
        HWND hEdit = DialogControl(hDlg, IDC_RANK_NAME);
        if (g_IniSettings.English) {
            SetControlText(hDlg, IDC_RANK_LABEL, "     Name");
        }
        if (hEdit) {
            SendMessageA(hEdit, EM_LIMITTEXT, RANKING_NAME_CHARS, 0);
            SetWindowTextA(hEdit, FirstChars(*lpName, RANKING_NAME_CHARS).c_str());
            SetFocus(hEdit);
            SendMessageA(hEdit, EM_SETSEL, 0, -1);
        }
        Place(hDlg, RANKING_DIALOG_W, RANKING_DIALOG_H, RANKING_CURSOR_DY);
        return FALSE; // the focus is set
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_RANK_OK:
        case IDOK: {
            char szText[64] = "";
            GetDlgItemTextA(hDlg, IDC_RANK_NAME, szText, sizeof(szText));
            *lpName = FirstChars(szText, RANKING_NAME_CHARS);
            EndDialog(hDlg, IDOK);
            return TRUE;
        }
        case IDC_RANK_CANCEL:
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        }
        break;
    case WM_CLOSE:
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}

// --- file selection ---

struct FILESELECT {
    int nMode;
    std::string* lpPath;
};

void RunCommonDialog(HWND hHost, FILESELECT& data)
{
    const FILESELECTMODE sel = GetFileSelectMode(data.nMode, g_IniSettings.English);
    char szFolder[MAX_PATH] = "";
    if (sel.strFolder.size() < sizeof(szFolder)) {
        strcpy(szFolder, sel.strFolder.c_str());
        MakeFullPath(szFolder);
    }
    char szPath[MAX_PATH] = "";
    BOOL bChosen;
    if (sel.bSave) {
        if (data.lpPath->size() < sizeof(szPath)) {
            strcpy(szPath, data.lpPath->c_str());
        }
        bChosen = SaveFileDialog(hHost, szPath, szFolder, sel.strTitle.c_str(), sel.strFilter.c_str(),
                                 sel.strDefExt.c_str(), TRUE);
    } else {
        bChosen = OpenFileDialog(hHost, szPath, sizeof(szPath), szFolder, sel.strTitle.c_str(),
                                 sel.strFilter.c_str(), sel.strDefExt.c_str(), FALSE, nullptr);
    }
    szPath[MAX_PATH - 1] = 0;
    *data.lpPath = bChosen ? szPath : "";
    EndDialog(hHost, bChosen && szPath[0] ? 1 : 0);
}

INT_PTR CALLBACK FileSelectProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        // The common dialog runs once the host is up, owned by it.
        PostMessageA(hDlg, WM_APP, 0, 0);
        return TRUE;
    case WM_APP:
        RunCommonDialog(hDlg, *(FILESELECT*)GetWindowLongPtrA(hDlg, DWLP_USER));
        return TRUE;
    case WM_CLOSE:
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}

// --- replay-save question ---

struct REPLAYSAVE {
    int nPrevious;
    const std::string* lpCleared;
    const std::string* lpNotCleared;
    std::string* lpPath;
};

INT_PTR CALLBACK ReplaySaveProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    REPLAYSAVE* lpData = (REPLAYSAVE*)GetWindowLongPtrA(hDlg, DWLP_USER);
    switch (uMsg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        lpData = (REPLAYSAVE*)lParam;
        const REPLAYSAVETEXTS t =
            GetReplaySaveTexts(lpData->nPrevious, g_IniSettings.English, *lpData->lpCleared, *lpData->lpNotCleared);
        SetWindowTextA(hDlg, t.strCaption.c_str());
        SetControlText(hDlg, IDC_REPLAY_QUESTION, t.strQuestion);
        SetControlText(hDlg, IDC_REPLAY_CLEARED, t.strCleared);
        SetControlText(hDlg, IDC_REPLAY_NOT_CLEARED, t.strNotCleared);
        SetControlText(hDlg, IDC_REPLAY_CANCEL, t.strCancel);
        Place(hDlg, REPLAY_DIALOG_W, REPLAY_DIALOG_H, REPLAY_CURSOR_DY);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_REPLAY_CLEARED:
            *lpData->lpPath = *lpData->lpCleared;
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDC_REPLAY_NOT_CLEARED:
            *lpData->lpPath = *lpData->lpNotCleared;
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDC_REPLAY_CANCEL:
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        }
        break;
    case WM_CLOSE:
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}

} // namespace

HWND DialogControl(HWND hDlg, int nId)
{
    HWND h = GetDlgItem(hDlg, nId);
    if (!h) {
        DebugErrorBox("コントロールID 【%u】 が見つかりません！", (unsigned)nId);
        FailAndPostClose();
    }
    return h;
}

POINT DialogPlacement(HWND hOwner, BOOL bFullScreen, int nWidth, int nHeight)
{
    POINT ptCentre = {320, 240};
    if (!bFullScreen && hOwner) {
        RECT rc = {};
        GetClientRect(hOwner, &rc);
        ptCentre.x = (rc.right - rc.left) / 2;
        ptCentre.y = (rc.bottom - rc.top) / 2;
        ClientToScreen(hOwner, &ptCentre);
    }
    POINT pt = {ptCentre.x - nWidth / 2, ptCentre.y - nHeight / 2};
    return pt;
}

int RunRankingNameDialog(HWND hOwner, std::string& strName)
{
    INT_PTR r = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_RANKING_NAME), hOwner,
                                RankingNameProc, (LPARAM)&strName);
    return r == IDOK ? IDOK : 0;
}

FILESELECTMODE GetFileSelectMode(int nMode, BOOL bEnglish)
{
    FILESELECTMODE sel;
    sel.bSave = FALSE;
    std::string strName, strPattern;
    switch (nMode) {
    case FILESELECT_OPEN_STAGE:
        sel.strTitle = bEnglish ? "load stage file" : "ステージファイルの読み込み";
        sel.strFolder = "data\\stg4\\";
        strName = "StageFile ( *.stg4_* )";
        strPattern = "*.stg4_*";
        sel.strDefExt = "stg4_*";
        break;
    case FILESELECT_OPEN_REPLAY:
        sel.strTitle = bEnglish ? "load replay file" : "リプレイファイルの読み込み";
        sel.strFolder = "user_data\\rpl4\\";
        strName = "ReplayFile ( *.rpl4_* )";
        strPattern = "*.rpl4_*";
        sel.strDefExt = "rpl4_*";
        break;
    default:
        sel.strTitle = bEnglish ? "save replay file" : "リプレイファイルの保存";
        sel.strFolder = "user_data\\rpl4\\";
        sel.strDefExt = ReplayExtension();
        strName = "ReplayFile ( *." + sel.strDefExt + " )";
        strPattern = "*." + sel.strDefExt;
        sel.bSave = TRUE;
        break;
    }
    sel.strFilter = strName;
    sel.strFilter.push_back('\0');
    sel.strFilter += strPattern;
    sel.strFilter.push_back('\0');
    sel.strFilter.push_back('\0');
    return sel;
}

int RunFileSelectDialog(HWND hOwner, int nMode, std::string& strPath)
{
    FILESELECT data = {nMode, &strPath};
    INT_PTR r = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_FILE_SELECT), hOwner,
                                FileSelectProc, (LPARAM)&data);
    if (r != 1) {
        strPath.clear();
        return 0;
    }
    return 1;
}

REPLAYSAVETEXTS GetReplaySaveTexts(int nPrevious, BOOL bEnglish, const std::string& strClearedPath,
                                   const std::string& strNotClearedPath)
{
    REPLAYSAVETEXTS t;
    const std::string strCleared = WithoutFolder(strClearedPath);
    const std::string strNotCleared = WithoutFolder(strNotClearedPath);
    if (bEnglish) {
        t.strCaption = nPrevious ? "Save the Previous Play" : "Save the Current Play";
        t.strQuestion = nPrevious ? "Save the previous play?" : "Save the current play?";
        t.strCleared = "Save as cleared replay (passed replay)\nFile name: " + strCleared;
        t.strNotCleared = "Save as not cleared replay (not passed replay)\nFile name: " + strNotCleared;
        t.strCancel = "Cancel";
    } else {
        t.strCaption = nPrevious ? "1つ前のプレイを保存" : "今回のプレイを保存";
        t.strQuestion = nPrevious ? "1つ前のプレイを保存しますか？" : "今回のプレイを保存しますか？";
        t.strCleared = "ステージクリアしたリプレイデータとして保存\nファイル名： " + strCleared;
        t.strNotCleared = "ステージクリアしていないリプレイデータとして保存\nファイル名： " + strNotCleared;
        t.strCancel = "キャンセル";
    }
    return t;
}

int RunReplaySaveDialog(HWND hOwner, int nPrevious, const std::string& strClearedPath,
                        const std::string& strNotClearedPath, std::string& strPath)
{
    strPath.clear();
    REPLAYSAVE data = {nPrevious, &strClearedPath, &strNotClearedPath, &strPath};
    INT_PTR r = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_REPLAY_SAVE), hOwner,
                                ReplaySaveProc, (LPARAM)&data);
    if (r != IDOK) {
        strPath.clear();
        return 0;
    }
    return IDOK;
}
