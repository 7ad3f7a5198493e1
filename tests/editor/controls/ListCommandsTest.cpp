// The record list's edit commands over the positions a user can be at: the
// records, the rows and the selection must agree afterwards, and a refused
// command changes nothing.
#include "framework/Base.h"
#include "framework/Failure.h"
#include "tests/editor/controls/ListTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pictures named by one letter; '_' stands for a blank record.
cVector<cEdPicture> Pictures(const char* lpNames)
{
    cVector<cEdPicture> v;
    for (const char* p = lpNames; *p; p++) {
        cEdPicture pic;
        pic.m_strName = (*p == '_') ? "" : std::string(1, *p);
        v.push_back(pic);
    }
    return v;
}

std::string Names(const cVector<cEdPicture>& v, int nFrom)
{
    std::string s;
    for (int i = nFrom; i < (int)v.size(); i++) {
        s += v[i].m_strName.empty() ? "_" : v[i].m_strName;
    }
    return s;
}

std::string Rows(const std::vector<int>& v)
{
    std::string s;
    for (int n : v) {
        s += std::to_string(n) + ",";
    }
    return s;
}

std::string FlaggedRows(const cVector<int>& v)
{
    std::vector<int> vRows;
    for (int i = 0; i < (int)v.size(); i++) {
        if (v[i]) {
            vRows.push_back(i);
        }
    }
    return Rows(vRows);
}

// "13" -> "1,3,"
std::string RowList(const char* lpDigits)
{
    std::string s;
    for (const char* p = lpDigits; *p; p++) {
        s += std::string(1, *p) + ",";
    }
    return s;
}

const std::string APPEND_ROW(64, '-');

// The command a case names; "countN" sets the count to N.
int RunNamed(cCtrlList<cEdPicture>& list, const std::string& strCommand)
{
    if (strCommand == "add") return list.AddNew();
    if (strCommand == "insert") return list.InsertNew();
    if (strCommand == "clear") return list.ClearData();
    if (strCommand == "delete") return list.Delete(-1, FALSE);
    if (strCommand == "cut") return list.Cut();
    if (strCommand == "copy") return list.Copy();
    if (strCommand == "paste") return list.Paste();
    return list.SetCount(atoi(strCommand.c_str() + 5));
}

// A several-row list of pictures with a hidden record 0 ("0") and the append
// row, at most nMax records, as the picture page binds its list.
LISTSETTINGS PictureSettings(int nMin, int nMax, BOOL bAppend = TRUE)
{
    return LISTSETTINGS{ IDC_L_MULTI, TRUE, TRUE, nMin, nMax, 1, bAppend, FALSE };
}

class cListCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override
    {
        m_lpPage.reset();
        ResetFrameworkState();
    }
    cListPage<cEdPicture>& Open(const LISTSETTINGS& settings, const char* lpShown)
    {
        m_lpPage.reset(new cListPage<cEdPicture>(&m_Windows));
        m_lpPage->m_vSource = Pictures((std::string("0") + lpShown).c_str());
        m_lpPage->Bind(settings, TRUE, TRUE);
        m_lpPage->BindName(&m_lpPage->m_Current.m_strName);
        EXPECT_TRUE(m_lpPage->Create(0, TRUE));
        return *m_lpPage;
    }
    cCtrlList<cEdPicture>& List() { return m_lpPage->List(); }
    HWND ListBox() { return List().GetHandle(); }
    // The rows the list box shows must be the records' own, numbered, and its
    // selection the list's flags.
    void ExpectAgreement(const char* lpWhat)
    {
        const cVector<cEdPicture>& v = m_lpPage->m_vWorking;
        std::vector<std::string> vWant;
        int nShown = (int)v.size() - 1;
        int nDigits = CountDigits<int>(nShown);
        for (int i = 1; i < (int)v.size(); i++) {
            cString strNumber;
            NumToStrZero<int>(strNumber, i, nDigits);
            vWant.push_back(strNumber + " " + v[i].m_strName);
        }
        if (List().IsAppendRow(nShown)) {
            vWant.push_back(APPEND_ROW);
        }
        EXPECT_EQ(vWant, ListRows(ListBox())) << lpWhat;
        EXPECT_EQ("0", v[0].m_strName) << lpWhat << ": the hidden record";
        if (!List().IsMulti()) {
            std::vector<int> vCur;
            if (List().GetCurRow() >= 0) {
                vCur.push_back(List().GetCurRow());
            }
            EXPECT_EQ(Rows(vCur), Rows(ListSelection(ListBox()))) << lpWhat;
            return;
        }
        EXPECT_EQ(FlaggedRows(List().GetFlags()), Rows(ListSelection(ListBox()))) << lpWhat;
        if (List().GetCurRow() >= 0) {
            EXPECT_EQ(List().GetCurRow(), List().GetCaretIndex()) << lpWhat;
        }
    }

    // Runs the case's command as the page runs one and checks what it did.
    template <class C>
    void RunCase(const C& c, const std::string& strWhat)
    {
        int nBeeps = GetListBeepCount();
        int nResult = m_lpPage->Run([&] { return RunNamed(List(), c.lpCommand); });
        EXPECT_EQ(c.nResult, nResult) << strWhat;
        EXPECT_EQ(c.nBeeps, GetListBeepCount() - nBeeps) << strWhat;
        EXPECT_EQ(c.lpNames, Names(m_lpPage->m_vWorking, 1)) << strWhat;
        EXPECT_EQ(c.nCurRow, List().GetCurRow()) << strWhat;
        EXPECT_EQ(std::string(c.lpCurrent) == "_" ? "" : c.lpCurrent, m_lpPage->m_Current.m_strName) << strWhat;
        EXPECT_EQ(c.lpClipboard, Names(List().GetClipboard(), 0)) << strWhat;
        ExpectAgreement(strWhat.c_str());
    }

    cWindowList m_Windows;
    std::unique_ptr<cListPage<cEdPicture>> m_lpPage;
};

enum ePosition { FIRST, MIDDLE, LAST, APPEND, EMPTY, MULTI };
const char* const POSITION_NAMES[] = { "first", "middle", "last", "append row", "empty list", "multi-selection" };

struct EDITCASE {
    const char* lpCommand;
    int nPosition;
    int nResult;
    const char* lpNames;      // records after, record 0 left out
    int nCurRow;
    const char* lpFlags;      // flagged rows
    const char* lpCurrent;    // the current-record copy
    const char* lpClipboard;
    int nBeeps;
};

