#include "framework/Base.h"
#include "editor/shell/SystemPages.h"

#include "editor/data/EdSystem.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorMedia.h"
#include "editor/shell/OptionDialog.h"
#include "editor/shell/SystemSettingsSheet.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/Report.h"
#include "resources/editor/shell/SystemIds.h"

#include <new>

namespace {

const char LOAD_FAILED[] = "読み込み失敗！";

// The three play modes' rows: lives edit, its spin, the "∞" box, then the
// ranking-on box and the five ranking tables' boxes.
struct MODEROW {
    WORD nLives, nSpin, nInfinite, nRankOn;
    WORD nRank[cModeRanking::ITEM_COUNT];
};
const MODEROW s_ModeRows[3] = {
    { 1321, 1322, 1327, 1325, { 1326, 1323, 1324, 1350, 1351 } },
    { 1330, 1331, 1328, 1335, { 1332, 1333, 1334, 1352, 1353 } },
    { 1337, 1338, 1344, 1342, { 1339, 1340, 1341, 1354, 1355 } },
};

struct CHECKFIELD {
    WORD nId;
    int cEdSystem::*lpField;
};
const CHECKFIELD s_PlayChecks[] = {
    { 1320, &cEdSystem::m_bShareLives },        { 1356, &cEdSystem::m_bMapOnEachDeath },
    { 1358, &cEdSystem::m_bShowLivesOnMap },    { 1345, &cEdSystem::m_bStoryHighScore },
    { 1346, &cEdSystem::m_bStoryTotalScore },   { 1349, &cEdSystem::m_bStoryResetVars },
    { 1361, &cEdSystem::m_bStoryRetry },        { 1363, &cEdSystem::m_bStoryMapReturn },
    { 1364, &cEdSystem::m_bNewGameChoosesFile }, { 1365, &cEdSystem::m_bAutoSaveEachStage },
    { 1329, &cEdSystem::m_bAllWorldsOpen },     { 1347, &cEdSystem::m_bChallengeHighScore },
    { 1348, &cEdSystem::m_bChallengeTotalScore }, { 1357, &cEdSystem::m_bChallengeResetVars },
    { 1362, &cEdSystem::m_bChallengeRetry },    { 1359, &cEdSystem::m_bFreeResetVars },
    { 1360, &cEdSystem::m_bTestResetVars },
};

// Stock rows: the stock box and its reset box, in the lists' order.
const WORD s_StockIds[SYSTEM_STOCK_COUNT][2] = {
    { 1327, 1457 }, { 1328, 1458 }, { 1329, 1459 }, { 1330, 1460 }, { 1331, 1461 }, { 1332, 1462 }, { 1333, 1463 },
    { 1334, 1464 }, { 1335, 1465 }, { 1336, 1466 }, { 1337, 1467 }, { 1338, 1468 }, { 1339, 1469 }, { 1340, 1470 },
    { 1341, 1471 }, { 1342, 1472 }, { 1343, 1473 }, { 1344, 1474 }, { 1345, 1475 }, { 1346, 1476 }, { 1347, 1477 },
    { 1348, 1478 }, { 1408, 1479 }, { 1416, 1480 }, { 1417, 1481 },
};
// Sound rows: the path edit; browse and play follow it. The last row skips two.
const WORD s_SoundIds[SYSTEM_SOUND_COUNT] = { 1355, 1358, 1361, 1364, 1367, 1370, 1373, 1376, 1379,
                                              1382, 1385, 1388, 1391, 1394, 1397, 1400, 1405 };
// Music rows: combo, play button, loop box.
const WORD s_MusicIds[SYSTEM_BGM_COUNT][3] = {
    { 1349, 1350, 1453 }, { 1352, 1351, 1454 }, { 1354, 1353, 1455 },
    { 1404, 1403, 1456 }, { 1418, 1419, 1482 }, { 1420, 1421, 1483 },
};
const WORD s_ColourIds[3][2] = { { 1410, 1411 }, { 1412, 1413 }, { 1414, 1415 } };
const WORD IDC_BITMAP_FORMAT = 1409;

// The status items' rows: shown box, symbol box, label edit, digits edit
// and spin (0: none), number-shown box (0: none), the digits' maximum.
struct STATUSROW {
    WORD nShown, nSymbol, nLabel, nDigits, nDigitsSpin, nNumber;
    int nMaxDigits;
};
const STATUSROW s_StatusRows[SYSTEM_STATUS_COUNT] = {
    { 1358, 1359, 1002, 1360, 1373, 0, 9 }, { 1361, 1362, 1003, 1363, 1323, 0, 9 },
    { 1364, 1365, 1004, 0, 0, 1369, 0 },    { 1367, 1368, 1005, 0, 0, 1391, 0 },
    { 1370, 1371, 1006, 1372, 1326, 0, 2 },
};
// Menu rows: check box and its text edit.
const WORD s_TitleMenuIds[SYSTEM_TITLE_MENU_COUNT][2] = {
    { 1374, 1007 }, { 1375, 1008 }, { 1376, 1009 }, { 1377, 1010 }, { 1378, 1011 }, { 1379, 1012 }, { 1383, 1016 },
};
const WORD s_MapMenuIds[SYSTEM_MAP_MENU_COUNT][2] = { { 1380, 1013 }, { 1381, 1014 }, { 1382, 1015 }, { 1390, 1023 } };
const WORD s_OptionMenuIds[SYSTEM_OPTION_MENU_COUNT][2] = {
    { 1384, 1017 }, { 1385, 1018 }, { 1386, 1019 }, { 1387, 1020 }, { 1388, 1021 },
    { 1389, 1022 }, { 1394, 1031 }, { 1395, 1032 }, { 1397, 1036 }, { 1398, 1037 },
};
const WORD s_RankingModeIds[SYSTEM_RANKING_MODE_COUNT] = { 1024, 1025, 1026, 1027 };
const WORD s_ReplaySaveIds[SYSTEM_REPLAY_SAVE_MODE_COUNT] = { 1028, 1029, 1030 };
const WORD s_ReplayOrderIds[SYSTEM_REPLAY_ORDER_COUNT] = { 1033, 1034, 1035 };
const WORD IDC_RANKING_MENU_ITEM = 1388;
const WORD IDC_THRESHOLD_HP = 1392, IDC_THRESHOLD_HP_SPIN = 1327, IDC_UNIT_HP = 1463;
const WORD IDC_THRESHOLD_SP = 1393, IDC_THRESHOLD_SP_SPIN = 1328, IDC_UNIT_SP = 1464;
const int THRESHOLD_MAX = 999999;

void AddByteCheck(cSystemPage& page, WORD nId, BYTE* lpField)
{
    page.m_vByteCheck.emplace_back();
    page.m_vByteCheck.back().m_Param.Set(nId, lpField);
}

void AddMenuRows(cSystemPage& page, cVector<cCmd>& vMenu, const WORD (*ids)[2], int nCount, int nLimit)
{
    for (int i = 0; i < nCount; i++) {
        cCmd& item = vMenu.At(i);
        page.AddCheck(ids[i][0], &item.m_bShown);
        page.AddEdit(ids[i][1], &item.m_strLabel, nLimit, TRUE);
        page.m_vRules.push_back({ ids[i][1], ids[i][0], 0 });
    }
}

void AddTexts(cSystemPage& page, cVector<cString>& vTexts, const WORD* lpIds, int nCount)
{
    for (int i = 0; i < nCount; i++) {
        page.AddEdit(lpIds[i], &vTexts.At(i), SYSTEM_MODE_TEXT_LIMIT, TRUE);
    }
}

// "なし", then "%03d name" for every music record after the first.
cVector<cString> MusicLines()
{
    cVector<cString> v;
    v.push_back(cString("なし"));
    for (int i = 1; i < (int)g_EdDatabase.m_vBgms.size(); i++) {
        cString line;
        line.Format("%03d %s", i, g_EdDatabase.m_vBgms[(size_t)i].m_strName.c_str());
        v.push_back(line);
    }
    return v;
}

int SoundRow(WORD nId, int nOffset)
{
    for (int i = 0; i < SYSTEM_SOUND_COUNT; i++) {
        if (s_SoundIds[i] + nOffset == nId) {
            return i;
        }
    }
    return -1;
}

void BrowseRowSound(cSystemPage& page, int nRow)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(page.GetHandle(), szPath, sizeof(szPath), "wave\\", "効果音の選択",
                        "WaveFile ( *.wav )\0*.wav\0\0", "wav", FALSE, nullptr)) {
        return;
    }
    if (MakeRelativePath(szPath, TRUE)) {
        // The record changes when the sheet is applied.
        SetDlgItemTextA(page.GetHandle(), s_SoundIds[nRow], szPath);
    }
}

