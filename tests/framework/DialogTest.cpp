#include "framework/Base.h"
#include "framework/Dialog.h"
#include "framework/Hook.h"
#include "framework/WindowList.h"
#include "tests/framework/WindowTestUtil.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// A control that only records which of its operations the dialog called.
class cProbeCtrl : public cControl {
public:
    cProbeCtrl(int nKind, WORD nId)
    {
        m_nKind = nKind;
        m_nId = nId;
    }
    void DataToControl() override { m_vUpdating.push_back(IsDialogUpdating()); }
    void ControlToData() override { m_vUpdating.push_back(IsDialogUpdating()); }
    void OnChange() override { m_nChange++; }
    void OnKillFocus() override { m_nKillFocus++; }
    void OnAfterCommand() override { m_nAfter++; }
    LRESULT OnScroll(WPARAM wParam, LPARAM lParam) override
    {
        m_vScroll.push_back({ wParam, lParam });
        return 0;
    }
    void OnKeyDown(WPARAM nKey, LPARAM lParam, BOOL bCtrl) override { m_vKeys.push_back({ nKey, bCtrl }); }
    void SetDialog(cDialog* lpDialog) { m_lpDialog = lpDialog; }

    int m_nChange = 0;
    int m_nKillFocus = 0;
    int m_nAfter = 0;
    std::vector<std::pair<WPARAM, LPARAM>> m_vScroll;
    std::vector<std::pair<WPARAM, BOOL>> m_vKeys;
    std::vector<BOOL> m_vUpdating;
};

class cDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetMouseEdges();
        UnhookKeyboard();
        SetScrollBarIds(IDC_TEST_HBAR, IDC_TEST_VBAR);
    }
    void TearDown() override { UnhookKeyboard(); }

    // Runs fn once the modal dialog is up (after its initialisation).
    static void WhenRunning(cTestDialog& dlg, std::function<void(cTestDialog&)> fn)
    {
        dlg.m_OnInit = [](cTestDialog& d) { PostMessageA(d.GetHandle(), WM_APP, 0, 0); };
        dlg.m_OnMessage = [fn](cTestDialog& d, UINT uMsg, WPARAM, LPARAM) {
            if (uMsg == WM_APP) {
                fn(d);
            }
        };
    }
};

TEST_F(cDialogTest, ModalRunWithFlags6HidesAndDisablesTheRegisteredWindowsForItsDuration)
{
    cWindowList list;
    cTestDialog a(IDD_TEST_PLAIN, &list), b(IDD_TEST_PLAIN, &list);
    ASSERT_TRUE(a.Create(0, TRUE));
    ASSERT_TRUE(b.Create(0, TRUE));
    ASSERT_EQ(2u, list.GetWindows().size());
    struct {
        BOOL bVisible, bEnabled;
    } during[2] = {};
    cTestDialog modal(IDD_TEST_PLAIN, &list);
    WhenRunning(modal, [&](cTestDialog& d) {
        during[0] = { IsWindowVisible(a.GetHandle()), IsWindowEnabled(a.GetHandle()) };
        during[1] = { IsWindowVisible(b.GetHandle()), IsWindowEnabled(b.GetHandle()) };
        // Closed the system's way rather than through End.
        EndDialog(d.GetHandle(), 7);
    });
    EXPECT_EQ(7, modal.DoModal(RUN_HIDE_OTHERS | RUN_DISABLE_OTHERS));
    for (int i = 0; i < 2; i++) {
        EXPECT_FALSE(during[i].bVisible) << i;
        EXPECT_FALSE(during[i].bEnabled) << i;
    }
    EXPECT_TRUE(IsWindowVisible(a.GetHandle()));
    EXPECT_TRUE(IsWindowEnabled(a.GetHandle()));
    EXPECT_TRUE(IsWindowVisible(b.GetHandle()));
    EXPECT_TRUE(IsWindowEnabled(b.GetHandle()));
    EXPECT_FALSE(modal.HasWindow());
}

