#include "framework/Base.h"
#include "framework/FrameWindow.h"
#include "framework/Log.h"
#include "framework/Window.h"
#include "tests/framework/WindowTestUtil.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// A frame window that counts its handlers and sends itself a command from
// inside a command.
class cTestFrame : public cFrameWindow {
public:
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
        if (uMsg == WM_APP) {
            SetResult(77);
            return 1;
        }
        return nResult;
    }
    void OnCreate(WPARAM wParam, LPARAM lParam) override { m_nCreates++; }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_nCommands++;
        m_nNestedResult = (int)SendMessageA(m_hWnd, WM_COMMAND, 2, 0);
    }
    void OnPaint() override { m_nPaints++; }

    int m_nCreates = 0;
    int m_nCommands = 0;
    int m_nPaints = 0;
    int m_nNestedResult = -1;
};

const char TEST_FRAME_CLASS[] = "ZtTestFrame";

class cWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetMouseEdges();
    }
    void TearDown() override { SetTraceFile(0, ""); }

    // A frame window of the test class, hidden.
    static HWND MakeFrame(cTestFrame& frame)
    {
        frame.Init(0, nullptr, nullptr);
        static BOOL s_bRegistered = frame.RegisterClass(TEST_FRAME_CLASS, 0, nullptr, LoadCursor(nullptr, IDC_ARROW),
                                                        (HBRUSH)(COLOR_WINDOW + 1), nullptr);
        EXPECT_TRUE(s_bRegistered);
        frame.SetLayout(200, 100, 100, 50, 400, 300, WS_OVERLAPPEDWINDOW, FALSE, FALSE, FALSE, 0, 0);
        return frame.Create(0, TEST_FRAME_CLASS, "frame", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr);
    }
};

TEST_F(cWindowTest, CommandSentFromInsideACommandIsDroppedAndReturnsZero)
{
    cTestFrame frame;
    HWND hWnd = MakeFrame(frame);
    ASSERT_TRUE(hWnd);
    EXPECT_EQ(1, frame.m_nCreates);
    SendMessageA(hWnd, WM_COMMAND, 1, 0);
    EXPECT_EQ(1, frame.m_nCommands);
    EXPECT_EQ(0, frame.m_nNestedResult);
    // The guard is clear again: the next command is handled.
    SendMessageA(hWnd, WM_COMMAND, 1, 0);
    EXPECT_EQ(2, frame.m_nCommands);
    DestroyWindow(hWnd);
}

