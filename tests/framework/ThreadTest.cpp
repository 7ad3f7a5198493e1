#include "framework/Base.h"
#include "framework/GridStep.h"
#include "framework/Log.h"
#include "framework/PosStack.h"
#include "framework/Thread.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

std::atomic<int> s_nLoopEnded(0);

unsigned __stdcall MessageLoopProc(void*)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    s_nLoopEnded = 1;
    return 0;
}

unsigned __stdcall DeafProc(void* lpArg)
{
    std::atomic<int>* lpStop = (std::atomic<int>*)lpArg;
    while (!*lpStop) {
        Sleep(1);
    }
    return 0;
}

bool LogHasTerminated()
{
    for (const std::string& l : ReadLines(GetLogFile())) {
        if (l.find("terminated") != std::string::npos) return true;
    }
    return false;
}

TEST(ThreadTest, ExitWithoutThreadReturnsAtOnce)
{
    cThread t;
    DWORD n = GetTickCount();
    t.Exit();
    EXPECT_LT(GetTickCount() - n, 50u);
    EXPECT_FALSE(t.IsRunning());
}

TEST(ThreadTest, ThreadReadingItsQueueEndsByItself)
{
    SetLogFile(GetLogFile());
    cThread t;
    s_nLoopEnded = 0;
    ASSERT_TRUE(t.Start(MessageLoopProc, nullptr));
    Sleep(20);
    t.Exit();
    EXPECT_EQ(1, s_nLoopEnded);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_FALSE(LogHasTerminated());
    // The object can start again.
    s_nLoopEnded = 0;
    ASSERT_TRUE(t.Start(MessageLoopProc, nullptr));
    t.Exit();
    EXPECT_EQ(1, s_nLoopEnded);
}

TEST(ThreadTest, SuspendedThreadIsResumedToStop)
{
    cThread t;
    s_nLoopEnded = 0;
    ASSERT_TRUE(t.Start(MessageLoopProc, nullptr));
    Sleep(10);
    EXPECT_TRUE(t.Suspend());
    t.Exit();
    EXPECT_EQ(1, s_nLoopEnded);
}

TEST(ThreadTest, DeafThreadIsTerminatedAfterThePolls)
{
    SetLogFile(GetLogFile());
    std::atomic<int> nStop(0);
    cThread t;
    ASSERT_TRUE(t.Start(DeafProc, &nStop));
    DWORD nStart = GetTickCount();
    t.Exit();
    EXPECT_GE(GetTickCount() - nStart, 190u);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(LogHasTerminated());
}

TEST(ThreadTest, WaitReturnsWhenTheThreadEnds)
{
    std::atomic<int> nStop(1);
    cThread t;
    ASSERT_TRUE(t.Start(DeafProc, &nStop));
    t.Wait();
    EXPECT_FALSE(t.IsRunning());
}

TEST(PosStackTest, PushPopModes)
{
    cPosStack s;
    EXPECT_EQ(1, s.GetCount());
    EXPECT_EQ(nullptr, s.GetPrevious());
    s.GetTop()->n[0] = 5;
    s.Pop(0);
    EXPECT_EQ(1, s.GetCount());
    EXPECT_EQ(5, s.GetTop()->n[0]) << "a pop of the only entry changes nothing";

    s.Push(1);
    EXPECT_EQ(2, s.GetCount());
    EXPECT_EQ(5, s.GetTop()->n[0]);
    EXPECT_EQ(s.GetPrevious() + 1, s.GetTop());
    s.GetTop()->n[1] = 8;
    s.Pop(2);
    EXPECT_EQ(1, s.GetCount());
    EXPECT_EQ(8, s.GetTop()->n[1]);

    s.Push(0);
    EXPECT_EQ(0, s.GetTop()->n[0]);
    s.Pop(0);
    EXPECT_EQ(0, s.GetTop()->n[0]);
    s.Push(0);
    s.Pop(1);
    EXPECT_EQ(0, s.GetTop()->n[1]);
    s.GetTop()->n[2] = 3;
    s.Push(0);
    s.Pop(1);
    EXPECT_EQ(3, s.GetTop()->n[2]);
    s.Reset();
    EXPECT_EQ(1, s.GetCount());
    EXPECT_EQ(0, s.GetTop()->n[2]);
}