// Worked out by hand from the rules of the commands: five pictures A-E at
// most eight, one at least; the append row is row 5 (row 0 in the empty
// list); for paste the clipboard holds B and D.
const EDITCASE EDIT_CASES[] = {
    { "add", FIRST, 1, "ABCDE_", 5, "5", "_", "", 0 },
    { "add", MIDDLE, 1, "ABCDE_", 5, "5", "_", "", 0 },
    { "add", LAST, 1, "ABCDE_", 5, "5", "_", "", 0 },
    { "add", APPEND, 1, "ABCDE_", 5, "5", "_", "", 0 },
    { "add", EMPTY, 1, "_", 0, "0", "_", "", 0 },
    { "add", MULTI, 1, "ABCDE_", 5, "5", "_", "", 0 },
    { "insert", FIRST, 1, "_ABCDE", 0, "0", "_", "", 0 },
    { "insert", MIDDLE, 1, "AB_CDE", 2, "2", "_", "", 0 },
    { "insert", LAST, 1, "ABCD_E", 4, "4", "_", "", 0 },
    { "insert", APPEND, 1, "ABCDE_", 5, "5", "_", "", 0 },
    { "insert", EMPTY, 1, "_", 0, "0", "_", "", 0 },
    { "insert", MULTI, 1, "ABC_DE", 3, "13", "_", "", 0 },
    { "clear", FIRST, 1, "_BCDE", 0, "0", "_", "", 0 },
    { "clear", MIDDLE, 1, "AB_DE", 2, "2", "_", "", 0 },
    { "clear", LAST, 1, "ABCD_", 4, "4", "_", "", 0 },
    { "clear", APPEND, 1, "ABCDE", 5, "5", "_", "", 0 },
    { "clear", EMPTY, 1, "", 0, "0", "_", "", 0 },
    { "clear", MULTI, 1, "A_C_E", 3, "13", "_", "", 0 },
    { "delete", FIRST, 1, "BCDE", 0, "0", "B", "", 0 },
    { "delete", MIDDLE, 1, "ABDE", 2, "2", "D", "", 0 },
    { "delete", LAST, 1, "ABCD", 4, "4", "_", "", 0 },
    { "delete", APPEND, 0, "ABCDE", 5, "5", "_", "", 1 },
    { "delete", EMPTY, 0, "", 0, "0", "_", "", 1 },
    { "delete", MULTI, 1, "ACE", 2, "2", "E", "", 0 },
    { "cut", FIRST, 1, "BCDE", 0, "0", "B", "A", 0 },
    { "cut", MIDDLE, 1, "ABDE", 2, "2", "D", "C", 0 },
    { "cut", LAST, 1, "ABCD", 4, "4", "_", "E", 0 },
    { "cut", APPEND, 0, "ABCDE", 5, "5", "_", "", 1 },
    { "cut", EMPTY, 0, "", 0, "0", "_", "", 1 },
    { "cut", MULTI, 1, "ACE", 2, "2", "E", "BD", 0 },
    { "copy", FIRST, 1, "ABCDE", 0, "0", "A", "A", 0 },
    { "copy", MIDDLE, 1, "ABCDE", 2, "2", "C", "C", 0 },
    { "copy", LAST, 1, "ABCDE", 4, "4", "E", "E", 0 },
    { "copy", APPEND, 1, "ABCDE", 5, "5", "_", "", 0 },
    { "copy", EMPTY, 1, "", 0, "0", "_", "", 0 },
    { "copy", MULTI, 1, "ABCDE", 3, "13", "D", "BD", 0 },
    { "paste", FIRST, 1, "BDABCDE", 0, "01", "B", "BD", 0 },
    { "paste", MIDDLE, 1, "ABBDCDE", 2, "23", "B", "BD", 0 },
    { "paste", LAST, 1, "ABCDBDE", 4, "45", "B", "BD", 0 },
    { "paste", APPEND, 1, "ABCDEBD", 5, "56", "B", "BD", 0 },
    { "paste", EMPTY, 1, "BD", 0, "01", "B", "BD", 0 },
    { "paste", MULTI, 1, "ABCBDDE", 3, "34", "B", "BD", 0 },
    { "count3", FIRST, 1, "ABC", 0, "0", "A", "", 0 },
    { "count3", MIDDLE, 1, "ABC", 2, "2", "C", "", 0 },
    { "count3", LAST, 1, "ABC", 0, "0", "A", "", 0 },
    { "count3", APPEND, 1, "ABC", 0, "0", "A", "", 0 },
    { "count3", EMPTY, 1, "___", 0, "0", "_", "", 0 },
    { "count3", MULTI, 1, "ABC", 0, "0", "A", "", 0 },
    { "count9", MIDDLE, 0, "ABCDE", 2, "2", "C", "", 1 },
    { "count0", MIDDLE, 0, "ABCDE", 2, "2", "C", "", 1 },
};

