// The character data window on its four places: commit on OK and Apply,
// nothing on Cancel, the pages' working copies in step across tabs, the
// inheritance check boxes, navigation through the palette, and the rules
// that enable, range and relabel the pages' controls.
#include "framework/Base.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/editor/database/DataWindowChecks.h"
#include "resources/editor/database/CharaDataIds.h"

#include <commctrl.h>
#include <prsht.h>

namespace {

const int BASIC = 0;
const int GRAPHIC = 1;
const int ABILITY = 2;

class cCharaDataWindow : public cCharaWindowTest {};

// Every place: Z on the graphic page and HP on the ability page edited, OK.
TEST_F(cCharaDataWindow, OkCommitsBothPagesToTheRecordsPlaceAndMarksWhatChanged)
{
    for (const EDITPLACE& c : EditPlaces(2, 3, 2)) {
        TearDown();
        SetUp();
        const std::vector<BYTE> vStage = ListBytes(m_Stage.m_vCharaPalette);
        const std::vector<BYTE> vCells = ListBytes(m_Stage.m_vCharaCell);
        const std::vector<BYTE> vCommon = ListBytes(m_vCommon);
        const std::vector<BYTE> vDefault = RecordBytes(m_Default);
        Open(c.nKind, RecordOf(c.nKind, c.nIndex), c.nIndex);
        SetEdit(GRAPHIC, IDC_CG_Z, "5");
        SelectTab(ABILITY);
        SetEdit(ABILITY, IDC_CA_HP, "777");
        Press(PSBTN_OK);
        EXPECT_EQ(nullptr, m_lpSlot) << c.nKind;
        EXPECT_EQ(nullptr, g_lpCharaSheet) << c.nKind;
        cEdChara& rec = *RecordOf(c.nKind, c.nIndex);
        EXPECT_EQ(5, rec.m_cZ) << c.nKind;
        EXPECT_EQ(777, rec.m_nHp) << c.nKind;
        // What the window did not show is as it was.
        EXPECT_EQ("chara" + std::to_string(c.nKind == EDIT_KIND_CELL ? 40 : c.nKind == EDIT_KIND_STAGE ? 3
                                                                         : c.nKind == EDIT_KIND_COMMON ? 22 : 60),
                  rec.m_strName);
        // The character layer.
        ExpectCommitMarks(c, 2);
        EXPECT_EQ(1, g_TestHooks.nClosed) << c.nKind;
        // The other places are byte-identical.
        if (c.nKind != EDIT_KIND_STAGE) {
            EXPECT_EQ(vStage, ListBytes(m_Stage.m_vCharaPalette)) << c.nKind;
        }
        if (c.nKind != EDIT_KIND_CELL) {
            EXPECT_EQ(vCells, ListBytes(m_Stage.m_vCharaCell)) << c.nKind;
        }
        if (c.nKind != EDIT_KIND_COMMON) {
            EXPECT_EQ(vCommon, ListBytes(m_vCommon)) << c.nKind;
        }
        if (c.nKind != EDIT_KIND_DEFAULT) {
            EXPECT_EQ(vDefault, RecordBytes(m_Default)) << c.nKind;
        }
    }
}

TEST_F(cCharaDataWindow, ApplyCommitsAndKeepsTheWindowOpenThenCancelWritesNothingMore)
{
    Open(EDIT_KIND_COMMON, RecordOf(EDIT_KIND_COMMON, 1), 1);
    SetEdit(GRAPHIC, IDC_CG_Z, "6");
    // An edit tells the sheet: Apply becomes available.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)));
    Press(PSBTN_APPLYNOW);
    ASSERT_NE(nullptr, m_lpSlot);
    EXPECT_EQ(6, m_vCommon[1].m_cZ);
    // The ability page was never opened: its fields are the entry's own.
    EXPECT_EQ(nullptr, Page(ABILITY));
    EXPECT_EQ(121, m_vCommon[1].m_nHp);
    EXPECT_EQ(30, m_vCommon[1].m_nScore);
    EXPECT_TRUE(g_bCommonModified);
    EXPECT_FALSE(g_bStageModified);
    const std::vector<BYTE> vAfterApply = ListBytes(m_vCommon);
    SetEdit(GRAPHIC, IDC_CG_Z, "1");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, m_lpSlot);
    EXPECT_EQ(vAfterApply, ListBytes(m_vCommon));
}

