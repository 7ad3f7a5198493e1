#include "framework/Base.h"
#include "editor/shell/PrjOptionSheet.h"

#include "editor/data/PrjOption.h"
#include "editor/data/ProjectPaths.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/shell/DataEditorLink.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/PaletteWindow.h"
#include "editor/shell/StageEditorWindow.h"
#include "framework/Failure.h"
#include "framework/FileDialog.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/Report.h"
#include "framework/WindowList.h"
#include "resources/editor/shell/OptionIds.h"

#include <new>

const int g_PrjInheritCheckIds[] = {
    // block: new entry, common to map, stage to map
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,
    // character
    1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286,
    1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299, 1301, 1303, 1369, 1371, 1375,
    1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348,
    1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1329, 1370, 1373, 1374, 1376,
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215,
    1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1300, 1302, 1368, 1372, 1377,
    // item
    1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363,
    1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364,
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,
    -1,
};

namespace {

const int INHERIT_CHECK_COUNT = 183;
const int FLAG_COUNTS[OBJ_KIND_COUNT] = { 11, 37, 13 };
const int EXE_PATH_BYTES = 260;
const char PRJ_OPTION_SAVE_FAILED[] = "「data\\PrjOption.dat」の保存に失敗しました！";

const cString s_SourceNames[] = { "継承しない", "コモンパレット", "" };
const cString s_StagePlaceNames[] = { "継承しない", "ステージパレット", "" };
const cString s_OldStageNames[] = { "旧バージョンのステージファイルを「old_ver」フォルダへ移動",
                                    "旧バージョンのステージファイルをそのまま残す",
                                    "旧バージョンのステージファイルを削除", "" };

// The sheet reports a change of a page's controls.
void ReportChanged(HWND hPage)
{
    HWND hSheet = GetParent(hPage);
    if (hSheet) {
        SendMessageA(hSheet, PSM_CHANGED, (WPARAM)hPage, 0);
    }
}

} // namespace

// ---- general page ----

cPrjGeneralPage::cPrjGeneralPage(cPrjOptionSheet* lpSheet, cWindowList* lpWindowList)
    : cDialog(IDD_PRJ_GENERAL, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_lpSheet(lpSheet)
{
    cEdPrjOption& opt = g_EdPrjOption;
    m_vCheck.resize(2);
    m_vCheck.At(0).m_Param.Set(IDC_PRJ_AUTO_EXE, &opt.m_bAutoFindGame);
    m_vCheck.At(1).m_Param.Set(IDC_PRJ_BACKUP_ON_START, &opt.m_bBackupOnStart);
    m_vEdit.resize(1);
    m_vEdit.At(0).m_Param.Set(IDC_PRJ_EXE_PATH, &opt.m_strGamePath, EXE_PATH_BYTES, TRUE);
    m_vCombo.resize(1);
    m_vCombo.At(0).m_Param.Set(IDC_PRJ_OLD_STAGE, &opt.m_nOldStageFiles, s_OldStageNames, 0);
    m_vValue.resize(1);
    m_vValue.At(0).m_Param.Set(IDC_PRJ_BACKUP_HOURS, &opt.m_nBackupHours, 0, 999, IDC_PRJ_BACKUP_HOURS_SPIN, 1);
}

cPrjGeneralPage::~cPrjGeneralPage()
{
    cPropSheet* lpWindows[] = { m_lpBlockWindow, m_lpCharaWindow, m_lpItemWindow };
    m_lpBlockWindow = m_lpCharaWindow = m_lpItemWindow = nullptr;
    for (cPropSheet* lpWindow : lpWindows) {
        if (lpWindow && m_lpWindowList) {
            m_lpWindowList->RemoveSheet(lpWindow);
        }
        delete lpWindow;
    }
}

void cPrjGeneralPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_OPTION_PICTURE), SW_HIDE);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vCombo);
    AttachCtrls(m_vValue);
    UpdateControls();
    RunStatePass();
    SetInitialised(TRUE);
}