TEST_F(cListCommandsTest, EveryEditCommandAtEveryPositionLeavesTheListAndItsRecordsAgreeing)
{
    for (const EDITCASE& c : EDIT_CASES) {
        std::string strWhat = std::string(c.lpCommand) + " at " + POSITION_NAMES[c.nPosition];
        cListPage<cEdPicture>& page = Open(PictureSettings(1, 8), "ABCDE");
        cCtrlList<cEdPicture>& list = List();
        std::string strCommand = c.lpCommand;
        if (strCommand == "paste") {
            page.Choose({ 1, 3 }, 3);
            ASSERT_EQ(1, page.Run([&] { return list.Copy(); })) << strWhat;
        }
        if (c.nPosition == EMPTY) {
            // The page shows a database without pictures.
            page.m_vSource.resize(1);
            list.DataToControl();
        }
        switch (c.nPosition) {
        case FIRST: page.Choose({ 0 }, 0); break;
        case MIDDLE: page.Choose({ 2 }, 2); break;
        case LAST: page.Choose({ 4 }, 4); break;
        case APPEND: page.Choose({ 5 }, 5); break;
        case EMPTY: page.Choose({ 0 }, 0); break;
        default: page.Choose({ 1, 3 }, 3); break;
        }
        RunCase(c, strWhat);
        EXPECT_EQ(RowList(c.lpFlags), FlaggedRows(list.GetFlags())) << strWhat;
        // Nothing reaches the database before the page applies.
        EXPECT_EQ(c.nPosition == EMPTY ? "" : "ABCDE", Names(page.m_vSource, 1)) << strWhat;
        EXPECT_FALSE(g_bFatalError) << strWhat;
    }
}

// The same commands on a single-selection list (five pictures, the append
// row 5); for paste the clipboard holds B.
const EDITCASE SINGLE_CASES[] = {
    { "add", MIDDLE, 1, "ABCDE_", 5, "", "_", "", 0 },
    { "insert", APPEND, 1, "ABCDE_", 5, "", "_", "", 0 },
    { "clear", MIDDLE, 1, "AB_DE", 2, "", "_", "", 0 },
    { "clear", APPEND, 1, "ABCDE", 5, "", "_", "", 0 },
    { "delete", FIRST, 1, "BCDE", 0, "", "B", "", 0 },
    { "delete", LAST, 1, "ABCD", 3, "", "D", "", 0 },
    { "delete", APPEND, 1, "ABCDE", 5, "", "_", "", 0 },
    { "cut", MIDDLE, 1, "ABDE", 2, "", "D", "C", 0 },
    { "copy", MIDDLE, 1, "ABCDE", 2, "", "C", "C", 0 },
    { "copy", APPEND, 0, "ABCDE", 5, "", "_", "", 1 },
    { "paste", MIDDLE, 1, "ABBCDE", 2, "", "B", "B", 0 },
    { "paste", APPEND, 1, "ABCDEB", 5, "", "B", "B", 0 },
    { "count3", LAST, 1, "ABC", 0, "", "A", "", 0 },
};

TEST_F(cListCommandsTest, EditCommandsOnASingleSelectionList)
{
    for (const EDITCASE& c : SINGLE_CASES) {
        std::string strWhat = std::string(c.lpCommand) + " at " + POSITION_NAMES[c.nPosition];
        cListPage<cEdPicture>& page = Open(LISTSETTINGS{ IDC_L_SINGLE, FALSE, TRUE, 1, 8, 1, TRUE, FALSE }, "ABCDE");
        cCtrlList<cEdPicture>& list = List();
        std::string strCommand = c.lpCommand;
        if (strCommand == "paste") {
            page.Choose({}, 1);
            ASSERT_EQ(1, page.Run([&] { return list.Copy(); })) << strWhat;
        }
        int nRow = c.nPosition == FIRST ? 0 : c.nPosition == MIDDLE ? 2 : c.nPosition == LAST ? 4 : 5;
        page.Choose({}, nRow);
        RunCase(c, strWhat);
    }
}

