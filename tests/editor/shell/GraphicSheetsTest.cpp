#include "framework/Base.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdItem.h"
#include "editor/database/DataContext.h"
#include "editor/shell/CharaGraphics.h"
#include "editor/shell/DataEditorLink.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/ProjectLoad.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestBitmaps.h"

namespace {

// Colours of the fixture picture, as 0x00BBGGRR (COLORREF).
const COLORREF FILL = RGB(40, 60, 90);
const COLORREF CORNER = RGB(201, 17, 33);   // top-left pixel of the cell at (32, 32)
const COLORREF OPPOSITE = RGB(17, 201, 99); // bottom-right pixel of that cell

// A 64 x 64 24-bit BMP (written by hand): FILL everywhere but the two corner
// pixels of its lower-right 32 x 32 cell.
void WriteFixture(const char* lpPath)
{
    auto rgb = [](COLORREF c) { return (DWORD)(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c)); };
    ASSERT_TRUE(WriteBmp24(lpPath, 64, 64, [&](int x, int y) {
        return rgb(x == 32 && y == 32 ? CORNER : x == 63 && y == 63 ? OPPOSITE : FILL);
    })) << lpPath;
}

class cGraphicSheetsTest : public cProjectTest {};

// The sheets, the palette picture and the world-map pictures are the picture
// files as they are: the cell at (32, 32) keeps its top-left pixel top left.
TEST_F(cGraphicSheetsTest, SheetCellsShowThePictureUprightAsTheFileHoldsIt)
{
    cBoxAnswerer boxes;
    for (const char* lpPath : { "bmp\\Block.bmp", "bmp\\Mark.bmp", "bmp\\plt\\Palette2.bmp" }) {
        WriteFixture(lpPath);
    }
    ASSERT_TRUE(LoadProject());
    // Graphic 16: column 1, row 1, the cell at (32, 32).
    for (int nSheet : { SHEET_BLOCK, SHEET_MARK }) {
        SHEETCELL cell = g_GraphicSheets.GetCell(nSheet, 16);
        ASSERT_TRUE(cell.lpSrc) << nSheet;
        ASSERT_EQ(32, cell.nSrcX);
        ASSERT_EQ(32, cell.nSrcY);
        HDC hDC = cell.lpSrc->GetDC();
        EXPECT_EQ(CORNER, GetPixel(hDC, 32, 32)) << nSheet;
        EXPECT_EQ(OPPOSITE, GetPixel(hDC, 63, 63)) << nSheet;
        EXPECT_EQ(FILL, GetPixel(hDC, 63, 32)) << nSheet;
        // Drawn into a surface, the cell lands the same way round.
        cDib dest;
        ASSERT_TRUE(dest.Create(32, 32, 24, FALSE));
        g_GraphicSheets.Draw(dest, 0, 0, nSheet, 16, FALSE);
        EXPECT_EQ(CORNER, GetPixel(dest.GetDC(), 0, 0)) << nSheet;
        EXPECT_EQ(OPPOSITE, GetPixel(dest.GetDC(), 31, 31)) << nSheet;
    }
    ASSERT_TRUE(g_PalettePicture.GetDC());
    EXPECT_EQ(CORNER, GetPixel(g_PalettePicture.GetDC(), 32, 32));
    EXPECT_EQ(OPPOSITE, GetPixel(g_PalettePicture.GetDC(), 63, 63));
    // The world-map chip and event pictures are read the same way.
    cDib chips;
    ASSERT_TRUE(LoadSheetPicture(chips, "bmp\\Block.bmp"));
    EXPECT_EQ(CORNER, GetPixel(chips.GetDC(), 32, 32));
    EXPECT_EQ(OPPOSITE, GetPixel(chips.GetDC(), 63, 63));
}

