// The item data window in real windows: each place it edits, the two pages
// kept in step, inheritance over both pages, navigation, the pickup fields
// and the effect list with the command picker and the flow-change dialog.
#include "framework/Base.h"
#include "editor/database/ItemBasicPage.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/database/ItemGetPage.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/database/ItemDataIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/editor/database/DataWindowChecks.h"
#include "tests/support/FlowFixtures.h"

#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const int BASIC = 0;
const int GET = 1;

cEdFlowCmd Effect(int nKind, std::initializer_list<int> params)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_ITEM;
    cmd.m_nKind = (char)nKind;
    cmd.m_vecParam.assign(params.begin(), params.end());
    return cmd;
}

cEdItem MakeItem(int nSeed)
{
    cEdItem item;
    item.m_strName = "item" + std::to_string(nSeed);
    item.m_sGraphic = (short)(20 + nSeed);
    item.m_sStartX = (short)nSeed;
    item.m_cPickupType = PICKUP_ALWAYS;
    item.m_cMark = 1;
    item.m_sMarkNo = (short)nSeed;
    item.m_bbInherit.assign(ITEM_GROUP_COUNT, 0);
    return item;
}

// While a modal dialog runs: every 20 ms the visible dialog with the caption
// is looked for; fn runs on it once.
class cModalAnswer {
public:
    cModalAnswer(const wchar_t* lpCaption, std::function<void(HWND)> fn) : m_lpCaption(lpCaption), m_Fn(fn)
    {
        s_lpCurrent = this;
        m_nTimer = SetTimer(nullptr, 0, 20, OnTimer);
    }
    ~cModalAnswer()
    {
        KillTimer(nullptr, m_nTimer);
        s_lpCurrent = nullptr;
    }
    bool Seen() const { return m_bSeen; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        cModalAnswer* lpThis = s_lpCurrent;
        if (!lpThis || lpThis->m_bSeen) {
            return;
        }
        HWND hWnd = FindWindowW(L"#32770", lpThis->m_lpCaption);
        if (hWnd && IsWindowVisible(hWnd)) {
            lpThis->m_bSeen = true;
            lpThis->m_Fn(hWnd);
        }
    }

    const wchar_t* m_lpCaption;
    std::function<void(HWND)> m_Fn;
    bool m_bSeen = false;
    UINT_PTR m_nTimer;
    static cModalAnswer* s_lpCurrent;
};
cModalAnswer* cModalAnswer::s_lpCurrent = nullptr;

