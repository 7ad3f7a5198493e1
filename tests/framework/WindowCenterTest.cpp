#include "framework/Base.h"
#include "framework/WindowCenter.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowCenterTest, CentresWithIntegerDivisionTowardZero)
{
    struct CASE {
        RECT rcWindow, rcDesktop;
        LONG x, y;
    };
    const CASE cases[] = {
        { { 0, 0, 646, 509 }, { 0, 0, 1024, 768 }, 189, 129 },
        { { 100, 50, 740, 530 }, { 0, 0, 1024, 768 }, 192, 144 },
        { { 0, 0, 801, 601 }, { 0, 0, 800, 600 }, 0, 0 },
        { { 0, 0, 803, 603 }, { 0, 0, 800, 600 }, -1, -1 },
    };
    for (const CASE& c : cases) {
        POINT pt = GetDesktopCentredPos(c.rcWindow, c.rcDesktop);
        EXPECT_EQ(c.x, pt.x);
        EXPECT_EQ(c.y, pt.y);
    }
}

TEST(WindowCenterTest, AWindowPastTheWorkAreaMovesInsideByTheLeast)
{
    struct CASE {
        RECT rcWindow, rcWork;
        LONG x, y;
    };
    const RECT work = { 0, 0, 1024, 768 };
    const CASE cases[] = {
        { { 100, 50, 500, 450 }, work, 100, 50 },        // inside: stays
        { { 431, 196, 1060, 912 }, work, 395, 52 },      // past the right and the bottom
        { { -30, -10, 370, 390 }, work, 0, 0 },          // past the left and the top
        { { 900, 0, 2000, 100 }, work, 0, 0 },           // wider than the area: its left edge
        { { 10, 700, 110, 900 }, { 1024, 0, 2048, 768 }, 1024, 568 }, // a second screen's area
    };
    for (const CASE& c : cases) {
        POINT pt = GetPosInside(c.rcWindow, c.rcWork);
        EXPECT_EQ(c.x, pt.x) << c.rcWindow.left << "," << c.rcWindow.top;
        EXPECT_EQ(c.y, pt.y) << c.rcWindow.left << "," << c.rcWindow.top;
    }
}

TEST(WindowCenterTest, KeepOnOwnerScreenMovesATopLevelWindowAndLeavesAChild)
{
    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 900, 700, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hWnd);
    HWND hChild = CreateWindowExA(0, "STATIC", "", WS_CHILD, 900, 700, 300, 200, hWnd, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hChild);
    RECT rcWork;
    HMONITOR hMonitor = MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi = { sizeof(mi) };
    ASSERT_TRUE(GetMonitorInfoA(hMonitor, &mi));
    rcWork = mi.rcWork;
    EXPECT_TRUE(KeepOnOwnerScreen(hWnd, nullptr));
    RECT rc;
    GetWindowRect(hWnd, &rc);
    EXPECT_EQ(rcWork.right - 300, rc.left);
    EXPECT_EQ(rcWork.bottom - 200, rc.top);
    EXPECT_FALSE(KeepOnOwnerScreen(hWnd, nullptr)); // already inside
    EXPECT_FALSE(KeepOnOwnerScreen(hChild, hWnd));
    DestroyWindow(hWnd);
}

} // namespace
