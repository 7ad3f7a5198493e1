// The block data window in real windows: each place it edits, inheritance,
// the action and graphic rules, navigation and the appearance conditions.
#include "framework/Base.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/database/BlockPage.h"
#include "resources/editor/database/BlockDataIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/editor/database/DataWindowChecks.h"
#include "tests/support/BoxAnswerer.h"

#include <prsht.h>

#include <string>
#include <vector>

namespace {

cEdBlock MakeBlock(int nSeed)
{
    cEdBlock block;
    block.m_strName = "block" + std::to_string(nSeed);
    block.m_sGraphic = (short)(20 + nSeed);
    block.m_cAction = 3;
    block.m_nActionValue = 150 + nSeed;
    block.m_cMark = 1;
    block.m_sMarkNo = (short)nSeed;
    PrepareBlockRecord(block);
    return block;
}

class cBlockWindow : public cCharaWindowTest {
protected:
    void SetUp() override
    {
        cCharaWindowTest::SetUp();
        g_nBlockSheetPage = 0;
        g_vAppearCondClip.clear();
        m_Stage.m_vBlockPalette.clear();
        m_vCommonBlocks.clear();
        for (int i = 0; i < 4; i++) {
            m_Stage.m_vBlockPalette.push_back(i ? MakeBlock(i) : cEdBlock());
            m_vCommonBlocks.push_back(i ? MakeBlock(10 + i) : cEdBlock());
        }
        m_Stage.m_vBlockCell.assign(3, cEdBlock());
        m_Stage.m_vBlockCell[1] = MakeBlock(30);
        m_DefaultBlock = MakeBlock(40);
    }
    void TearDown() override
    {
        cCharaWindowTest::TearDown();
        g_lpEditBlock = nullptr;
        g_vAppearCondClip.clear();
    }
    cEdBlock* BlockOf(int nKind, int nIndex)
    {
        switch (nKind) {
        case EDIT_KIND_CELL: return &m_Stage.m_vBlockCell[(size_t)nIndex];
        case EDIT_KIND_STAGE: return &m_Stage.m_vBlockPalette[(size_t)nIndex];
        case EDIT_KIND_COMMON: return &m_vCommonBlocks[(size_t)nIndex];
        default: return &m_DefaultBlock;
        }
    }
    void OpenBlock(int nKind, int nIndex)
    {
        ASSERT_TRUE(OpenBlockDataWindow(nKind, BlockOf(nKind, nIndex), nIndex, nullptr, &m_lpSlot, &m_Windows));
        ASSERT_TRUE(g_lpBlockSheet);
        PumpFor(50, &m_Windows);
        ASSERT_TRUE(BlockSheet());
        ASSERT_TRUE(BlockPage());
    }
    HWND BlockSheet() const { return g_lpBlockSheet ? g_lpBlockSheet->GetSheetWindow() : nullptr; }
    HWND BlockPage() const { return cBlockPage::GetInstance() ? cBlockPage::GetInstance()->GetHandle() : nullptr; }
    void PressBlock(int nButton)
    {
        SendMessageA(BlockSheet(), PSM_PRESSBUTTON, (WPARAM)nButton, 0);
        PumpFor(50, &m_Windows);
    }
    void Combo(WORD nId, int nPos)
    {
        HWND hCombo = GetDlgItem(BlockPage(), nId);
        SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
        SendMessageA(BlockPage(), WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
        PumpFor(5, &m_Windows);
    }
    int ComboAt(WORD nId) { return (int)SendDlgItemMessageA(BlockPage(), nId, CB_GETCURSEL, 0, 0); }
    void Text(WORD nId, const char* lpText)
    {
        SetDlgItemTextA(BlockPage(), nId, lpText);
        PumpFor(5, &m_Windows);
    }
    std::string TextOf(WORD nId)
    {
        char sz[128] = "";
        GetDlgItemTextA(BlockPage(), nId, sz, sizeof(sz));
        return sz;
    }
    void ClickItem(WORD nId)
    {
        SendMessageA(GetDlgItem(BlockPage(), nId), BM_CLICK, 0, 0);
        PumpFor(5, &m_Windows);
    }
    BOOL Enabled(WORD nId) { return IsWindowEnabled(GetDlgItem(BlockPage(), nId)); }

    cEdBlock m_DefaultBlock;
};

TEST_F(cBlockWindow, OkWritesEachPlaceAndMarksWhatChangedCancelLeavesItByteIdentical)
{
    for (const EDITPLACE& c : EditPlaces(1, 2, 3)) {
        const std::vector<BYTE> vBefore = RecordBytes(*BlockOf(c.nKind, c.nIndex));
        OpenBlock(c.nKind, c.nIndex);
        char szTitle[64] = "";
        GetWindowTextA(BlockSheet(), szTitle, sizeof(szTitle));
        EXPECT_STREQ("ブロックデータ", szTitle);
        Text(IDC_BK_NAME, "renamed");
        Combo(IDC_BK_TYPE, 2);
        PressBlock(PSBTN_CANCEL);
        EXPECT_FALSE(g_lpBlockSheet);
        EXPECT_EQ(vBefore, RecordBytes(*BlockOf(c.nKind, c.nIndex))) << c.nKind;
        ExpectNothingMarked(c.nKind);
        OpenBlock(c.nKind, c.nIndex);
        Text(IDC_BK_NAME, "renamed");
        Combo(IDC_BK_TYPE, 2);
        PressBlock(PSBTN_OK);
        const cEdBlock& after = *BlockOf(c.nKind, c.nIndex);
        EXPECT_EQ("renamed", after.m_strName) << c.nKind;
        EXPECT_EQ(BLOCK_TYPE_DEADLY, after.m_cBlockType) << c.nKind;
        // The block layer.
        ExpectCommitMarks(c, 1);
    }
    // Nothing else was touched.
    EXPECT_EQ("block1", m_Stage.m_vBlockPalette[1].m_strName);
    EXPECT_EQ("block11", m_vCommonBlocks[1].m_strName);
}

// Opening the window on each place is no edit: the sheet is not marked
// changed (Apply stays off, as the page fills its controls), until a field is
// edited.
TEST_F(cBlockWindow, OpeningTheWindowLeavesApplyOffUntilAnEdit)
{
    for (const EDITPLACE& c : EditPlaces(1, 2, 3)) {
        OpenBlock(c.nKind, c.nIndex);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(BlockSheet(), 0x3021))) << c.nKind;
        Combo(IDC_BK_TYPE, 2);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(BlockSheet(), 0x3021))) << c.nKind;
        PressBlock(PSBTN_CANCEL);
        EXPECT_FALSE(g_lpBlockSheet);
        ExpectNothingMarked(c.nKind);
    }
}