class cItemWindow : public cCharaWindowTest {
protected:
    void SetUp() override
    {
        cCharaWindowTest::SetUp();
        g_nItemSheetPage = 0;
        g_vAppearCondClip.clear();
        g_vItemCmdClip.clear();
        FlowEditContext() = cFlowEditContext();
        m_Stage.m_vItemPalette.clear();
        m_vCommonItems.clear();
        for (int i = 0; i < 4; i++) {
            m_Stage.m_vItemPalette.push_back(i ? MakeItem(i) : cEdItem());
            m_vCommonItems.push_back(i ? MakeItem(10 + i) : cEdItem());
        }
        m_Stage.m_vItemCell.assign(3, cEdItem());
        m_Stage.m_vItemCell[1] = MakeItem(30);
        m_DefaultItem = MakeItem(40);
        m_Database.m_vSounds.resize(3);
        m_Database.m_vSounds[1].m_strName = "S1";
        m_Database.m_vSounds[1].m_strPath = "no-such-sound.wav";
        m_Database.m_vSounds[2].m_strName = "S2";
        cFlowProject flow;
        flow.m_lpDatabase = &m_Database;
        SetFlowProject(flow);
    }
    void TearDown() override
    {
        cCharaWindowTest::TearDown();
        SetFlowProject(cFlowProject());
        g_lpEditItem = nullptr;
        g_vAppearCondClip.clear();
        g_vItemCmdClip.clear();
        FlowEditContext() = cFlowEditContext();
    }
    cEdItem* ItemOf(int nKind, int nIndex)
    {
        switch (nKind) {
        case EDIT_KIND_CELL: return &m_Stage.m_vItemCell[(size_t)nIndex];
        case EDIT_KIND_STAGE: return &m_Stage.m_vItemPalette[(size_t)nIndex];
        case EDIT_KIND_COMMON: return &m_vCommonItems[(size_t)nIndex];
        default: return &m_DefaultItem;
        }
    }
    void OpenItem(int nKind, int nIndex)
    {
        ASSERT_TRUE(OpenItemDataWindow(nKind, ItemOf(nKind, nIndex), nIndex, nullptr, &m_lpSlot, &m_Windows));
        ASSERT_TRUE(g_lpItemSheet);
        ASSERT_EQ((cPropSheet*)g_lpItemSheet, m_lpSlot);
        PumpFor(50, &m_Windows);
        ASSERT_TRUE(ItemSheet());
        ASSERT_TRUE(ItemPage(BASIC));
    }
    HWND ItemSheet() const { return g_lpItemSheet ? g_lpItemSheet->GetSheetWindow() : nullptr; }
    HWND ItemPage(int nPage) const
    {
        cItemPage* lpPage = g_lpItemSheet ? g_lpItemSheet->GetItemPage(nPage) : nullptr;
        return lpPage ? lpPage->GetHandle() : nullptr;
    }
    void Tab(int nPage)
    {
        SendMessageA(ItemSheet(), PSM_SETCURSEL, (WPARAM)nPage, 0);
        PumpFor(20, &m_Windows);
        ASSERT_TRUE(ItemPage(nPage));
    }
    void PressItem(int nButton)
    {
        SendMessageA(ItemSheet(), PSM_PRESSBUTTON, (WPARAM)nButton, 0);
        PumpFor(50, &m_Windows);
    }
    void Combo(int nPage, WORD nId, int nPos)
    {
        HWND hCombo = GetDlgItem(ItemPage(nPage), nId);
        ASSERT_TRUE(hCombo) << nId;
        SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
        SendMessageA(ItemPage(nPage), WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
        PumpFor(5, &m_Windows);
    }
    int ComboAt(int nPage, WORD nId) { return (int)SendDlgItemMessageA(ItemPage(nPage), nId, CB_GETCURSEL, 0, 0); }
    std::vector<std::string> ComboLines(int nPage, WORD nId)
    {
        std::vector<std::string> v;
        int nCount = (int)SendDlgItemMessageA(ItemPage(nPage), nId, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < nCount; i++) {
            char sz[128] = "";
            SendDlgItemMessageA(ItemPage(nPage), nId, CB_GETLBTEXT, (WPARAM)i, (LPARAM)sz);
            v.push_back(sz);
        }
        return v;
    }
    void Text(int nPage, WORD nId, const char* lpText)
    {
        SetDlgItemTextA(ItemPage(nPage), nId, lpText);
        PumpFor(5, &m_Windows);
    }
    std::string TextOf(int nPage, WORD nId)
    {
        char sz[128] = "";
        GetDlgItemTextA(ItemPage(nPage), nId, sz, sizeof(sz));
        return sz;
    }
    void ClickItem(int nPage, WORD nId)
    {
        SendMessageA(GetDlgItem(ItemPage(nPage), nId), BM_CLICK, 0, 0);
        PumpFor(5, &m_Windows);
    }
    BOOL Enabled(int nPage, WORD nId) { return IsWindowEnabled(GetDlgItem(ItemPage(nPage), nId)); }
    BOOL Checked(int nPage, WORD nId) { return IsDlgButtonChecked(ItemPage(nPage), nId) == BST_CHECKED; }
    // Rows of the effect list selected only at nRow (-1: none).
    void SelectEffect(int nRow)
    {
        HWND hList = GetDlgItem(ItemPage(GET), IDC_IT_EFFECTS);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        if (nRow >= 0) {
            SendMessageA(hList, LB_SETSEL, TRUE, nRow);
            SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nRow, 0);
        }
        SendMessageA(ItemPage(GET), WM_COMMAND, MAKEWPARAM(IDC_IT_EFFECTS, LBN_SELCHANGE), (LPARAM)hList);
        PumpFor(5, &m_Windows);
    }

