// The drawing tools' cells on a small stage, the area commands and the undo
// history, with the maps written out by hand: '.' an empty cell, a letter a
// block whose graphic is the letter's place in the alphabet.
#include "framework/Base.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/StageTools.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> MAP;

cEdBlock Block(char c)
{
    cEdBlock b;
    if (c != '.') {
        b.m_sGraphic = (short)(c - 'a' + 1);
    }
    return b;
}

char Letter(const cEdBlock& b)
{
    return b.m_sGraphic == 0 ? '.' : (char)('a' + b.m_sGraphic - 1);
}

class cStageToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_EditBuffer.Reset();
        SetUndoStepLimit(0);
        ASSERT_TRUE(g_EdStage.RebuildLayers(6, 5));
        g_EditBuffer.InitUndo(10, 6, 5);
        SetPen({ "a" });
    }
    void TearDown() override
    {
        SetUndoStepLimit(0);
        g_EditBuffer.Reset();
        g_EditBuffer.ClearUndo();
    }
    static void SetMap(const MAP& rows)
    {
        for (int y = 0; y < (int)rows.size(); y++) {
            for (int x = 0; x < (int)rows[y].size(); x++) {
                g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)] = Block(rows[y][x]);
            }
        }
    }
    static MAP Map()
    {
        MAP rows;
        for (int y = 0; y < g_EdStage.m_nHeight; y++) {
            std::string s;
            for (int x = 0; x < g_EdStage.m_nWidth; x++) {
                s += Letter(g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)]);
            }
            rows.push_back(s);
        }
        return rows;
    }
    static void SetPen(const MAP& rows)
    {
        g_EditBuffer.m_vPenBlock.clear();
        for (const std::string& row : rows) {
            for (char c : row) {
                g_EditBuffer.m_vPenBlock.push_back(Block(c));
            }
        }
        g_EditBuffer.m_nPenW = (int)rows[0].size();
        g_EditBuffer.m_nPenH = (int)rows.size();
        g_EditBuffer.m_nLayer = 0;
    }
    template <class F>
    static BOOL Edit(F f)
    {
        return RunToolEdit(nullptr, [&](cStageEdit& edit) { f(edit, g_EditBuffer); });
    }
    // Cell by cell as a user would check it: the large map's counts.
    static int CountBlocks(short sGraphic)
    {
        int n = 0;
        for (int y = 0; y < g_EdStage.m_nHeight; y++) {
            for (int x = 0; x < g_EdStage.m_nWidth; x++) {
                n += g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)].m_sGraphic == sGraphic;
            }
        }
        return n;
    }
};

const MAP EMPTY = { "......", "......", "......", "......", "......" };

struct SHAPECASE {
    const char* lpName;
    int nTool;
    int x0, y0, x1, y1;
    MAP pen;
    MAP expected;
};

TEST_F(cStageToolsTest, ShapesCoverTheirCellsInsideTheMapOnly)
{
    const SHAPECASE cases[] = {
        { "horizontal line", TOOL_LINE, 0, 0, 3, 0, { "a" }, { "aaaa..", "......", "......", "......", "......" } },
        { "diagonal line", TOOL_LINE, 0, 0, 4, 4, { "a" }, { "a.....", ".a....", "..a...", "...a..", "....a." } },
        { "shallow line", TOOL_LINE, 0, 0, 5, 2, { "a" }, { "aa....", "..aa..", "....aa", "......", "......" } },
        { "line past the right edge", TOOL_LINE, 3, 2, 9, 2, { "a" }, { "......", "......", "...aaa", "......", "......" } },
        { "line from outside in", TOOL_LINE, -3, 1, 1, 1, { "a" }, { "......", "aa....", "......", "......", "......" } },
        { "rectangle", TOOL_RECT, 1, 1, 3, 2, { "a" }, { "......", ".aaa..", ".aaa..", "......", "......" } },
        { "rectangle drawn back", TOOL_RECT, 3, 2, 1, 1, { "a" }, { "......", ".aaa..", ".aaa..", "......", "......" } },
        { "rectangle over the corner", TOOL_RECT, -2, -2, 1, 1, { "a" }, { "aa....", "aa....", "......", "......", "......" } },
        { "rectangle with a pattern", TOOL_RECT, 0, 0, 3, 1, { "ab" }, { "abab..", "abab..", "......", "......", "......" } },
        { "pattern from the start cell", TOOL_LINE, 1, 3, 5, 3, { "abc" }, { "......", "......", "......", ".abcab", "......" } },
        { "pen pattern clipped", TOOL_PEN, 4, 3, 0, 0, { "ab", "cd" }, { "......", "......", "......", "....ab", "....cd" } },
        { "pen at the last cell", TOOL_PEN, 5, 4, 0, 0, { "ab", "cd" }, { "......", "......", "......", "......", ".....a" } },
    };
    for (const SHAPECASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        SetMap(EMPTY);
        SetPen(c.pen);
        g_EditBuffer.ClearUndo();
        g_EditBuffer.InitUndo(10, 6, 5);
        BOOL bDone = Edit([&](cStageEdit& edit, const cEditBuffer& buf) {
            if (c.nTool == TOOL_LINE) {
                ToolLine(edit, buf, c.x0, c.y0, c.x1, c.y1);
            } else if (c.nTool == TOOL_RECT) {
                ToolRect(edit, buf, c.x0, c.y0, c.x1, c.y1);
            } else {
                ToolPen(edit, buf, c.x0, c.y0);
            }
        });
        EXPECT_TRUE(bDone);
        EXPECT_EQ(c.expected, Map());
        // One step, and undo gives the map as it was.
        EXPECT_EQ(1, g_EditBuffer.m_nUndoDepth);
        EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
        EXPECT_EQ(EMPTY, Map());
        EXPECT_TRUE(g_EditBuffer.Redo(g_EdStage));
        EXPECT_EQ(c.expected, Map());
    }
}