TEST_F(cListCommandsTest, RefusedCommandsLeaveTheCurrentRowSoTheNextStoreWritesTheRightRecord)
{
    cListPage<cEdPicture>& page = Open(PictureSettings(1, 5), "ABCDE");
    cCtrlList<cEdPicture>& list = List();
    // B selected, then the caret moved to D without selecting it.
    page.Choose({ 1 }, 1);
    int nBeeps = GetListBeepCount();
    auto CaretOnD = [&] { SendMessageA(ListBox(), LB_SETCARETINDEX, 3, 0); };
    EXPECT_EQ(0, page.Run([&] { CaretOnD(); return list.AddNew(); }));
    EXPECT_EQ(0, page.Run([&] { CaretOnD(); return list.InsertNew(); }));
    EXPECT_EQ(1, page.Run([&] { return list.Copy(); }));
    SendMessageA(ListBox(), LB_SETCARETINDEX, 1, 0);
    EXPECT_EQ(0, page.Run([&] { return list.Paste(); }));
    EXPECT_EQ(3, GetListBeepCount() - nBeeps);
    EXPECT_EQ("ABCDE", Names(page.m_vWorking, 1));
    EXPECT_EQ(1, list.GetCurRow());
    // The author types into the name edit: B is renamed, no other record.
    SetWindowTextA(page.Item(IDC_L_NAME), "Q");
    EXPECT_EQ("AQCDE", Names(page.m_vWorking, 1));
    EXPECT_EQ("2 Q", ListRows(ListBox())[1]);
    ExpectAgreement("after the refusals");
}

TEST_F(cListCommandsTest, ADeleteOrCutBelowTheMinimumIsRefusedWholeAndKeepsTheClipboard)
{
    cListPage<cEdPicture>& page = Open(PictureSettings(2, 8), "ABC");
    cCtrlList<cEdPicture>& list = List();
    page.Choose({ 0 }, 0);
    EXPECT_EQ(1, page.Run([&] { return list.Copy(); }));
    page.Choose({ 1, 2 }, 2);
    int nBeeps = GetListBeepCount();
    EXPECT_EQ(0, page.Run([&] { return list.Cut(); }));
    EXPECT_EQ(0, page.Run([&] { return list.Delete(-1, FALSE); }));
    EXPECT_EQ(2, GetListBeepCount() - nBeeps);
    EXPECT_EQ("ABC", Names(page.m_vWorking, 1));
    EXPECT_EQ("A", Names(list.GetClipboard(), 0));
    EXPECT_EQ("1,2,", FlaggedRows(list.GetFlags()));
    // One of them may go.
    page.Choose({ 1 }, 1);
    EXPECT_EQ(1, page.Run([&] { return list.Cut(); }));
    EXPECT_EQ("AC", Names(page.m_vWorking, 1));
    EXPECT_EQ("B", Names(list.GetClipboard(), 0));
    // With one record at a minimum of one, Delete and Cut beep and keep it.
    cListPage<cEdPicture>& one = Open(PictureSettings(1, 8), "A");
    one.Choose({ 0 }, 0);
    nBeeps = GetListBeepCount();
    EXPECT_EQ(0, one.Run([&] { return List().Delete(-1, FALSE); }));
    EXPECT_EQ(0, one.Run([&] { return List().Cut(); }));
    EXPECT_EQ(2, GetListBeepCount() - nBeeps);
    EXPECT_EQ("A", Names(one.m_vWorking, 1));
    EXPECT_EQ("", Names(List().GetClipboard(), 0));
    ExpectAgreement("one record left");
}

TEST_F(cListCommandsTest, APasteThatFillsTheListPartWayKeepsAndSelectsWhatWentIn)
{
    cListPage<cEdPicture>& page = Open(PictureSettings(1, 6), "ABCDE");
    cCtrlList<cEdPicture>& list = List();
    page.Choose({ 1, 3 }, 3);
    ASSERT_EQ(1, page.Run([&] { return list.Copy(); }));
    page.Choose({ 0, 2 }, 0);
    int nBeeps = GetListBeepCount();
    EXPECT_EQ(1, page.Run([&] { return list.Paste(); }));
    EXPECT_EQ(1, GetListBeepCount() - nBeeps);
    EXPECT_EQ("BABCDE", Names(page.m_vWorking, 1));
    EXPECT_EQ("0,", FlaggedRows(list.GetFlags()));
    EXPECT_EQ("B", page.m_Current.m_strName);
    ExpectAgreement("partial paste");
    // Full now: the next paste is refused.
    EXPECT_EQ(0, page.Run([&] { return list.Paste(); }));
    EXPECT_EQ("BABCDE", Names(page.m_vWorking, 1));
}