TEST_F(cCharaDataWindow, CancelLeavesEveryPlaceByteIdenticalAfterEditsOnBothPages)
{
    for (int nKind = EDIT_KIND_CELL; nKind <= EDIT_KIND_DEFAULT; nKind++) {
        TearDown();
        SetUp();
        int nIndex = nKind == EDIT_KIND_CELL ? 2 : 1;
        const std::vector<BYTE> vBefore = RecordBytes(*RecordOf(nKind, nIndex));
        const std::vector<BYTE> vStage = ListBytes(m_Stage.m_vCharaPalette);
        const std::vector<BYTE> vCommon = ListBytes(m_vCommon);
        Open(nKind, RecordOf(nKind, nIndex), nIndex);
        SetEdit(GRAPHIC, IDC_CG_GRAPHIC, "33");
        SelectCombo(GRAPHIC, IDC_CG_GIANT, 9);
        SelectTab(ABILITY);
        SetEdit(ABILITY, IDC_CA_SCORE, "-45");
        SelectTab(GRAPHIC);
        Press(PSBTN_CANCEL);
        EXPECT_EQ(nullptr, m_lpSlot) << nKind;
        EXPECT_EQ(vBefore, RecordBytes(*RecordOf(nKind, nIndex))) << nKind;
        EXPECT_EQ(vStage, ListBytes(m_Stage.m_vCharaPalette)) << nKind;
        EXPECT_EQ(vCommon, ListBytes(m_vCommon)) << nKind;
        ExpectNothingMarked(nKind);
    }
}

// Opening the window on each place and showing each of its pages is no
// edit: the sheet is not marked changed (Apply stays off, as the pages fill
// their controls), until a field is edited.
TEST_F(cCharaDataWindow, OpeningTheWindowAndShowingEachPageLeavesApplyOffUntilAnEdit)
{
    for (const EDITPLACE& c : EditPlaces(2, 3, 2)) {
        TearDown();
        SetUp();
        Open(c.nKind, RecordOf(c.nKind, c.nIndex), c.nIndex);
        ASSERT_TRUE(Sheet());
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021))) << c.nKind;
        const int nPages = g_lpCharaSheet->GetObjectPageCount();
        EXPECT_LE(3, nPages);
        for (int i = nPages - 1; i >= 0; i--) {
            SelectTab(i);
            ASSERT_TRUE(Page(i)) << c.nKind << " " << i;
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021))) << c.nKind << " " << i;
        }
        SetEdit(GRAPHIC, IDC_CG_Z, "5");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021))) << c.nKind;
        Press(PSBTN_CANCEL);
        ExpectNothingMarked(c.nKind);
    }
}

TEST_F(cCharaDataWindow, ACharacterWithoutFlowsGetsOneDefaultFlowOnOpeningAndKeepsItOnCancel)
{
    cEdChara& rec = m_Stage.m_vCharaCell[2];
    rec.m_vFlow.clear();
    Open(EDIT_KIND_CELL, &rec, 0);
    ASSERT_EQ(1u, rec.m_vFlow.size());
    EXPECT_EQ(1u, PageObject(GRAPHIC)->GetWork().m_vFlow.size());
    Press(PSBTN_CANCEL);
    ASSERT_EQ(1u, rec.m_vFlow.size());
    EXPECT_EQ(0, rec.m_vFlow[0].m_nId);
    EXPECT_TRUE(rec.m_vFlow[0].m_vecCmd.empty());
}

TEST_F(cCharaDataWindow, ARecordMissingItsInheritanceFlagsGetsThemOnOpeningAndEditsSafely)
{
    cEdChara& rec = m_Default;
    rec.m_bbInherit.resize(0);
    Open(EDIT_KIND_DEFAULT, &rec, 0);
    EXPECT_EQ((size_t)CHARA_GROUP_COUNT, rec.m_bbInherit.size());
    SelectTab(ABILITY);
    Press(PSBTN_OK);
    EXPECT_EQ((size_t)CHARA_GROUP_COUNT, rec.m_bbInherit.size());
}