void cPrjGeneralPage::RunStatePass()
{
    BOOL bAuto = IsDlgButtonChecked(m_hWnd, IDC_PRJ_AUTO_EXE) == BST_CHECKED;
    EnableCtrl(m_vEdit, IDC_PRJ_EXE_PATH, !bAuto);
    BOOL bBackup = IsDlgButtonChecked(m_hWnd, IDC_PRJ_BACKUP_ON_START) == BST_CHECKED;
    EnableCtrl(m_vValue, IDC_PRJ_BACKUP_HOURS, bBackup);
}

void cPrjGeneralPage::Browse()
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, szPath, sizeof(szPath), ".\\", "ゲームプログラムの選択",
                        "ExeFile ( *.exe )\0*.exe\0\0", "exe", FALSE, nullptr)) {
        return;
    }
    if (!MakeRelativePath(szPath, FALSE)) {
        return;
    }
    SetDlgItemTextA(m_hWnd, IDC_PRJ_EXE_PATH, szPath);
}

void cPrjGeneralPage::OpenDefault(WORD nId)
{
    // The windows need the project and hooks even when no palette opened one
    // before; the closing handler does the default's return.
    InstallDataEditorLink();
    cEditBuffer& buf = g_EditBuffer;
    buf.m_nDataContext = DATA_CONTEXT_DEFAULT;
    buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
    switch (nId) {
    case IDC_PRJ_DEF_BLOCK:
        buf.m_lpBlockData = &g_EdPrjOption.m_DefBlock;
        OpenBlockDataWindow(EDIT_KIND_DEFAULT, &g_EdPrjOption.m_DefBlock, 0, this, &m_lpBlockWindow, m_lpWindowList);
        break;
    case IDC_PRJ_DEF_CHARA:
        buf.m_lpCharaData = &g_EdPrjOption.m_DefChara;
        OpenCharaDataWindow(EDIT_KIND_DEFAULT, &g_EdPrjOption.m_DefChara, 0, this, &m_lpCharaWindow, m_lpWindowList);
        break;
    default:
        buf.m_lpItemData = &g_EdPrjOption.m_DefItem;
        OpenItemDataWindow(EDIT_KIND_DEFAULT, &g_EdPrjOption.m_DefItem, 0, this, &m_lpItemWindow, m_lpWindowList);
        break;
    }
}

void cPrjGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    if (!IsInitialised()) {
        return;
    }
    if (nCode == BN_CLICKED) {
        switch (nId) {
        case IDC_PRJ_EXE_BROWSE: Browse(); break;
        case IDC_PRJ_DEF_BLOCK:
        case IDC_PRJ_DEF_CHARA:
        case IDC_PRJ_DEF_ITEM: OpenDefault(nId); break;
        default: break;
        }
    }
    if (GetNotifyControl(wParam)) {
        RunStatePass();
    }
    ReportChanged(m_hWnd);
}

LRESULT cPrjGeneralPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_DESTROY) {
        cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
        if (lpEditor) {
            lpEditor->OnProjectOptionsClosed();
        }
        return nResult;
    }
    if (uMsg != WM_NOTIFY || !IsInitialised()) {
        return nResult;
    }
    const NMHDR* lpHdr = (const NMHDR*)lParam;
    if (lpHdr->code == PSN_APPLY) {
        if (m_lpSheet) {
            m_lpSheet->Apply();
        }
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    }
    return nResult;
}

// ---- inheritance defaults page ----

