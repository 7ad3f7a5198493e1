// The record list driven as an author drives it: keys and clicks sent with
// SendInput to a real list box, the popup menu of a right click, a
// double-click that opens the item sub-dialog, and insert-and-edit.
#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/Hook.h"
#include "framework/Log.h"
#include "tests/editor/controls/ListTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/InputMark.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

cVector<cEdPicture> Pictures(const char* lpNames)
{
    cVector<cEdPicture> v;
    for (const char* p = lpNames; *p; p++) {
        cEdPicture pic;
        pic.m_strName = std::string(1, *p);
        v.push_back(pic);
    }
    return v;
}

std::string Names(const cVector<cEdPicture>& v, int nFrom)
{
    std::string s;
    for (int i = nFrom; i < (int)v.size(); i++) {
        s += v[i].m_strName;
    }
    return s;
}

std::string Frames(const cVector<cEdEffectFrame>& v)
{
    std::string s;
    for (const cEdEffectFrame& f : v) {
        s += std::to_string(f.m_nFrame) + ":" + std::to_string(f.m_nTime) + " ";
    }
    return s;
}

cVector<cEdEffectFrame> MakeFrames(int nCount)
{
    cVector<cEdEffectFrame> v(nCount);
    for (int i = 0; i < nCount; i++) {
        v[i].m_nFrame = i + 1;
        v[i].m_nTime = 10 * (i + 1);
    }
    return v;
}

// The screen point inside a row of a list box, nDown pixels below its top.
POINT RowPoint(HWND hList, int nRow, int nDown)
{
    RECT rc = {};
    SendMessageA(hList, LB_GETITEMRECT, nRow, (LPARAM)&rc);
    POINT pt = { rc.left + 10, rc.top + nDown };
    ClientToScreen(hList, &pt);
    return pt;
}

void Mouse(POINT pt, DWORD nDown, DWORD nUp, int nClicks)
{
    SetCursorPos(pt.x, pt.y);
    for (int i = 0; i < nClicks; i++) {
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_MOUSE;
        in[0].mi.dwFlags = nDown;
        in[1].mi.dwFlags = nUp;
        SendInput(2, in, sizeof(INPUT));
    }
}

void Key(WORD nKey, BOOL bCtrl)
{
    std::vector<INPUT> v;
    auto Add = [&](WORD k, BOOL bUp) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = k;
        in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
        v.push_back(in);
    };
    if (bCtrl) Add(VK_CONTROL, FALSE);
    Add(nKey, FALSE);
    Add(nKey, TRUE);
    if (bCtrl) Add(VK_CONTROL, TRUE);
    SendInput((UINT)v.size(), v.data(), sizeof(INPUT));
}

// Keys for the popup menu while its own loop runs: down twice, Enter
// chooses the second item.
void CALLBACK ChooseSecondItem(HWND, UINT, UINT_PTR nId, DWORD)
{
    KillTimer(nullptr, nId);
    Key(VK_DOWN, FALSE);
    Key(VK_DOWN, FALSE);
    Key(VK_RETURN, FALSE);
}

class cListInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetMouseEdges();
        cFrameItemDialog::s_strFrameText.clear();
        cFrameItemDialog::s_bPressOk = TRUE;
    }
    void TearDown() override
    {
        m_lpPictures.reset();
        m_lpFrames.reset();
        UnhookKeyboard();
        ResetFrameworkState();
    }
    cListPage<cEdPicture>& OpenPictures(const LISTSETTINGS& settings, const char* lpShown, int nVariant)
    {
        m_lpPictures.reset(new cListPage<cEdPicture>(&m_Windows));
        m_lpPictures->m_vSource = Pictures((std::string("0") + lpShown).c_str());
        m_lpPictures->Bind(settings, TRUE, TRUE);
        m_lpPictures->m_nVariant = nVariant;
        m_lpPictures->m_nAccel = nVariant ? IDA_LIST_G1_V1 : IDA_LIST_G1_V0;
        m_lpPictures->m_nMenu = nVariant ? IDM_LIST_G1_V1 : IDM_LIST_G1_V0;
        EXPECT_TRUE(m_lpPictures->Create(0, TRUE));
        Activate(m_lpPictures.get(), m_lpPictures->List().GetHandle());
        return *m_lpPictures;
    }
    // The frame list of the effect page: no source, no current-record copy,
    // its item sub-dialog on double-click.
    cListPage<cEdEffectFrame>& OpenFrames(int nFrames, int nMax)
    {
        m_lpFrames.reset(new cListPage<cEdEffectFrame>(&m_Windows));
        m_lpFrames->m_vWorking = MakeFrames(nFrames);
        LISTSETTINGS settings = g_EffectFrameListSettings;
        settings.nId = IDC_L_MULTI;
        settings.nMax = nMax;
        m_lpFrames->Bind(settings, FALSE, FALSE);
        cListPage<cEdEffectFrame>* lpPage = m_lpFrames.get();
        m_lpFrames->m_fnDoubleClick = [this, lpPage] {
            m_nEditResult = lpPage->List().EditItem(m_Holder, IDD_ITEM_TEST, &m_Windows, 0, TRUE);
        };
        EXPECT_TRUE(m_lpFrames->Create(0, TRUE));
        Activate(m_lpFrames.get(), m_lpFrames->List().GetHandle());
        return *m_lpFrames;
    }
    void Activate(cDialog* lpPage, HWND hFocus)
    {
        SetForegroundWindow(lpPage->GetHandle());
        SetActiveWindow(lpPage->GetHandle());
        SetFocus(hFocus);
        // Keys reach the list from here on.
        Settle();
    }
    // Every key and click sent so far handled, with what it opened (the
    // popup menu, which the timer's keys close; the item dialog, which
    // closes itself).
    void Settle()
    {
        EXPECT_TRUE(WaitInputTaken([this] { PumpFor(10, &m_Windows); })) << "the input never reached the list";
    }

    cWindowList m_Windows;
    std::unique_ptr<cListPage<cEdPicture>> m_lpPictures;
    std::unique_ptr<cListPage<cEdEffectFrame>> m_lpFrames;
    cOwnPtr<cFrameItemDialog> m_Holder;
    int m_nEditResult = -1;
};

