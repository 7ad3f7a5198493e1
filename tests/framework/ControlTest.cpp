#include "framework/Base.h"
#include "framework/Control.h"
#include "framework/CtrlEdit.h"
#include "framework/Dialog.h"
#include "tests/framework/WindowTestUtil.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char ZA[] = "あ";  // one double-byte character (2 bytes)

std::string Repeat(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; i++) {
        r += s;
    }
    return r;
}

std::string WindowText(HWND hWnd)
{
    std::vector<char> v(GetWindowTextLengthA(hWnd) + 1);
    GetWindowTextA(hWnd, v.data(), (int)v.size());
    return v.data();
}

// A byte offset of the edit's text in the units of its caret: characters where
// the system keeps the text as UTF-16, bytes elsewhere.
int EditUnits(HWND hEdit, int nByte)
{
    std::string strText = WindowText(hEdit);
    DWORD s = 0, e = 0;
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    SendMessageA(hEdit, EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
    if (e == strText.size()) {
        return nByte;
    }
    int n = 0;
    for (size_t i = 0; i < (size_t)nByte && i < strText.size(); n++) {
        i += IsDBCSLeadByteEx(932, (BYTE)strText[i]) ? 2 : 1;
    }
    return n;
}

class cControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        UnhookKeyboard();
        m_lpDlg.reset(new cTestDialog(IDD_TEST_PLAIN, &m_List));
        ASSERT_TRUE(m_lpDlg->Create(0, TRUE));
    }
    void TearDown() override
    {
        m_lpDlg.reset();
        UnhookKeyboard();
    }
    HWND Item(int nId) { return GetDlgItem(m_lpDlg->GetHandle(), nId); }
    // Attaches the edit as a dialog's initialisation would.
    void AttachEdit(cCtrlEdit& edit, const cEditParam& param)
    {
        edit.Attach(m_lpDlg.get(), &param);
        m_lpDlg->AddControl(&edit);
    }
    // Types text at the caret as the edit control would (EN_UPDATE follows).
    void Type(int nId, const char* lpText)
    {
        SendMessageA(Item(nId), EM_REPLACESEL, TRUE, (LPARAM)lpText);
    }
    // Puts the caret at a byte offset.
    void Caret(int nId, int nPos)
    {
        int n = EditUnits(Item(nId), nPos);
        SendMessageA(Item(nId), EM_SETSEL, n, n);
    }
    int CaretPos(int nId)
    {
        DWORD s = 0, e = 0;
        SendMessageA(Item(nId), EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
        return (int)e;
    }

    cWindowList m_List;
    std::unique_ptr<cTestDialog> m_lpDlg;
};

TEST_F(cControlTest, HitTestCountsTheRightAndBottomEdgesAsInside)
{
    cControl ctrl;
    ctrl.Attach(m_lpDlg.get(), IDC_TEST_EDIT);
    RECT rc;
    GetWindowRect(ctrl.GetHandle(), &rc);
    struct {
        LONG x, y;
        BOOL bIn;
    } cases[] = {
        { rc.left, rc.top, TRUE },          { rc.right, rc.bottom, TRUE }, { rc.right + 1, rc.top, FALSE },
        { rc.left, rc.bottom + 1, FALSE },  { rc.left - 1, rc.top, FALSE },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bIn, ctrl.HitTest(POINT{ c.x, c.y })) << c.x << "," << c.y;
    }
    // The dialog position is in client coordinates.
    POINT pt = { rc.left, rc.top };
    ScreenToClient(m_lpDlg->GetHandle(), &pt);
    EXPECT_EQ(pt.x, ctrl.GetDialogPos().x);
    EXPECT_EQ(pt.y, ctrl.GetDialogPos().y);
}

TEST_F(cControlTest, TextOperationsAndAControlNeverAttached)
{
    cControl ctrl;
    ctrl.SetSize(10, 10);
    EXPECT_FALSE(ctrl.GetHandle());
    EXPECT_FALSE(ctrl.HitTest(POINT{ 0, 0 }));
    ctrl.Attach(m_lpDlg.get(), IDC_TEST_EDIT);
    ctrl.SetText("x");
    ctrl.AppendText("abc");
    ctrl.AppendTextF("%d", 42);
    std::string s;
    ctrl.GetText(s);
    EXPECT_EQ("xabc42", s);
    ctrl.Enable(FALSE);
    EXPECT_FALSE(ctrl.IsEnabled());
    ctrl.Enable(TRUE);
    EXPECT_TRUE(ctrl.IsEnabled());
    EXPECT_TRUE(ctrl.HasStyle(WS_CHILD | WS_VISIBLE));
}