TEST_F(cDialogTest, FirstModalRunInstallsTheHookAndRemovesItANestedRunKeepsIt)
{
    BOOL bOuter = FALSE, bInner = FALSE, bAfterInner = FALSE;
    cTestDialog outer(IDD_TEST_PLAIN), inner(IDD_TEST_PLAIN);
    WhenRunning(inner, [&](cTestDialog& d) {
        bInner = cHook::IsInstalled();
        d.End(1);
    });
    WhenRunning(outer, [&](cTestDialog& d) {
        bOuter = cHook::IsInstalled();
        EXPECT_EQ(1, inner.DoModal(0));
        bAfterInner = cHook::IsInstalled();
        d.End(2);
    });
    EXPECT_FALSE(cHook::IsInstalled());
    EXPECT_EQ(2, outer.DoModal(0));
    EXPECT_TRUE(bOuter);
    EXPECT_TRUE(bInner);
    EXPECT_TRUE(bAfterInner);
    EXPECT_FALSE(cHook::IsInstalled());
}

TEST_F(cDialogTest, DoModalOnAnOpenDialogReturnsZeroAndChangesNothing)
{
    cWindowList list;
    cTestDialog dlg(IDD_TEST_PLAIN, &list);
    ASSERT_TRUE(dlg.Create(0, FALSE));
    EXPECT_EQ(0, dlg.DoModal(RUN_HIDE_OTHERS));
    EXPECT_EQ(RUN_MODELESS, dlg.GetRunMode());
    EXPECT_TRUE(dlg.HasWindow());
    EXPECT_TRUE(list.IsRegistered(&dlg));
}

TEST_F(cDialogTest, RunningADialogAgainSubclassesItsNewWindow)
{
    cTestDialog dlg(IDD_TEST_PLAIN);
    std::vector<BOOL> vSubclassed;
    WhenRunning(dlg, [&](cTestDialog& d) {
        HWND h = d.GetHandle();
        vSubclassed.push_back((ULONG_PTR)GetWindowLongPtrA(h, GWLP_WNDPROC) != (ULONG_PTR)GetClassLongPtrA(h, GCLP_WNDPROC)
                              && cDialog::FromHandle(h) == &d);
        d.End(3);
    });
    EXPECT_EQ(3, dlg.DoModal(0));
    EXPECT_EQ(3, dlg.DoModal(0));
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE }), vSubclassed);
    EXPECT_EQ(2, dlg.m_nInits);
}

TEST_F(cDialogTest, ModelessDialogLeavesTheListWithItsWindow)
{
    cWindowList list;
    cTestDialog dlg(IDD_TEST_PLAIN, &list);
    ASSERT_TRUE(dlg.Create(0, FALSE));
    ASSERT_TRUE(list.IsRegistered(&dlg));
    DestroyWindow(dlg.GetHandle());
    EXPECT_FALSE(list.IsRegistered(&dlg));
    MSG msg = { nullptr, WM_KEYDOWN, VK_TAB, 0 };
    EXPECT_FALSE(list.PreTranslateMessage(&msg));
    ASSERT_TRUE(dlg.Create(0, FALSE));
    EXPECT_TRUE(list.IsRegistered(&dlg));
    dlg.CloseModeless();
    EXPECT_FALSE(list.IsRegistered(&dlg));
    EXPECT_FALSE(dlg.HasWindow());
    {
        // Deleted while open: nothing of it stays in the list.
        cTestDialog* lpDlg = new cTestDialog(IDD_TEST_PLAIN, &list);
        ASSERT_TRUE(lpDlg->Create(0, FALSE));
        delete lpDlg;
        EXPECT_TRUE(list.GetWindows().empty());
    }
}

