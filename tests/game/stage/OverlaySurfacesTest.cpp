#include "framework/Base.h"
#include "framework/Failure.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameErrorBox.h"
#include "game/media/DDRestore.h"
#include "game/stage/OverlaySurfaces.h"
#include "game/stage/StagePlay.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/stage/StageTestSupport.h"

#include <string>

namespace {

const DWORD RED = 0xC00000, GREEN = 0x00C000, BLUE = 0x0000C0, YELLOW = 0xC0C000;

std::string g_strBox;
void RecordBox(const char* lpText)
{
    g_strBox = lpText;
}

// Effect 1: a strip of three 8 x 8 frames, red, green and blue, a tenth each;
// effect 2 names a file that is not there. Picture 1: a 20 x 10 yellow
// bitmap; picture 2 a missing file.
class cOverlaySurfacesTest : public cDDDrawFixture {
protected:
    void Prepare(bool bDirect3D)
    {
        ASSERT_TRUE(Start(bDirect3D));
        ASSERT_TRUE(WriteBmp24("ov_strip.bmp", 24, 8, [](int x, int) { return x < 8 ? RED : x < 16 ? GREEN : BLUE; }));
        ASSERT_TRUE(WriteBmp24("ov_picture.bmp", 20, 10, [](int, int) { return YELLOW; }));
        g_Database.m_vEffects.resize(3);
        for (int n = 1; n <= 2; n++) {
            cEdEffect& e = g_Database.m_vEffects[n];
            e.m_strPath = n == 1 ? "ov_strip.bmp" : "ov_missing_strip.bmp";
            e.m_nWidth = e.m_nHeight = 8;
            e.m_vFrames.clear();
            for (int f = 0; f < 3; f++) {
                cEdEffectFrame frame;
                frame.m_nFrame = f;
                frame.m_nTime = 1;
                e.m_vFrames.push_back(frame);
            }
        }
        BuildEffectPatternTable(g_EffectPatternTable);
        g_Database.m_vPictures.resize(3);
        g_Database.m_vPictures[1].m_strPath = "ov_picture.bmp";
        g_Database.m_vPictures[2].m_strPath = "ov_missing_picture.bmp";
        SetGameErrorBoxFunc(RecordBox);
        g_strBox.clear();
        m_lpTarget = NewSurface(640, 480);
        ASSERT_TRUE(play.SetupStage(MakeStage(30, 15, 1, 3, 5, 12), nullptr));
        m_Surfaces.LoadEffects();
        m_Surfaces.Attach(play.m_Overlays);
    }
    void TearDown() override
    {
        play.m_Overlays.Clear();
        m_Surfaces.Release();
        SetGameErrorBoxFunc(nullptr);
        g_Database.m_vEffects.clear();
        g_Database.m_vPictures.clear();
        g_EffectPatternTable.clear();
        g_bFatalError = FALSE;
        cDDDrawFixture::TearDown();
    }
    void Clean() { DDFillSurfaceColor(m_lpTarget, 0); }
    DWORD Px(int x, int y) { return Rgb(At(m_lpTarget, x, y)); }
    // The screen position of a map point.
    int ScreenX(int x) { return x - (int)play.m_ScrollX.m_dPos; }
    int ScreenY(int y) { return y - (int)play.m_ScrollY.m_dPos; }
    // Picture 1 centred on the screen for 60 frames.
    static cPictureStart CentredPicture()
    {
        cPictureStart p;
        p.m_nPicture = 1;
        p.m_nMode = 2;
        p.m_nFrames = 60;
        return p;
    }
    void EffectsDrawTheirFrames();
    void PicturesDrawTheirBitmaps();