// The graphic picker shows its whole sheet, cell 0 at the top left too,
// while a record's graphic 0 still draws nothing.
TEST_F(cGraphicSheetsTest, ThePickerShowsCellZeroOfItsSheet)
{
    cBoxAnswerer boxes;
    WriteFixture("bmp\\Block.bmp");
    ASSERT_TRUE(LoadProject());
    InstallDataEditorLink();
    ASSERT_TRUE(GetDataEditorHooks().lpfnDrawSheet);
    cDib sheet;
    ASSERT_TRUE(sheet.Create(256, 480, 24, FALSE));
    GetDataEditorHooks().lpfnDrawSheet(sheet, SHEET_BLOCK);
    EXPECT_EQ(FILL, GetPixel(sheet.GetDC(), 16, 16)) << "cell 0";
    EXPECT_EQ(CORNER, GetPixel(sheet.GetDC(), 32, 32)) << "cell 16, column 1 row 1";
    cDib record;
    ASSERT_TRUE(record.Create(32, 32, 24, FALSE));
    const COLORREF nBefore = GetPixel(record.GetDC(), 16, 16);
    g_GraphicSheets.Draw(record, 0, 0, SHEET_BLOCK, 0, FALSE);
    EXPECT_EQ(nBefore, GetPixel(record.GetDC(), 16, 16)) << "graphic 0 of a record";
    EXPECT_NE(FILL, nBefore);
}

TEST_F(cGraphicSheetsTest, CharacterSpecialBitmapsAreReadUpright)
{
    WriteFixture("bmp\\Special.bmp");
    cVector<cEdBmpCharaExc> vList(2);
    vList[1].m_strPath = "bmp\\Special.bmp";
    cCharaSpecialImages images;
    ASSERT_TRUE(images.Load(vList, FALSE));
    int nCells = 0;
    const cDib* lpPicture = images.Get(1, &nCells);
    ASSERT_TRUE(lpPicture);
    EXPECT_EQ(CORNER, GetPixel(lpPicture->GetDC(), 32, 32));
    EXPECT_EQ(OPPOSITE, GetPixel(lpPicture->GetDC(), 63, 63));
}

// Graphic kind 4 names a special bitmap, while sheet 4 is the marks': an
// object of that kind is drawn from its special bitmap, never from the mark
// sheet's cell of its number.
TEST_F(cGraphicSheetsTest, AnObjectOfTheSpecialKindDrawsItsSpecialBitmapNotAMark)
{
    cBoxAnswerer boxes;
    const COLORREF SPECIAL = RGB(250, 130, 10);
    WriteFixture("bmp\\Mark.bmp");
    auto rgb = [](COLORREF c) { return (DWORD)(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c)); };
    ASSERT_TRUE(WriteBmp24("bmp\\Special.bmp", 64, 64, [&](int, int) { return rgb(SPECIAL); }));
    ASSERT_TRUE(LoadProject());
    cVector<cEdBmpCharaExc> vList(2);
    vList[1].m_strPath = "bmp\\Special.bmp";
    ASSERT_TRUE(g_CharaSpecialImages.Load(vList, FALSE));
    cDib dest;
    ASSERT_TRUE(dest.Create(32, 32, 24, FALSE));
    // Number 16 is the mark sheet's cell at (32, 32), whose corner is CORNER;
    // special bitmap 16 does not exist: nothing is drawn.
    const COLORREF BEFORE = GetPixel(dest.GetDC(), 0, 0);
    ASSERT_NE(CORNER, BEFORE);
    DrawObjectGraphic(dest, 0, 0, OBJECT_BLOCK, GRAPHIC_KIND_SPECIAL, 16, 0, 0, 0, FALSE);
    EXPECT_EQ(BEFORE, GetPixel(dest.GetDC(), 0, 0));
    DrawObjectGraphic(dest, 0, 0, OBJECT_BLOCK, GRAPHIC_KIND_SPECIAL, 1, 0, 0, 0, FALSE);
    EXPECT_EQ(SPECIAL, GetPixel(dest.GetDC(), 0, 0));
    EXPECT_EQ(SPECIAL, GetPixel(dest.GetDC(), 31, 31));
    g_CharaSpecialImages.Release();
}