TEST_F(cBlockWindow, TheSourcesFollowTheEditorKindAndNoSourceClearsEveryFlag)
{
    for (const EDITPLACE& c : EditPlaces(1, 1, 1)) {
        OpenBlock(c.nKind, c.nIndex);
        ExpectSources(BlockPage(), IDC_BK_SOURCE, c);
        // No source: no check box.
        EXPECT_FALSE(Enabled(IDC_INHERIT_1)) << c.nKind;
        PressBlock(PSBTN_CANCEL);
    }
    cEdBlock& rec = m_Stage.m_vBlockPalette[2];
    rec.m_cSrcKind = SRC_COMMON;
    rec.m_sSrcIndex = 1;
    rec.m_bbInherit[0] = 1;
    rec.m_bbInherit[8] = 1;
    OpenBlock(EDIT_KIND_STAGE, 2);
    EXPECT_TRUE(Enabled(IDC_INHERIT_1));
    EXPECT_FALSE(Enabled(IDC_BK_NAME));
    EXPECT_FALSE(Enabled(IDC_BK_ACTION));
    Combo(IDC_BK_SOURCE, 0);
    for (WORD nId = IDC_INHERIT_1; nId <= IDC_INHERIT_11; nId++) {
        EXPECT_FALSE(Enabled(nId)) << nId;
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(BlockPage(), nId)) << nId;
    }
    EXPECT_TRUE(Enabled(IDC_BK_NAME));
    EXPECT_TRUE(Enabled(IDC_BK_ACTION));
    EXPECT_FALSE(Enabled(IDC_BK_ENTRY));
    PressBlock(PSBTN_OK);
    for (size_t i = 0; i < (size_t)BLOCK_GROUP_COUNT; i++) {
        EXPECT_EQ(0, m_Stage.m_vBlockPalette[2].m_bbInherit[i]) << i;
    }
}