TEST_F(cWindowTest, FrameWindowHandlesItsMessagesAndCanBeCreatedAgain)
{
    cTestFrame frame;
    HWND hWnd = MakeFrame(frame);
    ASSERT_TRUE(hWnd);
    EXPECT_EQ(hWnd, frame.GetHandle());
    // A handled message returns what the handler set.
    EXPECT_EQ(77, SendMessageA(hWnd, WM_APP, 0, 0));
    // The track sizes come from the layout: client limits plus the frame.
    MINMAXINFO mmi = {};
    SendMessageA(hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    const WINDOWMETRICS& m = frame.GetMetrics();
    EXPECT_EQ(100 + m.nFrameWidth, mmi.ptMinTrackSize.x);
    EXPECT_EQ(50 + m.nFrameHeight, mmi.ptMinTrackSize.y);
    EXPECT_EQ(400 + m.nFrameWidth, mmi.ptMaxTrackSize.x);
    EXPECT_GT(m.nTop, m.nBottom);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    EXPECT_GE(frame.m_nPaints, 1);
    DestroyWindow(hWnd);
    EXPECT_FALSE(frame.GetHandle());
    EXPECT_FALSE(frame.HasWindow());
    ASSERT_TRUE(frame.Create(0, TEST_FRAME_CLASS, "again", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr));
    EXPECT_EQ(2, frame.m_nCreates);
    DestroyWindow(frame.GetHandle());
}

TEST_F(cWindowTest, SetClientSizeGivesTheUsableAreaThatSize)
{
    cTestFrame frame;
    HWND hWnd = MakeFrame(frame);
    ASSERT_TRUE(hWnd);
    frame.SetClientSize(320, 240);
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    EXPECT_EQ(320, rc.right);
    EXPECT_EQ(240, rc.bottom);
    EXPECT_EQ(320, frame.GetUsableWidth());
    EXPECT_EQ(240, frame.GetUsableHeight());
    DestroyWindow(hWnd);
}

TEST_F(cWindowTest, PlacementIsClampedToTheWorkAreaAndWrittenBack)
{
    RECT rcWork;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    struct {
        int x, y;
        int nWantX, nWantY;
    } cases[] = {
        { -50, 20, 0, 20 },
        { (int)rcWork.right - 100, 30, (int)rcWork.right - 300, 30 },
        { 40, -5, 40, 0 },
    };
    for (const auto& c : cases) {
        cTestDialog dlg(IDD_TEST_PLAIN);
        // A 300-pixel outer width: client 300 less nothing for a popup without frame.
        dlg.SetLayout(300, 100, 0, 0, 0, 0, WS_POPUP, FALSE, FALSE, FALSE, 0, 0);
        dlg.CalcMetrics();
        dlg.SetPlacement(c.x, c.y);
        dlg.PlaceWindow();
        EXPECT_EQ(c.nWantX, dlg.GetPlacement().x) << c.x << "," << c.y;
        EXPECT_EQ(c.nWantY, dlg.GetPlacement().y) << c.x << "," << c.y;
    }
}

TEST_F(cWindowTest, WindowWithoutPlacementIsNotMoved)
{
    cTestDialog dlg(IDD_TEST_PLAIN);
    dlg.SetPlacement(PLACE_NONE, 200);
    dlg.m_OnInit = [](cTestDialog& d) {
        RECT rc;
        GetWindowRect(d.GetHandle(), &rc);
        SetWindowPos(d.GetHandle(), nullptr, 33, 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        d.PlaceWindow();
        GetWindowRect(d.GetHandle(), &rc);
        EXPECT_EQ(33, rc.left);
        EXPECT_EQ(44, rc.top);
        d.End(5);
    };
    EXPECT_EQ(5, dlg.DoModal(0));
}

TEST_F(cWindowTest, MessageNamesComeFromTheTableOrTheNumber)
{
    struct {
        UINT uMsg;
        const char* lpName;
    } cases[] = {
        { 0, "WM_NULL" },           { 256, "WM_KEYFIRST" },        { 271, "WM_IME_COMPOSITION" },
        { 512, "WM_MOUSEFIRST" },   { 0x0111, "WM_COMMAND" },     { 0x0400, "WM_USER" },
        { 2024, "2024" },           { 0x0401, "1025" },
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.lpName, GetMessageName(c.uMsg)) << c.uMsg;
    }
}

TEST_F(cWindowTest, MessageLogNamesMessagesAndNeverLogsGetText)
{
    char szTrace[MAX_PATH];
    GetFullPathNameA("WindowTrace.txt", MAX_PATH, szTrace, nullptr);
    DeleteFileA(szTrace);
    SetTraceFile(1, szTrace);
    cTestFrame frame;
    HWND hWnd = MakeFrame(frame);
    ASSERT_TRUE(hWnd);
    frame.SetName("枠");
    frame.SetLogMessages(TRUE);
    char szText[16];
    SendMessageA(hWnd, WM_GETTEXT, sizeof(szText), (LPARAM)szText);
    SendMessageA(hWnd, 256, 0x00020001, MAKELPARAM(5, 7));
    SendMessageA(hWnd, 2024, 3, -1);
    frame.SetLogMessages(FALSE);
    DestroyWindow(hWnd);
    SetTraceFile(0, "");
    std::vector<std::string> lines = ReadLines(szTrace);
    std::vector<std::string> want = {
        "枠 | msg:WM_KEYFIRST | wp:131073(2,1) | lp:458757(7,5)",
        "枠 | msg:2024 | wp:3(0,3) | lp:-1(65535,65535)",
    };
    std::vector<std::string> got;
    for (const std::string& line : lines) {
        if (line.find("msg:") != std::string::npos) {
            got.push_back(line.substr(line.find("枠")));
        }
    }
    EXPECT_EQ(want, got);
}

TEST_F(cWindowTest, CursorOutsideTheUsableAreaLeavesTheMouseStateUnlessForced)
{
    cTestFrame frame;
    HWND hWnd = MakeFrame(frame);
    ASSERT_TRUE(hWnd);
    ShowWindow(hWnd, SW_SHOW);
    frame.SetClientSize(200, 100);
    POINT pt = { 20, 30 };
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    EXPECT_TRUE(frame.UpdateMouse(FALSE, 7));
    EXPECT_EQ(20, frame.GetMouse().m_nX);
    EXPECT_EQ(30, frame.GetMouse().m_nY);
    pt = POINT{ 250, 30 };
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    EXPECT_FALSE(frame.UpdateMouse(FALSE, 7));
    EXPECT_EQ(20, frame.GetMouse().m_nX);
    EXPECT_TRUE(frame.UpdateMouse(TRUE, 7));
    EXPECT_EQ(250, frame.GetMouse().m_nX);
    DestroyWindow(hWnd);
}

} // namespace