TEST_F(cListCommandsTest, DeletingTheLastRowsOfAListWithoutAnAppendRowKeepsALastRow)
{
    cListPage<cEdPicture>& page = Open(PictureSettings(1, 8, FALSE), "ABCDE");
    cCtrlList<cEdPicture>& list = List();
    page.Choose({ 3, 4 }, 4);
    EXPECT_EQ(1, page.Run([&] { return list.Delete(-1, FALSE); }));
    EXPECT_EQ("ABC", Names(page.m_vWorking, 1));
    EXPECT_EQ(2, list.GetCurRow());
    EXPECT_EQ("C", page.m_Current.m_strName);
    EXPECT_EQ("2,", FlaggedRows(list.GetFlags()));
    EXPECT_FALSE(g_bFatalError);
    ExpectAgreement("no append row");
}

TEST_F(cListCommandsTest, TheClipboardHoldsCopiesThatShareNothingWithTheList)
{
    cWindowList windows;
    cListPage<cEdEffect> page(&windows);
    page.m_vSource.resize(3);
    page.m_vSource[1].m_strName = "fire";
    page.m_vSource[1].m_vFrames.resize(2);
    page.m_vSource[1].m_vFrames[0].m_nFrame = 7;
    page.m_vSource[2].m_strName = "ice";
    page.Bind(LISTSETTINGS{ IDC_L_MULTI, TRUE, TRUE, 1, 999, 1, TRUE, FALSE }, TRUE, TRUE);
    ASSERT_TRUE(page.Create(0, TRUE));
    cCtrlList<cEdEffect>& list = page.List();
    page.Choose({ 0 }, 0);
    ASSERT_EQ(1, page.Run([&] { return list.Copy(); }));
    // The copied effect's frames change in the list after the copy.
    page.m_Current.m_vFrames[0].m_nFrame = 99;
    page.m_Current.m_vFrames.resize(5);
    list.StoreCurrent();
    page.Choose({ 1 }, 1);
    ASSERT_EQ(1, page.Run([&] { return list.Paste(); }));
    ASSERT_EQ(4u, page.m_vWorking.size());
    EXPECT_EQ(2u, page.m_vWorking[2].m_vFrames.size());
    EXPECT_EQ(7, page.m_vWorking[2].m_vFrames[0].m_nFrame);
    // Changing the pasted record leaves the clipboard as copied.
    page.m_vWorking[2].m_vFrames[0].m_nFrame = 55;
    ASSERT_EQ(1, page.Run([&] { return list.Paste(); }));
    EXPECT_EQ(7, page.m_vWorking[2].m_vFrames[0].m_nFrame);
    EXPECT_EQ(7, list.GetClipboard()[0].m_vFrames[0].m_nFrame);
    EXPECT_EQ((std::vector<std::string>{ "1 fire ×5", "2 fire ×2", "3 fire ×2", "4 ice ×1", APPEND_ROW }),
              ListRows(list.GetHandle()));
}

