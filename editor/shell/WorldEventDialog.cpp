#include "framework/Base.h"
#include "editor/shell/WorldEventDialog.h"

#include "framework/Dbcs.h"
#include "framework/Dib.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/EdStageParts.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/WordingTables.h"
#include "editor/shell/Editor.h"
#include "resources/editor/shell/WorldEventIds.h"

#include <climits>
#include <commctrl.h>

namespace {

const int EVENT_CELL = 32;
const int VALUE_LIMIT = 999999;
const char ERROR_CAPTION[] = "エラー";

// A page's numbers typed into edits: the label its message names and the range.
struct NUMBERFIELD {
    int nId;
    int nSpinId;  // 0: none
    const char* lpLabel;
    int nMin;
    int nMax;  // the graphic's is the sheet's last row
    int cEdWorldEventCmd::*lpMember;
};

const NUMBERFIELD NUMBER_FIELDS[] = {
    { IDC_WEV_GRAPHIC, IDC_WEV_GRAPHIC_SPIN, "グラフィック", 0, 0, &cEdWorldEventCmd::m_nGraphic },
    { IDC_WEV_WORLD_NO, IDC_WEV_WORLD_NO_SPIN, "ワールド番号", 0, WORLD_NUMBER_MAX, &cEdWorldEventCmd::m_nWorldNo },
    { IDC_WEV_REQUIRED, IDC_WEV_REQUIRED_SPIN, "クリア済みのワールド番号", 0, WORLD_NUMBER_MAX,
      &cEdWorldEventCmd::m_nRequiredWorld },
    { IDC_WEV_COND_VALUE, 0, "変数条件の値", -VALUE_LIMIT, VALUE_LIMIT, &cEdWorldEventCmd::m_nCondValue },
    { IDC_WEV_TOTAL_SCORE, 0, "トータルスコア", 0, INT_MAX, &cEdWorldEventCmd::m_nTotalScore },
    { IDC_WEV_VARIATION_VALUE, 0, "バリエーションの値", -VALUE_LIMIT, VALUE_LIMIT,
      &cEdWorldEventCmd::m_nVariationValue },
};

// A page's check boxes: a set flag keeps its stored value (any non-zero).
struct CHECKFIELD {
    int nId;
    int cEdWorldEventCmd::*lpMember;
};

const CHECKFIELD CHECK_FIELDS[] = {
    { IDC_WEV_PASSABLE, &cEdWorldEventCmd::m_nPassable },
    { IDC_WEV_REPLAYABLE, &cEdWorldEventCmd::m_nReplayable },
    { IDC_WEV_VARIATION, &cEdWorldEventCmd::m_nVariationOn },
};

// A page's drop-down lists: line p stands for the value p + nFirst. A value
// no line stands for shows no line and is kept.
struct COMBOFIELD {
    int nId;
    int nFirst;
    int cEdWorldEventCmd::*lpMember;
};

const COMBOFIELD COMBO_FIELDS[] = {
    { IDC_WEV_TYPE, 0, &cEdWorldEventCmd::m_nType },
    { IDC_WEV_GAME_CLEAR, 0, &cEdWorldEventCmd::m_nGameClear },
    { IDC_WEV_COND_VAR, 0, &cEdWorldEventCmd::m_nCondVar },
    { IDC_WEV_COND_COMPARE, 0, &cEdWorldEventCmd::m_nCondCompare },
    { IDC_WEV_VARIATION_VAR, 1, &cEdWorldEventCmd::m_nVariationVar },
};

// What only a world page uses.
const int WORLD_ONLY_IDS[] = { IDC_WEV_WORLD_NO,   IDC_WEV_WORLD_NO_SPIN, IDC_WEV_WORLD_NAME, IDC_WEV_STAGE,
                               IDC_WEV_STAGE_BROWSE, IDC_WEV_PASSABLE,    IDC_WEV_REPLAYABLE, IDC_WEV_GAME_CLEAR,
                               IDC_WEV_VARIATION };

const int PAGE_IDS[] = { IDC_WEV_TYPE,          IDC_WEV_GRAPHIC,       IDC_WEV_GRAPHIC_SPIN,   IDC_WEV_WORLD_NO,
                         IDC_WEV_WORLD_NO_SPIN, IDC_WEV_WORLD_NAME,    IDC_WEV_STAGE,          IDC_WEV_STAGE_BROWSE,
                         IDC_WEV_PASSABLE,      IDC_WEV_REPLAYABLE,    IDC_WEV_GAME_CLEAR,     IDC_WEV_VARIATION,
                         IDC_WEV_VARIATION_VAR, IDC_WEV_VARIATION_VALUE, IDC_WEV_REQUIRED,     IDC_WEV_REQUIRED_SPIN,
                         IDC_WEV_COND_VAR,      IDC_WEV_COND_VALUE,    IDC_WEV_COND_COMPARE,   IDC_WEV_TOTAL_SCORE };

std::string DlgText(HWND hDlg, int nId)
{
    HWND hItem = GetDlgItem(hDlg, nId);
    int nLen = hItem ? GetWindowTextLengthA(hItem) : 0;
    std::string s(nLen + 1, '\0');
    if (nLen > 0) {
        GetWindowTextA(hItem, &s[0], nLen + 1);
    }
    s.resize(strlen(s.c_str()));
    return s;
}

// A whole number as typed: spaces around it, a sign, digits (full-width
// ones too). FALSE for anything else or a number beyond int.
BOOL ParseWhole(const std::string& strText, int* lpValue)
{
    std::string s;
    for (size_t i = 0; i < strText.size();) {
        if (!IsDbcsPair(strText.c_str() + i)) {
            s += strText[i++];
            continue;
        }
        // A double-byte character other than a full-width digit or sign stays
        // as bytes that are no number.
        char c = FullWidthToAscii(strText.c_str() + i);
        s += c ? std::string(1, c) : strText.substr(i, 2);
        i += 2;
    }
    size_t nFirst = s.find_first_not_of(" \t");
    size_t nLast = s.find_last_not_of(" \t");
    if (nFirst == std::string::npos) {
        return FALSE;
    }
    s = s.substr(nFirst, nLast - nFirst + 1);
    size_t nDigits = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (nDigits >= s.size() || s.size() - nDigits > 10
        || s.find_first_not_of("0123456789", nDigits) != std::string::npos) {
        return FALSE;
    }
    long long n = strtoll(s.c_str(), nullptr, 10);
    if (n < INT_MIN || n > INT_MAX) {
        return FALSE;
    }
    *lpValue = (int)n;
    return TRUE;
}

void FillCombo(HWND hDlg, int nId, const cString* lpNames)
{
    for (const cString* p = lpNames; p && !p->empty(); p++) {
        SendDlgItemMessageA(hDlg, nId, CB_ADDSTRING, 0, (LPARAM)p->c_str());
    }
}

void FillCombo(HWND hDlg, int nId, const cVector<cString>& vLines)
{
    for (const cString& line : vLines) {
        SendDlgItemMessageA(hDlg, nId, CB_ADDSTRING, 0, (LPARAM)line.c_str());
    }
}

BOOL IsWorldPage(HWND hDlg)
{
    return SendDlgItemMessageA(hDlg, IDC_WEV_TYPE, CB_GETCURSEL, 0, 0) == WORLD_EVENT_WORLD;
}

} // namespace