void PlayRowSound(cSystemPage& page, int nRow)
{
    char szPath[MAX_PATH] = "";
    GetDlgItemTextA(page.GetHandle(), s_SoundIds[nRow], szPath, sizeof(szPath));
    if (!szPath[0]) {
        return;
    }
    // A missing file is an error, not silence.
    const DWORD nAttr = GetFileAttributesA(szPath);
    if (nAttr == INVALID_FILE_ATTRIBUTES || (nAttr & FILE_ATTRIBUTE_DIRECTORY) ||
        !PlaySoundFile(page.GetHandle(), &g_EditorSound, 0, szPath, 0)) {
        ErrorBoxOwner(page.GetHandle(), "%s", LOAD_FAILED);
    }
}

BOOL s_bMusicPlaying = FALSE;

void PlayRowMusic(cSystemPage& page, int nRow)
{
    const int nValue = (int)SendDlgItemMessageA(page.GetHandle(), s_MusicIds[nRow][0], CB_GETCURSEL, 0, 0);
    if (nValue <= 0 || nValue >= (int)g_EdDatabase.m_vBgms.size()) {
        return;
    }
    const cEdBgm& bgm = g_EdDatabase.m_vBgms[(size_t)nValue];
    if (!g_EditorBgm.SetFile(0, bgm.m_strPath.c_str(), bgm.m_nVolume) || !g_EditorBgm.Play(0, 0, TRUE, FALSE, TRUE)) {
        ErrorBoxOwner(page.GetHandle(), "%s", LOAD_FAILED);
        return;
    }
    s_bMusicPlaying = TRUE;
}