TEST_F(cStageToolsTest, ShapesWhollyOutsideChangeNothing)
{
    SetMap(EMPTY);
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolRect(e, b, 6, 5, 9, 9); }));
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolLine(e, b, -1, -1, -5, 3); }));
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, 6, 0); }));
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, -2, -2); }));
    EXPECT_EQ(EMPTY, Map());
    EXPECT_EQ(0, g_EditBuffer.m_nUndoDepth);
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
}

// The empty pen over empty cells changes nothing: no undo step, no change
// mark; over a placed block it erases as before.
TEST_F(cStageToolsTest, AnEmptyPenOverEmptyCellsChangesNothing)
{
    SetMap(EMPTY);
    SetPen({ "." });
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, 1, 1); }));
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolRect(e, b, 0, 0, 3, 2); }));
    EXPECT_EQ(EMPTY, Map());
    EXPECT_EQ(0, g_EditBuffer.m_nUndoDepth);
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
    SetMap({ "......", ".a....", "......", "......", "......" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, 1, 1); }));
    EXPECT_EQ(EMPTY, Map());
    EXPECT_EQ(1, g_EditBuffer.m_nUndoDepth);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
}

struct FILLCASE {
    const char* lpName;
    int x, y;
    MAP pen;
    MAP expected;
};

TEST_F(cStageToolsTest, FillTakesTheRegionJoinedSideBySide)
{
    const MAP walls = { "..b...", "..b...", "bbb...", "....b.", "...b.b" };
    const FILLCASE cases[] = {
        { "closed corner", 0, 0, { "a" }, { "aab...", "aab...", "bbb...", "....b.", "...b.b" } },
        // (4, 4) is closed in by walls side by side; corners do not join.
        { "open part", 5, 0, { "a" }, { "..baaa", "..baaa", "bbbaaa", "aaaaba", "aaab.b" } },
        { "a cell closed in", 4, 4, { "a" }, { "..b...", "..b...", "bbb...", "....b.", "...bab" } },
        { "the wall", 2, 0, { "c" }, { "..c...", "..c...", "ccc...", "....b.", "...b.b" } },
        { "pattern from the start", 0, 1, { "ac" }, { "acb...", "acb...", "bbb...", "....b.", "...b.b" } },
    };
    for (const FILLCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        SetMap(walls);
        SetPen(c.pen);
        EXPECT_TRUE(Edit([&](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, c.x, c.y); }));
        EXPECT_EQ(c.expected, Map());
        EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
        EXPECT_EQ(walls, Map());
    }
    // A one-cell pen like the region: nothing to do, no step.
    SetMap(walls);
    SetPen({ "b" });
    int nDepth = g_EditBuffer.m_nUndoDepth;
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, 2, 2); }));
    EXPECT_EQ(nDepth, g_EditBuffer.m_nUndoDepth);
}

