#include "framework/Base.h"
#include "game/data/StageForPlay.h"
#include "editor/data/StageFile.h"
#include "editor/data/StageLoader.h"
#include "framework/Failure.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cStageLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        g_hMainWnd = m_Window.Handle();
        CreateDirectoryA("stg", nullptr);
    }
    void TearDown() override { ResetGameDataState(); }
    cTestMainWindow m_Window;
};

cByteBuilder StageBytes(int nVersion, int nLast)
{
    cByteBuilder b;
    b.I32(nVersion).I32(0).I32(0).I32(nLast);
    return b;
}

TEST_F(cStageLoaderTest, EndMarkerFromVersion174)
{
    struct CASE {
        int nVersion;
        int nLast;
        BOOL bOk;
    };
    const CASE cases[] = {
        { 173, 5, TRUE },
        { 174, 5, FALSE },
        { 174, STAGE_END_MARKER, TRUE },
        { 962, STAGE_END_MARKER, TRUE },
        { 962, STAGE_END_MARKER + 1, FALSE },
    };
    for (const CASE& c : cases) {
        ResetGameDataState();
        g_hMainWnd = m_Window.Handle();
        ASSERT_TRUE(StageBytes(c.nVersion, c.nLast).WriteTo("stg\\s.stg4_962"));
        cBoxAnswerer answerer;
        EXPECT_EQ(c.bOk, CheckStageEndMarker("stg\\s.stg4_962")) << c.nVersion;
        EXPECT_EQ(!c.bOk, g_bFatalError) << c.nVersion;
        if (c.bOk) {
            EXPECT_EQ(0u, answerer.Count());
            continue;
        }
        std::vector<BOXSEEN> seen = answerer.Seen();
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("エラー", seen[0].strCaption);
        EXPECT_EQ("ステージファイル stg\\s.stg4_962 が破損しています！", seen[0].strText);
    }
    m_Window.Pump();
    EXPECT_EQ(2, m_Window.CloseCount());
}

TEST_F(cStageLoaderTest, EndMarkerOfShortAndMissingFiles)
{
    cByteBuilder b;
    b.I32(500).I16(1);
    ASSERT_TRUE(b.WriteTo("stg\\short.stg4_500"));
    cBoxAnswerer answerer;
    EXPECT_FALSE(CheckStageEndMarker("stg\\short.stg4_500"));
    EXPECT_TRUE(CheckStageEndMarker("stg\\none.stg4_962")) << "the read that follows reports it";
    EXPECT_EQ(1u, answerer.Count());
}

TEST_F(cStageLoaderTest, NumberedSearchTakesTheHighestVersion)
{
    ASSERT_TRUE(StageBytes(950, 0).WriteTo("stg\\a.stg4_950"));
    ASSERT_TRUE(StageBytes(962, 0).WriteTo("stg\\a.stg4_962"));
    ASSERT_TRUE(StageBytes(962, 0).WriteTo("stg\\b.stg4_100"));
    cString strPath = "kept";
    EXPECT_FALSE(ResolveStagePath("stg\\c.stg4", TRUE, strPath));
    EXPECT_EQ("kept", std::string(strPath));
    ASSERT_TRUE(ResolveStagePath("stg\\a.stg4", TRUE, strPath));
    EXPECT_EQ("stg\\a.stg4_962", std::string(strPath));

    char szFull[MAX_PATH];
    GetFullPathNameA("stg\\a.stg4_950", MAX_PATH, szFull, nullptr);
    ASSERT_TRUE(ResolveStagePath(szFull, FALSE, strPath));
    EXPECT_EQ(".\\stg\\a.stg4_950", std::string(strPath));
}

// What the loader thread saw.
std::atomic<int> s_nSent(0);
std::atomic<BOOL> s_bReadDone(FALSE);
std::atomic<DWORD> s_nCaller(0);
HWND s_hCallerWnd = nullptr;

void SendToCaller()
{
    // Returns only when the calling thread dispatches it.
    s_nSent = (int)SendMessageA(s_hCallerWnd, WM_USER + 7, 0, 0);
    s_bReadDone = TRUE;
}

void QuitThenFinish()
{
    PostThreadMessageA(s_nCaller, WM_QUIT, 42, 0);
    // The read goes on a while after the quit (the subject), no wait for anything.
    Sleep(300);
    s_bReadDone = TRUE;
}

LRESULT CALLBACK CallerWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return uMsg == WM_USER + 7 ? 5 : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

TEST_F(cStageLoaderTest, CallerServesItsMessagesWhileTheLoaderRuns)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CallerWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZtStageLoaderCaller";
    RegisterClassA(&wc);
    s_hCallerWnd = CreateWindowA("ZtStageLoaderCaller", "", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    s_nSent = 0;
    s_bReadDone = FALSE;
    EXPECT_TRUE(RunStageLoader(SendToCaller));
    EXPECT_TRUE(s_bReadDone);
    EXPECT_EQ(5, s_nSent);
    EXPECT_FALSE(IsStageLoadAbandoned());
    DestroyWindow(s_hCallerWnd);
}

TEST_F(cStageLoaderTest, QuitDuringALoadIsPostedAgainAndTheLoaderFinishes)
{
    s_nCaller = GetCurrentThreadId();
    s_bReadDone = FALSE;
    EXPECT_FALSE(RunStageLoader(QuitThenFinish));
    EXPECT_TRUE(IsStageLoadAbandoned());
    EXPECT_TRUE(s_bReadDone) << "let finish, not terminated";
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(42u, msg.wParam);
}

} // namespace