TEST_F(cDialogTest, HotKeyTypedIntoAChildEditReachesTheDialogAsMessage2024)
{
    cWindowList list;
    cTestDialog dlg(IDD_TEST_PLAIN, &list);
    ASSERT_TRUE(dlg.Create(0, TRUE));
    ASSERT_TRUE(FocusWindow(dlg.GetHandle(), GetDlgItem(dlg.GetHandle(), IDC_TEST_EDIT)));
    dlg.m_vSeen.clear();
    PressKey(VK_F5);
    EXPECT_TRUE(WaitInputHandled(&list));
    EXPECT_EQ(std::vector<WPARAM>{ VK_F5 }, dlg.Seen(WM_HOOKKEY));
    // Handled as WM_KEYDOWN at once, and no posted copy besides.
    EXPECT_EQ(std::vector<WPARAM>{ VK_F5 }, dlg.Seen(WM_KEYDOWN));
    // A key that is no hot key arrives as a posted copy.
    dlg.m_vSeen.clear();
    PressKey('A');
    EXPECT_TRUE(WaitInputHandled(&list));
    EXPECT_EQ(std::vector<WPARAM>{ 'A' }, dlg.Seen(WM_KEYDOWN));
    EXPECT_TRUE(dlg.Seen(WM_HOOKKEY).empty());
}

TEST_F(cDialogTest, EnterAndEscapeInAChildEditPressTheirButtonOnce)
{
    cWindowList list;
    cTestDialog dlg(IDD_TEST_PLAIN, &list);
    ASSERT_TRUE(dlg.Create(0, TRUE));
    HWND hEdit = GetDlgItem(dlg.GetHandle(), IDC_TEST_EDIT);
    struct {
        WORD nKey;
        WORD nButton;
    } cases[] = { { VK_RETURN, IDOK }, { VK_ESCAPE, IDCANCEL } };
    for (const auto& c : cases) {
        ASSERT_TRUE(FocusWindow(dlg.GetHandle(), hEdit));
        dlg.m_vCommands.clear();
        dlg.m_vSeen.clear();
        PressKey(c.nKey);
        EXPECT_TRUE(WaitInputHandled(&list));
        int nPresses = 0;
        for (WPARAM w : dlg.m_vCommands) {
            nPresses += LOWORD(w) == c.nButton;
        }
        EXPECT_EQ(1, nPresses) << c.nKey;
        // The dialog still sees the key once.
        EXPECT_EQ(std::vector<WPARAM>{ c.nKey }, dlg.Seen(WM_KEYDOWN)) << c.nKey;
    }
}

TEST_F(cDialogTest, CtrlHeldKeepsKeyCopiesFromModelessDialogsAndReachesModalControls)
{
    cWindowList list;
    cTestDialog modeless(IDD_TEST_PLAIN, &list);
    ASSERT_TRUE(modeless.Create(0, TRUE));
    ASSERT_TRUE(FocusWindow(modeless.GetHandle(), GetDlgItem(modeless.GetHandle(), IDC_TEST_EDIT)));
    modeless.m_vSeen.clear();
    INPUT in[4] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
    }
    in[0].ki.wVk = VK_CONTROL;
    in[1].ki.wVk = 'B';
    in[2].ki.wVk = 'B';
    in[2].ki.dwFlags = KEYEVENTF_KEYUP;
    in[3].ki.wVk = VK_CONTROL;
    in[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, in, sizeof(INPUT));
    EXPECT_TRUE(WaitInputHandled(&list));
    EXPECT_TRUE(modeless.Seen(WM_KEYDOWN).empty());
    modeless.CloseModeless();

    cTestDialog modal(IDD_TEST_PLAIN, &list);
    cProbeCtrl probe(CTRL_STATIC, 500);
    modal.m_OnInit = [&](cTestDialog& d) {
        d.AddControl(&probe);
        PostMessageA(d.GetHandle(), WM_APP, 0, 0);
    };
    modal.m_OnMessage = [&](cTestDialog& d, UINT uMsg, WPARAM wParam, LPARAM) {
        if (uMsg == WM_APP) {
            FocusWindow(d.GetHandle(), GetDlgItem(d.GetHandle(), IDC_TEST_EDIT));
            SendInput(4, in, sizeof(INPUT));
            SetTimer(d.GetHandle(), 1, 300, nullptr);
        } else if (uMsg == WM_TIMER) {
            d.End(1);
        }
    };
    EXPECT_EQ(1, modal.DoModal(0));
    std::vector<std::pair<WPARAM, BOOL>> want = { { VK_CONTROL, TRUE }, { 'B', TRUE } };
    EXPECT_EQ(want, probe.m_vKeys);
    EXPECT_FALSE(cHook::IsCtrlHeld());
}

