#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

namespace {

// A 20 x 15 stage: the map is 1280 x 1120, the stage extent 320..960 across
// and 320..800 down; the scroll limits are narrowed so every code shows.
struct GeometryFixture : testing::Test {
    GeometryFixture()
    {
        stage.m_ScrollX.m_nLower = 400;
        stage.m_ScrollX.m_nUpper = 900;
        stage.m_ScrollY.m_nLower = 400;
        stage.m_ScrollY.m_nUpper = 700;
        obj.cObj::Init(1, 1, 0, 1, 0, nullptr, 0, 0, 0, 32, 32, 32, 32, 1, 0, 0);
    }
    cFakeStage stage;
    cTestActor obj;
};

} // namespace

TEST_F(GeometryFixture, ClampXMapEdgeCodes)
{
    struct Case {
        double x;
        int code;
        double after;
    } cases[] = {
        { -5, 3, 0 },        // past the left map edge
        { 1249, 3, 1248 },   // right edge at 1280: one past the map
        { 1248, 2, 1248 },   // last pixel of the map, outside the stage
        { 100, 2, 100 },     // in the left margin
        { 320, 1, 320 },     // first stage pixel, below the scroll range
        { 868, 0, 868 },     // right edge 899, inside the scroll range
        { 869, 1, 869 },     // right edge 900 reaches the upper scroll limit
        { 500, 0, 500 },
    };
    for (const Case& c : cases) {
        obj.m_dX = c.x;
        EXPECT_EQ(c.code, obj.cObj::ClampX(CLAMP_MODE_MAP)) << c.x;
        EXPECT_EQ(c.after, obj.m_dX) << c.x;
        EXPECT_EQ(c.after + 31, obj.m_dRight) << c.x;
    }
    obj.m_dX = 500;
    obj.cObj::ClampX(CLAMP_MODE_MAP);
    EXPECT_EQ(15, obj.m_Cells.left);
    EXPECT_EQ(16, obj.m_Cells.right);
}

TEST_F(GeometryFixture, ClampXOtherModes)
{
    obj.m_dX = -5;
    EXPECT_EQ(0, obj.cObj::ClampX(CLAMP_MODE_STAGE));
    EXPECT_EQ(320, obj.m_dX);
    obj.m_dX = 350;
    EXPECT_EQ(1, obj.cObj::ClampX(CLAMP_MODE_STAGE));
    obj.m_dX = 950;
    EXPECT_EQ(0, obj.cObj::ClampX(CLAMP_MODE_STAGE));
    EXPECT_EQ(928, obj.m_dX);
    obj.m_dX = 880;
    EXPECT_EQ(0, obj.cObj::ClampX(CLAMP_MODE_SCROLL));
    EXPECT_EQ(868, obj.m_dX);
    obj.m_dX = -7;
    EXPECT_EQ(0, obj.cObj::ClampX(7));
    EXPECT_EQ(-7, obj.m_dX);
}

TEST_F(GeometryFixture, ClampYMapEdgeCodes)
{
    struct Case {
        double y;
        int code;
        double after;
    } cases[] = {
        { -1, 3, 0 }, { 1089, 6, 1088 }, { 100, 2, 100 }, { 780, 5, 780 },
        { 350, 1, 350 }, { 669, 4, 669 }, { 500, 0, 500 },
    };
    for (const Case& c : cases) {
        obj.m_dY = c.y;
        EXPECT_EQ(c.code, obj.cObj::ClampY(CLAMP_MODE_MAP)) << c.y;
        EXPECT_EQ(c.after, obj.m_dY) << c.y;
    }
    // An object 320 pixels tall is never held at the top or bottom map edge.
    obj.m_nHeight = 320;
    obj.m_dY = -10;
    EXPECT_EQ(0, obj.cObj::ClampY(CLAMP_MODE_MAP));
    EXPECT_EQ(-10, obj.m_dY);
    obj.m_dY = 900;
    EXPECT_EQ(0, obj.cObj::ClampY(CLAMP_MODE_MAP));
    EXPECT_EQ(900, obj.m_dY);
}

