// Where the palettes go without stored places, for screens of several sizes.
#include "framework/Base.h"
#include "editor/shell/PaletteLayout.h"

#include <gtest/gtest.h>

namespace {

struct LAYOUTCASE {
    const char* lpName;
    RECT rcWork;
    RECT rcMain;
    // Expected top-left corners of the common block and the stage block palettes.
    POINT ptCommon, ptStage;
    long long nCovered;
};

// An 800 x 600 editor whose map is its whole inside less an 8-pixel frame
// and a 30-pixel caption; palettes 297 x 179.
const SIZE PALETTE = { 297, 179 };
RECT MapOf(const RECT& rc) { return { rc.left + 8, rc.top + 30, rc.right - 8, rc.bottom - 8 }; }

TEST(PaletteLayoutTest, PalettesGoBesideTheEditorOrWhereTheyHideTheLeast)
{
    const LAYOUTCASE cases[] = {
        // Room for two columns: beside the editor, hiding nothing.
        { "wide", { 0, 0, 1920, 1080 }, { 0, 0, 800, 600 }, { 800, 0 }, { 1097, 0 }, 0 },
        // 1024 x 768: the common column at the right edge over 65 columns of
        // the map (rows 30 to 537), the stage palettes in a row at the
        // bottom over its last 3 rows (589 to 592, x 8 to 792).
        { "1024", { 0, 0, 1024, 768 }, { 0, 0, 800, 600 }, { 727, 0 }, { 0, 589 }, 65LL * 507 + 3LL * 784 },
        // A screen just as wide as the editor and one column: the column
        // beside it does not fit, two rows below hide the least.
        { "tall", { 0, 0, 891, 1400 }, { 0, 0, 800, 600 }, { 0, 600 }, { 0, 779 }, 0 },
    };
    for (const LAYOUTCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        RECT aPlaces[PALETTE_LAYOUT_COUNT];
        LayOutPalettes(c.rcMain, MapOf(c.rcMain), c.rcWork, PALETTE, aPlaces);
        EXPECT_EQ(c.ptCommon.x, aPlaces[0].left);
        EXPECT_EQ(c.ptCommon.y, aPlaces[0].top);
        EXPECT_EQ(c.ptStage.x, aPlaces[3].left);
        EXPECT_EQ(c.ptStage.y, aPlaces[3].top);
        EXPECT_EQ(c.nCovered, CoveredByPalettes(MapOf(c.rcMain), aPlaces));
        for (const RECT& rc : aPlaces) {
            EXPECT_EQ(PALETTE.cx, rc.right - rc.left);
            EXPECT_TRUE(rc.left >= c.rcWork.left && rc.right <= c.rcWork.right && rc.top >= c.rcWork.top
                        && rc.bottom <= c.rcWork.bottom);
        }
    }
}

} // namespace
