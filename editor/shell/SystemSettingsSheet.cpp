#include "framework/Base.h"
#include "editor/shell/SystemSettingsSheet.h"
#include "editor/controls/PageCommand.h"

#include "editor/data/EdSystem.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/SystemPages.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "framework/WindowList.h"
#include "resources/editor/shell/SystemIds.h"

#include <new>

// Record switch 9 has no box: from the ninth box of dialog 278 on, each edits
// the record's next switch.
const std::vector<COMPATSWITCH> g_CompatSwitches = {
    { 278, 1358, 1 },
    { 278, 1359, 2 },
    { 278, 1364, 3 },
    { 278, 1365, 4 },
    { 278, 1366, 5 },
    { 278, 1367, 6 },
    { 278, 1368, 7 },
    { 278, 1369, 8 },
    { 278, 1370, 10 },
    { 278, 1371, 11 },
    { 278, 1372, 12 },
    { 278, 1373, 13 },
    { 278, 1374, 14 },
    { 278, 1375, 15 },
    { 278, 1376, 16 },
    { 278, 1377, 17 },
    { 278, 1378, 18 },
    { 282, 1485, 19 },
    { 282, 1486, 20 },
    { 282, 1487, 21 },
    { 282, 1488, 22 },
    { 282, 1489, 23 },
    { 282, 1490, 24 },
    { 282, 1491, 25 },
    { 282, 1492, 26 },
    { 282, 1493, 27 },
    { 282, 1494, 28 },
    { 282, 1495, 29 },
    { 282, 1496, 30 },
    { 282, 1497, 31 },
    { 282, 1498, 32 },
    { 282, 1499, 33 },
    { 284, 1495, 34 },
    { 284, 1496, 35 },
    { 284, 1497, 36 },
    { 284, 1498, 37 },
    { 284, 1499, 38 },
    { 284, 1500, 39 },
    { 284, 1501, 40 },
    { 284, 1502, 41 },
    { 284, 1503, 42 },
    { 284, 1504, 43 },
    { 284, 1505, 44 },
    { 284, 1506, 45 },
    { 284, 1507, 46 },
    { 284, 1508, 47 },
    { 284, 1509, 48 },
    { 286, 1501, 49 },
};