    cEdItem m_DefaultItem;
};

TEST_F(cItemWindow, OkWritesBothPagesToEachPlaceAndMarksWhatChangedCancelLeavesItByteIdentical)
{
    for (const EDITPLACE& c : EditPlaces(1, 2, 3)) {
        const std::vector<BYTE> vBefore = RecordBytes(*ItemOf(c.nKind, c.nIndex));
        for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
            OpenItem(c.nKind, c.nIndex);
            char szTitle[64] = "";
            GetWindowTextA(ItemSheet(), szTitle, sizeof(szTitle));
            EXPECT_STREQ("アイテムデータ", szTitle);
            Text(BASIC, IDC_IT_NAME, "renamed");
            // An edit on page 2, then back to page 1 for OK.
            Tab(GET);
            Combo(GET, IDC_IT_PICKUP, 2);
            Tab(BASIC);
            EXPECT_EQ("renamed", TextOf(BASIC, IDC_IT_NAME));
            const int nClosed = g_TestHooks.nClosed;
            PressItem(nButton);
            EXPECT_FALSE(g_lpItemSheet);
            EXPECT_EQ(nClosed + 1, g_TestHooks.nClosed) << c.nKind;
            if (nButton == PSBTN_CANCEL) {
                EXPECT_EQ(vBefore, RecordBytes(*ItemOf(c.nKind, c.nIndex))) << c.nKind;
                ExpectNothingMarked(c.nKind);
            }
        }
        const cEdItem& after = *ItemOf(c.nKind, c.nIndex);
        EXPECT_EQ("renamed", after.m_strName) << c.nKind;
        EXPECT_EQ(PICKUP_NEVER, after.m_cPickupType) << c.nKind;
        // The item layer.
        ExpectCommitMarks(c, 4);
    }
    // Nothing else was touched.
    EXPECT_EQ("item1", m_Stage.m_vItemPalette[1].m_strName);
    EXPECT_EQ("item11", m_vCommonItems[1].m_strName);
}

// Opening the window on each place and showing its second page is no edit:
// the sheet is not marked changed (Apply stays off, as the pages fill their
// controls), until a field is edited.
TEST_F(cItemWindow, OpeningTheWindowAndShowingEachPageLeavesApplyOffUntilAnEdit)
{
    for (const EDITPLACE& c : EditPlaces(1, 2, 3)) {
        OpenItem(c.nKind, c.nIndex);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(ItemSheet(), 0x3021))) << c.nKind;
        Tab(GET);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(ItemSheet(), 0x3021))) << c.nKind;
        Tab(BASIC);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(ItemSheet(), 0x3021))) << c.nKind;
        Combo(GET, IDC_IT_PICKUP, 2);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(ItemSheet(), 0x3021))) << c.nKind;
        PressItem(PSBTN_CANCEL);
        EXPECT_FALSE(g_lpItemSheet);
        ExpectNothingMarked(c.nKind);
    }
}

