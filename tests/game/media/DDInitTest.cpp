#include "framework/Base.h"
#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "game/media/DDInit.h"
#include "game/media/DDLock.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

unsigned short X87ControlWord()
{
    unsigned short cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

class cDDInitTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        SetTraceFile(1, "trace.txt");
    }
    void TearDown() override
    {
        DDReleaseAll();
        SetTraceFile(0, "trace.txt");
        ResetFrameworkState();
    }
    cBoxAnswerer m_Boxes;
    cDDTestWindow m_Window;
};

void ExpectFormat(const DDPIXELFORMAT_INFO& f, int r, int g, int b, int nMax)
{
    EXPECT_EQ(r, f.nRShift);
    EXPECT_EQ(g, f.nGShift);
    EXPECT_EQ(b, f.nBShift);
    EXPECT_EQ(nMax, f.nRMax);
    EXPECT_EQ(nMax, f.nGMax);
    EXPECT_EQ(nMax, f.nBMax);
}

} // namespace

TEST_F(cDDInitTest, Direct3DWindowStartsWithItsSurfacesAndLogLines)
{
    unsigned short cwBefore = X87ControlWord();
    ASSERT_TRUE(StartWindowed(TRUE, m_Window.Handle()));
    // The device leaves the floating-point state of game logic alone.
    EXPECT_EQ(cwBefore, X87ControlWord());

    EXPECT_TRUE(FileHasLine(GetLogFile(), "VSync : 0"));
    EXPECT_TRUE(FileHasLine(GetLogFile(), "Device HAL-HARD"));
    EXPECT_TRUE(FileHasLine(GetLogFile(), "X8R8G8B8"));
    ASSERT_NE(nullptr, lpDTCon);
    EXPECT_EQ(D3DFMT_X8R8G8B8, lpDTCon->backBufferFormat);
    EXPECT_EQ(D3DFMT_A8R8G8B8, lpDTCon->textureFormat);
    EXPECT_EQ(0xFFFFFFFFu, lpDTCon->dwDrawColor);
    EXPECT_EQ(D3DTOP_MODULATE, lpDTCon->dwColorOp);
    EXPECT_EQ(D3DTOP_SELECTARG1, lpDTCon->dwAlphaOp);
    ExpectFormat(g_SurfaceFormat, 16, 8, 0, 255);
    EXPECT_EQ(24, g_SurfaceFormat.nAShift);

    EXPECT_STREQ("BackBuffer", BackBuffer.szName);
    EXPECT_EQ(0, BackBuffer.lpDT->nId);
    EXPECT_NE(nullptr, BackBuffer.lpDT->lpSurface);
    for (DDSURFACEDATA* lpSD : {&VirBackBuffer, &WorkSD}) {
        ASSERT_NE(nullptr, lpSD->lpDT);
        EXPECT_NE(nullptr, lpSD->lpDT->lpTexture);
        EXPECT_EQ(1, lpSD->lpDT->bRenderTarget);
        EXPECT_EQ(640, lpSD->nWidth);
        EXPECT_EQ(480, lpSD->nHeight);
    }
    EXPECT_STREQ("VirBackBuffer", VirBackBuffer.szName);
    EXPECT_STREQ("WorkSD", WorkSD.szName);
    EXPECT_EQ(3, lpDTCon->nNextSurfaceId);

    EXPECT_TRUE(g_DDLayerState.bInitialized);
    EXPECT_TRUE(g_DDLayerState.bHasDirect3D);
    EXPECT_FALSE(g_DDLayerState.bHasDirectDraw);
    EXPECT_TRUE(g_DDLayerState.bWindowed);
    EXPECT_EQ(32, g_DDLayerState.nBpp);
    EXPECT_EQ(&DDMesBox, GetDDMesBoxFunc());
    EXPECT_TRUE(DDPresent(60, 0, nullptr));

    DDReleaseAll();
    EXPECT_EQ(nullptr, lpDTCon);
    EXPECT_EQ(nullptr, BackBuffer.lpDT);
    EXPECT_FALSE(g_DDLayerState.bInitialized);
    EXPECT_FALSE(g_DDLayerState.bHasDirect3D);
    EXPECT_EQ(0, DDRestoreListCount());
}

