#include "framework/Base.h"
#include "game/media/DDRestore.h"
#include "framework/Log.h"
#include "game/media/DDFont.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/support/TestEnv.h"

namespace {

const DWORD BLUE = 0xFF0000FF;
const DWORD GREEN = 0xFF00FF00;
char s_szFace[] = "ＭＳ ゴシック";

DWORD Picture(int x, int y)
{
    return (DWORD)((x * 37 + y * 11) & 0xFF) << 16 | (DWORD)(y * 5 & 0xFF) << 8 | 0x40;
}

class cDDRestoreTest : public cDDDrawFixture {
protected:
    void SetUp() override
    {
        cDDDrawFixture::SetUp();
        SetTraceFile(1, "restore_trace.txt");
        DeleteFileA("restore_trace.txt");
        ASSERT_TRUE(Start(true));
        ASSERT_TRUE(WriteBmp24("restore.bmp", 20, 12, Picture));
        ASSERT_EQ(0, DDCreateSurfaceFromFile(&m_File, "restore.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0));
        m_lpDrawn = NewSurface(16, 16, 0, DTMEMORYTYPE_VIDEO_RT);
        DDFillSurfaceColor(m_lpDrawn, BLUE);
        m_lpSystem = NewSurface(16, 16, 0, DTMEMORYTYPE_SYSTEM);
        Paint(m_lpSystem, [](int, int) { return GREEN; });
    }
    void TearDown() override
    {
        DDForceDeviceState(FALSE, D3D_OK);
        DDFreeSurfaceData(&m_File);
        SetTraceFile(0, "restore_trace.txt");
        cDDDrawFixture::TearDown();
    }
    std::vector<std::string> Trace() { return ReadLines("restore_trace.txt"); }

    DDSURFACEDATA m_File;
    DDSURFACEDATA* m_lpDrawn = nullptr;
    DDSURFACEDATA* m_lpSystem = nullptr;
};

} // namespace

TEST_F(cDDRestoreTest, AWorkingDeviceIsLeftAlone)
{
    IDirect3DTexture9* lpTexture = m_lpDrawn->lpDT->lpTexture;
    EXPECT_EQ(1, DDRestoreSurface());
    EXPECT_EQ(lpTexture, m_lpDrawn->lpDT->lpTexture.Get());
    EXPECT_EQ(0, m_lpDrawn->bContentLost);
    EXPECT_EQ(Rgb(BLUE), Rgb(At(m_lpDrawn, 3, 3)));
}

TEST_F(cDDRestoreTest, ALostDeviceReleasesNothingAndIsAskedAgain)
{
    DDForceDeviceState(TRUE, D3DERR_DEVICELOST);
    EXPECT_EQ(0, DDRestoreSurface());
    EXPECT_TRUE(FileHasLine("restore_trace.txt", "復旧失敗…リセット可能な状態ではありません…"));
    EXPECT_TRUE(m_lpDrawn->lpDT->lpTexture);
    EXPECT_TRUE(BackBuffer.lpDT->lpSurface);
    EXPECT_EQ(Rgb(BLUE), Rgb(At(m_lpDrawn, 3, 3)));
    // Once it can be reset, the next request restores.
    DDForceDeviceState(TRUE, D3DERR_DEVICENOTRESET);
    EXPECT_EQ(1, DDRestoreSurface());
}

TEST_F(cDDRestoreTest, AResetRecreatesEverySurfaceOfTheRestoreList)
{
    std::vector<DWORD> vBefore = ReadAll(&m_File);
    Font font;
    font.Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
    DDForceDeviceState(TRUE, D3DERR_DEVICENOTRESET);
    ASSERT_EQ(1, DDRestoreSurface());
    // Loaded from its file: the same picture. In system memory: kept. Made
    // empty and drawn: empty again, flagged for its owner.
    EXPECT_EQ(vBefore, ReadAll(&m_File));
    EXPECT_EQ(Rgb(GREEN), Rgb(At(m_lpSystem, 5, 5)));
    EXPECT_EQ(1, m_lpDrawn->bContentLost);
    EXPECT_EQ(0, m_File.bContentLost);
    EXPECT_NE(Rgb(BLUE), Rgb(At(m_lpDrawn, 3, 3)));
    std::vector<std::string> lines = Trace();
    auto itIn = std::find(lines.begin(), lines.end(), "Restore In");
    auto itOut = std::find(lines.begin(), lines.end(), "Restore Out");
    ASSERT_NE(lines.end(), itIn);
    ASSERT_NE(lines.end(), itOut);
    EXPECT_LT(itIn, itOut);
    EXPECT_EQ(lines.end(), std::find(lines.begin(), lines.end(), "Err"));
    // Text still draws on the reset device.
    g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
    DDFillSurfaceColor(m_lpDrawn, BLUE);
    font.DrawText(m_lpDrawn, 0, 0, "A", 1);
    std::vector<DWORD> vText = ReadAll(m_lpDrawn);
    EXPECT_TRUE(std::any_of(vText.begin(), vText.end(), [](DWORD d) { return Rgb(d) != Rgb(BLUE); }));
}

TEST_F(cDDRestoreTest, TheDirectDrawRestoreIsNotForDirect3D)
{
    EXPECT_TRUE(DDRestore());
    EXPECT_TRUE(FileHasLine("restore_trace.txt", "D3DではDDRestoreは未対応"));
}