TEST_F(cCharaDataWindow, TheWorkingCopiesFollowTheTabThatWasLeft)
{
    Open(EDIT_KIND_STAGE, RecordOf(EDIT_KIND_STAGE, 2), 2);
    SetEdit(GRAPHIC, IDC_CG_Z, "4");
    SelectCombo(GRAPHIC, IDC_CG_FLIGHT, 2);
    // The ability page is made on its first visit, from the graphic page's copy.
    SelectTab(ABILITY);
    EXPECT_EQ(4, PageObject(ABILITY)->GetWork().m_cZ);
    EXPECT_EQ(2, PageObject(ABILITY)->GetWork().m_cFlight);
    SetEdit(ABILITY, IDC_CA_DEFENCE, "12");
    SelectTab(GRAPHIC);
    EXPECT_EQ(12, PageObject(GRAPHIC)->GetWork().m_nDefence);
    EXPECT_EQ(4, PageObject(GRAPHIC)->GetWork().m_cZ);
    EXPECT_EQ("4", EditText(GRAPHIC, IDC_CG_Z));
    SelectTab(ABILITY);
    EXPECT_EQ("12", EditText(ABILITY, IDC_CA_DEFENCE));
    // Nothing reached the palette before OK.
    EXPECT_EQ(2, m_Stage.m_vCharaPalette[2].m_cZ);
    EXPECT_EQ(0, m_Stage.m_vCharaPalette[2].m_nDefence);
}

TEST_F(cCharaDataWindow, OkOnTheSecondPageWithoutChangingTabsCommitsItsEdits)
{
    g_nCharaSheetPage = ABILITY;
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    EXPECT_EQ(ABILITY, g_lpCharaSheet->GetPage());
    SetEdit(ABILITY, IDC_CA_SP, "321");
    Press(PSBTN_OK);
    EXPECT_EQ(321, m_Default.m_nSp);
    EXPECT_EQ(ABILITY, g_nCharaSheetPage);
}

TEST_F(cCharaDataWindow, ReopeningShowsThePageCurrentAtTheLastClosing)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    EXPECT_EQ(GRAPHIC, g_lpCharaSheet->GetPage());
    SelectTab(ABILITY);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(ABILITY, g_nCharaSheetPage);
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    EXPECT_EQ(ABILITY, g_lpCharaSheet->GetPage());
    Press(PSBTN_CANCEL);
}

TEST_F(cCharaDataWindow, OpeningOnANonexistentPaletteEntryOpensNothing)
{
    EXPECT_FALSE(OpenCharaDataWindow(EDIT_KIND_STAGE, RecordOf(EDIT_KIND_STAGE, 1), -1, nullptr, &m_lpSlot,
                                     &m_Windows));
    EXPECT_FALSE(OpenCharaDataWindow(EDIT_KIND_COMMON, RecordOf(EDIT_KIND_COMMON, 1), 5, nullptr, &m_lpSlot,
                                     &m_Windows));
    EXPECT_EQ(nullptr, m_lpSlot);
    EXPECT_EQ(nullptr, g_lpCharaSheet);
}

TEST_F(cCharaDataWindow, OpeningAgainReplacesTheWindowInTheSlot)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    HWND hFirst = Sheet();
    Open(EDIT_KIND_CELL, RecordOf(EDIT_KIND_CELL, 2), 0);
    EXPECT_FALSE(IsWindow(hFirst));
    EXPECT_EQ(1u, m_Windows.GetSheetCount());
    Press(PSBTN_CANCEL);
    EXPECT_EQ(0u, m_Windows.GetSheetCount());
}

