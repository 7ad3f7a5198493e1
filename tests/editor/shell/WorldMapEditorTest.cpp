// The world-map editor: the chip pen and its area, events placed and
// numbered, the three undo levels and their memory rule; and the window used
// with the mouse and the keys.
#include "framework/Base.h"
#include "editor/data/EditConfig.h"
#include "editor/shell/DatabaseWindowHost.h"
#include "framework/PropSheet.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/WorldMapEditBuffer.h"
#include "editor/shell/WorldMapWindow.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/editor/shell/WorldMapFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> ROWS;

// Chips as digits, '.' for chip 0.
ROWS Chips(const cEdWorldMap& map)
{
    ROWS v;
    for (int y = 0; y < map.m_nHeight; y++) {
        std::string s;
        for (int x = 0; x < map.m_nWidth; x++) {
            int n = map.m_vGrid[map.GetCellIndex(x, y)];
            s += n == 0 ? '.' : (char)('0' + n);
        }
        v.push_back(s);
    }
    return v;
}

void SetChips(cEdWorldMap& map, const ROWS& rows)
{
    for (int y = 0; y < (int)rows.size(); y++) {
        for (int x = 0; x < (int)rows[y].size(); x++) {
            map.m_vGrid[map.GetCellIndex(x, y)] = rows[y][x] == '.' ? 0 : rows[y][x] - '0';
        }
    }
}

size_t s_nAvail = (size_t)1 << 30;
size_t TestAvail()
{
    return s_nAvail;
}

class cWorldMapBufferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_Map.Reset();
        ASSERT_TRUE(m_Map.SetSize(5, 4));
        m_Map.m_vChip.Reset(5);
        m_Buf.Reset(m_Map);
        s_nAvail = (size_t)1 << 30;
        SetAvailableMemorySource(TestAvail);
    }
    void TearDown() override { SetAvailableMemorySource(nullptr); }
    cEdWorldMap m_Map;
    cWorldMapEditBuffer m_Buf;
};

TEST_F(cWorldMapBufferTest, TheChipPenStampsItsPatternInsideTheMap)
{
    SetChips(m_Map, { "12...", "34...", ".....", "....." });
    // The area (0, 0)-(1, 1) as the pen, row by row.
    EXPECT_TRUE(m_Buf.PickChips(m_Map, 1, 1, 0, 0));
    EXPECT_EQ(2, m_Buf.m_nPenW);
    EXPECT_EQ(2, m_Buf.m_nPenH);
    EXPECT_EQ(1, m_Buf.m_bPenFromMap);
    EXPECT_TRUE(m_Buf.PlaceChips(m_Map, 2, 1));
    EXPECT_EQ((ROWS{ "12...", "3412.", "..34.", "....." }), Chips(m_Map));
    // At the last cell only the pattern's first cell lands.
    EXPECT_TRUE(m_Buf.PlaceChips(m_Map, 4, 3));
    EXPECT_EQ((ROWS{ "12...", "3412.", "..34.", "....1" }), Chips(m_Map));
    // Past the map: nothing.
    EXPECT_FALSE(m_Buf.PlaceChips(m_Map, 5, 0));
    // A chip number outside the chip table is not placed; one chip pen.
    m_Buf.ChooseChip(7);
    EXPECT_FALSE(m_Buf.PlaceChips(m_Map, 0, 3));
    m_Buf.ChooseChip(2);
    EXPECT_EQ(0, m_Buf.m_bPenFromMap);
    EXPECT_TRUE(m_Buf.PlaceChips(m_Map, 0, 3));
    EXPECT_EQ((ROWS{ "12...", "3412.", "..34.", "2...1" }), Chips(m_Map));
    // The same chip again changes nothing.
    EXPECT_FALSE(m_Buf.PlaceChips(m_Map, 0, 3));
}