namespace {

const char SYSTEM_SAVE_FAILED[] = "「data\\System.dat」の保存に失敗しました！";
const int INI_KEY_BYTES = 64;
const int INI_TEXT_BYTES = 260;
const int FONT_PREVIEW_WIDTH = 430;
const int FONT_PREVIEW_HEIGHT = 19;

struct TERMROW {
    WORD nId;
    int nLimit;
};
const TERMROW s_TermRows[SYSTEM_TERM_COUNT] = {
    { 1375, 8 },
    { 1376, 8 },
    { 1377, 8 },
    { 1378, 8 },
    { 1379, 8 },
    { 1380, 8 },
    { 1381, 8 },
    { 1382, 8 },
    { 1383, 8 },
    { 1384, 8 },
    { 1385, 12 },
    { 1386, 12 },
    { 1387, 12 },
    { 1388, 12 },
    { 1389, 12 },
    { 1390, 12 },
    { 1391, 24 },
    { 1392, 12 },
    { 1393, 12 },
    { 1394, 12 },
    { 1395, 12 },
    { 1396, 12 },
    { 1397, 12 },
    { 1398, 12 },
    { 1399, 12 },
    { 1400, 12 },
    { 1401, 12 },
    { 1402, 12 },
    { 1403, 16 },
    { 1404, 16 },
    { 1405, 16 },
    { 1406, 16 },
    { 1407, 16 },
    { 1408, 16 },
    { 1409, 16 },
    { 1410, 10 },
    { 1411, 10 },
    { 1412, 10 },
    { 1413, 10 },};

struct INIROW {
    WORD nKeyId;
    WORD nValueId;
    WORD nSpinId;  // 0: none
};
const INIROW s_IniRows[INI_OPTION_COUNT] = {
    { 1418, 1423, 1424 },
    { 1419, 1426, 1427 },
    { 1420, 1428, 1429 },
    { 1421, 1430, 1431 },
    { 1422, 1425, 1434 },
    { 1432, 1433, 1437 },
    { 1435, 1436, 1440 },
    { 1438, 1439, 1443 },
    { 1441, 1442, 0 },
    { 1444, 1445, 1446 },
    { 1447, 1448, 1449 },};

void FillGeneral(cSystemPage& page, cEdSystem& sys)
{
    page.AddEdit(1317, &sys.m_strTitle, SYSTEM_TITLE_LIMIT, TRUE);
    page.AddCheck(1320, &sys.m_bPauseKey);
    page.AddCheck(1318, &sys.m_bHideObjectsOnPause);
    page.AddCheck(1319, &sys.m_bSymbolImages);
    page.AddCheck(1349, &sys.m_bEvenPitch);
    page.AddCheck(1360, &sys.m_bDeathEffectOnKill);
    page.AddCheck(1357, &sys.m_bOneUpOnClear);
    page.AddValue(1327, &sys.m_nOneUpScore, 1, 999999, 1328);
    page.AddCheck(1344, &sys.m_bTestFlowsAlways);
    page.AddCheck(1356, &sys.m_bAllowReplaySave);
    page.AddCheck(1358, &sys.m_bAllowManualReplaySave);
    page.AddCheck(1359, &sys.m_bOldFileDialog);
    page.AddCheck(1361, &sys.m_bInvincibleEffect);
    page.AddValue(1329, &sys.m_nInvincibleEffectSpeed, 1, 32, 1330);
    page.AddCheck(1362, &sys.m_bColourAnim256);
    page.m_vNames = { cSystemPage::LinesOf(g_FontNameTable), cSystemPage::LinesOf(g_ReplayNameTable), cSystemPage::LinesOf(g_CharaDrawTypeTable) };
    page.AddCombo(IDC_SYS_FONT, &sys.m_nFont, 0);
    page.AddCombo(1456, &sys.m_nReplayNameStyle, 1);
    page.AddCombo(1455, &sys.m_nCharaDrawType, 2);
    page.m_vRules = { { 1327, 1357 }, { 1358, 1356 }, { 1329, 1361 } };
}

void FillTerms(cSystemPage& page, cEdSystem& sys)
{
    for (int i = 0; i < SYSTEM_TERM_COUNT; i++) {
        page.AddEdit(s_TermRows[i].nId, &sys.m_vstrTerms[(size_t)i], s_TermRows[i].nLimit, TRUE);
    }
}

void FillIni(cSystemPage& page, cEdSystem& sys)
{
    // Numbers first, then every key, then the texts.
    for (int i = 0; i < INI_OPTION_COUNT; i++) {
        cIniOption& opt = sys.m_vIniOptions[(size_t)i];
        if (opt.m_nKind == cIniOption::KIND_NUMBER) {
            page.AddValue(s_IniRows[i].nValueId, &opt.m_nValue, 0, 99, s_IniRows[i].nSpinId);
        }
    }
    for (int i = 0; i < INI_OPTION_COUNT; i++) {
        page.AddEdit(s_IniRows[i].nKeyId, &sys.m_vIniOptions[(size_t)i].m_strKey, INI_KEY_BYTES, FALSE);
    }
    for (int i = 0; i < INI_OPTION_COUNT; i++) {
        cIniOption& opt = sys.m_vIniOptions[(size_t)i];
        if (opt.m_nKind == cIniOption::KIND_TEXT) {
            page.AddEdit(s_IniRows[i].nValueId, &opt.m_strText, INI_TEXT_BYTES, FALSE);
        }
    }
    page.AddCheck(1497, &sys.m_bFreeStageToTitle);
    page.m_vNames = { cSystemPage::LinesOf(g_D3DDepthTable), cSystemPage::LinesOf(g_DDDepthTable) };
    page.AddCombo(1466, &sys.m_nD3DAutoBpp, 0);
    page.AddCombo(1467, &sys.m_nDDAutoBpp, 1);
}

void FillCompat(cSystemPage& page, WORD nDialog)
{
    for (const COMPATSWITCH& sw : g_CompatSwitches) {
        int* lpField = CompatSwitchField(sw.nSwitch);
        if (sw.nDialog == nDialog && lpField) {
            page.AddCheck(sw.nId, lpField);
        }
    }
}

void ReportChanged(HWND hPage)
{
    HWND hSheet = GetParent(hPage);
    if (hSheet) {
        SendMessageA(hSheet, PSM_CHANGED, (WPARAM)hPage, 0);
    }
}

} // namespace