// The inheritance source: common palette entry 3.
TEST_F(cCharaDataWindow, CheckingAnInheritanceFlagCopiesTheSourceAndGreysItsGroupUncheckingKeepsTheValues)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    rec.m_cSrcKind = SRC_COMMON;
    rec.m_sSrcIndex = 3;
    m_vCommon[3].m_cZ = 6;
    m_vCommon[3].m_cSheet = 2;
    m_vCommon[3].m_sGraphic = 77;
    m_vCommon[3].m_nHp = 4242;
    Open(EDIT_KIND_STAGE, &rec, 1);
    // Z (flag 11, check box 1026).
    EXPECT_TRUE(IsEnabledItem(GRAPHIC, IDC_INHERIT_3));
    Click(GRAPHIC, IDC_INHERIT_3);
    EXPECT_EQ("6", EditText(GRAPHIC, IDC_CG_Z));
    EXPECT_FALSE(IsEnabledItem(GRAPHIC, IDC_CG_Z));
    EXPECT_FALSE(IsEnabledItem(GRAPHIC, IDC_CG_Z_SPIN));
    EXPECT_EQ(6, PageObject(GRAPHIC)->GetWork().m_cZ);
    EXPECT_EQ(1, PageObject(GRAPHIC)->GetWork().m_bbInherit[11]);
    Click(GRAPHIC, IDC_INHERIT_3);
    EXPECT_TRUE(IsEnabledItem(GRAPHIC, IDC_CG_Z));
    EXPECT_EQ("6", EditText(GRAPHIC, IDC_CG_Z));
    // The graphic group (flag 9): kind, number, picker button and shift.
    Click(GRAPHIC, IDC_INHERIT_1);
    EXPECT_EQ(2, ComboPos(GRAPHIC, IDC_CG_SHEET));
    EXPECT_EQ("77", EditText(GRAPHIC, IDC_CG_GRAPHIC));
    for (WORD nId : { IDC_CG_SHEET, IDC_CG_GRAPHIC, IDC_CG_GRAPHIC_LIST, IDC_CG_SHIFT }) {
        EXPECT_FALSE(IsEnabledItem(GRAPHIC, nId)) << nId;
    }
    // HP on the ability page (flag 23, check box 1024 of that page).
    SelectTab(ABILITY);
    Click(ABILITY, IDC_INHERIT_1);
    EXPECT_EQ("4242", EditText(ABILITY, IDC_CA_HP));
    EXPECT_FALSE(IsEnabledItem(ABILITY, IDC_CA_HP));
    Press(PSBTN_OK);
    EXPECT_EQ(6, m_Stage.m_vCharaPalette[1].m_cZ);
    EXPECT_EQ(0, m_Stage.m_vCharaPalette[1].m_bbInherit[11]);
    EXPECT_EQ(1, m_Stage.m_vCharaPalette[1].m_bbInherit[9]);
    EXPECT_EQ(1, m_Stage.m_vCharaPalette[1].m_bbInherit[23]);
    EXPECT_EQ(4242, m_Stage.m_vCharaPalette[1].m_nHp);
    EXPECT_EQ(77, m_Stage.m_vCharaPalette[1].m_sGraphic);
}

TEST_F(cCharaDataWindow, WithoutAnInheritanceSourceEveryInheritanceCheckBoxIsDisabled)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    for (WORD nId : { IDC_INHERIT_1, IDC_INHERIT_2, IDC_INHERIT_3, IDC_INHERIT_4, IDC_INHERIT_5, IDC_INHERIT_6,
                      IDC_INHERIT_7, IDC_INHERIT_8, IDC_INHERIT_9, IDC_INHERIT_10, IDC_INHERIT_11, IDC_INHERIT_12,
                      IDC_INHERIT_13, IDC_INHERIT_14 }) {
        EXPECT_FALSE(IsEnabledItem(GRAPHIC, nId)) << nId;
    }
    SelectTab(ABILITY);
    for (WORD nId : { IDC_INHERIT_1, IDC_INHERIT_7, IDC_INHERIT_13 }) {
        EXPECT_FALSE(IsEnabledItem(ABILITY, nId)) << nId;
    }
}