    cStagePlay play;
    cOverlaySurfaces m_Surfaces;
    DDSURFACEDATA* m_lpTarget = nullptr;
};

void cOverlaySurfacesTest::EffectsDrawTheirFrames()
{
    // Both strips of effect 1; effect 2's file is missing, so it has none.
    ASSERT_NE(nullptr, m_Surfaces.EffectSheet(1, FALSE));
    ASSERT_NE(nullptr, m_Surfaces.EffectSheet(1, TRUE));
    EXPECT_EQ(24, m_Surfaces.EffectSheet(1, TRUE)->nWidth);
    EXPECT_EQ(nullptr, m_Surfaces.EffectSheet(2, FALSE));
    EXPECT_EQ(nullptr, m_Surfaces.EffectSheet(0, FALSE));
    EXPECT_EQ(nullptr, m_Surfaces.EffectSheet(3, FALSE));
    const int x = (int)play.m_ScrollX.m_dPos + 100, y = (int)play.m_ScrollY.m_dPos + 60;
    cEffectStart plain;
    plain.m_nEffect = 1;
    plain.m_nX = x;
    plain.m_nY = y;
    plain.m_nWidth = plain.m_nHeight = 8;
    cEffectStart scaled = plain;
    scaled.m_nX = x + 100;
    scaled.m_nWidth = scaled.m_nHeight = 16;
    cEffectStart missing = plain;
    missing.m_nEffect = 2;
    missing.m_nX = x + 200;
    play.AddEffect(plain);
    play.AddEffect(scaled);
    play.AddEffect(missing);
    Clean();
    play.DrawEffects(m_lpTarget, FALSE);
    EXPECT_EQ(RED, Px(ScreenX(x), ScreenY(y)));
    EXPECT_EQ(RED, Px(ScreenX(x) + 7, ScreenY(y) + 7));
    EXPECT_EQ(0u, Px(ScreenX(x) + 8, ScreenY(y) + 8));
    // The scaled one covers 16 x 16 with its first frame.
    EXPECT_EQ(RED, Px(ScreenX(x + 100) + 1, ScreenY(y) + 1));
    EXPECT_EQ(RED, Px(ScreenX(x + 100) + 14, ScreenY(y) + 14));
    EXPECT_EQ(0u, Px(ScreenX(x + 100) + 17, ScreenY(y) + 17));
    EXPECT_EQ(0u, Px(ScreenX(x + 200) + 2, ScreenY(y) + 2));
    // The seventh draw shows the second frame.
    for (int i = 0; i < 6; i++) {
        Clean();
        play.DrawEffects(m_lpTarget, FALSE);
    }
    EXPECT_EQ(GREEN, Px(ScreenX(x) + 3, ScreenY(y) + 3));
    EXPECT_EQ(GREEN, Px(ScreenX(x + 100) + 8, ScreenY(y) + 8));
}

void cOverlaySurfacesTest::PicturesDrawTheirBitmaps()
{
    // Centred on the screen for 60 frames, at 100 % and at 200 %.
    cPictureStart p = CentredPicture();
    const int nKey = play.ShowPicture(p);
    ASSERT_NE(0, nKey);
    p.m_nScale = 200;
    p.m_nOffY = 100;
    p.m_bFront = 1;
    ASSERT_NE(0, play.ShowPicture(p));
    Clean();
    play.DrawPictures(m_lpTarget, 0, FALSE);
    EXPECT_EQ(YELLOW, Px(310, 235));
    EXPECT_EQ(YELLOW, Px(329, 244));
    EXPECT_EQ(0u, Px(330, 245));
    EXPECT_EQ(0u, Px(300, 340));
    play.DrawPictures(m_lpTarget, 1, FALSE);
    EXPECT_EQ(YELLOW, Px(300, 330));
    EXPECT_EQ(YELLOW, Px(339, 349));
    EXPECT_EQ(0u, Px(340, 350));
    EXPECT_EQ("", g_strBox);
    EXPECT_FALSE(g_bFatalError.load());
    // A picture whose file is missing is not shown; the game says so and
    // closes.
    p.m_nPicture = 2;
    EXPECT_EQ(0, play.ShowPicture(p));
    EXPECT_EQ("ov_missing_picture.bmp 読み込み失敗！", g_strBox);
    EXPECT_TRUE(g_bFatalError.load());
    EXPECT_EQ(2u, play.m_Overlays.m_Pictures.size());
}

} // namespace

TEST_F(cOverlaySurfacesTest, EffectsDrawTheirFramesFromTheLoadedStrips) { Prepare(false); EffectsDrawTheirFrames(); }

TEST_F(cOverlaySurfacesTest, EffectsDrawTheirFramesFromTheLoadedStripsUnderDirect3D)
{
    Prepare(true);
    EffectsDrawTheirFrames();
}

TEST_F(cOverlaySurfacesTest, PicturesDrawTheirBitmaps) { Prepare(false); PicturesDrawTheirBitmaps(); }

TEST_F(cOverlaySurfacesTest, PicturesDrawTheirBitmapsUnderDirect3D)
{
    Prepare(true);
    PicturesDrawTheirBitmaps();
}

// A picture with an ID takes the place of the one shown with it; the same
// file keeps its bitmap, which goes with the last picture showing it.
TEST_F(cOverlaySurfacesTest, APictureWithAnIdReplacesTheOneShownWithIt)
{
    Prepare(false);
    cPictureStart p;
    p.m_nPicture = 1;
    p.m_bById = 1;
    p.m_nPictureId = 7;
    ASSERT_NE(0, play.ShowPicture(p));
    cPictureStart other = p;
    other.m_nPictureId = 8;
    ASSERT_NE(0, play.ShowPicture(other));
    std::weak_ptr<DDSURFACEDATA> wpFirst = play.m_Overlays.m_Pictures.front().m_pSurface;
    p.m_nX = 5;
    p.m_nPlace = PICTURE_SCREEN_TOP_LEFT;
    ASSERT_NE(0, play.ShowPicture(p));
    ASSERT_EQ(2u, play.m_Overlays.m_Pictures.size());
    EXPECT_EQ(7, play.m_Overlays.m_Pictures.front().m_View.m_nPictureId);
    EXPECT_EQ(PICTURE_SCREEN_TOP_LEFT, play.m_Overlays.m_Pictures.front().m_View.m_nPlace);
    EXPECT_EQ(wpFirst.lock(), play.m_Overlays.m_Pictures.front().m_pSurface);
    play.ErasePictures(TRUE, 7);
    EXPECT_TRUE(wpFirst.expired());
    EXPECT_EQ(1u, play.m_Overlays.m_Pictures.size());
}