cWorldEventDialog::cWorldEventDialog(cWindow* lpOwner, const cEdWorldEvent& event, const cDib* lpSheet)
    : cOptionDialog(IDD_WORLD_EVENT, lpOwner, &GetEditorWindows()), m_Event(event), m_nPage(event.m_vPage.empty() ? -1 : 0),
      m_lpSheet(lpSheet), m_nGraphicRows(1)
{
    if (lpSheet && lpSheet->GetDC() && lpSheet->GetHeight() >= EVENT_CELL) {
        m_nGraphicRows = lpSheet->GetHeight() / EVENT_CELL;
    }
    MakeVarNameLines(m_vVarLines, GetFlowProject().m_lpCommonVars);
}

void cWorldEventDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    FillCombo(m_hWnd, IDC_WEV_TYPE, g_WorldEventTypeTable.GetRows());
    FillCombo(m_hWnd, IDC_WEV_GAME_CLEAR, g_WorldGameClearTable.GetRows());
    SendDlgItemMessageA(m_hWnd, IDC_WEV_COND_VAR, CB_ADDSTRING, 0, (LPARAM) "変数条件なし");
    FillCombo(m_hWnd, IDC_WEV_COND_VAR, m_vVarLines);
    FillCombo(m_hWnd, IDC_WEV_COND_COMPARE, ComparisonWords());
    FillCombo(m_hWnd, IDC_WEV_VARIATION_VAR, m_vVarLines);
    for (const NUMBERFIELD& f : NUMBER_FIELDS) {
        if (f.nSpinId) {
            HWND hSpin = GetDlgItem(m_hWnd, f.nSpinId);
            SendMessageA(hSpin, UDM_SETBUDDY, (WPARAM)GetDlgItem(m_hWnd, f.nId), 0);
            SetUpDownRange(hSpin, f.nMin, f.nId == IDC_WEV_GRAPHIC ? m_nGraphicRows - 1 : f.nMax);
        }
    }
    SendDlgItemMessageA(m_hWnd, IDC_WEV_STAGE, EM_LIMITTEXT, MAX_PATH - 1, 0);
    SetDlgItemTextA(m_hWnd, IDC_WEV_NAME, m_Event.m_strName.c_str());
    FillPages();
    ShowPage();
    SetInitialised(TRUE);
}