TEST_F(cStageToolsTest, AreaKeysEraseTakeAndFill)
{
    const MAP start = { "abcd..", "efgh..", "......", "......", "......" };
    SetMap(start);
    // D: the area (1, 0)-(2, 1) empties.
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { EraseArea(e, b, 2, 1, 1, 0); }));
    EXPECT_EQ((MAP{ "a..d..", "e..h..", "......", "......", "......" }), Map());
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(start, Map());
    // Q: the area (2, 0)-(3, 1) becomes a 2 x 2 pen, row by row; the map stays.
    EXPECT_TRUE(TakeAreaAsPen(g_EditBuffer, g_EdStage, 2, 0, 3, 1));
    EXPECT_EQ(2, g_EditBuffer.m_nPenW);
    EXPECT_EQ(2, g_EditBuffer.m_nPenH);
    EXPECT_EQ(-1, g_EditBuffer.m_nPenEntry);
    ASSERT_EQ(4u, g_EditBuffer.m_vPenBlock.size());
    std::string strPen;
    for (const cEdBlock& b : g_EditBuffer.m_vPenBlock) {
        strPen += Letter(b);
    }
    EXPECT_EQ("cdgh", strPen);
    EXPECT_EQ(start, Map());
    // R: the area (0, 2)-(4, 4) repeats the pen from its top left cell.
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { FillAreaWithPen(e, b, 0, 2, 4, 4); }));
    EXPECT_EQ((MAP{ "abcd..", "efgh..", "cdcdc.", "ghghg.", "cdcdc." }), Map());
    // Q past the map's edge takes the part inside.
    EXPECT_TRUE(TakeAreaAsPen(g_EditBuffer, g_EdStage, 4, 3, 9, 9));
    EXPECT_EQ(2, g_EditBuffer.m_nPenW);
    EXPECT_EQ(2, g_EditBuffer.m_nPenH);
}

TEST_F(cStageToolsTest, UndoAndRedoRestoreExactCellsAndANewEditClearsRedo)
{
    SetMap(EMPTY);
    // A block with more than its graphic: undo gives back every field.
    cEdBlock rich = Block('e');
    rich.m_strName = "とびら";
    rich.m_nActionValue = 77;
    g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(2, 2)] = rich;
    const MAP before = Map();
    SetPen({ "a" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolRect(e, b, 0, 0, 5, 4); }));
    SetPen({ "b" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolLine(e, b, 0, 4, 5, 4); }));
    EXPECT_EQ((MAP{ "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "bbbbbb" }), Map());
    EXPECT_EQ(2, g_EditBuffer.m_nUndoDepth);
    EXPECT_EQ(UNDO_BLOCKS, g_EditBuffer.GetUndoFlags());
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ((MAP{ "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa" }), Map());
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(before, Map());
    EXPECT_TRUE(g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(2, 2)] == rich);
    EXPECT_EQ("とびら", std::string(g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(2, 2)].m_strName));
    EXPECT_FALSE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(2, g_EditBuffer.m_nRedoDepth);
    EXPECT_TRUE(g_EditBuffer.Redo(g_EdStage));
    EXPECT_EQ((MAP{ "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa" }), Map());
    // A new edit after an undo: redo is gone.
    SetPen({ "c" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, 0, 0); }));
    EXPECT_EQ(0, g_EditBuffer.m_nRedoDepth);
    EXPECT_FALSE(g_EditBuffer.Redo(g_EdStage));
    EXPECT_EQ((MAP{ "caaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa" }), Map());
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
}

TEST_F(cStageToolsTest, TheHistoryKeepsAsManyLevelsAsAllowed)
{
    g_EditBuffer.InitUndo(2, 6, 5);
    SetMap(EMPTY);
    for (int x = 0; x < 3; x++) {
        EXPECT_TRUE(Edit([&](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, x, 0); }));
    }
    EXPECT_EQ(2, g_EditBuffer.m_nUndoDepth);
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_FALSE(g_EditBuffer.Undo(g_EdStage));
    // The oldest step went: its cell stays.
    EXPECT_EQ((MAP{ "a.....", "......", "......", "......", "......" }), Map());
    // No levels: edits are made and nothing is kept.
    g_EditBuffer.InitUndo(0, 6, 5);
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, 5, 4); }));
    EXPECT_EQ(0, g_EditBuffer.m_nUndoDepth);
    EXPECT_FALSE(g_EditBuffer.Undo(g_EdStage));
}