TEST_F(cItemWindow, NoSourceClearsTheFlagsOfBothPagesAndThe2ndPagesBoxesGoWithTheSource)
{
    // Every place on entry 1 (the default ignores it).
    for (const EDITPLACE& k : EditPlaces(1, 1, 1)) {
        OpenItem(k.nKind, 1);
        ExpectSources(ItemPage(BASIC), IDC_IT_SOURCE, k);
        EXPECT_FALSE(Enabled(BASIC, IDC_IT_ENTRY)) << k.nKind;
        EXPECT_FALSE(Enabled(BASIC, IDC_INHERIT_1)) << k.nKind;
        // Kinds 0 and 3 have no arrows.
        BOOL bPalette = k.nKind == EDIT_KIND_STAGE || k.nKind == EDIT_KIND_COMMON;
        EXPECT_EQ(bPalette, IsWindowVisible(GetDlgItem(ItemPage(BASIC), IDC_NAV_NEXT))) << k.nKind;
        PressItem(PSBTN_CANCEL);
    }
    cEdItem& rec = m_Stage.m_vItemPalette[2];
    rec.m_cSrcKind = SRC_COMMON;
    rec.m_sSrcIndex = 1;
    rec.m_bbInherit[0] = 1;
    rec.m_bbInherit[9] = 1;
    OpenItem(EDIT_KIND_STAGE, 2);
    EXPECT_TRUE(Enabled(BASIC, IDC_INHERIT_1));
    EXPECT_FALSE(Enabled(BASIC, IDC_IT_NAME));
    Tab(GET);
    EXPECT_TRUE(Enabled(GET, IDC_INHERIT_2));
    EXPECT_TRUE(Checked(GET, IDC_INHERIT_2));
    EXPECT_FALSE(Enabled(GET, IDC_IT_PICKUP));
    Tab(BASIC);
    Combo(BASIC, IDC_IT_SOURCE, 0);
    for (WORD nId = IDC_INHERIT_1; nId <= IDC_INHERIT_8; nId++) {
        EXPECT_FALSE(Enabled(BASIC, nId)) << nId;
        EXPECT_FALSE(Checked(BASIC, nId)) << nId;
    }
    EXPECT_TRUE(Enabled(BASIC, IDC_IT_NAME));
    Tab(GET);
    for (WORD nId = IDC_INHERIT_1; nId <= IDC_INHERIT_5; nId++) {
        EXPECT_FALSE(Enabled(GET, nId)) << nId;
        EXPECT_FALSE(Checked(GET, nId)) << nId;
    }
    // The groups stay editable without a source.
    EXPECT_TRUE(Enabled(GET, IDC_IT_PICKUP));
    EXPECT_TRUE(Enabled(GET, IDC_IT_EFFECTS));
    PressItem(PSBTN_OK);
    for (size_t i = 0; i < (size_t)ITEM_GROUP_COUNT; i++) {
        EXPECT_EQ(0, m_Stage.m_vItemPalette[2].m_bbInherit[i]) << i;
    }
}

TEST_F(cItemWindow, CheckingAGroupOnEitherPageTakesTheSourcesValuesAndGreysIt)
{
    cEdItem& rec = m_Stage.m_vItemCell[1];
    rec.m_cSrcKind = SRC_STAGE;
    rec.m_sSrcIndex = 2;
    m_Stage.m_vItemPalette[2].m_cGiant = 5;
    m_Stage.m_vItemPalette[2].m_vEffect = { Effect(3, { 5 }) };
    OpenItem(EDIT_KIND_CELL, 1);
    EXPECT_EQ("item30", TextOf(BASIC, IDC_IT_NAME));
    // The start offset group.
    ClickItem(BASIC, IDC_INHERIT_3);
    EXPECT_EQ("2", TextOf(BASIC, IDC_IT_START_X));
    EXPECT_FALSE(Enabled(BASIC, IDC_IT_START_X));
    ClickItem(BASIC, IDC_INHERIT_3);
    EXPECT_EQ("2", TextOf(BASIC, IDC_IT_START_X));
    EXPECT_TRUE(Enabled(BASIC, IDC_IT_START_X));
    Tab(GET);
    ClickItem(GET, IDC_INHERIT_1);
    EXPECT_EQ(4, ComboAt(GET, IDC_IT_GIANT)); // ×25
    EXPECT_FALSE(Enabled(GET, IDC_IT_GIANT));
    ClickItem(GET, IDC_INHERIT_5);
    EXPECT_FALSE(Enabled(GET, IDC_IT_EFFECTS));
    EXPECT_FALSE(Enabled(GET, IDC_IT_EFFECT_INSERT));
    PressItem(PSBTN_OK);
    const cEdItem& after = m_Stage.m_vItemCell[1];
    EXPECT_EQ(2, after.m_sStartX);
    EXPECT_EQ(5, after.m_cGiant);
    ASSERT_EQ(1u, after.m_vEffect.size());
    EXPECT_EQ(3, after.m_vEffect[0].m_nKind);
    EXPECT_EQ(1, after.m_bbInherit[8]);
    EXPECT_EQ(1, after.m_bbInherit[12]);
    EXPECT_EQ(0, after.m_bbInherit[2]);
}

