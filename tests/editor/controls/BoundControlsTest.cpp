#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/controls/CtrlTrack.h"
#include "editor/controls/NumText.h"
#include "editor/controls/PageCommand.h"
#include "framework/CtrlEdit.h"
#include "framework/Dialog.h"
#include "framework/Failure.h"
#include "framework/FrameWindow.h"
#include "framework/WindowList.h"
#include "tests/editor/controls/ControlsTestIds.h"
#include "tests/support/DialogScript.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct TESTREC {
    int nInt = 0;
    int nMissing = 0;
    short nShort = 0;
    char nChar = 0;
    unsigned char nByte = 0;
    double dDouble = 0;
    std::string strName;
    char nCheck = 0;
    int nCombo = 0;
};

const cString s_Names[] = { "A", "B", "C", "" };

// A page of bound controls over one record, built the way the editor's
// pages are: tables sized, bindings filled, attached at initialisation.
class cBoundDialog : public cDialog {
public:
    cBoundDialog(TESTREC* lpRec, cWindowList* lpList) : cDialog(IDD_CTRL_TEST, nullptr, WINDOW_KIND_DIALOG, lpList)
    {
        m_vInt.resize(2);
        m_vInt.At(0).m_Param.Set(IDC_T_INT, &lpRec->nInt, 1, 119, IDC_T_INT_UD, 1);
        m_vInt.At(1).m_Param.Set(IDC_T_MISSING, &lpRec->nMissing, 5, 9, 0, 1);
        m_vShort.resize(1);
        m_vShort.At(0).m_Param.Set(IDC_T_SHORT, &lpRec->nShort, -100, 32767, IDC_T_SHORT_UD, 10);
        m_vChar.resize(1);
        m_vChar.At(0).m_Param.Set(IDC_T_CHAR, &lpRec->nChar, -100, 100, 0, 1);
        m_vByte.resize(1);
        m_vByte.At(0).m_Param.Set(IDC_T_BYTE, &lpRec->nByte, 0, 255, 0, 1);
        m_vDouble.resize(1);
        m_vDouble.At(0).m_Param.Set(IDC_T_DOUBLE, &lpRec->dDouble, 0.0, 10.0, IDC_T_DOUBLE_UD, 0.1);
        m_vEdit.resize(1);
        m_vEdit.At(0).m_Param.Set(IDC_T_NAME, &lpRec->strName, 12, TRUE);
        m_vCheck.resize(1);
        m_vCheck.At(0).m_Param.Set(IDC_T_CHECK, &lpRec->nCheck);
        m_vCombo.resize(1);
        m_vCombo.At(0).m_Param.Set(IDC_T_COMBO, &lpRec->nCombo, s_Names, 1);
        m_vButton.resize(1);
        m_vButton.At(0).m_Param.Set(IDC_T_BUTTON);
    }
    ~cBoundDialog() override { CloseModeless(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        m_nAttached = AttachCtrls(m_vInt) + AttachCtrls(m_vShort) + AttachCtrls(m_vChar) + AttachCtrls(m_vByte)
                      + AttachCtrls(m_vDouble) + AttachCtrls(m_vEdit) + AttachCtrls(m_vCheck) + AttachCtrls(m_vCombo)
                      + AttachCtrls(m_vButton) + AttachCtrls(m_vEmpty);
        UpdateControls();
        m_bInitialised = 1;
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!PreCommand(wParam)) {
            return;
        }
        cDialog::OnCommand(wParam, lParam);
        m_vCommands.push_back(wParam);
        FinishPageCommand(this, wParam);
    }
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        return BaseProc(hWnd, uMsg, wParam, lParam);
    }
    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }

    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlEditVal<unsigned char>>> m_vByte;
    cVector<cCtrlEntry<cCtrlEditVal<double>>> m_vDouble;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    cVector<cCtrlEntry<cCtrlStatic>> m_vEmpty;
    int m_nAttached = 0;
    std::vector<WPARAM> m_vCommands;
};