// "オプションの説明": the option description in a multi-line edit. OK writes it
// into the record at once; "デフォルトに戻す" only fills the edit.
class cOptionNoteDialog : public cOptionDialog {
public:
    cOptionNoteDialog(cWindow* lpOwner, cWindowList* lpWindowList, cControl* lpButton)
        : cOptionDialog(IDD_SYS_NOTE, lpOwner, lpWindowList, lpButton)
    {
        m_vEdit.resize(1);
        m_vEdit.At(0).m_Param.SetMultiLine(IDC_SYS_NOTE_TEXT, &g_EdSystem.m_strNote, TRUE, 38, 12);
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachCtrls(m_vEdit);
        UpdateControls();
        SetInitialised(TRUE);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_SYS_NOTE_DEFAULT) {
            m_vEdit.At(0).m_Ctrl.SetText(g_lpDefaultSystemNote);
            return;
        }
        cOptionDialog::OnCommand(wParam, lParam);
    }

private:
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
};

void EditNote(cSystemPage& page)
{
    cOptionNoteDialog* lpDialog = new (std::nothrow)
        cOptionNoteDialog(&page, page.GetWindowList(), FindCtrl(page.m_vButton, IDC_SYS_NOTE_EDIT));
    if (!lpDialog) {
        OutOfMemory();
        return;
    }
    lpDialog->DoModal(0);
    delete lpDialog;
}

} // namespace