TEST_F(cControlTest, ScrollBarStopsAtItsEndsAndSwallowsTheRightButton)
{
    cTestDialog dlg(IDD_TEST_SCROLL, &m_List);
    ASSERT_TRUE(dlg.Create(0, TRUE));
    cCtrlScroll bar;
    cScrollParam param = { IDC_TEST_HBAR, nullptr, SB_HORZ, 0, 50, 0, 1 };
    bar.Attach(&dlg, &param);
    EXPECT_EQ(CTRL_SCROLL, bar.GetKind());
    EXPECT_EQ(&bar, GetPropA(bar.GetHandle(), "CTRL_SCROLL_CLASS"));
    EXPECT_EQ(5, bar.ScrollBy(5));
    EXPECT_EQ(50, bar.ScrollBy(100));
    EXPECT_EQ(50, bar.ScrollBy(5));
    EXPECT_EQ(0, bar.ScrollBy(-60));
    EXPECT_EQ(0, SendMessageA(bar.GetHandle(), WM_RBUTTONUP, 0, MAKELPARAM(2, 2)));
    PumpFor(50);
    EXPECT_FALSE(FindWindowA("#32768", nullptr));
    // Attached again to the same item: still one subclass, still working.
    bar.Attach(&dlg, &param);
    EXPECT_EQ(7, bar.ScrollBy(7));
    EXPECT_EQ(7, bar.GetPos());
    dlg.CloseModeless();
    EXPECT_FALSE(dlg.HasWindow());
}

TEST_F(cControlTest, DoubleByteNameEditAcceptsTwelveCharactersOfEitherWidth)
{
    std::string strName;
    cCtrlEdit edit;
    cEditParam param;
    param.Set(IDC_TEST_EDIT, &strName, 12, TRUE);
    AttachEdit(edit, param);
    for (int i = 0; i < 12; i++) {
        Type(IDC_TEST_EDIT, i % 2 ? ZA : "b");
    }
    std::string strTwelve = Repeat(std::string("b") + ZA, 6);
    EXPECT_EQ(strTwelve, WindowText(Item(IDC_TEST_EDIT)));
    Type(IDC_TEST_EDIT, ZA);
    EXPECT_EQ(strTwelve, WindowText(Item(IDC_TEST_EDIT)));
    Type(IDC_TEST_EDIT, "c");
    EXPECT_EQ(strTwelve, WindowText(Item(IDC_TEST_EDIT)));
    EXPECT_EQ(strTwelve, edit.GetAccepted());
    m_lpDlg->ApplyControls();
    EXPECT_EQ(strTwelve, strName);
}

TEST_F(cControlTest, ValueSetByTheProgramIsCutToTheLineLength)
{
    struct {
        std::string strValue;
        std::string strWant;
    } cases[] = {
        { "abcdefghijklmnopqrst", "abcdefghijkl" },
        { Repeat(ZA, 20), Repeat(ZA, 12) },
        { "abcdefghijk" + std::string(ZA) + "xyz", "abcdefghijk" + std::string(ZA) },
    };
    for (const auto& c : cases) {
        std::string strName = c.strValue;
        cCtrlEdit edit;
        cEditParam param;
        param.Set(IDC_TEST_EDIT, &strName, 12, TRUE);
        AttachEdit(edit, param);
        EXPECT_EQ(c.strWant, WindowText(Item(IDC_TEST_EDIT)));
        EXPECT_EQ(c.strWant, edit.GetAccepted());
        edit.SetText(c.strValue.c_str());
        EXPECT_EQ(c.strWant, WindowText(Item(IDC_TEST_EDIT)));
        m_lpDlg->End(0);
        ASSERT_TRUE(m_lpDlg->Create(0, TRUE));
    }
}