// The block and item windows' previews draw the record's frame ("コマ") as
// the game does: the frame's cell of a special bitmap, the frame's column of
// a character picture.
TEST_F(cGraphicSheetsTest, APreviewDrawsTheFrameOfItsRecord)
{
    cBoxAnswerer boxes;
    const COLORREF FIRST = RGB(250, 130, 10), SECOND = RGB(10, 140, 240);
    auto rgb = [](COLORREF c) { return (DWORD)(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c)); };
    // Two 32-dot frames side by side; the character picture's row 1 likewise.
    ASSERT_TRUE(WriteBmp24("bmp\\Special.bmp", 64, 32, [&](int x, int) { return rgb(x < 32 ? FIRST : SECOND); }));
    ASSERT_TRUE(WriteBmp24("bmp\\Character1.bmp", 64, 480, [&](int x, int) { return rgb(x < 32 ? FIRST : SECOND); }));
    ASSERT_TRUE(LoadProject());
    cVector<cEdBmpCharaExc> vList(2);
    vList[1].m_strPath = "bmp\\Special.bmp";
    ASSERT_TRUE(g_CharaSpecialImages.Load(vList, FALSE));
    InstallDataEditorLink();
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    ASSERT_TRUE(hooks.lpfnDrawBlock && hooks.lpfnDrawItem);
    struct {
        int nKind, nGraphic, nFrame;
        COLORREF expected;
    } cases[] = {
        { GRAPHIC_KIND_SPECIAL, 1, 0, FIRST },
        { GRAPHIC_KIND_SPECIAL, 1, 1, SECOND },
        { GRAPHIC_KIND_CHARA, 1, 0, FIRST },
        { GRAPHIC_KIND_CHARA, 1, 1, SECOND },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nKind) + " frame " + std::to_string(c.nFrame));
        cEdBlock block;
        block.m_cSheet = (char)c.nKind;
        block.m_sGraphic = (short)c.nGraphic;
        block.m_sFrame = (short)c.nFrame;
        cEdItem item;
        item.m_cSheet = (char)c.nKind;
        item.m_sGraphic = (short)c.nGraphic;
        item.m_sFrame = (short)c.nFrame;
        cDib dest;
        ASSERT_TRUE(dest.Create(32, 32, 24, FALSE));
        hooks.lpfnDrawBlock(dest, 0, 0, block);
        EXPECT_EQ(c.expected, GetPixel(dest.GetDC(), 16, 16));
        dest.Clear(RGB(0, 0, 0));
        hooks.lpfnDrawItem(dest, 0, 0, item);
        EXPECT_EQ(c.expected, GetPixel(dest.GetDC(), 16, 16));
    }
    g_CharaSpecialImages.Release();
}

// A block showing a character graphic takes frames from 20 on as frame - 20
// of the picture turned left to right, cell by cell, as the game draws a
// block cell; an item takes its frame's column as it is, as the game draws an
// item. A frame outside the picture shows the first cell of that copy.
TEST_F(cGraphicSheetsTest, ABlocksCharacterFramesFromTwentyOnAreDrawnTurnedLeftToRight)
{
    cBoxAnswerer boxes;
    // Every column of the picture has its own red, every row of cells its own green.
    ASSERT_TRUE(WriteBmp24("bmp\\Character1.bmp", 64, 480,
                           [](int x, int y) { return (DWORD)((100 + x) << 16 | (40 + 10 * (y / 32)) << 8 | 200); }));
    ASSERT_TRUE(LoadProject());
    InstallDataEditorLink();
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    ASSERT_TRUE(hooks.lpfnDrawBlock && hooks.lpfnDrawItem);
    struct {
        bool bBlock;
        int nFrame;
        int nFirstColumn; // the picture's column shown at the cell's left edge
        int nStep;        // +1 as the picture holds it, -1 turned
        int nRow;         // the row of cells shown
    } cases[] = {
        { true, 1, 32, 1, 1 },   { true, 19, 0, 1, 0 },  { true, 20, 31, -1, 1 }, { true, 21, 63, -1, 1 },
        { true, 45, 31, -1, 0 }, { false, 1, 32, 1, 1 }, { false, 21, 0, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bBlock ? "block" : "item") + " frame " + std::to_string(c.nFrame));
        cDib dest;
        ASSERT_TRUE(dest.Create(32, 32, 24, FALSE));
        if (c.bBlock) {
            cEdBlock block;
            block.m_cSheet = GRAPHIC_KIND_CHARA;
            block.m_sGraphic = 1;
            block.m_sFrame = (short)c.nFrame;
            hooks.lpfnDrawBlock(dest, 0, 0, block);
        } else {
            cEdItem item;
            item.m_cSheet = GRAPHIC_KIND_CHARA;
            item.m_sGraphic = 1;
            item.m_sFrame = (short)c.nFrame;
            hooks.lpfnDrawItem(dest, 0, 0, item);
        }
        for (int x = 0; x < 32; x++) {
            const int nColumn = c.nFirstColumn + c.nStep * x;
            ASSERT_EQ(RGB(100 + nColumn, 40 + 10 * c.nRow, 200), GetPixel(dest.GetDC(), x, 16)) << "x " << x;
        }
    }
}

} // namespace