void FillPlayModePage(cSystemPage& page, cEdSystem& sys)
{
    for (int i = 0; i < 3; i++) {
        const MODEROW& row = s_ModeRows[i];
        page.AddValue(row.nLives, &sys.m_nnLives.At(i), 1, 99, row.nSpin);
        page.AddCheck(row.nInfinite, &sys.m_nnInfiniteLives.At(i));
        page.m_vRules.push_back({ row.nLives, row.nInfinite, SYSRULE_INVERT });
        cModeRanking& ranking = sys.m_vModeRankings.At(i);
        page.AddCheck(row.nRankOn, &ranking.m_bOn);
        for (int k = 0; k < cModeRanking::ITEM_COUNT; k++) {
            AddByteCheck(page, row.nRank[k], &ranking.m_bbItems.At(k));
            page.m_vRules.push_back({ row.nRank[k], row.nRankOn, 0 });
        }
    }
    page.AddValue(1336, &sys.m_nChallengeWorlds, 1, 99, 1343);
    for (const CHECKFIELD& c : s_PlayChecks) {
        page.AddCheck(c.nId, &(sys.*c.lpField));
    }
    page.m_vRules.push_back({ 1356, 1320, SYSRULE_CLEAR });
    page.m_vRules.push_back({ 1358, 1320, SYSRULE_CLEAR });
}

void FillStockPage(cSystemPage& page, cEdSystem& sys)
{
    for (int i = 0; i < SYSTEM_STOCK_COUNT; i++) {
        AddByteCheck(page, s_StockIds[i][0], &sys.m_bbStock.At(i));
        AddByteCheck(page, s_StockIds[i][1], &sys.m_bbStockReset.At(i));
        page.m_vRules.push_back({ s_StockIds[i][1], s_StockIds[i][0], 0 });
    }
    BYTE* const colours[3] = { &sys.m_byTransparentR, &sys.m_byTransparentG, &sys.m_byTransparentB };
    for (int i = 0; i < 3; i++) {
        page.m_vByteValue.emplace_back();
        page.m_vByteValue.back().m_Param.Set(s_ColourIds[i][0], colours[i], (BYTE)0, (BYTE)255, s_ColourIds[i][1],
                                             (BYTE)1);
        page.m_vRules.push_back({ s_ColourIds[i][0], IDC_BITMAP_FORMAT, SYSRULE_COMBO });
    }
    for (int i = 0; i < SYSTEM_SOUND_COUNT; i++) {
        page.AddEdit(s_SoundIds[i], &sys.m_vstrSounds.At(i), SYSTEM_SOUND_PATH_LIMIT, FALSE);
    }
    for (int i = 0; i < SYSTEM_BGM_COUNT; i++) {
        AddByteCheck(page, s_MusicIds[i][2], &sys.m_bbBgmLoop.At(i));
    }
    // The combos' lines first: the vector must not move once bound.
    page.m_vNames = { page.LinesOf(g_BitmapFormatTable), MusicLines() };
    page.AddCombo(IDC_BITMAP_FORMAT, &sys.m_nBitmapFormat, 0);
    for (int i = 0; i < SYSTEM_BGM_COUNT; i++) {
        page.AddCombo(s_MusicIds[i][0], &sys.m_nnBgm.At(i), 1);
    }
}