TEST_F(cControlTest, MultiLineEditWrapsTheEleventhCharacterOntoTheNextLine)
{
    struct {
        const char* lpBefore;
        int nCaret;
        const char* lpTyped;
        BOOL bDbcs;
        std::string strWant;
        int nWantCaret;
    } cases[] = {
        { "0123456789", 10, "A", FALSE, "0123456789\r\nA", 13 },
        { "0123456789\r\nBC", 10, "A", FALSE, "0123456789\r\nABC", 13 },
        { "0123456789\r\nBC\r\nD", 10, "A", FALSE, "0123456789\r\nABC\r\nD", 13 },
        // Bytes: the double-byte character moves whole rather than split at byte 10.
        { "012345678", 9, ZA, FALSE, "012345678\r\n" + std::string(ZA), 13 },
        // Characters: ten of them fit whatever their width.
        { "012345678", 9, ZA, TRUE, "012345678" + std::string(ZA), 11 },
        // A fourth line is refused and the text stays.
        { "0123456789\r\n0123456789\r\n0123456789", 10, "A", FALSE, "0123456789\r\n0123456789\r\n0123456789", -1 },
    };
    for (const auto& c : cases) {
        std::string strText = c.lpBefore;
        cCtrlEdit edit;
        cEditParam param = { IDC_TEST_EDIT2, &strText, 0, 10, 3, c.bDbcs };
        AttachEdit(edit, param);
        EXPECT_EQ(c.lpBefore, WindowText(Item(IDC_TEST_EDIT2)));
        Caret(IDC_TEST_EDIT2, c.nCaret);
        Type(IDC_TEST_EDIT2, c.lpTyped);
        EXPECT_EQ(c.strWant, WindowText(Item(IDC_TEST_EDIT2))) << c.lpBefore << " + " << c.lpTyped;
        if (c.nWantCaret >= 0) {
            int nCaret = CaretPos(IDC_TEST_EDIT2);
            EXPECT_EQ(EditUnits(Item(IDC_TEST_EDIT2), c.nWantCaret), nCaret) << c.lpBefore << " + " << c.lpTyped;
        }
        m_lpDlg->End(0);
        ASSERT_TRUE(m_lpDlg->Create(0, TRUE));
    }
}

TEST_F(cControlTest, BackspaceOntoAFullLineIsUndone)
{
    struct {
        std::string strBefore;
        std::string strWant;
    } cases[] = {
        { Repeat(ZA, 10) + "\r\nX", Repeat(ZA, 10) + "\r\nX" },
        { "ab\r\n" + Repeat(ZA, 10) + "\r\nX", "ab\r\n" + Repeat(ZA, 10) + "\r\nX" },
        { Repeat(ZA, 5) + "\r\nX", Repeat(ZA, 5) + "X" },
    };
    for (const auto& c : cases) {
        std::string strText = c.strBefore;
        cCtrlEdit edit;
        cEditParam param = { IDC_TEST_EDIT2, &strText, 0, 10, 3, TRUE };
        AttachEdit(edit, param);
        ASSERT_TRUE(FocusWindow(m_lpDlg->GetHandle(), Item(IDC_TEST_EDIT2)));
        int nLineStart = (int)c.strBefore.size() - 1;
        Caret(IDC_TEST_EDIT2, nLineStart);
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = VK_BACK;
        SendInput(1, &in, sizeof(in));
        // Held as a finger holds it for a tap (no wait for anything).
        PumpFor(200, &m_List);
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(1, &in, sizeof(in));
        EXPECT_TRUE(WaitInputHandled(&m_List));
        EXPECT_EQ(c.strWant, WindowText(Item(IDC_TEST_EDIT2))) << c.strBefore;
        m_lpDlg->End(0);
        ASSERT_TRUE(m_lpDlg->Create(0, TRUE));
    }
}

// Stores another control's text while the dialog shows values.
class cStoreOnShow : public cControl {
public:
    explicit cStoreOnShow(cCtrlEdit* lpEdit) : m_lpEdit(lpEdit) {}
    void DataToControl() override { m_lpEdit->ControlToData(); }
    cCtrlEdit* m_lpEdit;
};

TEST_F(cControlTest, TextEditDoesNotStoreWhileTheDialogShowsValues)
{
    std::string strText = "old";
    cCtrlEdit edit;
    cEditParam param;
    param.Set(IDC_TEST_EDIT, &strText, 20, FALSE);
    AttachEdit(edit, param);
    cStoreOnShow other(&edit);
    m_lpDlg->AddControl(&other);
    SetWindowTextA(Item(IDC_TEST_EDIT), "typed");
    strText = "shown";
    m_lpDlg->UpdateControls();
    EXPECT_EQ("shown", strText);
    std::string strRead;
    SetWindowTextA(Item(IDC_TEST_EDIT), "typed");
    edit.GetText(strRead);
    EXPECT_EQ("typed", strRead);
    edit.ControlToData();
    EXPECT_EQ("typed", strText);
}

TEST_F(cControlTest, LongMessageTextIsReadWhole)
{
    // 30 lines of 100 double-byte characters: over 6000 bytes.
    std::string strLine = Repeat(ZA, 100);
    std::string strValue = strLine;
    for (int i = 1; i < 30; i++) {
        strValue += "\r\n" + strLine;
    }
    std::string strText;
    cCtrlEdit edit;
    cEditParam param = { IDC_TEST_EDIT2, &strText, 0, 0, 0, TRUE };
    AttachEdit(edit, param);
    SendMessageA(Item(IDC_TEST_EDIT2), EM_LIMITTEXT, 0, 0);
    edit.SetText(strValue.c_str());
    edit.ControlToData();
    EXPECT_EQ(strValue.size(), strText.size());
    EXPECT_EQ(strValue, strText);
}

} // namespace
