#include "framework/Base.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "framework/Dib.h"
#include "framework/PropSheet.h"
#include "tests/support/TestEnv.h"

#include <commctrl.h>
#include <cstdio>
#include <prsht.h>

TESTHOOKCOUNTS g_TestHooks = {};

namespace {

std::vector<BYTE> FileBytes(FILE* fp)
{
    std::vector<BYTE> v;
    fflush(fp);
    rewind(fp);
    int c;
    while ((c = fgetc(fp)) != EOF) {
        v.push_back((BYTE)c);
    }
    fclose(fp);
    return v;
}

void CountUndo(int nLayers)
{
    g_TestHooks.nUndo++;
    g_TestHooks.nUndoLayers = nLayers;
}

void CountClosed()
{
    g_TestHooks.nClosed++;
}

// A sheet of cells each filled with a colour of its own number.
void DrawTestSheet(cDib& dest, int nSheet)
{
    g_TestHooks.nSheetDrawn++;
    g_TestHooks.nLastSheet = nSheet;
    for (int n = 1; n < 120; n++) {
        HBRUSH hBrush = CreateSolidBrush(RGB(n * 2, 40 * nSheet, 255 - n * 2));
        RECT rc = { (n / 15) * 32 + 4, (n % 15) * 32 + 4, (n / 15) * 32 + 28, (n % 15) * 32 + 28 };
        FillRect(dest.GetDC(), &rc, hBrush);
        DeleteObject(hBrush);
    }
}

// Graphic 0 draws nothing; any other a red square.
void DrawTestChara(cDib& dest, int x, int y, const cEdChara& chara)
{
    g_TestHooks.nCharaDrawn++;
    g_TestHooks.nLastGraphic = chara.m_sGraphic;
    if (chara.m_sGraphic == 0) {
        return;
    }
    HBRUSH hBrush = CreateSolidBrush(RGB(220, 0, 0));
    RECT rc = { x + 4, y + 4, x + 28, y + 28 };
    FillRect(dest.GetDC(), &rc, hBrush);
    DeleteObject(hBrush);
}

} // namespace

namespace {

// The written form of a copy (writing validates).
template <class T>
std::vector<BYTE> WrittenBytes(const T& record)
{
    T copy = record;
    FILE* fp = tmpfile();
    if (!fp) {
        ADD_FAILURE() << "tmpfile";
        return {};
    }
    copy.Write(fp);
    return FileBytes(fp);
}

} // namespace

std::vector<BYTE> RecordBytes(const cEdChara& chara)
{
    return WrittenBytes(chara);
}

std::vector<BYTE> RecordBytes(const cEdBlock& block)
{
    return WrittenBytes(block);
}

std::vector<BYTE> RecordBytes(const cEdItem& item)
{
    return WrittenBytes(item);
}

std::vector<BYTE> ListBytes(const cVector<cEdChara>& v)
{
    std::vector<BYTE> vAll;
    for (const cEdChara& chara : v) {
        std::vector<BYTE> vOne = RecordBytes(chara);
        vAll.insert(vAll.end(), vOne.begin(), vOne.end());
    }
    return vAll;
}

cEdChara MakeChara(int nSeed)
{
    cEdChara chara;
    chara.m_strName = "chara" + std::to_string(nSeed);
    chara.m_sGraphic = (short)(10 + nSeed);
    chara.m_cSheet = 1;
    chara.m_cZ = 2;
    chara.m_nHp = 100 + nSeed;
    chara.m_nSp = 5;
    chara.m_cControl = CONTROL_COMPUTER;
    chara.m_sAnimeSet = 1;
    chara.m_sInitEffect = 2;
    chara.m_cGiant = 2;
    chara.m_nScore = 30;
    chara.m_vFlow.resize(1);
    chara.m_vFlow[0].m_strMemo = "walk";
    chara.m_vFlow[0].m_nId = 2;
    return chara;
}

void cCharaWindowTest::SetUp()
{
    ResetFrameworkState();
    SetDialogScale(1.0, 1.0);
    g_TestHooks = TESTHOOKCOUNTS{};
    g_bStageModified = FALSE;
    g_bCommonModified = FALSE;
    // The window opens on the graphic page (the basic page is made first all
    // the same: the sheet starts on it before it turns to the remembered page).
    g_nCharaSheetPage = 1;
    g_nEditIndex = 0;
    m_Database.SetDefaults();
    const char* lpNames[] = { "歩き", "飛び", "泳ぎ" };
    m_Database.m_vAnimeSets.resize(3);
    m_Database.m_vCharaEffects.resize(4);
    m_Database.m_vEffects.resize(3);
    m_Database.m_vBmpCharaExcs.resize(5);
    for (int i = 0; i < 3; i++) {
        m_Database.m_vAnimeSets[(size_t)i].m_strName = lpNames[i];
    }
    for (int i = 0; i < 4; i++) {
        m_Database.m_vCharaEffects[(size_t)i].m_strName = "CE" + std::to_string(i);
    }
    for (int i = 0; i < 3; i++) {
        m_Database.m_vEffects[(size_t)i].m_strName = "E" + std::to_string(i);
    }
    m_Stage.m_vCharaPalette.clear();
    m_vCommon.clear();
    for (int i = 0; i < 5; i++) {
        m_Stage.m_vCharaPalette.push_back(i ? MakeChara(i) : cEdChara());
        m_vCommon.push_back(i ? MakeChara(20 + i) : cEdChara());
    }
    m_Stage.m_vCharaCell.assign(4, cEdChara());
    m_Stage.m_vCharaCell[2] = MakeChara(40);
    m_vCommonBlocks.assign(2, cEdBlock());
    m_vCommonItems.assign(2, cEdItem());
    m_Stage.m_vBlockPalette.assign(2, cEdBlock());
    m_Stage.m_vItemPalette.assign(2, cEdItem());
    SetCommonPaletteLists({ &m_vCommonBlocks, &m_vCommon, &m_vCommonItems });
    SetStagePaletteLists(m_Stage.GetPaletteLists());
    m_Default = MakeChara(60);
    SetDataEditorProject({ &m_Database, &m_Stage, &m_vCommon });
    DATAEDITORHOOKS hooks = { CountUndo, CountClosed, DrawTestSheet, DrawTestChara, nullptr, nullptr, CountClosed };
    SetDataEditorHooks(hooks);
}