TEST_F(cListCommandsTest, HiddenLeadingRecordsAreNumberedPastAndSurviveEveryCommand)
{
    std::string strShown(120, 'A');
    cListPage<cEdPicture>& page = Open(PictureSettings(1, 999), strShown.c_str());
    std::vector<std::string> vRows = ListRows(ListBox());
    ASSERT_EQ(121u, vRows.size());
    EXPECT_EQ("001 A", vRows[0]);
    EXPECT_EQ("120 A", vRows[119]);
    page.Choose({ 0 }, 0);
    EXPECT_EQ(1, page.Run([&] { return List().SetCount(1); }));
    EXPECT_EQ((std::vector<std::string>{ "1 A", APPEND_ROW }), ListRows(ListBox()));
    EXPECT_EQ(0, page.Run([&] { return List().Delete(-1, FALSE); }));
    EXPECT_EQ(2u, page.m_vWorking.size());
    EXPECT_EQ("0", page.m_vWorking[0].m_strName);
    // The append row selected: no record index, nothing loaded, a blank copy.
    page.Choose({ 1 }, 1);
    EXPECT_EQ(-1, List().GetCurDataIndex());
    EXPECT_EQ("", page.m_Current.m_strName);
}

TEST_F(cListCommandsTest, EditsReachTheWorkingCopyRowByRowAndTheSourceOnlyOnApply)
{
    cListPage<cEdPicture>& page = Open(PictureSettings(1, 8), "ABCDE");
    page.Choose({ 1 }, 1);
    SetWindowTextA(page.Item(IDC_L_NAME), "Bee");
    EXPECT_EQ("2 Bee", ListRows(ListBox())[1]);
    page.Choose({ 3 }, 3);
    EXPECT_EQ("D", page.m_Current.m_strName);
    EXPECT_EQ("Bee", page.m_vWorking[2].m_strName);
    EXPECT_EQ("B", page.m_vSource[2].m_strName);
    List().ControlToData();
    EXPECT_EQ("Bee", page.m_vSource[2].m_strName);
    ExpectAgreement("after the edit");
    // Each change went back into its own row only; the others kept their text.
    EXPECT_EQ("1 A", ListRows(ListBox())[0]);
}

TEST_F(cListCommandsTest, TheSubAnimationsOfASetAreExactlyFour)
{
    cWindowList windows;
    cListPage<cEdAnime> page(&windows);
    page.m_vWorking.resize(4);
    for (int i = 0; i < 4; i++) {
        page.m_vWorking[i].m_strName = std::string(1, (char)('P' + i));
    }
    // No source: the working copy is the set's own vector.
    // The set page's binding, on the test page's single-selection list box.
    LISTSETTINGS settings = g_AnimeSetSubListSettings;
    EXPECT_EQ(1160, settings.nId);
    settings.nId = IDC_L_SINGLE;
    page.Bind(settings, FALSE, FALSE);
    ASSERT_TRUE(page.Create(0, TRUE));
    cCtrlList<cEdAnime>& list = page.List();
    EXPECT_FALSE(list.IsMulti());
    EXPECT_EQ((std::vector<std::string>{ "P ×1", "Q ×1", "R ×1", "S ×1" }), ListRows(list.GetHandle()));
    page.Choose({}, 1);
    list.Copy();
    int nBeeps = GetListBeepCount();
    EXPECT_EQ(0, page.Run([&] { return list.AddNew(); }));
    EXPECT_EQ(0, page.Run([&] { return list.InsertNew(); }));
    EXPECT_EQ(0, page.Run([&] { return list.Paste(); }));
    EXPECT_EQ(0, page.Run([&] { return list.Delete(-1, FALSE); }));
    EXPECT_EQ(0, page.Run([&] { return list.SetCount(3); }));
    EXPECT_EQ(5, GetListBeepCount() - nBeeps);
    EXPECT_EQ(1, page.Run([&] { return list.SetCount(4); }));
    page.m_vWorking[1].m_vFrames.resize(3);
    EXPECT_EQ(1, page.Run([&] { return list.ClearData(); }));
    ASSERT_EQ(4u, page.m_vWorking.size());
    EXPECT_EQ("", page.m_vWorking[1].m_strName);
    EXPECT_EQ(1u, page.m_vWorking[1].m_vFrames.size());
    EXPECT_EQ("P", page.m_vWorking[0].m_strName);
    EXPECT_EQ("R", page.m_vWorking[2].m_strName);
}

} // namespace