// Palette of entries 0..4: entry 0 is never shown.
TEST_F(cCharaDataWindow, TheArrowsStepThroughEntriesOneToTheLastAndOkWritesEveryEntryEdited)
{
    Open(EDIT_KIND_STAGE, RecordOf(EDIT_KIND_STAGE, 3), 3);
    EXPECT_TRUE(IsShownItem(GRAPHIC, IDC_NAV_NUMBER));
    char szText[32] = "";
    GetDlgItemTextA(Page(GRAPHIC), IDC_NAV_NUMBER, szText, sizeof(szText));
    EXPECT_STREQ("No.3", szText);
    SetEdit(GRAPHIC, IDC_CG_Z, "7");
    Click(GRAPHIC, IDC_NAV_NEXT);
    EXPECT_EQ(4, g_nEditIndex);
    GetDlgItemTextA(Page(GRAPHIC), IDC_NAV_NUMBER, szText, sizeof(szText));
    EXPECT_STREQ("No.4", szText);
    EXPECT_EQ("chara4", PageObject(GRAPHIC)->GetWork().m_strName);
    SetEdit(GRAPHIC, IDC_CG_Z, "1");
    Click(GRAPHIC, IDC_NAV_NEXT);
    EXPECT_EQ(1, g_nEditIndex);
    Click(GRAPHIC, IDC_NAV_PREV);
    EXPECT_EQ(4, g_nEditIndex);
    EXPECT_EQ("1", EditText(GRAPHIC, IDC_CG_Z));
    // The ability page takes the entry shown now.
    SelectTab(ABILITY);
    GetDlgItemTextA(Page(ABILITY), IDC_NAV_NUMBER, szText, sizeof(szText));
    EXPECT_STREQ("No.4", szText);
    EXPECT_EQ("chara4", PageObject(ABILITY)->GetWork().m_strName);
    Press(PSBTN_OK);
    EXPECT_EQ(7, m_Stage.m_vCharaPalette[3].m_cZ);
    EXPECT_EQ(1, m_Stage.m_vCharaPalette[4].m_cZ);
    EXPECT_EQ(2, m_Stage.m_vCharaPalette[1].m_cZ);
}

TEST_F(cCharaDataWindow, CancelAfterNavigatingWritesNoEntry)
{
    const std::vector<BYTE> vBefore = ListBytes(m_vCommon);
    Open(EDIT_KIND_COMMON, RecordOf(EDIT_KIND_COMMON, 3), 3);
    SetEdit(GRAPHIC, IDC_CG_Z, "7");
    Click(GRAPHIC, IDC_NAV_NEXT);
    SetEdit(GRAPHIC, IDC_CG_Z, "1");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(vBefore, ListBytes(m_vCommon));
    EXPECT_FALSE(g_bCommonModified);
}

TEST_F(cCharaDataWindow, ThePlacedCellAndTheDefaultHideTheNumberAndTheArrows)
{
    for (int nKind : { EDIT_KIND_CELL, EDIT_KIND_DEFAULT }) {
        Open(nKind, RecordOf(nKind, 2), 0);
        SelectTab(ABILITY);
        for (int nPage : { GRAPHIC, ABILITY }) {
            for (WORD nId : { IDC_NAV_PREV, IDC_NAV_NEXT, IDC_NAV_NUMBER }) {
                EXPECT_FALSE(IsShownItem(nPage, nId)) << nKind << " " << nPage << " " << nId;
            }
            EXPECT_FALSE(IsShownItem(nPage, IDC_DLG_PICTURE));
        }
        Press(PSBTN_CANCEL);
    }
}