void cCharaWindowTest::TearDown()
{
    if (m_lpSlot) {
        cPropSheet* lpSheet = m_lpSlot;
        m_lpSlot = nullptr;
        delete lpSheet;
    }
    PumpFor(20, &m_Windows);
    SetDataEditorHooks(DATAEDITORHOOKS{});
    SetDataEditorProject(DATAEDITORPROJECT{});
    SetCommonPaletteLists(cEdPaletteLists());
    SetStagePaletteLists(cEdPaletteLists());
    g_lpEditChara = nullptr;
    SetDialogScale(1.0, 1.0);
    EXPECT_FALSE(g_bFatalError);
    ResetFrameworkState();
}

cEdChara* cCharaWindowTest::RecordOf(int nKind, int nIndex)
{
    switch (nKind) {
    case EDIT_KIND_CELL: return &m_Stage.m_vCharaCell[(size_t)nIndex];
    case EDIT_KIND_STAGE: return &m_Stage.m_vCharaPalette[(size_t)nIndex];
    case EDIT_KIND_COMMON: return &m_vCommon[(size_t)nIndex];
    default: return &m_Default;
    }
}

void cCharaWindowTest::Open(int nKind, cEdChara* lpRecord, int nIndex)
{
    ASSERT_TRUE(OpenCharaDataWindow(nKind, lpRecord, nIndex, nullptr, &m_lpSlot, &m_Windows));
    ASSERT_TRUE(g_lpCharaSheet);
    ASSERT_EQ((cPropSheet*)g_lpCharaSheet, m_lpSlot);
    PumpFor(50, &m_Windows);
}

HWND cCharaWindowTest::Sheet() const
{
    return g_lpCharaSheet ? g_lpCharaSheet->GetSheetWindow() : nullptr;
}

cCharaPage* cCharaWindowTest::PageObject(int nIndex) const
{
    return g_lpCharaSheet ? g_lpCharaSheet->GetCharaPage(nIndex) : nullptr;
}

HWND cCharaWindowTest::Page(int nIndex) const
{
    cCharaPage* lpPage = PageObject(nIndex);
    return lpPage ? lpPage->GetHandle() : nullptr;
}

void cCharaWindowTest::SelectTab(int nIndex)
{
    SendMessageA(Sheet(), PSM_SETCURSEL, (WPARAM)nIndex, 0);
    PumpFor(20, &m_Windows);
}

void cCharaWindowTest::Press(int nButton)
{
    SendMessageA(Sheet(), PSM_PRESSBUTTON, (WPARAM)nButton, 0);
    PumpFor(50, &m_Windows);
}

void cCharaWindowTest::SetEdit(int nPage, WORD nId, const char* lpText)
{
    ASSERT_TRUE(Page(nPage));
    SetDlgItemTextA(Page(nPage), nId, lpText);
    PumpFor(5, &m_Windows);
}

std::string cCharaWindowTest::EditText(int nPage, WORD nId)
{
    char szText[64] = "";
    GetDlgItemTextA(Page(nPage), nId, szText, sizeof(szText));
    return szText;
}

void cCharaWindowTest::SelectCombo(int nPage, WORD nId, int nPos)
{
    HWND hCombo = GetDlgItem(Page(nPage), nId);
    ASSERT_TRUE(hCombo) << nId;
    SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
    SendMessageA(Page(nPage), WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
    PumpFor(5, &m_Windows);
}

int cCharaWindowTest::ComboPos(int nPage, WORD nId)
{
    return (int)SendDlgItemMessageA(Page(nPage), nId, CB_GETCURSEL, 0, 0);
}

void cCharaWindowTest::Click(int nPage, WORD nId)
{
    HWND hItem = GetDlgItem(Page(nPage), nId);
    ASSERT_TRUE(hItem) << nId;
    SendMessageA(hItem, BM_CLICK, 0, 0);
    PumpFor(5, &m_Windows);
}

BOOL cCharaWindowTest::IsEnabledItem(int nPage, WORD nId)
{
    return IsWindowEnabled(GetDlgItem(Page(nPage), nId));
}

BOOL cCharaWindowTest::IsShownItem(int nPage, WORD nId)
{
    return (GetWindowLongA(GetDlgItem(Page(nPage), nId), GWL_STYLE) & WS_VISIBLE) != 0;
}