TEST_F(cStageToolsTest, AnEditWithoutMemoryForItsStepLeavesTheStageAndSaysSo)
{
    const MAP walls = { "..b...", "..b...", "bbb...", "....b.", "...b.b" };
    SetMap(walls);
    SetPen({ "a" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolPen(e, b, 0, 0); }));
    const MAP after = Map();
    // Room for two cells kept one by one, or the two values and five places
    // of a fill's cells: the fill of 20 cells fails part way.
    SetUndoStepLimit(2 * sizeof(cEdBlock) + 5 * sizeof(int));
    cBoxAnswerer boxes;
    cStageEdit edit(g_EdStage);
    // Cell by cell, so the failure comes after some cells were changed.
    bool bThrown = false;
    try {
        for (int x = 3; x < 6; x++) {
            for (int y = 0; y < 3; y++) {
                edit.Set<cEdBlock>(g_EdStage.GetCellIndex(x, y), Block('c'));
            }
        }
    } catch (const std::bad_alloc&) {
        bThrown = true;
        edit.Rollback();
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(after, Map());
    EXPECT_FALSE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, 5, 0); }));
    EXPECT_EQ(after, Map());
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_NE(std::string::npos, boxes.Seen()[0].strText.find("メモリが足りない")) << boxes.Seen()[0].strText;
    // The history is as it was: the one pen step.
    EXPECT_EQ(1, g_EditBuffer.m_nUndoDepth);
    SetUndoStepLimit(0);
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(walls, Map());
}

TEST_F(cStageToolsTest, LaterChangesInOneEditOverAFillUndoTogether)
{
    const MAP walls = { "..b...", "..b...", "bbb...", "....b.", "...b.b" };
    SetMap(walls);
    SetPen({ "a" });
    EXPECT_TRUE(Edit([](cStageEdit& e, cEditBuffer& b) {
        ToolFill(e, b, 5, 0);
        // The same cells again, in the same edit, with another pen.
        b.m_vPenBlock.assign(1, Block('c'));
        ToolLine(e, b, 3, 0, 5, 0);
        ToolPen(e, b, 2, 0);
    }));
    const MAP after = { "..cccc", "..baaa", "bbbaaa", "aaaaba", "aaab.b" };
    EXPECT_EQ(after, Map());
    EXPECT_EQ(1, g_EditBuffer.m_nUndoDepth);
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(walls, Map());
    EXPECT_TRUE(g_EditBuffer.Redo(g_EdStage));
    EXPECT_EQ(after, Map());
    // A fill, then the whole layer kept for an edit made elsewhere.
    SetMap(walls);
    g_EditBuffer.InitUndo(10, 6, 5);
    SetPen({ "a" });
    EXPECT_TRUE(Edit([](cStageEdit& e, cEditBuffer& b) {
        ToolFill(e, b, 0, 0);
        e.KeepLayers(UNDO_BLOCKS);
        g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(5, 4)] = Block('d');
    }));
    EXPECT_EQ((MAP{ "aab...", "aab...", "bbb...", "....b.", "...b.d" }), Map());
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(walls, Map());
}

TEST_F(cStageToolsTest, AFullLargeLayerFillsAndUndoesWhole)
{
    ASSERT_TRUE(g_EdStage.RebuildLayers(512, 512));
    g_EditBuffer.InitUndo(3, 512, 512);
    SetPen({ "a" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, 300, 200); }));
    EXPECT_EQ(512 * 512, CountBlocks(1));
    // A wall across the map, then a fill of one side: the other side stays.
    SetPen({ "b" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolLine(e, b, 0, 300, 511, 300); }));
    SetPen({ "c" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, 10, 10); }));
    EXPECT_EQ(512 * 300, CountBlocks(3));
    EXPECT_EQ(512, CountBlocks(2));
    EXPECT_EQ(512 * 211, CountBlocks(1));
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(512 * 512, CountBlocks(1));
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(512 * 512, CountBlocks(0));
}