// The extra-life pop-up shows the accessory sheet's life icon, the 16 x 16
// at (0, 48); centred on the screen it is at (312, 232) at its first draw.
TEST_F(cOverlaySurfacesTest, TheExtraLifePopUpShowsTheLifeIcon)
{
    Prepare(false);
    DDSURFACEDATA* lpSheet = NewSurface(128, 128, 1);
    Paint(lpSheet, [](int x, int y) { return 0xFF000000 | (x < 16 && y >= 48 && y < 64 ? GREEN : BLUE); });
    play.m_Overlays.m_pLifeIcons = lpSheet;
    cMessageSettings m;
    m.m_nKind = MESSAGE_EXTRA_LIFE;
    m.m_nMode = 2;
    m.m_nFrames = 30;
    m.m_bFixed = 1;
    play.m_Overlays.m_Messages.emplace_back();
    play.m_Overlays.m_Messages.back().Init(m, nullptr);
    Clean();
    play.DrawMessages(m_lpTarget, nullptr, FALSE);
    EXPECT_EQ(GREEN, Px(312, 232));
    EXPECT_EQ(GREEN, Px(327, 247));
    EXPECT_EQ(0u, Px(328, 248));
    EXPECT_EQ(0u, Px(311, 231));
}

// Under DirectDraw the strips and the shown pictures' bitmaps lie in video
// memory. After a lost display they come back with their pixels from their
// files. Wine keeps the pixels of a lost surface, which real video memory
// does not, so they are wiped first, as the loss would.
TEST_F(cOverlaySurfacesTest, UnderDirectDrawLostStripsAndPicturesGetTheirPixelsBack)
{
    Prepare(false);
    ASSERT_NE(0, play.ShowPicture(CentredPicture()));
    DDSURFACEDATA* lpPlain = m_Surfaces.EffectSheet(1, FALSE);
    DDSURFACEDATA* lpStretch = m_Surfaces.EffectSheet(1, TRUE);
    DDSURFACEDATA* lpPicture = play.m_Overlays.m_Pictures.front().m_pSurface.get();
    ASSERT_NE(nullptr, lpPlain);
    ASSERT_NE(nullptr, lpStretch);
    ASSERT_NE(nullptr, lpPicture);
    for (DDSURFACEDATA* lpSD : { lpPlain, lpPicture }) {
        DDFillSurfaceColor(lpSD, BLUE);
    }
    ASSERT_TRUE(LoseDirectDrawSurfaces());
    EXPECT_EQ(DDERR_SURFACELOST, lpPlain->lpDD->lpSurface->IsLost());
    EXPECT_EQ(DDERR_SURFACELOST, lpPicture->lpDD->lpSurface->IsLost());
    EXPECT_TRUE(DDRestore());
    EXPECT_TRUE(m_Surfaces.RestoreLost());
    for (DDSURFACEDATA* lpSD : { lpPlain, lpPicture }) {
        EXPECT_EQ(DD_OK, lpSD->lpDD->lpSurface->IsLost());
    }
    // The strip's three frames and the picture, as in their files.
    EXPECT_EQ(RED, Rgb(At(lpPlain, 3, 3)));
    EXPECT_EQ(GREEN, Rgb(At(lpPlain, 11, 3)));
    EXPECT_EQ(BLUE, Rgb(At(lpPlain, 19, 3)));
    EXPECT_EQ(YELLOW, Rgb(At(lpPicture, 10, 5)));
    // The stretch copy in system memory was never lost.
    EXPECT_EQ(GREEN, Rgb(At(lpStretch, 11, 3)));
    // And they draw: the effect's first frame, the picture centred.
    cEffectStart e;
    e.m_nEffect = 1;
    e.m_nX = (int)play.m_ScrollX.m_dPos + 100;
    e.m_nY = (int)play.m_ScrollY.m_dPos + 60;
    e.m_nWidth = e.m_nHeight = 8;
    play.AddEffect(e);
    Clean();
    play.DrawEffects(m_lpTarget, FALSE);
    play.DrawPictures(m_lpTarget, 0, FALSE);
    EXPECT_EQ(RED, Px(103, 63));
    EXPECT_EQ(YELLOW, Px(320, 240));
}