TEST_F(cListInputTest, TheListsKeysCutCopyPasteInsertAndDeleteWhileItHasTheFocus)
{
    LISTSETTINGS settings = { IDC_L_MULTI, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
    cListPage<cEdPicture>& page = OpenPictures(settings, "ABCDE", 1);
    HWND hList = page.List().GetHandle();
    ASSERT_EQ(hList, GetFocus());
    Mouse(RowPoint(hList, 1, 3), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
    Settle();
    EXPECT_EQ("B", page.m_Current.m_strName);
    Key('C', TRUE);
    Settle();
    EXPECT_EQ(1u, page.List().GetClipboard().size());
    Mouse(RowPoint(hList, 3, 3), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
    Settle();
    Key('V', TRUE);
    Settle();
    EXPECT_EQ("ABCBDE", Names(page.m_vWorking, 1));
    // The pasted record is what is selected, so Delete takes it out again.
    Key(VK_DELETE, FALSE);
    Settle();
    EXPECT_EQ("ABCDE", Names(page.m_vWorking, 1));
    EXPECT_EQ("D", page.m_Current.m_strName);
    Key('I', TRUE);
    Settle();
    EXPECT_EQ("ABC" "" "DE", Names(page.m_vWorking, 1));
    EXPECT_EQ(7u, page.m_vWorking.size());
    Key('X', TRUE);
    Settle();
    EXPECT_EQ("ABCDE", Names(page.m_vWorking, 1));
    EXPECT_EQ((std::vector<WORD>{ 40001, 40007, 40032, 40033, 40009 }), page.m_vDone);
    // With the focus in the name edit the list's keys do nothing.
    SetFocus(page.Item(IDC_L_NAME));
    Settle();
    Key('I', TRUE);
    Settle();
    EXPECT_EQ(6u, page.m_vWorking.size());
    EXPECT_EQ(5u, page.m_vDone.size());
}

TEST_F(cListInputTest, ARightClickPicksTheRowUnderThePointerOnRowsOfDifferentHeights)
{
    LISTSETTINGS settings = { IDC_L_VAR, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
    cListPage<cEdPicture>& page = OpenPictures(settings, "ABCDEF", 0);
    HWND hList = page.List().GetHandle();
    RECT rc = {};
    SendMessageA(hList, LB_GETITEMRECT, 3, (LPARAM)&rc);
    // Rows of 14, 22 and 30 pixels: row 3 begins 66 pixels down.
    EXPECT_EQ(66, rc.top);
    EXPECT_EQ(80, rc.bottom);
    SetTimer(nullptr, 0, 300, ChooseSecondItem);
    Mouse(RowPoint(hList, 3, 4), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1);
    Settle();
    EXPECT_EQ(1, page.m_nRightClicks);
    EXPECT_EQ(1, page.m_nPopups);
    EXPECT_EQ(3, page.List().GetCurRow());
    EXPECT_EQ("D", page.m_Current.m_strName);
    EXPECT_EQ((std::vector<int>{ 3 }), ListSelection(hList));
    // The popup's second item is copy.
    EXPECT_EQ((std::vector<WORD>{ 40039 }), page.m_vDone);
    ASSERT_EQ(1u, page.List().GetClipboard().size());
    EXPECT_EQ("D", page.List().GetClipboard()[0].m_strName);
    // Below the last row: no row, no popup.
    POINT ptBelow = RowPoint(hList, 6, 40);
    Mouse(ptBelow, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1);
    Settle();
    EXPECT_EQ(2, page.m_nRightClicks);
    EXPECT_EQ(1, page.m_nPopups);
    EXPECT_EQ(3, page.List().GetCurRow());
    // On a row of a selection of several rows the selection stays.
    page.Choose({ 1, 2 }, 1);
    SetTimer(nullptr, 0, 300, ChooseSecondItem);
    Mouse(RowPoint(hList, 2, 4), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1);
    Settle();
    EXPECT_EQ(2, page.m_nPopups);
    EXPECT_EQ(2, page.List().GetCurRow());
    EXPECT_EQ((std::vector<int>{ 1, 2 }), ListSelection(hList));
    ASSERT_EQ(2u, page.List().GetClipboard().size());
    EXPECT_EQ("B", page.List().GetClipboard()[0].m_strName);
}

TEST_F(cListInputTest, ADoubleClickEditsTheRecordUnderItInTheItemDialog)
{
    cListPage<cEdEffectFrame>& page = OpenFrames(3, 99);
    HWND hList = page.List().GetHandle();
    cFrameItemDialog::s_strFrameText = "42";
    int nMade = cFrameItemDialog::s_nMade;
    Mouse(RowPoint(hList, 1, 3), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
    Settle();
    EXPECT_EQ(1, m_nEditResult);
    EXPECT_EQ(nMade + 1, cFrameItemDialog::s_nMade);
    EXPECT_EQ(cFrameItemDialog::s_nMade, cFrameItemDialog::s_nDestroyed);
    EXPECT_EQ(nullptr, m_Holder.Get());
    EXPECT_EQ("1:10 42:20 3:30 ", Frames(page.m_vWorking));
    EXPECT_EQ("42:20", ListRows(hList)[1]);
    // Cancelled, nothing is stored.
    cFrameItemDialog::s_strFrameText = "77";
    cFrameItemDialog::s_bPressOk = FALSE;
    Mouse(RowPoint(hList, 2, 3), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
    Settle();
    EXPECT_EQ(0, m_nEditResult);
    EXPECT_EQ("1:10 42:20 3:30 ", Frames(page.m_vWorking));
    // The append row has no record to edit: no dialog.
    nMade = cFrameItemDialog::s_nMade;
    Mouse(RowPoint(hList, 3, 3), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
    Settle();
    EXPECT_EQ(0, m_nEditResult);
    EXPECT_EQ(nMade, cFrameItemDialog::s_nMade);
}

TEST_F(cListInputTest, InsertAndEditAddsOneRecordOrOnCancelRemovesExactlyIt)
{
    struct {
        int nFrames, nMax;
        std::vector<int> vChosen;
        int nCaret;
        BOOL bOk;
        BOOL bResult;
        const char* lpFrames;
        int nCurRow;
        std::vector<int> vSelected;
        int nDialogs;
    } cases[] = {
        // The caret on an unflagged row: no current row, so before row 0.
        { 3, 99, { 2 }, 0, TRUE, TRUE, "42:1 1:10 2:20 3:30 ", 1, { 1 }, 1 },
        { 3, 99, { 2 }, 0, FALSE, FALSE, "1:10 2:20 3:30 ", 0, { 0 }, 1 },
        { 3, 99, { 1 }, 1, TRUE, TRUE, "1:10 42:1 2:20 3:30 ", 2, { 2 }, 1 },
        { 3, 99, { 0, 2 }, 2, FALSE, FALSE, "1:10 2:20 3:30 ", 2, { 2 }, 1 },
        { 3, 99, { 3 }, 3, TRUE, TRUE, "1:10 2:20 3:30 42:1 ", 4, { 4 }, 1 },
        // An empty frame list keeps its minimum only once the dialog says OK.
        { 0, 99, { 0 }, 0, FALSE, FALSE, "", 0, { 0 }, 1 },
        { 0, 99, { 0 }, 0, TRUE, TRUE, "42:1 ", 1, { 1 }, 1 },
        // Full: one beep, no dialog, nothing inserted.
        { 3, 3, { 1 }, 1, TRUE, TRUE, "1:10 2:20 3:30 ", 1, { 1 }, 0 },
    };
    for (const auto& c : cases) {
        std::string strWhat = std::to_string(c.nFrames) + " frames, caret " + std::to_string(c.nCaret) +
                              (c.bOk ? ", OK" : ", cancel");
        cListPage<cEdEffectFrame>& page = OpenFrames(c.nFrames, c.nMax);
        page.Choose(c.vChosen, c.nCaret);
        cFrameItemDialog::s_strFrameText = "42";
        cFrameItemDialog::s_bPressOk = c.bOk;
        int nMade = cFrameItemDialog::s_nMade;
        int nBeeps = GetListBeepCount();
        BOOL bResult = page.Run([&] {
            return page.List().InsertAndEdit(1, m_Holder, IDD_ITEM_TEST, &m_Windows, 0, TRUE);
        });
        EXPECT_EQ(c.bResult, bResult) << strWhat;
        EXPECT_EQ(c.nDialogs, cFrameItemDialog::s_nMade - nMade) << strWhat;
        EXPECT_EQ(c.nDialogs ? 0 : 1, GetListBeepCount() - nBeeps) << strWhat;
        EXPECT_EQ(c.lpFrames, Frames(page.m_vWorking)) << strWhat;
        EXPECT_EQ(c.nCurRow, page.List().GetCurRow()) << strWhat;
        EXPECT_EQ(c.vSelected, ListSelection(page.List().GetHandle())) << strWhat;
        EXPECT_EQ((int)page.m_vWorking.size() + 1, (int)ListRows(page.List().GetHandle()).size()) << strWhat;
    }
}

TEST_F(cListInputTest, CommandIdsComeByGroupAndVariantAndKeysSendTheirCommands)
{
    LISTSETTINGS settings = { IDC_L_MULTI, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
    cListPage<cEdPicture>& page = OpenPictures(settings, "ABC", 0);
    cCtrlList<cEdPicture>& list = page.List();
    EXPECT_EQ(1, page.m_nMenusResult);
    struct {
        WORD nAccel, nMenu;
        int nVariant, nGroup;
        WORD anAccel[7], anMenu[7];
    } cases[] = {
        { IDA_LIST_G1_V1, IDM_LIST_G1_V1, 1, 1, { 40009, 40001, 40007, 0, 40033, 0, 40032 },
          { 40038, 40039, 40040, 0, 40042, 0, 40043 } },
        { IDA_LIST_G2_V0, IDM_LIST_G2_V0, 0, 2, { 40019, 40012, 40017, 40013, 0, 40018, 0 },
          { 40103, 40104, 40105, 0, 0, 40113, 0 } },
        { IDA_LIST_G3_V1, IDM_LIST_G3_V1, 1, 3, { 40029, 40022, 40027, 0, 40036, 0, 40037 },
          { 40108, 40109, 40110, 0, 40111, 0, 40112 } },
        { IDA_LIST_G4_V0, IDM_LIST_G4_V0, 0, 4, { 40098, 40091, 40096, 40092, 0, 40097, 0 },
          { 40115, 40116, 40117, 0, 0, 40118, 0 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(1, list.SetMenus(c.nAccel, c.nMenu, c.nVariant, c.nGroup));
        for (int i = 0; i < LIST_COMMANDS; i++) {
            EXPECT_EQ(c.anAccel[i], list.GetAccelId(i)) << c.nGroup << "/" << i;
            EXPECT_EQ(c.anMenu[i], list.GetMenuId(i)) << c.nGroup << "/" << i;
        }
        // The popup offers the variant's items in the table's order.
        HMENU hPopup = list.GetPopupMenu();
        std::vector<UINT> vItems;
        for (int i = 0; i < GetMenuItemCount(hPopup); i++) {
            vItems.push_back(GetMenuItemID(hPopup, i));
        }
        std::vector<UINT> vWant = { c.anMenu[0], c.anMenu[1], c.anMenu[2], (UINT)-1 };
        if (c.nVariant == 0) {
            vWant.push_back(c.anMenu[LIST_CLEAR]);
        } else {
            vWant.insert(vWant.end(), { c.anMenu[LIST_INSERT], (UINT)-1, c.anMenu[LIST_DELETE] });
        }
        // Separators read as 0 from GetMenuItemID.
        for (UINT& n : vWant) {
            if (n == (UINT)-1) n = 0;
        }
        EXPECT_EQ(vWant, vItems) << c.nGroup;
    }
    char szText[64] = "";
    GetMenuStringA(list.GetPopupMenu(), 0, szText, sizeof(szText), MF_BYPOSITION);
    EXPECT_STREQ("切り取り", szText);
    // An unknown variant: both debug boxes, the IDs as they were, result 0.
    SetTraceFile(1, "trace.txt");
    {
        cBoxAnswerer answerer;
        EXPECT_EQ(0, list.SetMenus(IDA_LIST_G1_V0, IDM_LIST_G1_V0, 2, 1));
        ASSERT_TRUE(answerer.WaitFor(2));
        std::vector<std::string> vTexts;
        for (const BOXSEEN& box : answerer.Seen()) {
            if (!box.strText.empty()) {
                vTexts.push_back(box.strText);
            }
        }
        EXPECT_EQ((std::vector<std::string>{ "アクセラレータのIDが用意されていません！",
                                              "ポップアップメニューのIDが用意されていません！" }),
                  vTexts);
    }
    SetTraceFile(0, "trace.txt");
    EXPECT_EQ(40098, list.GetAccelId(LIST_CUT));
    EXPECT_EQ(40118, list.GetMenuId(LIST_CLEAR));
    // Keys offered by a modal dialog: with the default IDs Ctrl+I sends both
    // add and insert, Delete both clear and delete.
    cCtrlList<cEdPicture> fresh;
    EXPECT_EQ(40002, fresh.GetAccelId(LIST_ADD));
    EXPECT_EQ(40033, fresh.GetAccelId(LIST_INSERT));
    list.StoreAccelIds(40009, 40001, 40007, 40002, 40033, 40008, 40032);
    page.m_vCommands.clear();
    list.OnKeyDown('I', 0, TRUE);
    list.OnKeyDown(VK_DELETE, 0, FALSE);
    list.OnKeyDown('X', 0, FALSE);
    list.OnKeyDown('C', 0, TRUE);
    EXPECT_EQ((std::vector<WPARAM>{ 40002, 40033, 40008, 40032, 40001 }), page.m_vCommands);
}

TEST_F(cListInputTest, TheScrolledTopRowSurvivesARefill)
{
    LISTSETTINGS settings = { IDC_L_SINGLE, FALSE, TRUE, 1, 999, 1, TRUE, FALSE };
    cListPage<cEdPicture>& page = OpenPictures(settings, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ", 0);
    HWND hList = page.List().GetHandle();
    for (int i = 0; i < 3; i++) {
        SendMessageA(hList, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    SendMessageA(hList, WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(3, page.List().GetTopRow());
    page.List().Refill();
    EXPECT_EQ(3, SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    EXPECT_EQ(&page.List(), (cCtrlListBase*)GetPropA(hList, "CTRL_LIST_CLASS"));
}

// What a list box's own procedure sees: the destruction reaches it with the
// list's subclass already gone.
struct DESTROYSEEN {
    WNDPROC lpfnOwn = nullptr;
    int nDestroys = 0;
    BOOL bPropertyLeft = TRUE;
    BOOL bProcedureBack = FALSE;
};
DESTROYSEEN s_Destroy;

LRESULT CALLBACK RecordingListProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_DESTROY) {
        s_Destroy.nDestroys++;
        s_Destroy.bPropertyLeft = GetPropA(hWnd, "CTRL_LIST_CLASS") != nullptr;
        s_Destroy.bProcedureBack = (WNDPROC)GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == RecordingListProc;
    }
    return CallWindowProcA(s_Destroy.lpfnOwn, hWnd, uMsg, wParam, lParam);
}

TEST_F(cListInputTest, ADestroyedListBoxLosesTheSubclassAndStillGetsItsMessage)
{
    LISTSETTINGS settings = { IDC_L_MULTI, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
    cListPage<cEdPicture>& page = OpenPictures(settings, "AB", 0);
    const WORD EXTRA_ID = 1999;
    HWND hList = CreateWindowExA(0, "ListBox", "", WS_CHILD | LBS_NOTIFY, 0, 0, 50, 50, page.GetHandle(),
                                 (HMENU)(UINT_PTR)EXTRA_ID, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hList);
    s_Destroy = DESTROYSEEN();
    s_Destroy.lpfnOwn = (WNDPROC)SetWindowLongPtrA(hList, GWLP_WNDPROC, (LONG_PTR)RecordingListProc);
    cVector<cEdPicture> vRecords = Pictures("XYZ");
    cCtrlEntry<cCtrlList<cEdPicture>> entry;
    entry.m_Param.Set(EXTRA_ID, nullptr, &vRecords, nullptr, FALSE, DescribeAny<cEdPicture>, FALSE, 0, 10, 0, FALSE,
                      FALSE);
    entry.m_Ctrl.Attach(&page, &entry.m_Param);
    EXPECT_EQ(&entry.m_Ctrl, (cCtrlListBase*)GetPropA(hList, "CTRL_LIST_CLASS"));
    EXPECT_EQ((std::vector<std::string>{ "X", "Y", "Z" }), ListRows(hList));
    DestroyWindow(hList);
    EXPECT_EQ(1, s_Destroy.nDestroys);
    EXPECT_FALSE(s_Destroy.bPropertyLeft);
    EXPECT_TRUE(s_Destroy.bProcedureBack);
}

} // namespace