TEST(PosStackTest, MoveGridWrapsAndPlaces)
{
    struct CASE {
        int nColumn, nRow, nInput, nColumns, nRows;
        int nExpectColumn, nExpectRow;
    };
    const CASE cases[] = {
        { 0, 0, INPUT_LEFT, 4, 3, 3, 0 },
        { 3, 2, INPUT_RIGHT | INPUT_DOWN, 4, 3, 0, 0 },
        { 1, 0, INPUT_UP, 4, 3, 1, 2 },
        { 1, 1, INPUT_LEFT | INPUT_RIGHT | INPUT_UP | INPUT_DOWN, 4, 3, 0, 0 },
        { 0, 0, INPUT_LEFT, 0, 0, -1, 0 },
        { 0, 0, 0, 0, 0, 0, 0 },
        { 2, 2, INPUT_LEFT, -1, 3, 2, 2 },
    };
    for (const CASE& c : cases) {
        cPosStack stack;
        CURSORPOS& pos = *stack.GetTop();
        pos = CURSORPOS{ { c.nColumn, c.nRow, 7, 7 } };
        stack.MoveGrid(c.nInput, 100, 50, 20, 30, c.nColumns, c.nRows);
        EXPECT_EQ(c.nExpectColumn, pos.n[CURSOR_COLUMN]) << c.nColumn << " " << c.nInput;
        EXPECT_EQ(c.nExpectRow, pos.n[CURSOR_ROW]) << c.nRow << " " << c.nInput;
        if (c.nColumns >= 0) {
            EXPECT_EQ(100 + 20 * c.nExpectColumn, pos.n[CURSOR_X]);
            EXPECT_EQ(50 + 30 * c.nExpectRow, pos.n[CURSOR_Y]);
        } else {
            EXPECT_EQ(7, pos.n[CURSOR_X]);
        }
    }
}

TEST(PosStackTest, MoveListScrollsPagesAndWraps)
{
    struct CASE {
        int nIndex, nTop, nInput, nItems, bPage, bWrap;
        int nExpectIndex, nExpectTop;
    };
    const CASE cases[] = {
        { 7, 0, INPUT_DOWN, 20, 0, 0, 8, 1 },
        { 3, 0, INPUT_DOWN, 20, 0, 0, 4, 0 },
        { 5, 5, INPUT_UP, 20, 0, 0, 4, 4 },
        { 15, 12, INPUT_RIGHT, 20, 1, 0, 19, 12 },
        { 2, 0, INPUT_RIGHT, 20, 1, 0, 9, 7 },
        { 9, 7, INPUT_LEFT, 20, 1, 0, 2, 0 },
        { 4, 0, INPUT_LEFT, 20, 1, 0, 0, 0 },
        { 4, 0, INPUT_RIGHT, 20, 0, 0, 4, 0 },
        { 19, 12, INPUT_DOWN, 20, 0, 1, 0, 0 },
        { 0, 0, INPUT_UP, 20, 0, 1, 19, 12 },
        { 19, 12, INPUT_DOWN, 20, 0, 0, 19, 12 },
        { 0, 0, INPUT_UP, 20, 0, 0, 0, 0 },
        { 4, 0, INPUT_DOWN, 5, 0, 0, 4, 0 },
        { 0, 0, INPUT_DOWN, 0, 0, 1, 0, 0 },
    };
    for (const CASE& c : cases) {
        for (BOOL bVertical : { TRUE, FALSE }) {
            cPosStack stack;
            CURSORPOS& pos = *stack.GetTop();
            pos = CURSORPOS{ { 0, 0, 0, 0 } };
            pos.n[bVertical ? CURSOR_ROW : CURSOR_COLUMN] = c.nIndex;
            int nTop = c.nTop;
            stack.MoveList(c.nInput, bVertical, nTop, 40, 16, 300, 8, c.nItems, c.bPage, c.bWrap);
            EXPECT_EQ(c.nExpectIndex, pos.n[bVertical ? CURSOR_ROW : CURSOR_COLUMN]) << c.nIndex << " " << c.nInput;
            EXPECT_EQ(c.nExpectTop, nTop) << c.nIndex << " " << c.nInput;
            EXPECT_EQ(40 + (c.nExpectIndex - c.nExpectTop) * 16, pos.n[bVertical ? CURSOR_Y : CURSOR_X]);
            EXPECT_EQ(300, pos.n[bVertical ? CURSOR_X : CURSOR_Y]);
        }
    }
}

TEST(GridStepTest, StepTowardCases)
{
    double x = 0.0, y = 0.0;
    EXPECT_TRUE(StepToward(&x, &y, 3, 1, 10));
    EXPECT_DOUBLE_EQ(3.0, x);
    EXPECT_DOUBLE_EQ(1.0, y);

    // With speed 1 one call advances at most one cell.
    x = 0.5;
    y = 0.5;
    int nCalls = 0;
    while (!StepToward(&x, &y, 4, -2, 1) && nCalls < 200) nCalls++;
    EXPECT_EQ(4, (int)x);
    EXPECT_EQ(-2, (int)y);
    EXPECT_GE(nCalls, 3);
    EXPECT_LT(nCalls, 10);
}

TEST(GridStepTest, RandomRangeInEitherOrder)
{
    bool seen[6] = {};
    for (int i = 0; i < 400; i++) {
        int n = RandomRange(5, 2);
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 5);
        seen[n] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3] && seen[4] && seen[5]);
    EXPECT_EQ(7, RandomRange(7, 7));
}

} // namespace