TEST_F(cWorldMapBufferTest, ThreeUndoLevelsAndRedoUntilTheNextEdit)
{
    m_Buf.ChooseChip(1);
    for (int x = 0; x < 4; x++) {
        ASSERT_TRUE(m_Buf.PushUndo(m_Map));
        m_Buf.PlaceChips(m_Map, x, 0);
    }
    EXPECT_EQ((ROWS{ "1111.", ".....", ".....", "....." }), Chips(m_Map));
    EXPECT_EQ(3, m_Buf.GetUndoCount());
    EXPECT_TRUE(m_Buf.Undo(m_Map));
    EXPECT_TRUE(m_Buf.Undo(m_Map));
    EXPECT_TRUE(m_Buf.Undo(m_Map));
    EXPECT_FALSE(m_Buf.Undo(m_Map));
    // The oldest level went: the first chip stays.
    EXPECT_EQ((ROWS{ "1....", ".....", ".....", "....." }), Chips(m_Map));
    EXPECT_TRUE(m_Buf.Redo(m_Map));
    EXPECT_EQ((ROWS{ "11...", ".....", ".....", "....." }), Chips(m_Map));
    EXPECT_EQ(2, m_Buf.GetRedoCount());
    // An edit empties the redo levels; events come back with their level.
    ASSERT_TRUE(m_Buf.ChooseTemplate(m_Map, 0));
    ASSERT_TRUE(m_Buf.PushUndo(m_Map));
    EXPECT_TRUE(m_Buf.PlaceEvent(m_Map, 3, 2, FALSE));
    EXPECT_EQ(0, m_Buf.GetRedoCount());
    EXPECT_TRUE(m_Map.HasEventAt(3, 2));
    EXPECT_TRUE(m_Buf.Undo(m_Map));
    EXPECT_FALSE(m_Map.HasEventAt(3, 2));
    EXPECT_TRUE(m_Buf.Redo(m_Map));
    EXPECT_TRUE(m_Map.HasEventAt(3, 2));
}

TEST_F(cWorldMapBufferTest, ALevelTooLargeForTheMemoryEmptiesTheHistory)
{
    ASSERT_TRUE(m_Buf.PushUndo(m_Map));
    ASSERT_TRUE(m_Buf.PushUndo(m_Map));
    // 4 bytes a cell (pitch 8 x 4 rows), nothing for events.
    s_nAvail = cWorldMapEditBuffer::LevelSize(m_Map);
    EXPECT_EQ(m_Map.m_vGrid.size() * 4, s_nAvail);
    EXPECT_FALSE(m_Buf.PushUndo(m_Map));
    EXPECT_EQ(0, m_Buf.GetUndoCount());
    EXPECT_EQ(0, m_Buf.GetRedoCount());
}

TEST_F(cWorldMapBufferTest, PlacedEventsTakeTheNextFreeWorldNumber)
{
    cEdWorldEvent tmpl;
    ASSERT_FALSE(tmpl.m_vPage.empty());
    tmpl.m_vPage[0].m_nType = WORLD_EVENT_WORLD;
    tmpl.m_vPage[0].m_nWorldNo = 9;
    m_Map.m_vTemplate.assign(1, tmpl);
    ASSERT_TRUE(m_Buf.ChooseTemplate(m_Map, 0));
    EXPECT_FALSE(m_Buf.ChooseTemplate(m_Map, 1));
    EXPECT_TRUE(m_Buf.PlaceEvent(m_Map, 0, 0, TRUE));
    EXPECT_TRUE(m_Buf.PlaceEvent(m_Map, 1, 0, TRUE));
    EXPECT_TRUE(m_Buf.PlaceEvent(m_Map, 2, 0, FALSE));
    ASSERT_EQ(3u, m_Map.m_vEvent.size());
    EXPECT_EQ(1, m_Map.FindEvent(0, 0)->m_vPage[0].m_nWorldNo);
    EXPECT_EQ(2, m_Map.FindEvent(1, 0)->m_vPage[0].m_nWorldNo);
    EXPECT_EQ(9, m_Map.FindEvent(2, 0)->m_vPage[0].m_nWorldNo);
    // Placed again where one stands: it replaces it and takes its number back.
    EXPECT_TRUE(m_Buf.PlaceEvent(m_Map, 0, 0, TRUE));
    EXPECT_EQ(3u, m_Map.m_vEvent.size());
    EXPECT_EQ(1, m_Map.FindEvent(0, 0)->m_vPage[0].m_nWorldNo);
    EXPECT_FALSE(m_Buf.PlaceEvent(m_Map, 5, 0, TRUE));
}

TEST_F(cWorldMapBufferTest, EachLayerKeepsItsPen)
{
    m_Buf.ChooseChip(3);
    m_Buf.SetLayer(WORLD_LAYER_EVENTS);
    EXPECT_EQ(WORLD_LAYER_EVENTS, m_Buf.m_nLayer);
    // An empty map of events: the event layer starts with no choice.
    EXPECT_EQ(-1, m_Buf.m_nPaletteSel);
    m_Buf.ChooseTemplate(m_Map, 0);
    EXPECT_EQ(0, m_Buf.m_nPaletteSel);
    m_Buf.SetLayer(WORLD_LAYER_CHIPS);
    EXPECT_EQ(3, m_Buf.m_nPaletteSel);
    m_Buf.SetLayer(WORLD_LAYER_EVENTS);
    EXPECT_EQ(0, m_Buf.m_nPaletteSel);
}