std::string Text(HWND hWnd)
{
    char sz[1024] = "";
    GetWindowTextA(hWnd, sz, sizeof(sz));
    return sz;
}

class cBoundControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_Rec.nInt = 7;
        m_Rec.nMissing = 42;
        m_Rec.nShort = -20;
        m_Rec.nChar = -3;
        m_Rec.nByte = 200;
        m_Rec.dDouble = 1.5;
        m_Rec.strName = "名前";
        m_Rec.nCheck = 1;
        m_Rec.nCombo = 2;
        m_lpDlg.reset(new cBoundDialog(&m_Rec, &m_List));
        ASSERT_TRUE(m_lpDlg->Create(0, TRUE));
    }
    void TearDown() override
    {
        m_lpDlg.reset();
        UnhookKeyboard();
        ResetFrameworkState();
    }
    // Text as typed: the edit's EN_UPDATE reaches the control.
    void Type(int nId, const char* lpText) { SetWindowTextA(m_lpDlg->Item(nId), lpText); }

    cWindowList m_List;
    TESTREC m_Rec;
    std::unique_ptr<cBoundDialog> m_lpDlg;
};

TEST_F(cBoundControlsTest, EveryFieldWidthRoundTripsAndAMissingItemKeepsItsField)
{
    EXPECT_EQ(10, m_lpDlg->m_nAttached);
    EXPECT_EQ("7", Text(m_lpDlg->Item(IDC_T_INT)));
    EXPECT_EQ("-20", Text(m_lpDlg->Item(IDC_T_SHORT)));
    EXPECT_EQ("-3", Text(m_lpDlg->Item(IDC_T_CHAR)));
    EXPECT_EQ("200", Text(m_lpDlg->Item(IDC_T_BYTE)));
    EXPECT_EQ("1.5", Text(m_lpDlg->Item(IDC_T_DOUBLE)));
    EXPECT_EQ("名前", Text(m_lpDlg->Item(IDC_T_NAME)));
    EXPECT_EQ(BST_CHECKED, SendMessageA(m_lpDlg->Item(IDC_T_CHECK), BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(m_lpDlg->Item(IDC_T_COMBO), CB_GETCURSEL, 0, 0));
    TESTREC before = m_Rec;
    m_lpDlg->ApplyControls();
    EXPECT_EQ(before.nInt, m_Rec.nInt);
    EXPECT_EQ(42, m_Rec.nMissing);
    EXPECT_EQ(before.nShort, m_Rec.nShort);
    EXPECT_EQ(before.nChar, m_Rec.nChar);
    EXPECT_EQ(before.nByte, m_Rec.nByte);
    EXPECT_EQ(before.dDouble, m_Rec.dDouble);
    EXPECT_EQ(before.strName, m_Rec.strName);
    EXPECT_EQ(before.nCheck, m_Rec.nCheck);
    EXPECT_EQ(before.nCombo, m_Rec.nCombo);
}

TEST_F(cBoundControlsTest, OneChangedControlMakesEveryControlStoreWhatItShows)
{
    // The short shows -20; typing into it stores every bound value, including
    // what the other edits show.
    SetWindowTextA(m_lpDlg->Item(IDC_T_BYTE), "17");
    m_Rec.nByte = 3;
    m_Rec.nChar = 9;
    Type(IDC_T_SHORT, "250");
    EXPECT_EQ(250, m_Rec.nShort);
    EXPECT_EQ(17, m_Rec.nByte);
    EXPECT_EQ(-3, m_Rec.nChar);
    EXPECT_EQ(7, m_Rec.nInt);
    EXPECT_EQ(42, m_Rec.nMissing);
}

TEST_F(cBoundControlsTest, IntegerEditsShowTheClampedNumberAsTyped)
{
    struct {
        int nId;
        const char* lpTyped;
        const char* lpShown;
    } cases[] = {
        { IDC_T_INT, "0", "1" },      { IDC_T_INT, "500", "119" },   { IDC_T_INT, "1a2.5", "12" },
        { IDC_T_INT, "99999999999999999999999", "119" },             { IDC_T_SHORT, "99999", "32767" },
        { IDC_T_SHORT, "-", "-" },    { IDC_T_SHORT, "-0", "-0" },    { IDC_T_SHORT, "-05", "-5" },
        { IDC_T_SHORT, "-99999999999", "-100" },                     { IDC_T_BYTE, "300", "255" },
        { IDC_T_BYTE, "-3", "0" },    { IDC_T_CHAR, "-200", "-100" }, { IDC_T_INT, "ab", "ab" },
        { IDC_T_INT, "１２", "１２" },
    };
    for (const auto& c : cases) {
        Type(c.nId, c.lpTyped);
        EXPECT_EQ(c.lpShown, Text(m_lpDlg->Item(c.nId))) << c.nId << " " << c.lpTyped;
    }
}

TEST_F(cBoundControlsTest, PendingAndEmptyTextsStoreTheirValuesAndShowThemOnFocusLoss)
{
    Type(IDC_T_SHORT, "-");
    m_lpDlg->ApplyControls();
    EXPECT_EQ(0, m_Rec.nShort);
    EXPECT_EQ("-", Text(m_lpDlg->Item(IDC_T_SHORT)));
    // Empty: the minimum when it is positive, else 0; shown when the edit is left.
    Type(IDC_T_INT, "");
    m_lpDlg->ApplyControls();
    EXPECT_EQ(1, m_Rec.nInt);
    EXPECT_EQ("", Text(m_lpDlg->Item(IDC_T_INT)));
    SendMessageA(m_lpDlg->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_T_INT, EN_KILLFOCUS),
                 (LPARAM)m_lpDlg->Item(IDC_T_INT));
    EXPECT_EQ("1", Text(m_lpDlg->Item(IDC_T_INT)));
    // A float edit keeps the typed text in range and rounds on focus loss.
    Type(IDC_T_DOUBLE, "1.57");
    EXPECT_EQ("1.57", Text(m_lpDlg->Item(IDC_T_DOUBLE)));
    m_lpDlg->ApplyControls();
    EXPECT_DOUBLE_EQ(1.6, m_Rec.dDouble);
    SendMessageA(m_lpDlg->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_T_DOUBLE, EN_KILLFOCUS),
                 (LPARAM)m_lpDlg->Item(IDC_T_DOUBLE));
    EXPECT_EQ("1.6", Text(m_lpDlg->Item(IDC_T_DOUBLE)));
    Type(IDC_T_DOUBLE, "12.5");
    EXPECT_EQ("10.0", Text(m_lpDlg->Item(IDC_T_DOUBLE)));
}