void FillStatusPage(cSystemPage& page, cEdSystem& sys)
{
    for (int i = 0; i < SYSTEM_STATUS_COUNT; i++) {
        const STATUSROW& row = s_StatusRows[i];
        cStatusItem& item = sys.m_vStatusItems.At(i);
        page.AddCheck(row.nShown, &item.m_bShown);
        page.AddCheck(row.nSymbol, &item.m_bSymbol);
        page.AddEdit(row.nLabel, &item.m_strLabel, SYSTEM_STATUS_LABEL_LIMIT, TRUE);
        page.m_vRules.push_back({ row.nSymbol, row.nShown, 0 });
        page.m_vRules.push_back({ row.nLabel, row.nShown, 0 });
        if (row.nDigits) {
            page.AddValue(row.nDigits, &item.m_nDigits, 1, row.nMaxDigits, row.nDigitsSpin);
            page.m_vRules.push_back({ row.nDigits, row.nShown, 0 });
        }
        if (row.nNumber) {
            page.AddCheck(row.nNumber, &item.m_bShowValue);
        }
    }
    cStatusItem& hp = sys.m_vStatusItems.At(2);
    cStatusItem& sp = sys.m_vStatusItems.At(3);
    page.AddValue(IDC_THRESHOLD_HP, &hp.m_nWarnValue, 0, THRESHOLD_MAX, IDC_THRESHOLD_HP_SPIN);
    page.AddValue(IDC_THRESHOLD_SP, &sp.m_nWarnValue, 0, THRESHOLD_MAX, IDC_THRESHOLD_SP_SPIN);
    AddMenuRows(page, sys.m_vTitleMenu, s_TitleMenuIds, SYSTEM_TITLE_MENU_COUNT, SYSTEM_MENU_LABEL_LIMIT);
    AddMenuRows(page, sys.m_vMapMenu, s_MapMenuIds, SYSTEM_MAP_MENU_COUNT, SYSTEM_MENU_LABEL_LIMIT);
    AddMenuRows(page, sys.m_vOptionMenu, s_OptionMenuIds, SYSTEM_OPTION_MENU_COUNT, SYSTEM_OPTION_LABEL_LIMIT);
    AddTexts(page, sys.m_vstrRankingModes, s_RankingModeIds, SYSTEM_RANKING_MODE_COUNT);
    AddTexts(page, sys.m_vstrReplaySaveModes, s_ReplaySaveIds, SYSTEM_REPLAY_SAVE_MODE_COUNT);
    AddTexts(page, sys.m_vstrReplayOrders, s_ReplayOrderIds, SYSTEM_REPLAY_ORDER_COUNT);
    for (WORD nId : s_RankingModeIds) {
        page.m_vRules.push_back({ nId, IDC_RANKING_MENU_ITEM, 0 });
    }
    page.AddCheck(1366, &sys.m_bTitleImage);
    page.AddCheck(IDC_SYS_NOTE_SHOWN, &sys.m_bShowNote);
    page.AddButton(IDC_SYS_NOTE_EDIT);
    page.m_vRules.push_back({ IDC_SYS_NOTE_EDIT, IDC_SYS_NOTE_SHOWN, 0 });
    const char* const units[] = { "  ", "％", "" };
    page.m_vNames = { page.LinesOf(units) };
    page.AddCombo(IDC_UNIT_HP, &hp.m_nWarnUnit, 0);
    page.AddCombo(IDC_UNIT_SP, &sp.m_nWarnUnit, 0);
}

BOOL RunSystemPageButton(cSystemPage& page, WORD nId)
{
    switch (page.GetResourceId()) {
    case IDD_SYS_STOCK: {
        int nRow = SoundRow(nId, 1);
        if (nRow >= 0) {
            BrowseRowSound(page, nRow);
            return TRUE;
        }
        nRow = SoundRow(nId, 2);
        if (nRow >= 0) {
            PlayRowSound(page, nRow);
            return TRUE;
        }
        for (int i = 0; i < SYSTEM_BGM_COUNT; i++) {
            if (s_MusicIds[i][1] == nId) {
                PlayRowMusic(page, i);
                return TRUE;
            }
        }
        return FALSE;
    }
    case IDD_SYS_STATUS:
        if (nId == IDC_SYS_NOTE_EDIT) {
            EditNote(page);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void StopSystemMusicPreview()
{
    if (s_bMusicPlaying) {
        g_EditorBgm.Stop();
        s_bMusicPlaying = FALSE;
    }
}