void cWorldEventDialog::FillPages()
{
    HWND hCombo = GetDlgItem(m_hWnd, IDC_WEV_PAGE);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < (int)m_Event.m_vPage.size(); i++) {
        char szLine[16];
        wsprintfA(szLine, "%d", i + 1);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szLine);
    }
    SendMessageA(hCombo, CB_SETCURSEL, m_nPage, 0);
}

void cWorldEventDialog::ShowPage()
{
    // While the controls are filled their notices change nothing.
    SetInitialised(FALSE);
    static const cEdWorldEventCmd s_Empty;
    const cEdWorldEventCmd& page = m_nPage >= 0 ? m_Event.m_vPage.At(m_nPage) : s_Empty;
    for (const NUMBERFIELD& f : NUMBER_FIELDS) {
        SetDlgItemInt(m_hWnd, f.nId, (UINT)(page.*f.lpMember), TRUE);
    }
    for (const CHECKFIELD& f : CHECK_FIELDS) {
        CheckDlgButton(m_hWnd, f.nId, page.*f.lpMember ? BST_CHECKED : BST_UNCHECKED);
    }
    for (const COMBOFIELD& f : COMBO_FIELDS) {
        int nPos = page.*f.lpMember - f.nFirst;
        int nCount = (int)SendDlgItemMessageA(m_hWnd, f.nId, CB_GETCOUNT, 0, 0);
        SendDlgItemMessageA(m_hWnd, f.nId, CB_SETCURSEL, nPos >= 0 && nPos < nCount ? nPos : -1, 0);
    }
    SetDlgItemTextA(m_hWnd, IDC_WEV_WORLD_NAME, page.m_strWorldName.c_str());
    SetDlgItemTextA(m_hWnd, IDC_WEV_STAGE, page.m_strStartStage.c_str());
    ApplyEnables();
    InvalidateRect(GetDlgItem(m_hWnd, IDC_WEV_PREVIEW), nullptr, TRUE);
    SetInitialised(TRUE);
}

void cWorldEventDialog::ApplyEnables()
{
    const BOOL bPage = m_nPage >= 0;
    for (int nId : PAGE_IDS) {
        EnableWindow(GetDlgItem(m_hWnd, nId), bPage);
    }
    EnableWindow(GetDlgItem(m_hWnd, IDC_WEV_PAGE), bPage);
    EnableWindow(GetDlgItem(m_hWnd, IDC_WEV_PAGE_DELETE), m_Event.m_vPage.size() > 1);
    if (!bPage) {
        return;
    }
    const BOOL bWorld = IsWorldPage(m_hWnd);
    for (int nId : WORLD_ONLY_IDS) {
        EnableWindow(GetDlgItem(m_hWnd, nId), bWorld);
    }
    const BOOL bVariation = bWorld && IsDlgButtonChecked(m_hWnd, IDC_WEV_VARIATION) == BST_CHECKED;
    EnableWindow(GetDlgItem(m_hWnd, IDC_WEV_VARIATION_VAR), bVariation);
    EnableWindow(GetDlgItem(m_hWnd, IDC_WEV_VARIATION_VALUE), bVariation);
    // Line 0 is "変数条件なし": no value to compare with.
    const BOOL bCond = SendDlgItemMessageA(m_hWnd, IDC_WEV_COND_VAR, CB_GETCURSEL, 0, 0) > 0;
    EnableWindow(GetDlgItem(m_hWnd, IDC_WEV_COND_VALUE), bCond);
    EnableWindow(GetDlgItem(m_hWnd, IDC_WEV_COND_COMPARE), bCond);
}