// Five character special bitmaps: numbers 1..4.
TEST_F(cCharaDataWindow, TheGraphicKindRangesTheNumberAndTheShiftAndEnablesThePicker)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    HWND hPage = Page(GRAPHIC);
    auto range = [&](WORD nSpin) {
        int nLo = 0, nHi = 0;
        SendDlgItemMessageA(hPage, nSpin, UDM_GETRANGE32, (WPARAM)&nLo, (LPARAM)&nHi);
        return std::make_pair(nLo, nHi);
    };
    // The record is a "キャラ" graphic.
    EXPECT_EQ(1, ComboPos(GRAPHIC, IDC_CG_SHEET));
    EXPECT_EQ(std::make_pair(1, 119), range(IDC_CG_GRAPHIC_SPIN));
    EXPECT_EQ(std::make_pair(-19, 19), range(IDC_CG_SHIFT_SPIN));
    EXPECT_TRUE(IsEnabledItem(GRAPHIC, IDC_CG_SHIFT));
    SetEdit(GRAPHIC, IDC_CG_SHIFT, "-7");
    SetEdit(GRAPHIC, IDC_CG_GRAPHIC, "70");
    SelectCombo(GRAPHIC, IDC_CG_SHEET, 4);
    EXPECT_EQ(std::make_pair(1, 4), range(IDC_CG_GRAPHIC_SPIN));
    EXPECT_EQ("4", EditText(GRAPHIC, IDC_CG_GRAPHIC));
    EXPECT_EQ(std::make_pair(-239, 239), range(IDC_CG_SHIFT_SPIN));
    EXPECT_FALSE(IsEnabledItem(GRAPHIC, IDC_CG_GRAPHIC_LIST));
    SelectCombo(GRAPHIC, IDC_CG_SHEET, 0);
    EXPECT_EQ(std::make_pair(1, 119), range(IDC_CG_GRAPHIC_SPIN));
    EXPECT_FALSE(IsEnabledItem(GRAPHIC, IDC_CG_SHIFT));
    EXPECT_TRUE(IsEnabledItem(GRAPHIC, IDC_CG_GRAPHIC_LIST));
    // A disabled shift keeps its value.
    EXPECT_EQ("-7", EditText(GRAPHIC, IDC_CG_SHIFT));
    Press(PSBTN_OK);
    EXPECT_EQ(0, m_Default.m_cSheet);
    EXPECT_EQ(4, m_Default.m_sGraphic);
    EXPECT_EQ(-7, m_Default.m_sGraphicOffset);
}

// A project with no special bitmap of its own (only entry 0): the number
// still has a range to stay in, its lowest graphic 1, never 0.
TEST_F(cCharaDataWindow, WithoutSpecialBitmapsTheSpecialKindKeepsTheNumberAtOne)
{
    m_Database.m_vBmpCharaExcs.resize(1);
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    HWND hPage = Page(GRAPHIC);
    SetEdit(GRAPHIC, IDC_CG_GRAPHIC, "70");
    SelectCombo(GRAPHIC, IDC_CG_SHEET, 4);
    int nLo = 0, nHi = 0;
    SendDlgItemMessageA(hPage, IDC_CG_GRAPHIC_SPIN, UDM_GETRANGE32, (WPARAM)&nLo, (LPARAM)&nHi);
    EXPECT_EQ(std::make_pair(1, 1), std::make_pair(nLo, nHi));
    EXPECT_EQ("1", EditText(GRAPHIC, IDC_CG_GRAPHIC));
    Press(PSBTN_OK);
    EXPECT_EQ(4, m_Default.m_cSheet);
    EXPECT_EQ(1, m_Default.m_sGraphic);
}

TEST_F(cCharaDataWindow, OnlyAComputerHasTheBlockSwitchActionConditionGroupScoreAndCarriedItem)
{
    struct {
        char cControl;
        BOOL bComputer;
    } cases[] = { { CONTROL_PLAYER, FALSE }, { CONTROL_COMPUTER, TRUE } };
    for (const auto& c : cases) {
        m_Default.m_cControl = c.cControl;
        m_Default.m_cHasGroup = 1;
        m_Default.m_cSight = 1;
        g_nCharaSheetPage = GRAPHIC;
        Open(EDIT_KIND_DEFAULT, &m_Default, 0);
        EXPECT_EQ(c.bComputer, IsEnabledItem(GRAPHIC, IDC_CG_BLOCK)) << (int)c.cControl;
        // The sight is a player's; its range only for a sight but the whole screen.
        EXPECT_EQ(!c.bComputer, IsEnabledItem(GRAPHIC, IDC_CG_SIGHT)) << (int)c.cControl;
        EXPECT_EQ(!c.bComputer, IsEnabledItem(GRAPHIC, IDC_CG_SIGHT_RANGE)) << (int)c.cControl;
        if (!c.bComputer) {
            SelectCombo(GRAPHIC, IDC_CG_SIGHT, 0);
            EXPECT_FALSE(IsEnabledItem(GRAPHIC, IDC_CG_SIGHT_RANGE));
        }
        SelectTab(ABILITY);
        for (WORD nId : { IDC_CA_ACT_RANGE, IDC_CA_ACT_JUDGE, IDC_CA_GROUP_ON, IDC_CA_GROUP_NO, IDC_CA_SCORE,
                          IDC_CA_CARRY_ITEM }) {
            EXPECT_EQ(c.bComputer, IsEnabledItem(ABILITY, nId)) << (int)c.cControl << " " << nId;
        }
        EXPECT_TRUE(IsEnabledItem(ABILITY, IDC_CA_HP));
        Press(PSBTN_CANCEL);
    }
}