TEST_F(cItemWindow, TheSizeStoresOneToTenTheSoundListsItsEntriesAndPlaysTheChoice)
{
    OpenItem(EDIT_KIND_STAGE, 1);
    Tab(GET);
    const std::vector<std::string> vGiant = { "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100" };
    EXPECT_EQ(vGiant, ComboLines(GET, IDC_IT_GIANT));
    const std::vector<std::string> vSounds = { "なし", "01 S1", "02 S2" };
    EXPECT_EQ(vSounds, ComboLines(GET, IDC_IT_SOUND));
    EXPECT_EQ(0, ComboAt(GET, IDC_IT_GIANT));
    EXPECT_TRUE(Checked(GET, IDC_IT_HEAD));
    {
        // Entry 1's file is not there.
        std::string strText;
        cModalAnswer box(L"エラー", [&](HWND h) {
            char sz[128] = "";
            GetDlgItemTextA(h, 0xFFFF, sz, sizeof(sz));
            strText = sz;
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(h, IDOK));
        });
        Combo(GET, IDC_IT_SOUND, 1);
        PumpFor(50, &m_Windows);
        EXPECT_TRUE(box.Seen());
        EXPECT_EQ("読み込み失敗！", strText);
    }
    EXPECT_EQ(1, ComboAt(GET, IDC_IT_SOUND));
    Combo(GET, IDC_IT_GIANT, 9);
    PressItem(PSBTN_OK);
    EXPECT_EQ(10, m_Stage.m_vItemPalette[1].m_cGiant);
    EXPECT_EQ(1, m_Stage.m_vItemPalette[1].m_sSound);
    OpenItem(EDIT_KIND_STAGE, 1);
    Tab(GET);
    Combo(GET, IDC_IT_GIANT, 0);
    PressItem(PSBTN_OK);
    EXPECT_EQ(1, m_Stage.m_vItemPalette[1].m_cGiant);
}

TEST_F(cItemWindow, TheArrowsOfThe2ndPageWrapAndOkWritesEveryEntryEdited)
{
    const std::vector<BYTE> v1 = RecordBytes(m_vCommonItems[1]);
    const std::vector<BYTE> v3 = RecordBytes(m_vCommonItems[3]);
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        OpenItem(EDIT_KIND_COMMON, 3);
        Tab(GET);
        EXPECT_EQ("No.3", TextOf(GET, IDC_NAV_NUMBER));
        Combo(GET, IDC_IT_PICKUP, 0);
        ClickItem(GET, IDC_NAV_NEXT);
        EXPECT_EQ("No.1", TextOf(GET, IDC_NAV_NUMBER));
        EXPECT_EQ(PICKUP_ALWAYS, ComboAt(GET, IDC_IT_PICKUP));
        Combo(GET, IDC_IT_PICKUP, 2);
        ClickItem(GET, IDC_NAV_PREV);
        EXPECT_EQ("No.3", TextOf(GET, IDC_NAV_NUMBER));
        EXPECT_EQ(PICKUP_ONCE, ComboAt(GET, IDC_IT_PICKUP));
        // The first page shows the entry the second one went to.
        Tab(BASIC);
        EXPECT_EQ("No.3", TextOf(BASIC, IDC_NAV_NUMBER));
        EXPECT_EQ("item13", TextOf(BASIC, IDC_IT_NAME));
        PressItem(nButton);
        if (nButton == PSBTN_CANCEL) {
            EXPECT_EQ(v1, RecordBytes(m_vCommonItems[1]));
            EXPECT_EQ(v3, RecordBytes(m_vCommonItems[3]));
        }
    }
    EXPECT_EQ(PICKUP_NEVER, m_vCommonItems[1].m_cPickupType);
    EXPECT_EQ(PICKUP_ONCE, m_vCommonItems[3].m_cPickupType);
    EXPECT_EQ(PICKUP_ALWAYS, m_vCommonItems[2].m_cPickupType);
}

