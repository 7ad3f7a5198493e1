#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/String.h"
#include "framework/Report.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// A stand-in for the graphics layer's own box.
struct STANDINCALL {
    std::string strText;
    std::string strCaption;
    UINT uType;
};
std::vector<STANDINCALL> s_vStandIn;
int s_nStandInAnswer = IDOK;

int StandInMesBox(const char* lpText, const char* lpCaption, UINT uType)
{
    s_vStandIn.push_back({ lpText, lpCaption, uType });
    return s_nStandInAnswer;
}

class cMesBoxTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset()
    {
        ResetFrameworkState();
        g_DDLayerState = DDLAYERSTATE();
        SetDDMesBoxFunc(nullptr);
        SetTraceFile(0, "");
        s_vStandIn.clear();
        s_nStandInAnswer = IDOK;
    }
    void FullScreenLayer()
    {
        g_DDLayerState.bInitialized = TRUE;
        g_DDLayerState.bWindowed = FALSE;
        SetDDMesBoxFunc(StandInMesBox);
    }
};

TEST_F(cMesBoxTest, FullScreenLayerGetsTheBoxInsteadOfWindows)
{
    cBoxAnswerer answerer;
    FullScreenLayer();
    s_nStandInAnswer = IDNO;
    EXPECT_EQ(IDNO, MesBox(nullptr, "本文", "題", MB_YESNO));
    ErrorBox("%d 件", 7);
    ASSERT_EQ(2u, s_vStandIn.size());
    EXPECT_EQ("本文", s_vStandIn[0].strText);
    EXPECT_EQ("題", s_vStandIn[0].strCaption);
    EXPECT_EQ((UINT)MB_YESNO, s_vStandIn[0].uType);
    EXPECT_EQ("7 件", s_vStandIn[1].strText);
    EXPECT_EQ("エラー", s_vStandIn[1].strCaption);
    EXPECT_EQ((UINT)MB_OK, s_vStandIn[1].uType);
    EXPECT_EQ(0u, answerer.Count());
}

TEST_F(cMesBoxTest, WindowedOrUninitialisedLayerUsesWindowsBoxes)
{
    cBoxAnswerer answerer(IDYES);
    SetDDMesBoxFunc(StandInMesBox);
    g_DDLayerState.bInitialized = TRUE;
    g_DDLayerState.bWindowed = TRUE;
    EXPECT_EQ(IDYES, MesBoxActive("窓", "題1", MB_YESNO));
    g_DDLayerState.bWindowed = FALSE;
    g_DDLayerState.bInitialized = FALSE;
    EXPECT_EQ(IDYES, MesBox(nullptr, "未初期化", "題2", MB_YESNO));
    EXPECT_TRUE(s_vStandIn.empty());
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("題1", seen[0].strCaption);
    EXPECT_EQ("題2", seen[1].strCaption);
}

TEST_F(cMesBoxTest, ErrorBoxesAreCaptionedError)
{
    cBoxAnswerer answerer;
    cTestMainWindow owner;
    ErrorBoxText("本文だけ");
    ErrorBoxOwner(owner.Handle(), "%s は %d", "値", -1);
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("本文だけ"));
    EXPECT_EQ("エラー", seen[1].strCaption);
    EXPECT_NE(std::string::npos, seen[1].strText.find("値 は -1"));
}

TEST_F(cMesBoxTest, LongTextIsCutAtACharacterBoundary)
{
    FullScreenLayer();
    std::string strLong;
    strLong += "a";
    for (int i = 0; i < 800; i++) strLong += "あ";
    ErrorBox("%s", strLong.c_str());
    ASSERT_EQ(1u, s_vStandIn.size());
    const std::string& strShown = s_vStandIn[0].strText;
    EXPECT_EQ(1023u, strShown.size()); // "a" and 511 whole characters
    EXPECT_EQ(0, strLong.compare(0, strShown.size(), strShown));
    EXPECT_EQ(strShown.size(), CutAtCharBoundary(strShown.c_str(), strShown.size()));
}

TEST_F(cMesBoxTest, LongTextLosesAHalfCharacterAtTheCut)
{
    // Without the "a" the 1023rd byte is a lead byte: it must go too.
    FullScreenLayer();
    std::string strLong;
    for (int i = 0; i < 800; i++) strLong += "あ";
    ErrorBox("%s", strLong.c_str());
    ASSERT_EQ(1u, s_vStandIn.size());
    EXPECT_EQ(strLong.substr(0, 1022), s_vStandIn[0].strText);
}

TEST_F(cMesBoxTest, DebugErrorBoxOnlyWhileTracing)
{
    cBoxAnswerer answerer;
    // A box would be shown and answered before the call returns.
    DebugErrorBox("%s", "見えない");
    EXPECT_EQ(0u, answerer.Count());
    SetTraceFile(1, "trace.txt");
    DebugErrorBox("%s", "見える");
    SetTraceFile(0, "");
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("見える"));
}