TEST_F(cCharaDataWindow, UncheckingTheGroupDisablesTheGroupNumberButKeepsIt)
{
    m_Default.m_cHasGroup = 1;
    m_Default.m_sGroupNo = 17;
    g_nCharaSheetPage = ABILITY;
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    EXPECT_TRUE(IsEnabledItem(ABILITY, IDC_CA_GROUP_NO));
    Click(ABILITY, IDC_CA_GROUP_ON);
    EXPECT_FALSE(IsEnabledItem(ABILITY, IDC_CA_GROUP_NO));
    EXPECT_EQ("17", EditText(ABILITY, IDC_CA_GROUP_NO));
    Press(PSBTN_OK);
    EXPECT_EQ(0, m_Default.m_cHasGroup);
    EXPECT_EQ(17, m_Default.m_sGroupNo);
}

// Typed values are kept in their ranges: HP 1..999999, SP, defence, group
// number from 0; "巨大化" stores its line + 1.
TEST_F(cCharaDataWindow, TheBoundValuesStayInTheirRanges)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    SelectCombo(GRAPHIC, IDC_CG_GIANT, 0);
    SetEdit(GRAPHIC, IDC_CG_Z, "9");
    SetEdit(GRAPHIC, IDC_CG_SIGHT_RANGE, "41");
    SelectTab(ABILITY);
    SetEdit(ABILITY, IDC_CA_HP, "0");
    SetEdit(ABILITY, IDC_CA_SP, "0");
    SetEdit(ABILITY, IDC_CA_DEFENCE, "0");
    SetEdit(ABILITY, IDC_CA_GROUP_NO, "0");
    SetEdit(ABILITY, IDC_CA_BODY_IMPACT, "-25");
    SetEdit(ABILITY, IDC_CA_STOP_EASE, "201");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(1, m_Default.m_cGiant);
    EXPECT_EQ(7, m_Default.m_cZ);
    EXPECT_EQ(40, m_Default.m_cSightRange);
    EXPECT_EQ(1, m_Default.m_nHp);
    EXPECT_EQ(0, m_Default.m_nSp);
    EXPECT_EQ(0, m_Default.m_nDefence);
    EXPECT_EQ(0, m_Default.m_sGroupNo);
    EXPECT_EQ(-20, m_Default.m_cBodyHitImpact);
    EXPECT_EQ(200, m_Default.m_sStopEase);
    SelectTab(GRAPHIC);
    SelectCombo(GRAPHIC, IDC_CG_GIANT, 9);
    Press(PSBTN_OK);
    EXPECT_EQ(10, m_Default.m_cGiant);
}