TEST_F(cBlockWindow, CheckingAGroupTakesTheSourcesValuesAndGreysItUncheckingKeepsThem)
{
    cEdBlock& rec = m_Stage.m_vBlockCell[1];
    rec.m_cSrcKind = SRC_STAGE;
    rec.m_sSrcIndex = 2;
    OpenBlock(EDIT_KIND_CELL, 1);
    EXPECT_EQ("block30", TextOf(IDC_BK_NAME));
    EXPECT_EQ(1, ComboAt(IDC_BK_ENTRY)); // entry 2 at position 1
    ClickItem(IDC_INHERIT_1);
    EXPECT_EQ("block2", TextOf(IDC_BK_NAME));
    EXPECT_FALSE(Enabled(IDC_BK_NAME));
    ClickItem(IDC_INHERIT_1);
    EXPECT_EQ("block2", TextOf(IDC_BK_NAME));
    EXPECT_TRUE(Enabled(IDC_BK_NAME));
    // Another entry: a checked group follows it.
    ClickItem(IDC_INHERIT_6);
    EXPECT_EQ("2", TextOf(IDC_BK_MARK_NO));
    Combo(IDC_BK_ENTRY, 2);
    EXPECT_EQ("3", TextOf(IDC_BK_MARK_NO));
    PressBlock(PSBTN_OK);
    EXPECT_EQ("block2", m_Stage.m_vBlockCell[1].m_strName);
    EXPECT_EQ(3, m_Stage.m_vBlockCell[1].m_sMarkNo);
    EXPECT_EQ(3, m_Stage.m_vBlockCell[1].m_sSrcIndex);
}

TEST_F(cBlockWindow, ChangingTheActionSetsItsXButShowingAnEntryNeverDoes)
{
    OpenBlock(EDIT_KIND_STAGE, 1);
    EXPECT_EQ("151", TextOf(IDC_BK_ACTION_X));
    // 移動速度変更 to 左移動: X 30, 1..200.
    Combo(IDC_BK_ACTION, 4);
    EXPECT_EQ("30", TextOf(IDC_BK_ACTION_X));
    Text(IDC_BK_ACTION_X, "500");
    SendMessageA(BlockPage(), WM_COMMAND, MAKEWPARAM(IDC_BK_ACTION_X, EN_KILLFOCUS),
                 (LPARAM)GetDlgItem(BlockPage(), IDC_BK_ACTION_X));
    PumpFor(5, &m_Windows);
    // Entry 2 and back: both keep their X.
    ClickItem(IDC_NAV_NEXT);
    EXPECT_EQ("No.2", TextOf(IDC_NAV_NUMBER));
    EXPECT_EQ("152", TextOf(IDC_BK_ACTION_X));
    ClickItem(IDC_NAV_PREV);
    EXPECT_EQ(4, ComboAt(IDC_BK_ACTION));
    // "なし" has no X.
    Combo(IDC_BK_ACTION, 0);
    EXPECT_FALSE(Enabled(IDC_BK_ACTION_X));
    Combo(IDC_BK_ACTION, 1);
    EXPECT_EQ("7", TextOf(IDC_BK_ACTION_X));
    PressBlock(PSBTN_OK);
    EXPECT_EQ(1, m_Stage.m_vBlockPalette[1].m_cAction);
    EXPECT_EQ(7, m_Stage.m_vBlockPalette[1].m_nActionValue);
    EXPECT_EQ(3, m_Stage.m_vBlockPalette[2].m_cAction);
    EXPECT_EQ(152, m_Stage.m_vBlockPalette[2].m_nActionValue);
}

