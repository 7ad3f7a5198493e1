#include "framework/Base.h"
#include "game/media/DDSheetText.h"

#include "game/media/DDFrame.h"
#include "tests/game/media/DDDrawFixture.h"

namespace {

const DWORD RED = 0xFFFF0000;
const DWORD GREEN = 0xFF00FF00;
const DWORD BLUE = 0xFF0000FF;
const DWORD GREY = 0xFF808080;

class cDDSheetTextTest : public cDDDrawFixture, public testing::WithParamInterface<bool> {
protected:
    // A sheet of 8 x 16 cells: 'A' red, 'B' green, 'C' blue, the katakana
    // 0xB1 (row 1, column 1) grey, everything else keyed.
    DDSURFACEDATA* Sheet()
    {
        DDSURFACEDATA* lpSheet = NewSurface(128, 160, 1);
        DWORD dwMask = lpDTCon ? 0xFFFFFFFF : 0xFFFFFF;
        Paint(lpSheet, [dwMask](int x, int y) -> DWORD {
            int nCell = (y / 16) * 16 + x / 8;
            DWORD c = nCell == 0x41 ? RED : nCell == 0x42 ? GREEN : nCell == 0x43 ? BLUE : nCell == 0x11 ? GREY : 0;
            return c & dwMask;
        });
        return lpSheet;
    }
};

TEST_P(cDDSheetTextTest, CellsFollowTheTextAndALineFeedStartsANewLineAtX)
{
    ASSERT_TRUE(Start(GetParam()));
    DDSetTransmit(0, 0, 0);
    DDSURFACEDATA* lpSheet = Sheet();
    DDSURFACEDATA* lpDst = NewSurface(64, 64);
    DDFillSurfaceColor(lpDst, 0);
    DDDrawSheetText(lpDst, 10, 4, 8, 16, lpSheet, "AB\nC\xB1");
    EXPECT_EQ(Rgb(At(lpDst, 10, 4)), Rgb(RED));
    EXPECT_EQ(Rgb(At(lpDst, 17, 19)), Rgb(RED));
    EXPECT_EQ(Rgb(At(lpDst, 18, 4)), Rgb(GREEN));
    EXPECT_EQ(Rgb(At(lpDst, 10, 20)), Rgb(BLUE));
    EXPECT_EQ(Rgb(At(lpDst, 18, 20)), Rgb(GREY));
    EXPECT_EQ(Rgb(At(lpDst, 26, 4)), 0u);
    EXPECT_EQ(Rgb(At(lpDst, 9, 4)), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, cDDSheetTextTest, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Direct3D" : "DirectDraw"; });

} // namespace