// Animation sets "01 歩き" .. "03 泳ぎ"; character effects "なし", "001 CE1" ..
// "003 CE3"; effects "なし", "01 E1", "02 E2".
TEST_F(cCharaDataWindow, TheDatabaseCombosReadNumberAndNameAndAStaleNumberShowsNoLine)
{
    m_Default.m_sAnimeSet = 9;
    m_Default.m_sInitEffect = 2;
    m_Default.m_sBodyHitEffect = 2;
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    auto lines = [&](int nPage, WORD nId) {
        std::vector<std::string> v;
        HWND hCombo = GetDlgItem(Page(nPage), nId);
        int n = (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            char szText[128] = "";
            SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)szText);
            v.push_back(szText);
        }
        return v;
    };
    EXPECT_EQ((std::vector<std::string>{ "01 歩き", "02 飛び", "03 泳ぎ" }), lines(GRAPHIC, IDC_CG_ANIMESET));
    EXPECT_EQ((std::vector<std::string>{ "なし", "001 CE1", "002 CE2", "003 CE3" }), lines(GRAPHIC, IDC_CG_INIT_EFFECT));
    EXPECT_EQ(lines(GRAPHIC, IDC_CG_INIT_EFFECT), lines(GRAPHIC, IDC_CG_DEATH_EFFECT));
    EXPECT_EQ(2, ComboPos(GRAPHIC, IDC_CG_INIT_EFFECT));
    // Set 9 is past the three sets: an empty line, no failure.
    EXPECT_EQ(-1, ComboPos(GRAPHIC, IDC_CG_ANIMESET));
    SelectTab(ABILITY);
    EXPECT_EQ((std::vector<std::string>{ "なし", "01 E1", "02 E2" }), lines(ABILITY, IDC_CA_BODY_EFFECT));
    EXPECT_EQ(2, ComboPos(ABILITY, IDC_CA_BODY_EFFECT));
    Press(PSBTN_OK);
    // Storing a combo without a line leaves its value.
    EXPECT_EQ(9, m_Default.m_sAnimeSet);
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cCharaDataWindow, ThePreviewsDrawThePagesCurrentValues)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    int nDrawn = g_TestHooks.nCharaDrawn;
    SetEdit(GRAPHIC, IDC_CG_GRAPHIC, "0");
    EXPECT_GT(g_TestHooks.nCharaDrawn, nDrawn);
    SetEdit(GRAPHIC, IDC_CG_GRAPHIC, "45");
    EXPECT_EQ(45, g_TestHooks.nLastGraphic);
    // Both pictures show the preview, drawn into their own 32 x 32 pixels.
    for (WORD nId : { IDC_PREVIEW, IDC_PREVIEW_2 }) {
        RECT rc;
        GetClientRect(GetDlgItem(Page(GRAPHIC), nId), &rc);
        EXPECT_EQ(32, rc.right) << nId;
        EXPECT_EQ(32, rc.bottom) << nId;
    }
}

// Stage palette entry 3 is the source of placed cell 1 (its Z, flag 11);
// common entry 2 the source of stage entry 1 (its HP, flag 23).
TEST_F(cCharaDataWindow, ACommitReappliesInheritanceToWhatInheritsFromTheEditedEntry)
{
    cEdChara& cell = m_Stage.m_vCharaCell[1];
    cell = MakeChara(50);
    cell.m_cSrcKind = SRC_STAGE;
    cell.m_sSrcIndex = 3;
    cell.m_bbInherit[11] = 1;
    cEdChara& entry = m_Stage.m_vCharaPalette[1];
    entry.m_cSrcKind = SRC_COMMON;
    entry.m_sSrcIndex = 2;
    entry.m_bbInherit[23] = 1;
    Open(EDIT_KIND_STAGE, RecordOf(EDIT_KIND_STAGE, 3), 3);
    SetEdit(GRAPHIC, IDC_CG_Z, "6");
    Press(PSBTN_OK);
    EXPECT_EQ(6, m_Stage.m_vCharaPalette[3].m_cZ);
    EXPECT_EQ(6, m_Stage.m_vCharaCell[1].m_cZ);
    EXPECT_EQ(2, m_Stage.m_vCharaCell[2].m_cZ);
    Open(EDIT_KIND_COMMON, RecordOf(EDIT_KIND_COMMON, 2), 2);
    SelectTab(ABILITY);
    SetEdit(ABILITY, IDC_CA_HP, "555");
    Press(PSBTN_OK);
    EXPECT_EQ(555, m_vCommon[2].m_nHp);
    EXPECT_EQ(555, m_Stage.m_vCharaPalette[1].m_nHp);
    EXPECT_EQ(102, m_Stage.m_vCharaPalette[2].m_nHp);
    EXPECT_TRUE(g_bCommonModified);
}

} // namespace