int* CompatSwitchField(int nSwitch)
{
    return CompatSwitch(g_EdSystem, nSwitch);
}

cVector<cString> cSystemPage::LinesOf(const char* const* lpTable)
{
    cVector<cString> v;
    for (const char* const* lp = lpTable; *lp && **lp; lp++) {
        v.push_back(*lp);
    }
    return v;
}

void cSystemPage::AddCheck(WORD nId, int* lpField)
{
    m_vCheck.emplace_back();
    m_vCheck.back().m_Param.Set(nId, lpField);
}

void cSystemPage::AddValue(WORD nId, int* lpField, int nMin, int nMax, WORD nSpin)
{
    m_vValue.emplace_back();
    m_vValue.back().m_Param.Set(nId, lpField, nMin, nMax, nSpin, 1);
}

void cSystemPage::AddEdit(WORD nId, std::string* lpField, int nLimit, BOOL bDoubleByte)
{
    m_vEdit.emplace_back();
    m_vEdit.back().m_Param.Set(nId, lpField, nLimit, bDoubleByte);
}

void cSystemPage::AddCombo(WORD nId, int* lpField, size_t nLines)
{
    m_vCombo.emplace_back();
    m_vCombo.back().m_Param.SetVec(nId, lpField, &m_vNames[nLines], 0);
}

void cSystemPage::AddButton(WORD nId)
{
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(nId);
}

cSystemPage::cSystemPage(WORD nResourceId, cSystemSettingsSheet* lpSheet, cWindowList* lpWindowList, BOOL bFirst)
    : cDialog(nResourceId, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_lpSheet(lpSheet), m_bFirst(bFirst)
{
}

void cSystemPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    HWND hPicture = GetDlgItem(m_hWnd, IDC_SYS_PICTURE);
    if (hPicture) {
        ShowWindow(hPicture, SW_HIDE);
    }
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vByteCheck);
    AttachCtrls(m_vValue);
    AttachCtrls(m_vByteValue);
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vCombo);
    AttachCtrls(m_vButton);
    if (GetResourceId() == IDD_SYS_GENERAL) {
        m_FontPreview.m_Param.Set(IDC_SYS_FONT_PREVIEW, FONT_PREVIEW_WIDTH, FONT_PREVIEW_HEIGHT, -1, -1);
        AttachCtrl(m_FontPreview);
    }
    UpdateControls();
    ApplyRules();
    SetInitialised(TRUE);
}

void cSystemPage::ApplyRules()
{
    for (const SYSRULE& rule : m_vRules) {
        BOOL bOn = rule.nFlags & SYSRULE_COMBO
                       ? SendDlgItemMessageA(m_hWnd, rule.nSource, CB_GETCURSEL, 0, 0) > 0
                       : IsDlgButtonChecked(m_hWnd, rule.nSource) == BST_CHECKED;
        if (rule.nFlags & SYSRULE_INVERT) {
            bOn = !bOn;
        }
        if (!bOn && (rule.nFlags & SYSRULE_CLEAR)) {
            CheckDlgButton(m_hWnd, rule.nCtrl, BST_UNCHECKED);
        }
        BOOL bBound = FALSE;
        for (cControl* lpControl : GetControls()) {
            if (lpControl->GetId() == rule.nCtrl) {
                lpControl->Enable(bOn);
                bBound = TRUE;
            }
        }
        if (!bBound) {
            EnableWindow(GetDlgItem(m_hWnd, rule.nCtrl), bOn);
        }
    }
}

void cSystemPage::DrawFontPreview()
{
    if (GetResourceId() != IDD_SYS_GENERAL || !IsInitialised()) {
        return;
    }
    // The face the combo shows now, before the page is applied.
    char szFace[LF_FACESIZE + 8] = "";
    HWND hCombo = GetDlgItem(m_hWnd, IDC_SYS_FONT);
    const int nSel = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    if (nSel >= 0 && SendMessageA(hCombo, CB_GETLBTEXTLEN, (WPARAM)nSel, 0) < (LRESULT)sizeof(szFace)) {
        SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)nSel, (LPARAM)szFace);
    }
    cDib& back = m_FontPreview.m_Ctrl.GetBackBuffer();
    back.Clear(RGB(0, 0, 0));
    if (szFace[0] && back.CreateFont(szFace, 16, 0)) {
        back.Text(0, 1, "abc ABC あいう 剣弾魔龍", RGB(255, 255, 255), TRANSPARENT);
    }
    m_FontPreview.m_Ctrl.Present();
}

void cSystemPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    if (!IsInitialised()) {
        return;
    }
    if (HIWORD(wParam) == BN_CLICKED && RunSystemPageButton(*this, LOWORD(wParam))) {
        return;
    }
    if (GetNotifyControl(wParam)) {
        ApplyRules();
    }
    if (LOWORD(wParam) == IDC_SYS_FONT && HIWORD(wParam) == CBN_SELCHANGE) {
        DrawFontPreview();
    }
    if (!IsFocusNotice(*this, wParam)) {
        ReportChanged(m_hWnd);
    }
}

LRESULT cSystemPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    if (uMsg == WM_PAINT) {
        DrawFontPreview();
        return nResult;
    }
    if (uMsg == WM_DESTROY && m_bFirst) {
        StopSystemMusicPreview();
        cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
        if (lpEditor) {
            lpEditor->OnDataChanged();
        }
        return nResult;
    }
    if (uMsg != WM_NOTIFY || !IsInitialised()) {
        return nResult;
    }
    switch (((const NMHDR*)lParam)->code) {
    case PSN_SETACTIVE:
        ApplyRules();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        return 1;
    case PSN_APPLY:
        // The first page always exists: it applies every page and saves.
        if (m_bFirst && m_lpSheet) {
            m_lpSheet->Apply();
        }
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    default:
        return nResult;
    }
}

cSystemSettingsSheet::cSystemSettingsSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList,
                                           cPropSheet** lplpHolder)
    : cPropSheet(nMode, lpOwner, lpWindowList)
{
    if (lpWindowList) {
        lpWindowList->AddSheet(this, lplpHolder);
    }
}

cSystemSettingsSheet::~cSystemSettingsSheet()
{
    Destroy();
}

BOOL cSystemSettingsSheet::Create()
{
    // Every list its fixed length before a control is bound into one.
    g_EdSystem.Validate();
    const WORD ids[] = { IDD_SYS_GENERAL,    IDD_SYS_PLAY,       IDD_SYS_STOCK,      IDD_SYS_STATUS,
                         IDD_SYS_TERMS,      IDD_SYS_INI,        IDD_SYS_COMPAT_278, IDD_SYS_COMPAT_282,
                         IDD_SYS_COMPAT_284, IDD_SYS_COMPAT_286 };
    for (WORD nId : ids) {
        cSystemPage* lpPage = new (std::nothrow) cSystemPage(nId, this, m_lpWindowList, nId == IDD_SYS_GENERAL);
        if (!lpPage) {
            OutOfMemory();
            return FALSE;
        }
        m_vSystemPages.emplace_back(lpPage);
        switch (nId) {
        case IDD_SYS_GENERAL: FillGeneral(*lpPage, g_EdSystem); break;
        case IDD_SYS_PLAY: FillPlayModePage(*lpPage, g_EdSystem); break;
        case IDD_SYS_STOCK: FillStockPage(*lpPage, g_EdSystem); break;
        case IDD_SYS_STATUS: FillStatusPage(*lpPage, g_EdSystem); break;
        case IDD_SYS_TERMS: FillTerms(*lpPage, g_EdSystem); break;
        case IDD_SYS_INI: FillIni(*lpPage, g_EdSystem); break;
        default: FillCompat(*lpPage, nId); break;
        }
        AddPage(lpPage);
    }
    if (!cPropSheet::Create()) {
        return FALSE;
    }
    SendMessageA(m_hSheet, PSM_SETTITLEA, 0, (LPARAM)"システムの設定");
    SetPage(0);
    return TRUE;
}

BOOL cSystemSettingsSheet::Apply()
{
    for (const std::unique_ptr<cSystemPage>& lpPage : m_vSystemPages) {
        if (lpPage->HasWindow()) {
            lpPage->ApplyControls();
        }
    }
    if (!g_EdSystem.Save(FALSE)) {
        ErrorBoxText(SYSTEM_SAVE_FAILED);
        return FALSE;
    }
    return TRUE;
}

cSystemPage* cSystemSettingsSheet::GetSystemPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < (int)m_vSystemPages.size() ? m_vSystemPages[(size_t)nIndex].get() : nullptr;
}