TEST_F(cMesBoxTest, OutOfMemoryFlagsAndClosesTheMainWindow)
{
    cBoxAnswerer answerer;
    cTestMainWindow main;
    g_hMainWnd = main.Handle();
    OutOfMemory();
    EXPECT_TRUE(g_bFatalError);
    main.Pump();
    EXPECT_EQ(1, main.CloseCount());
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("メモリが不足しています！"));
}

TEST_F(cMesBoxTest, SystemResourceErrorClosesWithoutABoxWhileNotTracing)
{
    cBoxAnswerer answerer;
    cTestMainWindow main;
    g_hMainWnd = main.Handle();
    SystemResourceError();
    EXPECT_TRUE(g_bFatalError);
    main.Pump();
    EXPECT_EQ(1, main.CloseCount());
    EXPECT_EQ(0u, answerer.Count());
}

struct QUITCASE {
    int nAnswer;
    BOOL bEnglish;
    BOOL bExpected;
    const char* lpText;
    const char* lpCaption;
};

TEST_F(cMesBoxTest, ConfirmQuitIsYesOnlyOnYes)
{
    FullScreenLayer();
    const QUITCASE cases[] = {
        { IDYES, FALSE, TRUE, "終了しますか？\n", "終了確認" },
        { IDNO, FALSE, FALSE, "終了しますか？\n", "終了確認" },
        { IDCANCEL, FALSE, FALSE, "終了しますか？\n", "終了確認" },
        { 0, FALSE, FALSE, "終了しますか？\n", "終了確認" },
        { IDYES, TRUE, TRUE, "Would you like to quit?\n", "End confirmation" },
        { IDNO, TRUE, FALSE, "Would you like to quit?\n", "End confirmation" },
    };
    for (const QUITCASE& c : cases) {
        s_vStandIn.clear();
        s_nStandInAnswer = c.nAnswer;
        EXPECT_EQ(c.bExpected, ConfirmQuit(nullptr, c.bEnglish)) << c.nAnswer;
        ASSERT_EQ(1u, s_vStandIn.size());
        EXPECT_EQ(c.lpText, s_vStandIn[0].strText);
        EXPECT_EQ(c.lpCaption, s_vStandIn[0].strCaption);
        EXPECT_EQ((UINT)MB_YESNO, s_vStandIn[0].uType);
    }
}

TEST_F(cMesBoxTest, ConfirmQuitInARealBox)
{
    cBoxAnswerer answerer(IDNO);
    EXPECT_FALSE(ConfirmQuit(nullptr, FALSE));
    answerer.SetAnswer(IDYES);
    EXPECT_TRUE(ConfirmQuit(nullptr, FALSE));
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("終了確認", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("終了しますか？"));
}

} // namespace

namespace {

// What the box of this thread looked like when a timer found it shown.
struct BOXLOOK {
    RECT rc;
    bool bFound;
    int nTicks;
};
BOXLOOK s_Look;

BOOL CALLBACK FindShownBox(HWND hWnd, LPARAM lParam)
{
    char szClass[16] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpA(szClass, "#32770") == 0 && IsWindowVisible(hWnd)) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Runs inside the box's own loop: reads where the box is, then answers No.
// After 10 s without a box the loop is ended, so the test never waits on it.
void CALLBACK LookAtTheBox(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hBox = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindShownBox, (LPARAM)&hBox);
    if (hBox && !s_Look.bFound) {
        s_Look.bFound = GetWindowRect(hBox, &s_Look.rc) != FALSE;
        PostMessageA(hBox, WM_COMMAND, IDNO, 0);
    } else if (++s_Look.nTicks > 200) {
        PostQuitMessage(0);
    }
}

} // namespace

// A box opens on the middle of its owner, wherever the owner is on the
// screen, not on the middle of the screen.
TEST_F(cMesBoxTest, AWindowsBoxOpensCentredOnItsOwner)
{
    HWND hOwner = CreateWindowA("STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 500, 400, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hOwner);
    s_Look = BOXLOOK();
    UINT_PTR nTimer = SetTimer(nullptr, 0, 50, LookAtTheBox);
    const int nAnswer = MesBox(hOwner, "Would you like to quit?\n", "End confirmation", MB_YESNO);
    KillTimer(nullptr, nTimer);
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    DestroyWindow(hOwner);
    ASSERT_TRUE(s_Look.bFound) << "the box was not shown";
    EXPECT_EQ(IDNO, nAnswer);
    // The owner's middle is (290, 230).
    EXPECT_NEAR(290, (s_Look.rc.left + s_Look.rc.right) / 2, 1);
    EXPECT_NEAR(230, (s_Look.rc.top + s_Look.rc.bottom) / 2, 1);
}