// Cells that hold the seed's graphic yet differ from it in one other field:
// a fill goes round them. The region is large enough for the cells past its
// first part to be compared by several threads at once.
TEST_F(cStageToolsTest, ALargeFillLeavesCellsThatDifferInAnyField)
{
    const int W = 256, H = 128, WALL = 150;
    ASSERT_TRUE(g_EdStage.RebuildLayers(W, H));
    g_EditBuffer.InitUndo(3, W, H);
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)] = Block(x == WALL ? 'b' : 'a');
        }
    }
    struct ODDCELL {
        int x, y;
        void (*change)(cEdBlock&);
    };
    const ODDCELL odd[] = {
        { 3, 5, [](cEdBlock& b) { b.m_strName = "gate"; } },
        { 20, 120, [](cEdBlock& b) { b.m_strName = "gate"; } },
        { 75, 124, [](cEdBlock& b) { b.m_cSheet = 1; } },
        { 0, 127, [](cEdBlock& b) { b.m_sFrame = 3; } },
        { 149, 126, [](cEdBlock& b) { b.m_nActionValue = -1; } },
        { 140, 127, [](cEdBlock& b) { b.m_vCond.push_back(cCond()); } },
    };
    std::vector<cEdBlock> vOdd;
    for (const ODDCELL& c : odd) {
        cEdBlock b = Block('a');
        c.change(b);
        vOdd.push_back(b);
        g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(c.x, c.y)] = b;
    }
    const cVector<cEdBlock> before = g_EdStage.m_vBlockCell;
    auto IsOdd = [&](int x, int y) {
        for (const ODDCELL& c : odd) {
            if (c.x == x && c.y == y) {
                return true;
            }
        }
        return false;
    };
    // Left of the wall: the pen, but for the odd cells; the wall and the
    // right side (like the seed, not joined to it) as they were.
    auto ExpectFilled = [&] {
        int nWrong = 0;
        for (int y = 0; y < H; y++) {
            for (int x = 0; x < W; x++) {
                int i = g_EdStage.GetCellIndex(x, y);
                const cEdBlock& cell = g_EdStage.m_vBlockCell[i];
                bool bPen = x < WALL && !IsOdd(x, y);
                bool bOk = bPen ? cell == Block('c') && cell.m_strName.empty()
                                : cell == before[i] && cell.m_strName == before[i].m_strName;
                if (!bOk && nWrong++ < 5) {
                    ADD_FAILURE() << "cell " << x << "," << y << " holds " << Letter(cell);
                }
            }
        }
        EXPECT_EQ(0, nWrong);
    };
    SetPen({ "c" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolFill(e, b, 0, 0); }));
    ExpectFilled();
    EXPECT_EQ(WALL * H - 6, CountBlocks(3));
    for (size_t k = 0; k < vOdd.size(); k++) {
        EXPECT_TRUE(g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(odd[k].x, odd[k].y)] == vOdd[k]) << k;
    }
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(before.size(), g_EdStage.m_vBlockCell.size());
    for (size_t i = 0; i < before.size(); i++) {
        ASSERT_TRUE(g_EdStage.m_vBlockCell[i] == before[i] && g_EdStage.m_vBlockCell[i].m_strName == before[i].m_strName)
            << "cell " << i;
    }
    EXPECT_TRUE(g_EditBuffer.Redo(g_EdStage));
    ExpectFilled();
}

// A rectangle over a whole layer of many different cells keeps each of them
// for the undo, which gives every one back.
TEST_F(cStageToolsTest, UndoOfAWholeLayerRectangleRestoresEveryCell)
{
    const int W = 256, H = 128;
    ASSERT_TRUE(g_EdStage.RebuildLayers(W, H));
    g_EditBuffer.InitUndo(3, W, H);
    auto Original = [](int x, int y) {
        cEdBlock b = Block((char)('a' + (x + 3 * y) % 7));
        if (x % 13 == 0) {
            b.m_strName = "row " + std::to_string(y);
        }
        return b;
    };
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)] = Original(x, y);
        }
    }
    auto CountWrong = [&](bool bPen) {
        int nWrong = 0;
        for (int y = 0; y < H; y++) {
            for (int x = 0; x < W; x++) {
                const cEdBlock& cell = g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)];
                cEdBlock want = bPen ? Block('e') : Original(x, y);
                nWrong += !(cell == want && cell.m_strName == want.m_strName);
            }
        }
        return nWrong;
    };
    SetPen({ "e" });
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolRect(e, b, -4, -4, 300, 200); }));
    EXPECT_EQ(0, CountWrong(true));
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(0, CountWrong(false));
    EXPECT_TRUE(g_EditBuffer.Redo(g_EdStage));
    EXPECT_EQ(0, CountWrong(true));
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_EQ(0, CountWrong(false));
}

TEST_F(cStageToolsTest, EachLayerKeepsItsOwnCells)
{
    SetMap(EMPTY);
    cEdItem item;
    item.m_sGraphic = 3;
    g_EditBuffer.m_vPenItem.assign(1, item);
    g_EditBuffer.m_nPenW = g_EditBuffer.m_nPenH = 1;
    g_EditBuffer.m_nLayer = 2;
    EXPECT_TRUE(Edit([](cStageEdit& e, const cEditBuffer& b) { ToolRect(e, b, 0, 0, 1, 1); }));
    EXPECT_EQ(EMPTY, Map());
    EXPECT_EQ(3, g_EdStage.m_vItemCell[g_EdStage.GetCellIndex(1, 1)].m_sGraphic);
    EXPECT_EQ(UNDO_ITEMS, g_EditBuffer.GetUndoFlags());
    EXPECT_TRUE(g_EditBuffer.Undo(g_EdStage));
    EXPECT_TRUE(g_EdStage.m_vItemCell[g_EdStage.GetCellIndex(1, 1)].IsEmpty());
}

} // namespace
