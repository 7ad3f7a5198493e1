// Colour values, the DirectDraw lock and the message box of a started layer.
#include "framework/Base.h"
#include "game/media/DDLock.h"

#include "game/media/DDScene.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/support/BoxAnswerer.h"

namespace {

class cDDColorValueTest : public cDDDrawFixture {
protected:
    void TearDown() override
    {
        g_DD.nWindowMode = 1;
        cDDDrawFixture::TearDown();
    }
};

TEST_F(cDDColorValueTest, PaletteNumbersInDirect3D)
{
    ASSERT_TRUE(Start(true));
    g_DD.Palette[7] = {255, 128, 0, 0};
    EXPECT_EQ(0xFFFF8000u, PalNumToRGB(7));
    EXPECT_EQ(lpDTCon->dwKeyClear, PalNumToRGB(0));
    EXPECT_FALSE(FileHasLine("trace.txt", "PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 256"));
    EXPECT_EQ(0u, PalNumToRGB(256));
    EXPECT_TRUE(FileHasLine("trace.txt", "PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 256"));
    EXPECT_EQ(0, DDPalToRGB16(&g_DD.Palette[7]));
    EXPECT_TRUE(FileHasLine("trace.txt", "DDPalToRGB16はDirect3Dでは未対応"));
}

TEST_F(cDDColorValueTest, PaletteNumbersInDirectDraw)
{
    ASSERT_TRUE(Start(false));
    g_DD.Palette[7] = {255, 128, 0, 0};
    EXPECT_EQ(0x00FF8000u, PalNumToRGB(7));
    EXPECT_EQ(0x00000000u, PalNumToRGB(0) & 0xFF000000u);
}

TEST_F(cDDColorValueTest, SixteenBitDirectDrawValuesMaskTheChannels)
{
    // The rule on an R5G6B5 display, whose entries hold values in channel range.
    const int nBpp = g_DD.nBpp;
    const DDPIXELFORMAT_INFO Saved = g_SurfaceFormat;
    g_DD.nBpp = 16;
    g_SurfaceFormat = {11, 5, 0, 0, 31, 63, 31, 0};
    g_DD.Palette[3] = {31, 40, 7, 0};
    const WORD wWant = (31 << 11) | (40 << 5) | 7;
    EXPECT_EQ(wWant, PalNumToRGB(3));
    EXPECT_EQ(wWant, DDPalToRGB16(&g_DD.Palette[3]));
    g_DD.nBpp = nBpp;
    g_SurfaceFormat = Saved;
}

TEST_F(cDDColorValueTest, LockInDirect3DFailsWithoutAPointer)
{
    ASSERT_TRUE(Start(true));
    DDSURFACEDESC2 desc = {};
    char cSentinel = 0;
    void* lpBits = &cSentinel;
    EXPECT_FALSE(DDLock(nullptr, &desc, &lpBits, 32));
    EXPECT_EQ(nullptr, lpBits);
    EXPECT_TRUE(FileHasLine("trace.txt", "D3DではDDLockは未対応"));
}

TEST_F(cDDColorValueTest, LockInDirectDrawGivesTheBitsForKnownDepths)
{
    ASSERT_TRUE(Start(false));
    DDSURFACEDATA* lpSD = NewSurface(16, 16);
    IDirectDrawSurface7* lpSurface = lpSD->lpDD->lpSurface;
    DDSURFACEDESC2 desc = {};
    void* lpBits = nullptr;
    ASSERT_TRUE(DDLock(lpSurface, &desc, &lpBits, 24));
    EXPECT_EQ(124u, desc.dwSize);
    EXPECT_NE(nullptr, desc.lpSurface);
    EXPECT_EQ(desc.lpSurface, lpBits);
    lpSurface->Unlock(nullptr);

    char cSentinel = 0;
    lpBits = &cSentinel;
    ASSERT_TRUE(DDLock(lpSurface, &desc, &lpBits, 12));
    EXPECT_EQ(&cSentinel, lpBits);
    lpSurface->Unlock(nullptr);
}

TEST_F(cDDColorValueTest, MessageBoxInAWindowReturnsTheButton)
{
    ASSERT_TRUE(Start(true));
    cBoxAnswerer Answerer(IDNO);
    EXPECT_EQ(IDNO, DDMesBox("続けますか？", "確認", MB_YESNO));
    ASSERT_EQ(1u, Answerer.Count());
    EXPECT_EQ("確認", Answerer.Seen()[0].strCaption);
    EXPECT_NE(std::string::npos, Answerer.Seen()[0].strText.find("続けますか？"));
}

TEST_F(cDDColorValueTest, FullScreenDirect3DBoxEndsTheSceneAndHidesTheCursorAgain)
{
    ASSERT_TRUE(Start(true));
    g_DD.nWindowMode = 0;
    ASSERT_EQ(1, DDBeginScene());
    cBoxAnswerer Answerer(IDYES);
    EXPECT_EQ(IDYES, DDMesBox("続けますか？", "確認", MB_YESNO));
    EXPECT_EQ(0, lpDTCon->bInScene);
    int nCount = ShowCursor(TRUE);  // one above what DDMesBox left
    ShowCursor(FALSE);
    EXPECT_LE(nCount, 0);
    DDShowCursor();
}

// A windowed DirectDraw object cannot flip to the GDI surface: taken for full
// screen, the dialog mode fails and no box opens.
TEST_F(cDDColorValueTest, FailedDialogModeShowsNoBoxAndTracesTheTexts)
{
    ASSERT_TRUE(Start(false));
    g_DD.nWindowMode = 0;
    cBoxAnswerer Answerer(IDYES);
    EXPECT_EQ(0, DDMesBox("本文", "題", MB_YESNO));
    EXPECT_EQ(0u, Answerer.Count());
    EXPECT_TRUE(FileHasLine("trace.txt", "DDMesBox 失敗! 本文, 題"));
}

} // namespace