TEST_F(cBlockWindow, TheArrowsWrapOverEntriesOneToTheLastAndOkWritesEveryEntryEdited)
{
    const std::vector<BYTE> v1 = RecordBytes(m_vCommonBlocks[1]);
    const std::vector<BYTE> v3 = RecordBytes(m_vCommonBlocks[3]);
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        OpenBlock(EDIT_KIND_COMMON, 3);
        EXPECT_EQ("No.3", TextOf(IDC_NAV_NUMBER));
        Text(IDC_BK_NAME, "three");
        ClickItem(IDC_NAV_NEXT);
        EXPECT_EQ("No.1", TextOf(IDC_NAV_NUMBER));
        EXPECT_EQ("block11", TextOf(IDC_BK_NAME));
        Text(IDC_BK_NAME, "one");
        ClickItem(IDC_NAV_PREV);
        EXPECT_EQ("No.3", TextOf(IDC_NAV_NUMBER));
        EXPECT_EQ("three", TextOf(IDC_BK_NAME));
        PressBlock(nButton);
        if (nButton == PSBTN_CANCEL) {
            EXPECT_EQ(v1, RecordBytes(m_vCommonBlocks[1]));
            EXPECT_EQ(v3, RecordBytes(m_vCommonBlocks[3]));
        }
    }
    EXPECT_EQ("one", m_vCommonBlocks[1].m_strName);
    EXPECT_EQ("three", m_vCommonBlocks[3].m_strName);
    EXPECT_EQ("block12", m_vCommonBlocks[2].m_strName);
}

TEST_F(cBlockWindow, TheGraphicKindRangesTheNumberAndTheFrame)
{
    OpenBlock(EDIT_KIND_STAGE, 1);
    EXPECT_FALSE(Enabled(IDC_BK_FRAME));
    Combo(IDC_BK_SHEET, 4); // 専用bmp: the database has 5 special bitmaps
    EXPECT_TRUE(Enabled(IDC_BK_FRAME));
    EXPECT_FALSE(Enabled(IDC_BK_GRAPHIC_LIST));
    EXPECT_EQ("4", TextOf(IDC_BK_GRAPHIC));
    Combo(IDC_BK_SHEET, 1);
    EXPECT_TRUE(Enabled(IDC_BK_GRAPHIC_LIST));
    // The mark number goes with a shown mark.
    Combo(IDC_BK_MARK, 0);
    EXPECT_FALSE(Enabled(IDC_BK_MARK_NO));
    EXPECT_FALSE(Enabled(IDC_BK_MARK_LIST));
    // The disabled force "なし" is stored as 255.
    EXPECT_EQ(0, ComboAt(IDC_BK_FORCE));
    Combo(IDC_BK_FORCE, 8);
    PressBlock(PSBTN_OK);
    const cEdBlock& after = m_Stage.m_vBlockPalette[1];
    EXPECT_EQ(1, after.m_cSheet);
    EXPECT_EQ(4, after.m_sGraphic);
    EXPECT_EQ(0, after.m_cMark);
    EXPECT_EQ(7, after.m_cDisabledForce);
}

TEST_F(cBlockWindow, ADistanceConditionIsNeverPastedOtherConditionsAre)
{
    cCond distance;
    distance.m_cKind = COND_DISTANCE;
    cCond status;
    status.m_cKind = COND_STATUS;
    status.m_nValue = 8;
    g_vAppearCondClip = { status, distance };
    OpenBlock(EDIT_KIND_STAGE, 1);
    cCtrlList<cCond>& list = *cBlockPage::GetInstance()->GetCondList();
    HWND hList = GetDlgItem(BlockPage(), IDC_BK_CONDS);
    {
        cBoxAnswerer boxes;
        SetFocus(hList);
        SendMessageA(BlockPage(), WM_COMMAND, MAKEWPARAM(40007, 1), 0);
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_EQ("エラー", boxes.Seen()[0].strCaption);
        EXPECT_EQ("「距離条件」の貼り付けはできません！", boxes.Seen()[0].strText);
    }
    EXPECT_TRUE(list.GetWorking()->empty());
    list.SetClipboard({ status });
    SetFocus(hList);
    SendMessageA(BlockPage(), WM_COMMAND, MAKEWPARAM(40007, 1), 0);
    PumpFor(5, &m_Windows);
    PressBlock(PSBTN_OK);
    ASSERT_EQ(1u, m_Stage.m_vBlockPalette[1].m_vCond.size());
    EXPECT_EQ(8, m_Stage.m_vBlockPalette[1].m_vCond[0].m_nValue);
    // The page's clipboard went back to the shared one.
    EXPECT_EQ(1u, g_vAppearCondClip.size());
}

} // namespace