TEST_F(cBoundControlsTest, CharacterFilterKeepsOnlyNumberCharacters)
{
    HWND hInt = m_lpDlg->Item(IDC_T_INT);
    HWND hDouble = m_lpDlg->Item(IDC_T_DOUBLE);
    SetWindowTextA(hInt, "");
    SetWindowTextA(hDouble, "");
    for (char c : std::string("4a.x2")) {
        SendMessageA(hInt, WM_CHAR, (WPARAM)(unsigned char)c, 1);
        SendMessageA(hDouble, WM_CHAR, (WPARAM)(unsigned char)c, 1);
    }
    EXPECT_EQ("42", Text(hInt));
    EXPECT_EQ("4.2", Text(hDouble));
    // Full-width digits, minus and point have ASCII counterparts; letters none.
    EXPECT_EQ('1', FullWidthToAscii("１"));
    EXPECT_EQ('0', FullWidthToAscii("０"));
    EXPECT_EQ('-', FullWidthToAscii("－"));
    EXPECT_EQ('.', FullWidthToAscii("．"));
    EXPECT_EQ(0, FullWidthToAscii("Ａ"));
}

TEST_F(cBoundControlsTest, UpDownClicksStepAndStopAtTheRangeEnds)
{
    cCtrlEditVal<short>& edit = m_lpDlg->m_vShort.At(0).m_Ctrl;
    HWND hUd = m_lpDlg->Item(IDC_T_SHORT_UD);
    EXPECT_FALSE(GetWindowLongA(hUd, GWL_STYLE) & UDS_SETBUDDYINT);
    auto Click = [&](BOOL bUp) { ClickUpDownArrow(m_lpDlg->GetHandle(), hUd, bUp, 300); };
    Click(TRUE);
    EXPECT_EQ("-10", Text(m_lpDlg->Item(IDC_T_SHORT)));
    Click(FALSE);
    Click(FALSE);
    EXPECT_EQ("-30", Text(m_lpDlg->Item(IDC_T_SHORT)));
    edit.SetValue(32765);
    Click(TRUE);
    EXPECT_EQ("32767", Text(m_lpDlg->Item(IDC_T_SHORT)));
    Click(TRUE);
    EXPECT_EQ("32767", Text(m_lpDlg->Item(IDC_T_SHORT)));
    edit.SetValue(-95);
    Click(FALSE);
    EXPECT_EQ("-100", Text(m_lpDlg->Item(IDC_T_SHORT)));
}

