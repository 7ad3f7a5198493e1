#include "framework/Base.h"
#include "game/media/DDEffects.h"
#include "tests/game/media/DDDrawFixture.h"

namespace {

const DWORD BLACK = 0xFF000000;

// Digit d's cell (8 × 8) is filled with grey 20 × (d + 1).
DWORD DigitColour(int d)
{
    DWORD g = (DWORD)(20 * (d + 1));
    return 0xFF000000u | g << 16 | g << 8 | g;
}

class cDDStripEffectsTest : public cDDDrawFixture {
protected:
    void SetUp() override
    {
        cDDDrawFixture::SetUp();
        ASSERT_TRUE(Start(true));
        m_lpDigits = NewSurface(80, 8);
        Paint(m_lpDigits, [](int x, int) { return DigitColour(x / 8); });
        m_lpPicture = NewSurface(32, 16);
        Paint(m_lpPicture, [](int x, int y) { return 0xFF000000u | (DWORD)(x * 8) << 16 | (DWORD)(y * 16) << 8 | 0x20; });
        m_lpTarget = NewSurface(64, 32);
    }
    void Clear() { DDFillSurfaceColor(m_lpTarget, BLACK); }
    DDSURFACEDATA* m_lpDigits = nullptr;
    DDSURFACEDATA* m_lpPicture = nullptr;
    DDSURFACEDATA* m_lpTarget = nullptr;
};

} // namespace

TEST_F(cDDStripEffectsTest, NumbersArePaddedOnTheLeftOrCentred)
{
    Clear();
    DDDrawNumber(m_lpTarget, 0, 0, 8, 8, m_lpDigits, 0, 0, 0, 7, 3, 0);
    EXPECT_EQ(Rgb(BLACK), Rgb(At(m_lpTarget, 12, 4)));
    EXPECT_EQ(Rgb(DigitColour(7)), Rgb(At(m_lpTarget, 20, 4)));  // x + 2 × cellW
    Clear();
    DDDrawNumber(m_lpTarget, 0, 0, 8, 8, m_lpDigits, 0, 0, 0, 7, 3, 1);
    EXPECT_EQ(Rgb(DigitColour(7)), Rgb(At(m_lpTarget, 12, 4)));  // x + cellW
    EXPECT_EQ(Rgb(BLACK), Rgb(At(m_lpTarget, 20, 4)));
    Clear();
    DDDrawNumber(m_lpTarget, 0, 0, 8, 8, m_lpDigits, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Rgb(DigitColour(0)), Rgb(At(m_lpTarget, 4, 4)));
    EXPECT_EQ(Rgb(BLACK), Rgb(At(m_lpTarget, 12, 4)));
    Clear();
    DDDrawNumber(m_lpTarget, 0, 0, 8, 8, m_lpDigits, 0, 0, 0, 305, 0, 0);
    EXPECT_EQ(Rgb(DigitColour(3)), Rgb(At(m_lpTarget, 4, 4)));
    EXPECT_EQ(Rgb(DigitColour(0)), Rgb(At(m_lpTarget, 12, 4)));
    EXPECT_EQ(Rgb(DigitColour(5)), Rgb(At(m_lpTarget, 20, 4)));
}

TEST_F(cDDStripEffectsTest, SplitStripsMoveApartAndTheRemainderIsNotDrawn)
{
    Clear();
    // Strip 8 over w 20: strip 0 down by 2, strip 8 up by 2, columns 16-19 left out.
    DDSplitBlt(m_lpTarget, 0, 4, 20, 8, 8, 2, m_lpPicture, 0, 0, 0, 1);
    EXPECT_EQ(Rgb(At(m_lpPicture, 3, 0)), Rgb(At(m_lpTarget, 3, 6)));
    EXPECT_EQ(Rgb(At(m_lpPicture, 10, 0)), Rgb(At(m_lpTarget, 10, 2)));
    EXPECT_EQ(Rgb(BLACK), Rgb(At(m_lpTarget, 17, 6)));
    EXPECT_EQ(Rgb(BLACK), Rgb(At(m_lpTarget, 3, 4)));
}

TEST_F(cDDStripEffectsTest, WavesAndFlipsAtTheirLimits)
{
    Clear();
    DDWaveBlt(m_lpTarget, 0, 0, 32, 16, 1, 4.0, 0, 0, m_lpPicture, 0, 0, 0, 1);
    EXPECT_EQ(std::vector<DWORD>(64 * 32, BLACK), ReadAll(m_lpTarget));
    // Amplitude 0: the picture unchanged, line by line.
    DDWaveBlt(m_lpTarget, 0, 0, 32, 16, 3, 0.0, 0, 1, m_lpPicture, 0, 0, 0, 1);
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 32; x++) {
            ASSERT_EQ(Rgb(At(m_lpPicture, x, y)), Rgb(At(m_lpTarget, x, y))) << x << "," << y;
        }
    }
    Clear();
    EXPECT_EQ(1, DDFlipBlt(m_lpTarget, 0, 0, 32, 16, m_lpPicture, 0, 0, m_lpPicture, 0, 0, 32, 16, 0, 3, 2));
    EXPECT_EQ(std::vector<DWORD>(64 * 32, BLACK), ReadAll(m_lpTarget));
    // One pixel across cannot turn: drawn as it is, no division by its half.
    DDFlipBlt(m_lpTarget, 0, 0, 1, 16, m_lpPicture, 0, 0, m_lpPicture, 0, 0, 1, 16, 0, 5, 0);
    EXPECT_EQ(Rgb(At(m_lpPicture, 0, 3)), Rgb(At(m_lpTarget, 0, 3)));
}