BOOL cWorldEventDialog::ReadPage()
{
    if (m_nPage < 0) {
        return TRUE;
    }
    cEdWorldEventCmd page = m_Event.m_vPage.At(m_nPage);
    for (const NUMBERFIELD& f : NUMBER_FIELDS) {
        const int nMax = f.nId == IDC_WEV_GRAPHIC ? m_nGraphicRows - 1 : f.nMax;
        HWND hEdit = GetDlgItem(m_hWnd, f.nId);
        int nValue = 0;
        if (ParseWhole(DlgText(m_hWnd, f.nId), &nValue) && nValue >= f.nMin && nValue <= nMax) {
            page.*f.lpMember = nValue;
            continue;
        }
        // What a switched-off control holds does not count: its value stays.
        if (!IsWindowEnabled(hEdit)) {
            continue;
        }
        char szText[256];
        wsprintfA(szText, "「%s」には %d～%d の整数を入力してください。", f.lpLabel, f.nMin, nMax);
        MesBox(m_hWnd, szText, ERROR_CAPTION, MB_OK | MB_ICONERROR);
        SetFocus(hEdit);
        SendMessageA(hEdit, EM_SETSEL, 0, -1);
        return FALSE;
    }
    for (const CHECKFIELD& f : CHECK_FIELDS) {
        const BOOL bChecked = IsDlgButtonChecked(m_hWnd, f.nId) == BST_CHECKED;
        if (bChecked != (page.*f.lpMember != 0)) {
            page.*f.lpMember = bChecked ? 1 : 0;
        }
    }
    for (const COMBOFIELD& f : COMBO_FIELDS) {
        int nPos = (int)SendDlgItemMessageA(m_hWnd, f.nId, CB_GETCURSEL, 0, 0);
        if (nPos >= 0) {
            page.*f.lpMember = nPos + f.nFirst;
        }
    }
    page.m_strWorldName = DlgText(m_hWnd, IDC_WEV_WORLD_NAME);
    page.m_strStartStage = DlgText(m_hWnd, IDC_WEV_STAGE);
    m_Event.m_vPage.At(m_nPage) = page;
    return TRUE;
}

void cWorldEventDialog::ChoosePage(int nPage)
{
    if (nPage == m_nPage) {
        return;
    }
    if (!ReadPage()) {
        SendDlgItemMessageA(m_hWnd, IDC_WEV_PAGE, CB_SETCURSEL, m_nPage, 0);
        return;
    }
    m_nPage = nPage;
    ShowPage();
}

void cWorldEventDialog::AddPage()
{
    if (!ReadPage()) {
        return;
    }
    // A new default page after the one shown.
    m_nPage = m_nPage + 1;
    m_Event.m_vPage.InsertAt(m_nPage, cEdWorldEventCmd());
    FillPages();
    ShowPage();
}

void cWorldEventDialog::DeletePage()
{
    // An event keeps at least one page.
    if (m_nPage < 0 || m_Event.m_vPage.size() <= 1) {
        MessageBeep(MB_OK);
        return;
    }
    m_Event.m_vPage.EraseAt(m_nPage);
    m_nPage = std::min(m_nPage, (int)m_Event.m_vPage.size() - 1);
    FillPages();
    ShowPage();
}

BOOL MakeInsideProjectPath(const char* lpChosen, std::string& strOut)
{
    std::string s = lpChosen ? lpChosen : "";
    if (s.empty() || !MakeRelativePathStr(s, FALSE)) {
        return FALSE;
    }
    // The relative form of a file inside the folder starts ".\\" and never
    // climbs; a drive or a root is never inside.
    if (s.compare(0, 2, ".\\") != 0 || s.find(':') != std::string::npos) {
        return FALSE;
    }
    std::string strParts = s + "\\";
    if (strParts.find("\\..\\") != std::string::npos) {
        return FALSE;
    }
    strOut = s;
    return TRUE;
}