TEST_F(cItemWindow, TheEffectListOpensThePickerAndTheFlowChangeDialogOfAnExistingCommand)
{
    m_Stage.m_vItemPalette[1].m_vEffect = { Effect(1, { 0, 0 }) };
    const std::vector<BYTE> vBefore = RecordBytes(m_Stage.m_vItemPalette[1]);
    OpenItem(EDIT_KIND_STAGE, 1);
    Tab(GET);
    HWND hList = GetDlgItem(ItemPage(GET), IDC_IT_EFFECTS);
    // The command row and the append row.
    EXPECT_EQ(2, (int)SendMessageA(hList, LB_GETCOUNT, 0, 0));
    // On the command's row: the picker, cancelled by its close box, removes
    // the inserted command again.
    SelectEffect(0);
    {
        cModalAnswer picker(L"コマンド", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); });
        ClickItem(GET, IDC_IT_EFFECT_INSERT);
        PumpFor(50, &m_Windows);
        EXPECT_TRUE(picker.Seen());
    }
    EXPECT_EQ(2, (int)SendMessageA(hList, LB_GETCOUNT, 0, 0));
    // Ctrl+I inserts as "挿入" does.
    SelectEffect(0);
    {
        cModalAnswer picker(L"コマンド", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); });
        SetFocus(hList);
        SendMessageA(ItemPage(GET), WM_COMMAND, MAKEWPARAM(40033, 1), 0);
        PumpFor(50, &m_Windows);
        EXPECT_TRUE(picker.Seen());
    }
    EXPECT_EQ(2, (int)SendMessageA(hList, LB_GETCOUNT, 0, 0));
    // "編集" on the flow-change command opens its dialog at once, while the
    // context says the item window's second page is open.
    SelectEffect(0);
    int nOpenWindow = -1, nPage = -1;
    {
        cModalAnswer dialog(L"フローの変更", [&](HWND h) {
            nOpenWindow = FlowEditContext().m_nOpenWindow;
            nPage = FlowEditContext().m_nCurrentPage;
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_DLG_CANCEL, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_DLG_CANCEL));
        });
        ClickItem(GET, IDC_IT_EFFECT_EDIT);
        PumpFor(50, &m_Windows);
        EXPECT_TRUE(dialog.Seen());
    }
    EXPECT_EQ(DATA_WINDOW_ITEM, nOpenWindow);
    EXPECT_EQ(GET, nPage);
    // A copy goes to the shared clipboard when the window goes.
    SelectEffect(0);
    SetFocus(hList);
    SendMessageA(ItemPage(GET), WM_COMMAND, MAKEWPARAM(40001, 1), 0);
    PumpFor(5, &m_Windows);
    PressItem(PSBTN_CANCEL);
    EXPECT_EQ(vBefore, RecordBytes(m_Stage.m_vItemPalette[1]));
    ASSERT_EQ(1u, g_vItemCmdClip.size());
    EXPECT_EQ(1, g_vItemCmdClip[0].m_nKind);
}

// Effect commands pasted from a project with longer palettes: every pasted
// command, not only the first, has its palette numbers brought within this
// project's.
TEST_F(cItemWindow, EveryPastedEffectHasItsPaletteNumbersChecked)
{
    cFakeRefSource src;
    src.m_anPalette[PALETTE_COMMON][PALETTE_ITEM] = 10;
    g_vItemCmdClip.assign(3, Effect(CMD_GET_ITEM - FLOW_CMD_KIND_OFFSET, { PALETTE_COMMON, 50 }));
    cEdItem& rec = m_Stage.m_vItemPalette[1];
    rec.m_vEffect.clear();
    OpenItem(EDIT_KIND_STAGE, 1);
    Tab(GET);
    HWND hList = GetDlgItem(ItemPage(GET), IDC_IT_EFFECTS);
    SelectEffect(0);
    SetFocus(hList);
    SendMessageA(ItemPage(GET), WM_COMMAND, MAKEWPARAM(40007, 1), 0); // Ctrl+V
    PumpFor(5, &m_Windows);
    PressItem(PSBTN_OK);
    ASSERT_EQ(3u, rec.m_vEffect.size());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(1, rec.m_vEffect[i].m_vecParam.At(1)) << i;
    }
}

} // namespace