TEST_F(cDialogTest, CommandsReachTheSlotOfTheFirstControlWhoseKindAndCodeMatch)
{
    struct {
        int nKind;
        WORD nCode;
        int nChange, nKillFocus;
    } cases[] = {
        { CTRL_EDITVAL, EN_UPDATE, 1, 0 },     { CTRL_EDIT, EN_UPDATE, 1, 0 },
        { CTRL_EDIT, EN_KILLFOCUS, 0, 1 },     { CTRL_EDITVAL, EN_KILLFOCUS, 0, 1 },
        { CTRL_COMBO, CBN_SELCHANGE, 1, 0 },   { CTRL_COMBO, CBN_EDITCHANGE, 0, 0 },
        { CTRL_LIST, LBN_SELCHANGE, 1, 0 },    { CTRL_LIST, LBN_KILLFOCUS, 0, 1 },
        { CTRL_CHECK, BN_CLICKED, 0, 0 },      { CTRL_EDIT, EN_CHANGE, 0, 0 },
    };
    for (const auto& c : cases) {
        cTestDialog dlg(IDD_TEST_PLAIN);
        // A control with the same ID of another kind comes first and is skipped.
        cProbeCtrl other(CTRL_BUTTON, 600), first(c.nKind, 600), second(c.nKind, 600), list(CTRL_LIST, 700);
        dlg.AddControl(&other);
        dlg.AddControl(&first);
        dlg.AddControl(&second);
        dlg.AddControl(&list);
        dlg.OnCommand(MAKEWPARAM(600, c.nCode), 0);
        EXPECT_EQ(c.nChange, first.m_nChange) << c.nKind << "/" << c.nCode;
        EXPECT_EQ(c.nKillFocus, first.m_nKillFocus) << c.nKind << "/" << c.nCode;
        EXPECT_EQ(0, second.m_nChange + second.m_nKillFocus) << c.nKind << "/" << c.nCode;
        EXPECT_EQ(0, other.m_nChange + other.m_nKillFocus);
        // Every record list hears of every command.
        EXPECT_EQ(1, list.m_nAfter);
        EXPECT_EQ(c.nKind == CTRL_LIST ? 1 : 0, first.m_nAfter);
    }
}

TEST_F(cDialogTest, NotifyControlIsTheIdOfAControlWhoseDataTheCommandChanged)
{
    cTestDialog dlg(IDD_TEST_PLAIN);
    cProbeCtrl button(CTRL_BUTTON, 10), edit(CTRL_EDIT, 11), check(CTRL_CHECK, 12), track(CTRL_TRACK, 13),
        combo(CTRL_COMBO, 14), stat(CTRL_STATIC, 15);
    for (cProbeCtrl* p : { &button, &edit, &check, &track, &combo, &stat }) {
        dlg.AddControl(p);
    }
    struct {
        WORD nId, nCode, nWant;
    } cases[] = {
        { 10, BN_CLICKED, 10 }, { 10, BN_DOUBLECLICKED, 0 }, { 11, EN_UPDATE, 11 }, { 11, EN_KILLFOCUS, 0 },
        { 12, 99, 12 },         { 13, 0, 13 },               { 14, CBN_SELCHANGE, 14 }, { 14, CBN_EDITCHANGE, 0 },
        { 15, 0, 0 },           { 99, 0, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nWant, dlg.GetNotifyControl(MAKEWPARAM(c.nId, c.nCode))) << c.nId << "/" << c.nCode;
    }
}