TEST_F(cBoundControlsTest, TablesFindTheFirstEntryByItsSixteenBitId)
{
    cTestMainWindow main;
    g_hMainWnd = main.Handle();
    SetFailureCloseMode(FAILURE_CLOSE_DESTROY);
    auto& vInt = m_lpDlg->m_vInt;
    EXPECT_EQ(&vInt.At(0).m_Ctrl, FindCtrl(vInt, IDC_T_INT));
    EXPECT_EQ(&vInt.At(0).m_Ctrl, FindCtrl(vInt, 0x10000 + IDC_T_INT));
    EXPECT_EQ(&vInt.At(0).m_Ctrl, EnableCtrl(vInt, IDC_T_INT, FALSE));
    EXPECT_FALSE(IsWindowEnabled(m_lpDlg->Item(IDC_T_INT)));
    EXPECT_FALSE(IsWindowEnabled(m_lpDlg->Item(IDC_T_INT_UD)));
    EnableCtrl(vInt, IDC_T_INT, TRUE);
    EXPECT_TRUE(IsWindowEnabled(m_lpDlg->Item(IDC_T_INT_UD)));
    ShowCtrl(m_lpDlg->m_vButton, IDC_T_BUTTON, FALSE);
    EXPECT_FALSE(IsWindowVisible(m_lpDlg->Item(IDC_T_BUTTON)));
    EXPECT_FALSE(g_bFatalError);
    EXPECT_EQ(nullptr, EnableCtrl(vInt, 555, FALSE));
    EXPECT_TRUE(g_bFatalError);
    EXPECT_TRUE(main.IsDestroyed());
}

TEST_F(cBoundControlsTest, TwoEntriesWithOneIdFindTheLowerIndex)
{
    cVector<cCtrlEntry<cCtrlButton>> v;
    v.resize(2);
    v.At(0).m_Param.Set(IDC_T_BUTTON);
    v.At(1).m_Param.Set(IDC_T_BUTTON);
    size_t nBefore = m_lpDlg->GetControls().size();
    m_lpDlg->AttachCtrls(v);
    EXPECT_EQ(nBefore + 2, m_lpDlg->GetControls().size());
    EXPECT_EQ(&v.At(0).m_Ctrl, FindCtrl(v, IDC_T_BUTTON));
    cVector<cCtrlEntry<cCtrlButton>> vEmpty;
    EXPECT_EQ(0, m_lpDlg->AttachCtrls(vEmpty));
    EXPECT_EQ(nBefore + 2, m_lpDlg->GetControls().size());
}

