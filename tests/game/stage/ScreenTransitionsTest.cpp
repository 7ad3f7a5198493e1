#include "framework/Base.h"
#include "game/stage/ScreenTransitions.h"
#include "tests/game/media/DDDrawFixture.h"

namespace {

// A screen whose every pixel tells where it came from: blue the column (mod
// 256), green the row (mod 256), red the row's second 256.
DWORD Origin(int x, int y) { return 0xFF000000 | (y >> 8) * 0x800000 | (y & 255) << 8 | (x & 255); }

class cScreenTransitionsTest : public cDDDrawFixture {
protected:
    void Prepare(bool bDirect3D, int nStart, int nEnd, int nDuration)
    {
        ASSERT_TRUE(Start(bDirect3D));
        m_lpScreen = NewSurface(640, 480);
        m_lpWork = NewSurface(640, 480);
        m_lpEmpty = NewSurface(640, 480);
        DDFillSurface(m_lpEmpty, 16);
        Paint(m_lpScreen, Origin);
        m_Entry.m_nKind = 7;
        const int params[5] = { nDuration, nStart, nEnd, 1, 1 }; // one wave, 1-pixel strips
        for (int i = 0; i < 5; i++) {
            m_Entry.m_anParam[i] = params[i];
        }
        m_Run.m_lpEffect = &m_Entry;
        m_Run.SetUpValues();
    }
    void CheckWave(bool bDirect3D);

    DDSURFACEDATA* m_lpScreen = nullptr;
    DDSURFACEDATA* m_lpWork = nullptr;
    DDSURFACEDATA* m_lpEmpty = nullptr;
    cEdScrEffect m_Entry;
    cScreenEffectRun m_Run;
};

// Amplitude 8, one wave over the 640 columns: column i moves by
// trunc(8 sin((i + 1) × 360 / 640 degrees)); column 159 (90°) 8 down,
// column 479 (270°) 8 up, columns 319 and 639 (180°, 360°) stay; where a
// column moved away, colour 16 shows.
void cScreenTransitionsTest::CheckWave(bool bDirect3D)
{
    Prepare(bDirect3D, 8, 8, 10);
    EXPECT_EQ(0, VerticalWaveEffect(m_Run, 1, m_lpScreen, m_lpWork));
    const DWORD dwEmpty = Rgb(At(m_lpEmpty, 0, 0));
    for (int y : { 0, 7 }) {
        EXPECT_EQ(dwEmpty, Rgb(At(m_lpScreen, 159, y))) << y;
    }
    EXPECT_EQ(Rgb(Origin(159, 0)), Rgb(At(m_lpScreen, 159, 8)));
    EXPECT_EQ(Rgb(Origin(159, 300)), Rgb(At(m_lpScreen, 159, 308)));
    EXPECT_EQ(Rgb(Origin(479, 8)), Rgb(At(m_lpScreen, 479, 0)));
    EXPECT_EQ(Rgb(Origin(479, 479)), Rgb(At(m_lpScreen, 479, 471)));
    EXPECT_EQ(dwEmpty, Rgb(At(m_lpScreen, 479, 472)));
    EXPECT_EQ(dwEmpty, Rgb(At(m_lpScreen, 479, 479)));
    for (int x : { 319, 639 }) {
        EXPECT_EQ(Rgb(Origin(x, 0)), Rgb(At(m_lpScreen, x, 0))) << x;
        EXPECT_EQ(Rgb(Origin(x, 479)), Rgb(At(m_lpScreen, x, 479))) << x;
    }
    // Held: neither the phase nor the amplitude moved.
    EXPECT_EQ(0, m_Run.m_nWork[0]);
    EXPECT_EQ(8.0, m_Run.m_dValue);
    VerticalWaveEffect(m_Run, 0, m_lpScreen, m_lpWork);
    EXPECT_EQ(1, m_Run.m_nWork[0]);
}

} // namespace

TEST_F(cScreenTransitionsTest, TheWaveMovesColumnsUpAndDownOverColour16) { CheckWave(false); }

TEST_F(cScreenTransitionsTest, TheWaveMovesColumnsUpAndDownOverColour16UnderDirect3D) { CheckWave(true); }

// From 0 to 32 over 10 tenths the amplitude grows by 32 / 60 a frame; the
// effect ends at the first step after which the truncated amplitude exceeds
// 32: 62 × 32 / 60 = 33.07 (61 steps give 32.53).
TEST_F(cScreenTransitionsTest, TheWaveFrom0To32Over10TenthsEndsAtItsSixtySecondStep)
{
    Prepare(false, 0, 32, 10);
    EXPECT_DOUBLE_EQ(32.0 / 60, m_Run.m_dSpeed);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(0, VerticalWaveEffect(m_Run, 1, m_lpScreen, m_lpWork)); // held frames do not count
    }
    int nEnd = 0;
    for (int n = 1; n <= 100 && !nEnd; n++) {
        if (VerticalWaveEffect(m_Run, 0, m_lpScreen, m_lpWork)) {
            nEnd = n;
        }
    }
    EXPECT_EQ(62, nEnd);
    EXPECT_EQ(62, m_Run.m_nWork[0]);
}

// A falling wave ends below its end value; a duration of 0 reaches the end
// in one frame instead of dividing by zero; the phase wraps at 360.
TEST_F(cScreenTransitionsTest, FallingWavesZeroDurationsAndThePhaseWrap)
{
    Prepare(false, 32, 0, 0);
    EXPECT_DOUBLE_EQ(32.0, m_Run.m_dSpeed);
    EXPECT_EQ(0, VerticalWaveEffect(m_Run, 0, m_lpScreen, m_lpWork)); // 32 -> 0
    EXPECT_EQ(1, VerticalWaveEffect(m_Run, 0, m_lpScreen, m_lpWork)); // 0 -> -32
    m_Run.m_nWork[0] = 359;
    m_Run.m_dValue = 5;
    VerticalWaveEffect(m_Run, 0, m_lpScreen, m_lpWork);
    EXPECT_EQ(0, m_Run.m_nWork[0]);
}