cPrjInheritPage::cPrjInheritPage(cPrjOptionSheet* lpSheet, cWindowList* lpWindowList)
    : cDialog(IDD_PRJ_INHERIT, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_lpSheet(lpSheet), m_bBound(FALSE)
{
    cEdPrjOption& opt = g_EdPrjOption;
    m_vCheck.resize(INHERIT_CHECK_COUNT);
    int n = 0;
    for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
        for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
            cVector<BYTE>& flags = opt.DefaultFlags(nContext, nKind);
            // A shorter list (a damaged file) gets its missing flags cleared
            // rather than a box bound past its end.
            if ((int)flags.size() < FLAG_COUNTS[nKind]) {
                flags.resize((size_t)FLAG_COUNTS[nKind], 0);
            }
            for (int i = 0; i < FLAG_COUNTS[nKind]; i++, n++) {
                m_vCheck.At(n).m_Param.Set((WORD)g_PrjInheritCheckIds[n], &flags[(size_t)i]);
            }
        }
    }
    m_bBound = n == INHERIT_CHECK_COUNT && g_PrjInheritCheckIds[n] == -1;
    if (!m_bBound) {
        ErrorBoxText("継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)");
        AppendLogText("継承データの数が一致しません！");
        g_bFatalError = TRUE;
        cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
        if (lpEditor && lpEditor->HasWindow()) {
            PostMessageA(lpEditor->GetHandle(), WM_CLOSE, 0, 0);
        }
    }
    m_vStagePlaceTable = { 0, SRC_STAGE };
    static const WORD comboIds[OBJ_KIND_COUNT][PLACE_CONTEXT_COUNT] = {
        { IDC_INH_BLOCK_NEW, IDC_INH_BLOCK_COMMON, IDC_INH_BLOCK_STAGE },
        { IDC_INH_CHARA_NEW, IDC_INH_CHARA_COMMON, IDC_INH_CHARA_STAGE },
        { IDC_INH_ITEM_NEW, IDC_INH_ITEM_COMMON, IDC_INH_ITEM_STAGE },
    };
    m_vCombo.resize(OBJ_KIND_COUNT * PLACE_CONTEXT_COUNT);
    for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
        for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
            auto& param = m_vCombo.At(nKind * PLACE_CONTEXT_COUNT + nContext).m_Param;
            int* lpSource = &opt.DefaultSource(nContext, nKind);
            if (nContext == PLACE_FROM_STAGE) {
                param.SetTable(comboIds[nKind][nContext], lpSource, s_StagePlaceNames, &m_vStagePlaceTable);
            } else {
                param.Set(comboIds[nKind][nContext], lpSource, s_SourceNames, 0);
            }
        }
    }
}

void cPrjInheritPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vCombo);
    UpdateControls();
    SetInitialised(TRUE);
}

void cPrjInheritPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    if (IsInitialised()) {
        ReportChanged(m_hWnd);
    }
}

LRESULT cPrjInheritPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && IsInitialised() && ((const NMHDR*)lParam)->code == PSN_APPLY) {
        // The general page, which always exists, applies and saves both.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    }
    return nResult;
}

// ---- the sheet ----

cPrjOptionSheet::cPrjOptionSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpHolder)
    : cPropSheet(nMode, lpOwner, lpWindowList)
{
    if (lpWindowList) {
        lpWindowList->AddSheet(this, lplpHolder);
    }
}

cPrjOptionSheet::~cPrjOptionSheet()
{
    Destroy();
}

BOOL cPrjOptionSheet::Create()
{
    m_lpGeneral.reset(new (std::nothrow) cPrjGeneralPage(this, m_lpWindowList));
    m_lpInherit.reset(new (std::nothrow) cPrjInheritPage(this, m_lpWindowList));
    if (!m_lpGeneral || !m_lpInherit) {
        OutOfMemory();
        return FALSE;
    }
    if (!m_lpInherit->IsBound()) {
        return FALSE;
    }
    AddPage(m_lpGeneral.get());
    AddPage(m_lpInherit.get());
    if (!cPropSheet::Create()) {
        return FALSE;
    }
    SendMessageA(m_hSheet, PSM_SETTITLEA, 0, (LPARAM)"プロジェクトオプション");
    SetPage(0);
    return TRUE;
}

BOOL cPrjOptionSheet::Apply()
{
    cDialog* lpPages[] = { m_lpGeneral.get(), m_lpInherit.get() };
    for (cDialog* lpPage : lpPages) {
        if (lpPage && lpPage->HasWindow()) {
            lpPage->ApplyControls();
        }
    }
    if (!g_EdPrjOption.Save(g_PathTable[PATH_PRJ_OPTION])) {
        ErrorBoxText(PRJ_OPTION_SAVE_FAILED);
        return FALSE;
    }
    return TRUE;
}