TEST_F(cDDInitTest, FailedDirect3DThenDirectDrawGetsTheDisplayFormat)
{
    // The device cannot be created after the formats were chosen.
    DDForceDeviceFailure(TRUE);
    bool bStarted = StartWindowed(TRUE, m_Window.Handle());
    DDForceDeviceFailure(FALSE);
    ASSERT_FALSE(bStarted);
    EXPECT_TRUE(FileHasLine("trace.txt", "CreateDevice Err"));
    ExpectFormat(g_SurfaceFormat, 16, 8, 0, 255);
    DDReleaseAll();
    EXPECT_EQ(nullptr, lpDTCon);

    ASSERT_TRUE(StartWindowed(FALSE, m_Window.Handle()));
    EXPECT_EQ(nullptr, lpDTCon);
    EXPECT_NE(nullptr, g_lpDDCon);
    ExpectFormat(g_SurfaceFormat, 16, 8, 0, 255);
    EXPECT_TRUE(g_DDLayerState.bHasDirectDraw);
    EXPECT_FALSE(g_DDLayerState.bHasDirect3D);
    EXPECT_NE(nullptr, PrimarySD.lpDD->lpSurface);
    EXPECT_NE(nullptr, BackBuffer.lpDD->lpSurface);
    EXPECT_EQ(640, BackBuffer.nWidth);
    EXPECT_EQ(480, BackBuffer.nHeight);
    EXPECT_EQ(1, DDWorkSD.nDDMemory);
}

TEST_F(cDDInitTest, DirectDrawAgainReplacesTheEarlierObjects)
{
    ASSERT_TRUE(StartWindowed(FALSE, m_Window.Handle()));
    ASSERT_TRUE(StartWindowed(FALSE, m_Window.Handle()));
    ExpectFormat(g_SurfaceFormat, 16, 8, 0, 255);
    EXPECT_NE(nullptr, g_lpDDCon);
    EXPECT_EQ(0u, m_Boxes.Count()); // no leak box from the release
}

TEST_F(cDDInitTest, Direct3DAtOtherDepthsFailsSilently)
{
    for (int nBpp : {24, 8}) {
        EXPECT_FALSE(DDInit(TRUE, m_Window.Handle(), 640, 480, nBpp, 0, 1, 1, 60, 0, nullptr, nullptr, 0));
        DDReleaseAll();
        EXPECT_EQ(nullptr, lpDTCon);
    }
    EXPECT_EQ(0u, m_Boxes.Count());
}

TEST_F(cDDInitTest, InitErrorCodesAreTracedByName)
{
    struct {
        int nCode;
        const char* lpName;
    } cases[] = {{1, "CREATEEX_ERR"},  {2, "SETCOOPLEVEL_ERR"}, {3, "SETDISPLAYMODE_ERR"}, {4, "CREATESURFACE_ERR"},
                 {5, "GETATTACHEDSURFACE_ERR"}, {6, "CREATEPALETTE_ERR"}, {7, "SETPALETTE_ERR"},
                 {10, "CLIPPER_ERR"}, {11, "SETHWND_ERR"}, {12, "SETCLIPPER_ERR"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(DDReportInitError(c.nCode)) << c.nCode;
        EXPECT_TRUE(FileHasLine("trace.txt", c.lpName)) << c.lpName;
    }
    EXPECT_TRUE(DDReportInitError(0));
    EXPECT_TRUE(DDReportInitError(8));
}

TEST_F(cDDInitTest, DrawStateIsHarmlessInDirectDraw)
{
    ASSERT_TRUE(StartWindowed(FALSE, m_Window.Handle()));
    DDSetDrawColor(0x80FFFFFF);
    DDSetColorOp(D3DTOP_ADD);
    DDSetAlphaOp(D3DTOP_DISABLE);
    DDSetVirBackBuffer(1);
    DDSURFACEDATA* lpSD = &BackBuffer;
    EXPECT_FALSE(DDRedirectBackBuffer(&lpSD));
    EXPECT_EQ(&BackBuffer, lpSD);
    EXPECT_TRUE(DDPresent(60, 0, nullptr));
}

TEST_F(cDDInitTest, VirtualBackBufferRedirectsAndFlushes)
{
    ASSERT_TRUE(StartWindowed(TRUE, m_Window.Handle()));
    DDSetVirBackBuffer(1);
    DDSURFACEDATA* lpSD = &BackBuffer;
    EXPECT_TRUE(DDRedirectBackBuffer(&lpSD));
    EXPECT_EQ(&VirBackBuffer, lpSD);
    ASSERT_TRUE(DDFillRectColor(&VirBackBuffer, 0, 0, 640, 480, 0xFF336699));
    DDSetVirBackBuffer(0);
    EXPECT_EQ(0x336699u, ReadPixel(&BackBuffer, 10, 10) & 0xFFFFFF);
}

TEST_F(cDDInitTest, MesBoxInAWindowIsAPlainBoxWithTheAnswer)
{
    ASSERT_TRUE(StartWindowed(TRUE, m_Window.Handle()));
    m_Boxes.SetAnswer(IDYES);
    EXPECT_EQ(IDYES, DDMesBox("本文", "題", MB_YESNO));
    ASSERT_TRUE(m_Boxes.WaitFor(1));
    EXPECT_EQ("題", m_Boxes.Seen()[0].strCaption);
}