TEST_F(cWorldMapWindowTest, AChipChosenOnThePaletteIsDrawnAndUndone)
{
    HWND hWnd = m_lpWorld->GetHandle();
    ClickMap(hWnd, Centre(m_lpWorld->PaletteEntryPos(2)));
    EXPECT_EQ(2, g_WorldMapEditBuffer.m_nPaletteSel);
    ClickMap(hWnd, Centre(m_lpWorld->CellPos(3, 2)));
    EXPECT_EQ(2, ChipAt(3, 2));
    EXPECT_EQ(1, g_EditBuffer.m_bWorldMapChanged);
    CtrlKey('Z');
    EXPECT_EQ(0, ChipAt(3, 2));
    CtrlKey('Y');
    EXPECT_EQ(2, ChipAt(3, 2));
    // A right drag takes the area as the pen.
    ClickMap(hWnd, Centre(m_lpWorld->CellPos(3, 2)), TRUE);
    EXPECT_EQ(1, g_WorldMapEditBuffer.m_bPenFromMap);
    ClickMap(hWnd, Centre(m_lpWorld->CellPos(0, 0)));
    EXPECT_EQ(2, ChipAt(0, 0));
}

// A second click soon after the first on the same cell comes as a
// double-click: it places as a press does.
TEST_F(cWorldMapWindowTest, AQuickSecondClickIsOneMorePress)
{
    HWND hWnd = m_lpWorld->GetHandle();
    ClickMap(hWnd, Centre(m_lpWorld->PaletteEntryPos(2)));
    const POINT pt = Centre(m_lpWorld->CellPos(3, 2));
    SendMessageA(hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    SendMessageA(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(2, ChipAt(3, 2));
}

TEST_F(cWorldMapWindowTest, SpacePlacesEventsOnTheirLayerAndClearsAskFirst)
{
    HWND hWnd = m_lpWorld->GetHandle();
    SendKey(VK_SPACE, FALSE);
    SendKey(VK_SPACE, TRUE);
    ASSERT_TRUE(WaitEditorInput());
    ASSERT_EQ(WORLD_LAYER_EVENTS, g_WorldMapEditBuffer.m_nLayer);
    ClickMap(hWnd, Centre(m_lpWorld->PaletteEntryPos(0)));
    ClickMap(hWnd, Centre(m_lpWorld->CellPos(4, 3)));
    EXPECT_TRUE(g_EdWorldMap.HasEventAt(4, 3));
    {
        cBoxAnswerer boxes(IDNO);
        EXPECT_FALSE(m_lpWorld->ClearEvents());
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_EQ("全てのイベントをクリアしますか？", boxes.Seen()[0].strText);
        EXPECT_EQ("データクリアの確認", boxes.Seen()[0].strCaption);
        EXPECT_TRUE(g_EdWorldMap.HasEventAt(4, 3));
    }
    {
        cBoxAnswerer boxes(IDYES);
        EXPECT_TRUE(m_lpWorld->ClearEvents());
        EXPECT_FALSE(g_EdWorldMap.HasEventAt(4, 3));
        g_EdWorldMap.m_vGrid[g_EdWorldMap.GetCellIndex(1, 1)] = 1;
        EXPECT_TRUE(m_lpWorld->ClearChips());
        EXPECT_EQ("全てのマップチップをクリアしますか？", boxes.Seen()[1].strText);
        EXPECT_EQ(0, ChipAt(1, 1));
    }
    // Both clears undo.
    EXPECT_TRUE(m_lpWorld->CommandUndo());
    EXPECT_EQ(1, ChipAt(1, 1));
    EXPECT_TRUE(m_lpWorld->CommandUndo());
    EXPECT_TRUE(g_EdWorldMap.HasEventAt(4, 3));
}

TEST_F(cWorldMapWindowTest, ClosingWithChangesAsksAndNoGivesThemUp)
{
    std::string strSaved = ReadBytes("data\\WorldMap.dat");
    g_EdWorldMap.m_vGrid[g_EdWorldMap.GetCellIndex(1, 1)] = 1;
    g_EditBuffer.m_bWorldMapChanged = 1;
    {
        cBoxAnswerer boxes(IDCANCEL);
        SendMessageA(m_lpWorld->GetHandle(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_EQ("ワールドマップが変更された可能性があります。\n保存しますか？", boxes.Seen()[0].strText);
        EXPECT_TRUE(IsWindowVisible(m_lpWorld->GetHandle()));
    }
    {
        cBoxAnswerer boxes(IDNO);
        SendMessageA(m_lpWorld->GetHandle(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindowVisible(m_lpWorld->GetHandle()));
        EXPECT_EQ(0, g_EditBuffer.m_bWorldMapChanged);
        EXPECT_EQ(strSaved, ReadBytes("data\\WorldMap.dat"));
    }
}

// The database window's apply writes the world map as it stands, the
// world-map editor's unsaved edits with it: the editor then no longer says it
// holds unsaved changes, and its close asks nothing a "no" could not keep.
TEST_F(cWorldMapWindowTest, ADatabaseApplySavesTheMapAndTheMapIsNoLongerMarkedChanged)
{
    HWND hWnd = m_lpWorld->GetHandle();
    ClickMap(hWnd, Centre(m_lpWorld->PaletteEntryPos(2)));
    ClickMap(hWnd, Centre(m_lpWorld->CellPos(3, 2)));
    ASSERT_EQ(2, ChipAt(3, 2));
    ASSERT_EQ(1, g_EditBuffer.m_bWorldMapChanged);
    SendMessageA(m_lpEditor->GetHandle(), WM_COMMAND, IDM_PROJECT_DATABASE, 0);
    cPropSheet* lpSheet = nullptr;
    ASSERT_TRUE(PumpUntilState([&] { return (lpSheet = GetEditorDatabaseWindow()) && lpSheet->GetSheetWindow(); }))
        << "no database window";
    SendMessageA(lpSheet->GetSheetWindow(), PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    EXPECT_TRUE(PumpUntilState([] { return g_EditBuffer.m_bWorldMapChanged == 0; })) << "still marked changed";
    cEdWorldMap saved;
    ASSERT_TRUE(saved.Load("data\\WorldMap.dat"));
    EXPECT_EQ(2, saved.m_vGrid[saved.GetCellIndex(3, 2)]);
    EXPECT_EQ(0, g_EditBuffer.m_bWorldMapChanged);
    char szTitle[128] = "";
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    EXPECT_EQ(std::string::npos, std::string(szTitle).find('*')) << szTitle;
    CloseEditorDatabase();
    // Its end shows and enables again the windows it hid.
    EXPECT_TRUE(PumpUntilState([&] { return IsWindowVisible(hWnd) && IsWindowEnabled(hWnd); }));
    cBoxAnswerer boxes(IDNO);
    // The close asks, if at all, within the sent message: a box is modal.
    SendMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, boxes.Seen().size());
    EXPECT_FALSE(IsWindowVisible(hWnd));
}

// A drag faster than the mouse moves leaves no cell of its way out: the pen
// goes along the line between two moves.
TEST_F(cWorldMapWindowTest, AQuickDragDrawsEveryCellOnItsWay)
{
    HWND hWnd = m_lpWorld->GetHandle();
    ClickMap(hWnd, Centre(m_lpWorld->PaletteEntryPos(2)));
    ASSERT_EQ(2, g_WorldMapEditBuffer.m_nPaletteSel);
    POINT ptFrom = Centre(m_lpWorld->CellPos(1, 1));
    POINT ptTo = Centre(m_lpWorld->CellPos(6, 3));
    SendMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptFrom.x, ptFrom.y));
    SendMessageA(hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptTo.x, ptTo.y));
    SendMessageA(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptTo.x, ptTo.y));
    // The line's cells: each column from 1 to 6 holds one.
    for (int x = 1; x <= 6; x++) {
        int nDrawn = 0;
        for (int y = 0; y < 5; y++) {
            nDrawn += ChipAt(x, y) == 2;
        }
        EXPECT_EQ(1, nDrawn) << "column " << x;
    }
    EXPECT_EQ(2, ChipAt(1, 1));
    EXPECT_EQ(2, ChipAt(6, 3));
    // One undo level for the stroke.
    CtrlKey('Z');
    EXPECT_EQ(0, ChipAt(1, 1));
    EXPECT_EQ(0, ChipAt(6, 3));
}

} // namespace