TEST_F(cDialogTest, ControlsAreShownWithTheUpdatingFlagAndStoredWithout)
{
    cTestDialog dlg(IDD_TEST_PLAIN);
    cProbeCtrl a(CTRL_EDIT, 1), b(CTRL_EDIT, 2);
    a.SetDialog(&dlg);
    b.SetDialog(&dlg);
    dlg.AddControl(&a);
    dlg.AddControl(&b);
    dlg.UpdateControls();
    dlg.UpdateControlsExcept(&b);
    dlg.ApplyControls();
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, FALSE }), a.m_vUpdating);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, FALSE }), b.m_vUpdating);
    EXPECT_FALSE(dlg.IsUpdating());
}

TEST_F(cDialogTest, PageDownWithoutOwnBarReachesOnlyTheControlsScrollHandlers)
{
    cWindowList list;
    cTestDialog dlg(IDD_TEST_PLAIN, &list);
    cProbeCtrl probe(CTRL_STATIC, 500);
    dlg.m_OnInit = [&](cTestDialog& d) { d.AddControl(&probe); };
    ASSERT_TRUE(dlg.Create(0, FALSE));
    SendMessageA(dlg.GetHandle(), WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_TRUE(WaitPostedHandled(&list));
    std::vector<std::pair<WPARAM, LPARAM>> want = { { SB_PAGEDOWN, 0 } };
    EXPECT_EQ(want, probe.m_vScroll);
    // Modeless dialogs do not hand keys to their controls.
    EXPECT_TRUE(probe.m_vKeys.empty());
}

TEST_F(cDialogTest, OwnBarsFollowKeysAndAutoScrollStepsByDistance)
{
    cWindowList list;
    cTestDialog dlg(IDD_TEST_SCROLL, &list);
    dlg.SetLayout(0, 0, 0, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, OWN_HSCROLL | OWN_VSCROLL);
    ASSERT_TRUE(dlg.Create(0, TRUE));
    HWND hV = dlg.GetVertBar().GetHandle();
    ASSERT_TRUE(hV);
    SCROLLINFO si = { sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0 };
    SetScrollInfo(hV, SB_CTL, &si, FALSE);
    SendMessageA(dlg.GetHandle(), WM_KEYDOWN, VK_NEXT, 0);
    SendMessageA(dlg.GetHandle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_TRUE(WaitPostedHandled(&list));
    EXPECT_EQ(11, dlg.GetVertBar().GetPos());
    // The bar sits along the right edge of the usable area.
    RECT rcBar, rcClient;
    GetWindowRect(hV, &rcBar);
    ::GetClientRect(dlg.GetHandle(), &rcClient);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), rcBar.right - rcBar.left);

    POINT pt = { 10, dlg.GetUsableHeight() + 40 };
    ClientToScreen(dlg.GetHandle(), &pt);
    SetCursorPos(pt.x, pt.y);
    ASSERT_TRUE(dlg.UpdateMouse(TRUE, 1));
    int x = -1, y = -1;
    for (int i = 0; i < 3; i++) {
        dlg.AutoScroll(&x, &y);
        EXPECT_EQ(12 + i, y);
    }
    EXPECT_EQ(-1, x);
    pt = POINT{ 10, dlg.GetUsableHeight() + 10 };
    ClientToScreen(dlg.GetHandle(), &pt);
    SetCursorPos(pt.x, pt.y);
    ASSERT_TRUE(dlg.UpdateMouse(TRUE, 1));
    std::vector<int> vMoves;
    for (int i = 1; i <= 16; i++) {
        int nBefore = y;
        dlg.AutoScroll(&x, &y);
        if (y != nBefore) {
            vMoves.push_back(i);
        }
    }
    EXPECT_EQ((std::vector<int>{ 8, 16 }), vMoves);
    EXPECT_EQ(16, dlg.GetVertBar().GetPos());
}

} // namespace