TEST_F(GeometryFixture, OnScreenIncludesItsEdges)
{
    stage.m_ScrollX.m_dPos = 400;
    stage.m_ScrollY.m_dPos = 300;
    struct Case {
        double x, y;
        BOOL on;
    } cases[] = {
        { 369, 400, TRUE },  // right edge 400 on the view's left edge
        { 368, 400, FALSE },
        { 1039, 400, TRUE }, // left edge on the view's last column
        { 1040, 400, FALSE },
        { 500, 269, TRUE },  // bottom edge 300
        { 500, 268, FALSE },
        { 500, 779, TRUE },
        { 500, 780, FALSE },
    };
    for (const Case& c : cases) {
        obj.m_dX = c.x;
        obj.m_dY = c.y;
        obj.cObj::ClampX(7);
        obj.cObj::ClampY(7);
        EXPECT_EQ(c.on, obj.IsOnScreen()) << c.x << "," << c.y;
    }
    obj.m_dX = 0;
    obj.cObj::ClampX(7);
    EXPECT_FALSE(obj.IsOnScreenAxes(FALSE, TRUE));
    EXPECT_TRUE(obj.IsOnScreenAxes(TRUE, TRUE));
}

TEST_F(GeometryFixture, InBlockTestsTheCornerCellsEdgesIncluded)
{
    stage.PutBlock(20, 20);
    struct Case {
        double x, y;
        BOOL in;
    } cases[] = {
        { 608, 640, FALSE }, // right edge 639: cell 19
        { 609, 640, TRUE },  // right edge 640: cell 20
        { 671, 640, TRUE },  // left edge 671: still cell 20
        { 672, 640, FALSE },
        { 640, 608, FALSE },
        { 640, 609, TRUE },  // bottom edge 640
    };
    for (const Case& c : cases) {
        obj.m_dX = c.x;
        obj.m_dY = c.y;
        obj.cObj::ClampX(7);
        obj.cObj::ClampY(7);
        EXPECT_EQ(c.in, obj.IsInBlock()) << c.x << "," << c.y;
    }
    // The faction the block lets through is not stopped.
    stage.CellAtColRow(20, 20)->m_cDisabledForce = 1;
    obj.m_dX = obj.m_dY = 640;
    obj.cObj::ClampX(7);
    obj.cObj::ClampY(7);
    EXPECT_FALSE(obj.IsInBlock());
    // An object at the map's edge reads no cell outside it.
    obj.m_dX = obj.m_dY = 0;
    obj.cObj::ClampX(7);
    obj.cObj::ClampY(7);
    EXPECT_FALSE(obj.IsInBlock());
}

TEST_F(GeometryFixture, ConditionalBlockWhoseConditionsFailNeverCollides)
{
    stage.PutBlock(3, 3, BLOCK_TYPE_DEADLY);
    cBlockCell& cell = *stage.CellAtColRow(3, 3);
    EXPECT_EQ(2, GetCollision(cell, 0));
    cell.m_vCond.resize(1);
    stage.m_bBlocksEnabled = FALSE;
    for (int f = 0; f < FACTION_COUNT; f++) {
        EXPECT_EQ(0, GetCollision(cell, f));
    }
}

TEST_F(GeometryFixture, CellLookupsOutsideTheMapGiveNothing)
{
    EXPECT_EQ(nullptr, stage.CellAtColRow(-1, 0));
    EXPECT_EQ(nullptr, stage.CellAtColRow(0, -1));
    EXPECT_EQ(nullptr, stage.CellAtColRow(1 << stage.MapShift(), 0));
    EXPECT_EQ(nullptr, stage.CellAtColRow(0, 35));
    EXPECT_EQ(nullptr, stage.CellAtPixel(-0.5, 10));
    EXPECT_NE(nullptr, stage.CellAtColRow(39, 34));
}

TEST_F(GeometryFixture, FlightSettingOutsideItsRangeChangesNothing)
{
    obj.SetFlight(3);
    EXPECT_EQ(1, obj.m_nFlying);
    EXPECT_EQ(2, obj.m_cBlockMode);
    obj.SetFlight(4);
    obj.SetFlight(-1);
    EXPECT_EQ(1, obj.m_nFlying);
    EXPECT_EQ(2, obj.m_cBlockMode);
    obj.SetFlight(0);
    EXPECT_EQ(0, obj.m_nFlying);
    EXPECT_EQ(1, obj.m_cBlockMode);
}

TEST_F(GeometryFixture, SetScaleWithEqualScalesChangesNothing)
{
    obj.m_dX = 500;
    obj.SetScale(1, 1, FALSE);
    EXPECT_EQ(32, obj.m_nWidth);
    EXPECT_EQ(500, obj.m_dX);
    obj.SetScale(2, 1, FALSE);
    EXPECT_EQ(64, obj.m_nWidth);
    EXPECT_EQ(64, obj.m_nHeight);
    EXPECT_EQ(484, obj.m_dX); // the centre kept: 16 to the left
    EXPECT_EQ(64, obj.m_Graphic.m_Rect.m_nWidth);
}