TEST_F(cBoundControlsTest, CheckBoxStoresItsThreeStates)
{
    HWND hCheck = m_lpDlg->Item(IDC_T_CHECK);
    for (int nState : { BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE }) {
        SendMessageA(hCheck, BM_SETCHECK, nState, 0);
        m_lpDlg->ApplyControls();
        EXPECT_EQ(nState, m_Rec.nCheck);
    }
}

TEST_F(cBoundControlsTest, ComboConvertsPositionsAndData)
{
    cCtrlCombo<int>& combo = m_lpDlg->m_vCombo.At(0).m_Ctrl;
    HWND hCombo = m_lpDlg->Item(IDC_T_COMBO);
    EXPECT_EQ(3, SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(1, combo.PosToData(0));
    EXPECT_EQ(0, combo.DataToPos(1));
    // A value no name stands for shows nothing; Adjust then picks the first.
    m_Rec.nCombo = 0;
    m_lpDlg->UpdateControls();
    EXPECT_EQ(CB_ERR, SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    m_lpDlg->ApplyControls();
    EXPECT_EQ(0, m_Rec.nCombo);
    combo.SetStrings(s_Names);
    EXPECT_EQ(0, SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    m_Rec.nCombo = 77;
    m_lpDlg->UpdateControls();
    EXPECT_EQ(CB_ERR, SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    // A value the combo cannot show (a record number past its lines) is kept
    // by OK rather than overwritten with first value - 1.
    m_lpDlg->ApplyControls();
    EXPECT_EQ(77, m_Rec.nCombo);
    // No selection reads as first value - 1: Adjust picks the first name.
    combo.Adjust();
    EXPECT_EQ(0, SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    // Raising the first value above the bound value raises the variable.
    m_Rec.nCombo = 1;
    combo.SetMin(5);
    EXPECT_EQ(5, m_Rec.nCombo);
    EXPECT_EQ(5, combo.GetCurData());
}

TEST_F(cBoundControlsTest, ComboWithAConversionTableAndWithNoNames)
{
    TESTREC rec;
    cVector<int> vTable;
    vTable.push_back(2);
    vTable.push_back(5);
    vTable.push_back(9);
    static const cString s_Four[] = { "a", "b", "c", "d", "" };
    cCtrlEntry<cCtrlCombo<int>> entry;
    entry.m_Param.SetTable(IDC_T_COMBO, &rec.nCombo, s_Four, &vTable);
    m_lpDlg->AttachCtrl(entry);
    cCtrlCombo<int>& combo = entry.m_Ctrl;
    struct {
        int nValue, nPos;
    } cases[] = { { 2, 0 }, { 5, 1 }, { 9, 2 }, { 4, -1 }, { 0, -1 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nPos, combo.DataToPos(c.nValue)) << c.nValue;
        combo.SetCurData(c.nValue);
        EXPECT_EQ(c.nPos < 0 ? CB_ERR : c.nPos, SendMessageA(entry.m_Ctrl.GetHandle(), CB_GETCURSEL, 0, 0));
    }
    EXPECT_EQ(-1, combo.PosToData(3));
    SendMessageA(combo.GetHandle(), CB_SETCURSEL, 3, 0);
    combo.ControlToData();
    EXPECT_EQ(-1, rec.nCombo);
    EXPECT_FALSE(g_bFatalError);
    cVector<cString> vNone;
    combo.SetStrVec(&vNone);
    EXPECT_EQ(0, SendMessageA(combo.GetHandle(), CB_GETCOUNT, 0, 0));
}

TEST_F(cBoundControlsTest, PictureKeepsItsPlaceOrMovesAndHasABackBufferOfItsSize)
{
    HWND hPic = m_lpDlg->Item(IDC_T_PICTURE);
    RECT rcBefore;
    GetWindowRect(hPic, &rcBefore);
    RECT rcClient;
    GetClientRect(hPic, &rcClient);
    cCtrlEntry<cCtrlBitmap> keep;
    keep.m_Param.Set(IDC_T_PICTURE, 0, 0, -1, -1);
    m_lpDlg->AttachCtrl(keep);
    EXPECT_EQ(rcClient.right, keep.m_Ctrl.GetBackBuffer().GetWidth());
    EXPECT_EQ(rcClient.bottom, keep.m_Ctrl.GetBackBuffer().GetHeight());
    EXPECT_TRUE(keep.m_Ctrl.GetItemDC());
    cCtrlEntry<cCtrlBitmap> sized;
    sized.m_Param.Set(IDC_T_PICTURE, 32, 32, -1, -1);
    m_lpDlg->AttachCtrl(sized);
    RECT rc;
    GetWindowRect(hPic, &rc);
    EXPECT_EQ(rcBefore.left, rc.left);
    EXPECT_EQ(rcBefore.top, rc.top);
    EXPECT_EQ(32, rc.right - rc.left);
    EXPECT_EQ(32, sized.m_Ctrl.GetBackBuffer().GetWidth());
    cCtrlEntry<cCtrlBitmap> moved;
    moved.m_Param.Set(IDC_T_PICTURE, 32, 32, 20, 16);
    m_lpDlg->AttachCtrl(moved);
    RECT rcUnits = { 4, 8, 0, 0 };
    MapDialogRect(m_lpDlg->GetHandle(), &rcUnits);
    POINT pt = { 0, 0 };
    ClientToScreen(m_lpDlg->GetHandle(), &pt);
    GetWindowRect(hPic, &rc);
    EXPECT_EQ(pt.x + 20 * rcUnits.left / 4, rc.left);
    EXPECT_EQ(pt.y + 16 * rcUnits.top / 8, rc.top);
}

TEST_F(cBoundControlsTest, TrackbarShowsTheClampedValueNotifiesOnItsScrollsAndStoresOnApply)
{
    int nVolume = 150;
    cCtrlEntry<cCtrlTrack> entry;
    entry.m_Param.Set(IDC_T_TRACK, &nVolume, 0, 100, 10, 1, IDC_T_TRACKVAL);
    m_lpDlg->m_vCommands.clear();
    m_lpDlg->AttachCtrl(entry);
    cCtrlTrack& track = entry.m_Ctrl;
    HWND hTrack = m_lpDlg->Item(IDC_T_TRACK);
    EXPECT_EQ(100, track.GetPos());
    EXPECT_EQ("100", Text(m_lpDlg->Item(IDC_T_TRACKVAL)));
    EXPECT_EQ(150, nVolume);
    EXPECT_EQ(10, SendMessageA(hTrack, TBM_GETPAGESIZE, 0, 0));
    EXPECT_EQ(1, SendMessageA(hTrack, TBM_GETLINESIZE, 0, 0));
    EXPECT_FALSE(m_lpDlg->m_vCommands.empty());
    m_lpDlg->m_vCommands.clear();
    SendMessageA(hTrack, TBM_SETPOS, TRUE, 30);
    SendMessageA(m_lpDlg->GetHandle(), WM_HSCROLL, TB_THUMBTRACK, (LPARAM)hTrack);
    SendMessageA(m_lpDlg->GetHandle(), WM_HSCROLL, TB_ENDTRACK, (LPARAM)hTrack);
    SendMessageA(m_lpDlg->GetHandle(), WM_HSCROLL, SB_LINERIGHT, (LPARAM)m_lpDlg->Item(IDC_T_INT_UD));
    // The display edit's own notices aside, one notice per scroll message.
    std::vector<WPARAM> vTrack;
    for (WPARAM w : m_lpDlg->m_vCommands) {
        if (LOWORD(w) == IDC_T_TRACK) {
            vTrack.push_back(w);
        }
    }
    EXPECT_EQ((std::vector<WPARAM>{ IDC_T_TRACK, IDC_T_TRACK }), vTrack);
    EXPECT_EQ("30", Text(m_lpDlg->Item(IDC_T_TRACKVAL)));
    // A trackbar notice is a data change: the page stored the position.
    EXPECT_EQ(30, nVolume);
    SendMessageA(hTrack, TBM_SETPOS, TRUE, 45);
    track.ControlToData();
    EXPECT_EQ(45, nVolume);
    track.Enable(FALSE);
    EXPECT_FALSE(IsWindowEnabled(hTrack));
    EXPECT_FALSE(IsWindowEnabled(m_lpDlg->Item(IDC_T_TRACKVAL)));
    track.Enable(TRUE);
    // Without a display item nothing is shown beside it.
    int nOther = 20;
    cCtrlEntry<cCtrlTrack> bare;
    bare.m_Param.Set(IDC_T_TRACK, &nOther, 0, 100, 10, 1, 0);
    m_lpDlg->AttachCtrl(bare);
    bare.m_Ctrl.SetPos(60);
    EXPECT_EQ(60, bare.m_Ctrl.GetPos());
    EXPECT_EQ("30", Text(m_lpDlg->Item(IDC_T_TRACKVAL)));
}

TEST(cNumTextTest, NumberTextsAndClamping)
{
    struct {
        int nValue, nWidth;
        BOOL bZero, bPlus;
        const char* lpWant;
    } cases[] = {
        { 1, 3, TRUE, FALSE, "001" },  { 120, 3, TRUE, FALSE, "120" },   { 1234, 3, TRUE, FALSE, "1234" },
        { -5, 3, FALSE, FALSE, "-  5" }, { -5, 3, TRUE, FALSE, "-005" }, { 0, 0, FALSE, TRUE, "+0" },
        { 7, 3, FALSE, FALSE, "  7" }, { 0, 3, FALSE, FALSE, "  0" },    { -2147483647 - 1, 0, FALSE, FALSE, "-2147483648" },
        { 1000000000, 0, FALSE, TRUE, "+1000000000" },
    };
    for (const auto& c : cases) {
        cString s = "old";
        NumToStr<int>(s, c.nValue, c.nWidth, c.bZero, c.bPlus);
        EXPECT_EQ(c.lpWant, s) << c.nValue << "/" << c.nWidth;
    }
    cString s;
    NumToStrZero<short>(s, (short)-32768, 6);
    EXPECT_EQ("-032768", s);
    struct {
        int nValue, nDigits;
    } digits[] = { { 0, 1 }, { 9, 1 }, { -9, 1 }, { 10, 2 }, { 1000000000, 10 }, { -2147483647 - 1, 10 } };
    for (const auto& d : digits) {
        EXPECT_EQ(d.nDigits, CountDigits<int>(d.nValue)) << d.nValue;
    }
    EXPECT_EQ(5, CountDigits<short>(-32768));
    int v = -4;
    EXPECT_EQ(3, Clamp<int>(v, 3, 1));
    EXPECT_EQ(3, v);
    v = 9;
    EXPECT_EQ(1, Clamp<int>(v, 3, 1));
    short sv = 50;
    EXPECT_EQ(50, Clamp<short>(sv, 0, 100));
    EXPECT_EQ(1, CountDecimals<double>(0.1));
    EXPECT_EQ(2, CountDecimals<double>(0.25));
    EXPECT_EQ(0, CountDecimals<double>(1.0));
    EXPECT_EQ(0, CountDecimals<int>(5));
    EXPECT_EQ(4, GetValueKind<int>());
    EXPECT_EQ(1, GetValueKind<unsigned char>());
    EXPECT_EQ(7, GetValueKind<double>());
    EXPECT_EQ(-1, GetValueKind<long long>());
    EXPECT_EQ(-1, TypeMax<int>(-1));
    EXPECT_EQ(32767, TypeMax<short>(2));
    EXPECT_EQ(-128, TypeMin<int>(0));
}

} // namespace