void cWorldEventDialog::BrowseStage()
{
    char szPath[MAX_PATH];
    if (!OpenFileDialog(m_hWnd, szPath, sizeof(szPath), "data\\stg4", "開始ステージの選択",
                        "StageFile ( *.stg4_ )\0*.stg4_*\0\0", nullptr, FALSE, nullptr)) {
        return;
    }
    std::string strPath;
    if (!MakeInsideProjectPath(szPath, strPath)) {
        MesBox(m_hWnd, "プロジェクトのフォルダーの中にあるステージファイルを選んでください。", ERROR_CAPTION,
               MB_OK | MB_ICONERROR);
        return;
    }
    SetDlgItemTextA(m_hWnd, IDC_WEV_STAGE, strPath.c_str());
}

void cWorldEventDialog::OnOk()
{
    if (!ReadPage()) {
        return;
    }
    m_Event.m_strName = DlgText(m_hWnd, IDC_WEV_NAME);
    End(IDOK);
}

void cWorldEventDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_WEV_PAGE:
        if (nCode == CBN_SELCHANGE) {
            ChoosePage((int)SendDlgItemMessageA(m_hWnd, IDC_WEV_PAGE, CB_GETCURSEL, 0, 0));
        }
        return;
    case IDC_WEV_PAGE_ADD:
        AddPage();
        return;
    case IDC_WEV_PAGE_DELETE:
        DeletePage();
        return;
    case IDC_WEV_STAGE_BROWSE:
        BrowseStage();
        return;
    case IDC_WEV_TYPE:
    case IDC_WEV_COND_VAR:
        if (nCode == CBN_SELCHANGE && IsInitialised()) {
            ApplyEnables();
        }
        return;
    case IDC_WEV_VARIATION:
        if (nCode == BN_CLICKED && IsInitialised()) {
            ApplyEnables();
        }
        return;
    case IDC_WEV_GRAPHIC:
        if (nCode == EN_CHANGE) {
            InvalidateRect(GetDlgItem(m_hWnd, IDC_WEV_PREVIEW), nullptr, TRUE);
        }
        return;
    default:
        cOptionDialog::OnCommand(wParam, lParam);
        return;
    }
}

void cWorldEventDialog::DrawPreview(const DRAWITEMSTRUCT& di)
{
    FillRect(di.hDC, &di.rcItem, (HBRUSH)GetStockObject(GRAY_BRUSH));
    int nRow = -1;
    if (!m_lpSheet || !m_lpSheet->GetDC() || !ParseWhole(DlgText(m_hWnd, IDC_WEV_GRAPHIC), &nRow) || nRow < 0
        || nRow >= m_nGraphicRows || m_lpSheet->GetWidth() < EVENT_CELL) {
        return;
    }
    const int x = (di.rcItem.left + di.rcItem.right - EVENT_CELL) / 2;
    const int y = (di.rcItem.top + di.rcItem.bottom - EVENT_CELL) / 2;
    BitBlt(di.hDC, x, y, EVENT_CELL, EVENT_CELL, m_lpSheet->GetDC(), 0, nRow * EVENT_CELL, SRCCOPY);
}

LRESULT cWorldEventDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_DRAWITEM && wParam == IDC_WEV_PREVIEW) {
        DrawPreview(*(const DRAWITEMSTRUCT*)lParam);
        return TRUE;
    }
    return cOptionDialog::WindowProc(hWnd, uMsg, wParam, lParam);
}

BOOL EditWorldEvent(cWindow* lpOwner, cEdWorldEvent& event, const cDib* lpSheet)
{
    cWorldEventDialog dlg(lpOwner, event, lpSheet);
    if (dlg.DoModal(RUN_DISABLE_OTHERS) != IDOK) {
        return FALSE;
    }
    event = dlg.GetEvent();
    return TRUE;
}

BOOL SameWorldEvent(const cEdWorldEvent& a, const cEdWorldEvent& b)
{
    if (!cRecord::IsEqual(a, b) || a.m_vPage.size() != b.m_vPage.size()) {
        return FALSE;
    }
    for (size_t i = 0; i < a.m_vPage.size(); i++) {
        if (!cRecord::IsEqual(a.m_vPage[i], b.m_vPage[i])) {
            return FALSE;
        }
    }
    return TRUE;
}
