// The stage editor window used as an author uses it: the mouse and the keys
// through SendInput on the real window, the map's cells read back.
#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/PropSheet.h"
#include "editor/database/CharaPage.h"
#include "editor/database/DataContext.h"
#include "resources/editor/database/CharaDataIds.h"
#include "editor/data/CommonPalette.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/StageTools.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

void IdleStep(void* lpEditor)
{
    static_cast<cStageEditorWindow*>(lpEditor)->OnFrame();
}

class cStageEditorWindowTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        ASSERT_TRUE(OpenSampleStage());
        // An empty map of 60 x 40 cells: every cell the test reads is its own.
        ASSERT_TRUE(g_EdStage.RebuildLayers(60, 40));
        g_EditBuffer.InitUndo(10, 60, 40);
        ASSERT_TRUE(m_lpEditor = MakeEditorInHost());
        MoveWindow(m_lpEditor->GetHandle(), 0, 0, 640, 480, TRUE);
        // The palettes may stand over the map on a small screen: out of the
        // way, so every click reaches the map.
        for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
            if (m_lpEditor->GetPalette(i)) {
                ShowWindow(m_lpEditor->GetPalette(i)->GetHandle(), SW_HIDE);
            }
        }
        m_lpEditor->SetScroll(0, 0);
        ASSERT_TRUE(Focus());
        m_Block.m_sGraphic = 5;
        g_EditBuffer.m_vPenBlock.assign(1, m_Block);
        g_EditBuffer.m_nPenW = g_EditBuffer.m_nPenH = 1;
        g_EditBuffer.m_nLayer = 0;
    }
    void TearDown() override
    {
        SendMouse(MOUSEEVENTF_LEFTUP);
        SendMouse(MOUSEEVENTF_RIGHTUP);
        g_EditBuffer.m_bStageChanged = 0;
        g_EditBuffer.m_bCommonPaletteChanged = 0;
        CloseHost();
        g_EditBuffer.Reset();
        g_EditBuffer.ClearUndo();
        cProjectTest::TearDown();
    }
    BOOL Focus()
    {
        HWND hWnd = m_lpEditor->GetHandle();
        for (int nTry = 0; nTry < 20; nTry++) {
            SetForegroundWindow(hWnd);
            SetActiveWindow(hWnd);
            SetFocus(hWnd);
            if (PumpUntilState([&] { return GetForegroundWindow() == hWnd && GetFocus() == hWnd; }, 100)) {
                return TRUE;
            }
        }
        return FALSE;
    }
    // The screen point of a cell's centre.
    POINT ScreenOf(int x, int y)
    {
        POINT pt = m_lpEditor->CellPos(x, y);
        pt.x += 16;
        pt.y += 16;
        ClientToScreen(m_lpEditor->GetHandle(), &pt);
        return pt;
    }
    void MoveTo(POINT pt)
    {
        SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt.x, pt.y);
        // Each move handled before the next: moves still queued merge.
        EXPECT_TRUE(WaitEditorInput()) << "the move never reached the map";
    }
    // Presses at one cell, moves through the cells given and releases at the last.
    void Drag(const std::vector<POINT>& vCells, BOOL bRight = FALSE)
    {
        MoveTo(ScreenOf(vCells[0].x, vCells[0].y));
        SendMouse(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
        EXPECT_TRUE(WaitEditorInput()) << "the press never reached the map";
        for (size_t i = 1; i < vCells.size(); i++) {
            MoveTo(ScreenOf(vCells[i].x, vCells[i].y));
        }
        SendMouse(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        EXPECT_TRUE(WaitEditorInput()) << "the release never reached the map";
    }
    void Key(WORD nKey, BOOL bCtrl = FALSE)
    {
        if (bCtrl) {
            SendKey(VK_CONTROL, FALSE);
        }
        SendKey(nKey, FALSE);
        SendKey(nKey, TRUE);
        if (bCtrl) {
            SendKey(VK_CONTROL, TRUE);
        }
        EXPECT_TRUE(WaitEditorInput()) << "the keys never reached the map";
    }
    static short Graphic(int nLayer, int x, int y)
    {
        int i = g_EdStage.GetCellIndex(x, y);
        switch (nLayer) {
        case 0: return g_EdStage.m_vBlockCell[i].m_sGraphic;
        case 1: return g_EdStage.m_vCharaCell[i].m_sGraphic;
        default: return g_EdStage.m_vItemCell[i].m_sGraphic;
        }
    }
    // The block cells of the rectangle (l, t)-(r, b) as rows of '#' (graphic
    // 5), '.' (empty) and '?' (anything else).
    static std::vector<std::string> Blocks(int l, int t, int r, int b)
    {
        std::vector<std::string> v;
        for (int y = t; y <= b; y++) {
            std::string s;
            for (int x = l; x <= r; x++) {
                short g = Graphic(0, x, y);
                s += g == 5 ? '#' : g == 0 ? '.' : '?';
            }
            v.push_back(s);
        }
        return v;
    }
    void Put(int x, int y, short sGraphic)
    {
        cEdBlock b;
        b.m_sGraphic = sGraphic;
        g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)] = b;
    }

    cStageEditorWindow* m_lpEditor = nullptr;
    cEdBlock m_Block;
};

typedef std::vector<std::string> ROWS;

TEST_F(cStageEditorWindowTest, PenDragDrawsOneStrokeThatUndoAndRedoTakeWhole)
{
    m_lpEditor->SetTool(TOOL_PEN);
    // A fast move from (1, 1) to (5, 1) leaves no gap.
    Drag({ { 1, 1 }, { 2, 1 }, { 5, 1 }, { 5, 2 } });
    const ROWS drawn = { ".......", ".#####.", ".....#.", "......." };
    EXPECT_EQ(drawn, Blocks(0, 0, 6, 3));
    EXPECT_EQ(1, g_EditBuffer.m_nUndoDepth);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    Key('Z', TRUE);
    EXPECT_EQ((ROWS{ ".......", ".......", ".......", "......." }), Blocks(0, 0, 6, 3));
    Key('Y', TRUE);
    EXPECT_EQ(drawn, Blocks(0, 0, 6, 3));
    // The menu's commands do the same.
    SendMessageA(m_lpEditor->GetHandle(), WM_COMMAND, IDM_EDIT_UNDO, 0);
    EXPECT_EQ(0, Graphic(0, 5, 2));
}

// A second click soon after the first on the same spot comes as a
// double-click: the pen still draws with it.
TEST_F(cStageEditorWindowTest, AQuickSecondClickIsOneMorePress)
{
    m_lpEditor->SetTool(TOOL_PEN);
    POINT pt = m_lpEditor->CellPos(2, 1);
    const LPARAM lpCell = MAKELPARAM(pt.x + 16, pt.y + 16);
    SendMessageA(m_lpEditor->GetHandle(), WM_LBUTTONDBLCLK, MK_LBUTTON, lpCell);
    SendMessageA(m_lpEditor->GetHandle(), WM_LBUTTONUP, 0, lpCell);
    EXPECT_EQ((ROWS{ "....", "..#.", "...." }), Blocks(0, 0, 3, 2));
}

TEST_F(cStageEditorWindowTest, LineAndRectangleDragsPlaceTheirShapesOnRelease)
{
    m_lpEditor->SetTool(TOOL_LINE);
    Drag({ { 1, 2 }, { 3, 3 }, { 6, 4 } });
    EXPECT_EQ((ROWS{ "........", ".##.....", "...##...", ".....##." }), Blocks(0, 1, 7, 4));
    m_lpEditor->SetTool(TOOL_RECT);
    Drag({ { 10, 3 }, { 9, 2 }, { 8, 1 } });
    EXPECT_EQ((ROWS{ ".....", ".###.", ".###.", ".###.", "....." }), Blocks(7, 0, 11, 4));
    EXPECT_EQ(2, g_EditBuffer.m_nUndoDepth);
    Key('Z', TRUE);
    EXPECT_EQ((ROWS{ ".....", ".....", ".....", ".....", "....." }), Blocks(7, 0, 11, 4));
    EXPECT_EQ(5, Graphic(0, 1, 2));
}

TEST_F(cStageEditorWindowTest, FillClickFillsTheClosedRegionOnly)
{
    // A box of other blocks round (2, 2)-(3, 3).
    for (int i = 1; i <= 4; i++) {
        Put(i, 1, 7);
        Put(i, 4, 7);
        Put(1, i, 7);
        Put(4, i, 7);
    }
    m_lpEditor->SetTool(TOOL_FILL);
    Drag({ { 2, 3 } });
    EXPECT_EQ((ROWS{ "......", ".????.", ".?##?.", ".?##?.", ".????.", "......" }), Blocks(0, 0, 5, 5));
    Key('Z', TRUE);
    EXPECT_EQ((ROWS{ "......", ".????.", ".?..?.", ".?..?.", ".????.", "......" }), Blocks(0, 0, 5, 5));
}

TEST_F(cStageEditorWindowTest, RightDragSelectsAnAreaForTheKeysDQAndR)
{
    for (int x = 2; x <= 4; x++) {
        Put(x, 2, 5);
        Put(x, 3, x == 3 ? 7 : 5);
    }
    // D: the area (3, 2)-(4, 3) empties.
    Drag({ { 3, 2 }, { 4, 3 } }, TRUE);
    EXPECT_EQ(CURSOR_MODE_AREA, g_EditBuffer.m_nCursorMode);
    Key('D');
    EXPECT_EQ((ROWS{ ".#..", ".#.." }), Blocks(1, 2, 4, 3));
    EXPECT_EQ(0, g_EditBuffer.m_nCursorMode);
    Key('Z', TRUE);
    EXPECT_EQ((ROWS{ ".###", ".#?#" }), Blocks(1, 2, 4, 3));
    // Q: the area (2, 2)-(3, 3) becomes the pen; R fills (6, 6)-(8, 6) with it.
    Drag({ { 3, 3 }, { 2, 2 } }, TRUE);
    Key('Q');
    EXPECT_EQ(2, g_EditBuffer.m_nPenW);
    EXPECT_EQ(2, g_EditBuffer.m_nPenH);
    Drag({ { 6, 6 }, { 8, 7 } }, TRUE);
    Key('R');
    EXPECT_EQ((ROWS{ "###", "#?#" }), Blocks(6, 6, 8, 7));
    // The held pen draws its pattern with the pen tool.
    m_lpEditor->SetTool(TOOL_PEN);
    Drag({ { 10, 10 } });
    EXPECT_EQ((ROWS{ "##", "#?" }), Blocks(10, 10, 11, 11));
}

TEST_F(cStageEditorWindowTest, SpaceStepsTheLayersAndThePenDrawsOnTheCurrentOne)
{
    cEdChara chara;
    chara.m_sGraphic = 9;
    g_EditBuffer.m_vPenChara.assign(1, chara);
    cEdItem item;
    item.m_sGraphic = 4;
    g_EditBuffer.m_vPenItem.assign(1, item);
    m_lpEditor->SetTool(TOOL_PEN);
    Key(VK_SPACE);
    EXPECT_EQ(1, g_EditBuffer.m_nLayer);
    Drag({ { 2, 2 } });
    Key(VK_SPACE);
    EXPECT_EQ(2, g_EditBuffer.m_nLayer);
    Drag({ { 3, 2 } });
    Key(VK_SPACE);
    EXPECT_EQ(0, g_EditBuffer.m_nLayer);
    Drag({ { 4, 2 } });
    EXPECT_EQ(9, Graphic(1, 2, 2));
    EXPECT_EQ(4, Graphic(2, 3, 2));
    EXPECT_EQ(5, Graphic(0, 4, 2));
    EXPECT_EQ(0, Graphic(0, 2, 2));
    EXPECT_EQ(0, Graphic(1, 3, 2));
    // Undo goes back through the layers in turn.
    Key('Z', TRUE);
    Key('Z', TRUE);
    EXPECT_EQ(0, Graphic(2, 3, 2));
    EXPECT_EQ(9, Graphic(1, 2, 2));
}

TEST_F(cStageEditorWindowTest, ADragPastTheEdgeScrollsAndStaysInsideTheMap)
{
    m_lpEditor->SetTool(TOOL_RECT);
    RECT rc = m_lpEditor->GetMapRect();
    POINT ptFar = { rc.right + 60, rc.top + 40 };
    ClientToScreen(m_lpEditor->GetHandle(), &ptFar);
    // Another program's window may have taken the input since SetUp.
    ASSERT_TRUE(Focus());
    MoveTo(ScreenOf(1, 1));
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntilState([] { return g_EditBuffer.m_bDragging != 0; })) << "the press never reached the map";
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFar.x, ptFar.y);
    // Far past the edge: a cell each idle step, however slowly the steps come.
    EXPECT_TRUE(PumpUntilState([this] { return m_lpEditor->GetScrollX() > 3; }, 10000, IdleStep, m_lpEditor))
        << "scrolled to " << m_lpEditor->GetScrollX();
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntilState([] { return g_EditBuffer.m_bDragging == 0; })) << "the release never reached the map";
    EXPECT_TRUE(WaitEditorInput());
    // The rectangle ran to the map's last column at most, from the start cell.
    EXPECT_EQ(5, Graphic(0, 1, 1));
    EXPECT_EQ(0, Graphic(0, 0, 1));
    EXPECT_EQ(0, Graphic(0, 1, 0));
    EXPECT_EQ(1, g_EditBuffer.m_nUndoDepth);
}

TEST_F(cStageEditorWindowTest, TheWheelScrollsAsTheStageOptionsSayAndCtrlSwaps)
{
    // Each turn waits until the view moves (the input may come late on a
    // loaded machine), then the view must stand exactly where expected.
    auto Moved = [this](int nFromX, int nFromY) {
        return PumpUntilState([=] { return m_lpEditor->GetScrollX() != nFromX || m_lpEditor->GetScrollY() != nFromY; });
    };
    ASSERT_TRUE(Focus());
    MoveTo(ScreenOf(3, 3));
    g_EdStage.m_nWheelDirection = 1;
    SendMouse(MOUSEEVENTF_WHEEL, 0, 0, (DWORD)-WHEEL_DELTA);
    EXPECT_TRUE(Moved(0, 0)) << "the wheel never reached the map";
    EXPECT_TRUE(WaitEditorInput());
    EXPECT_EQ(3, m_lpEditor->GetScrollY());
    EXPECT_EQ(0, m_lpEditor->GetScrollX());
    ASSERT_TRUE(Focus());
    SendKey(VK_CONTROL, FALSE);
    SendMouse(MOUSEEVENTF_WHEEL, 0, 0, (DWORD)-WHEEL_DELTA);
    SendKey(VK_CONTROL, TRUE);
    EXPECT_TRUE(Moved(0, 3)) << "the wheel with Ctrl never reached the map";
    EXPECT_TRUE(WaitEditorInput());
    EXPECT_EQ(3, m_lpEditor->GetScrollX());
    EXPECT_EQ(3, m_lpEditor->GetScrollY());
    g_EdStage.m_nWheelDirection = 0;
    ASSERT_TRUE(Focus());
    SendMouse(MOUSEEVENTF_WHEEL, 0, 0, WHEEL_DELTA);
    EXPECT_TRUE(Moved(3, 3)) << "the last wheel turn never reached the map";
    EXPECT_TRUE(WaitEditorInput());
    EXPECT_EQ(0, m_lpEditor->GetScrollX());
    EXPECT_EQ(3, m_lpEditor->GetScrollY());
}

TEST_F(cStageEditorWindowTest, APaletteClickChoosesThePenAndItsLayer)
{
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(1, TRUE));
    ASSERT_TRUE(lpPalette && lpPalette->HasWindow());
    ASSERT_GE(lpPalette->GetEntryCount(), 2);
    EXPECT_STREQ("[ステージ]キャラパレット", lpPalette->GetTitle());
    // The click goes to the palette window as the system delivers it (an
    // owned tool window is not always hit-tested on the test display).
    POINT pt = lpPalette->EntryPos(1);
    SendMessageA(lpPalette->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x + 16, pt.y + 16));
    SendMessageA(lpPalette->GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x + 16, pt.y + 16));
    EXPECT_TRUE(WaitEditorPosted());
    EXPECT_EQ(1, g_EditBuffer.m_nLayer);
    EXPECT_EQ(1, g_EditBuffer.m_nPenEntry);
    EXPECT_EQ(1, g_EditBuffer.m_bPenFromStagePalette);
    ASSERT_EQ(1u, g_EditBuffer.m_vPenChara.size());
    EXPECT_EQ(g_EdStage.m_vCharaPalette[1].m_sGraphic, g_EditBuffer.m_vPenChara[0].m_sGraphic);
    EXPECT_EQ(1, lpPalette->GetSelected());
}

TEST_F(cStageEditorWindowTest, NothingToEditUnderTheCursorOrPastAPaletteOpensNothing)
{
    m_lpEditor->SetTool(TOOL_EDIT);
    cBoxAnswerer boxes;
    // An empty cell on every layer: nothing to edit, no box.
    EXPECT_FALSE(m_lpEditor->EditObjectAtCursor(5, 5));
    // The palette's edit command refuses an entry past its list.
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(0, FALSE));
    ASSERT_TRUE(lpPalette);
    EXPECT_FALSE(lpPalette->OpenDataWindow(-1));
    EXPECT_FALSE(lpPalette->OpenDataWindow(lpPalette->GetEntryCount()));
    // Nothing the calls posted opens a box either.
    EXPECT_TRUE(WaitEditorPosted());
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_EQ(nullptr, lpPalette->DataWindowSlot());
}

TEST_F(cStageEditorWindowTest, ClosingWithChangesAsksAboutTheStageAndTheCommonPalette)
{
    g_EditBuffer.m_bStageChanged = 1;
    g_EditBuffer.m_bCommonPaletteChanged = 1;
    {
        // Cancel: back to editing.
        cBoxAnswerer boxes(IDCANCEL);
        SendMessageA(m_lpEditor->GetHandle(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_EQ("ステージが変更された可能性があります。\n保存しますか？", MessageBoxes(boxes)[0].strText);
        EXPECT_TRUE(m_lpEditor->HasWindow());
    }
    {
        // No twice: both discarded, the window goes.
        cBoxAnswerer boxes(IDNO);
        HWND hWnd = m_lpEditor->GetHandle();
        SendMessageA(hWnd, WM_CLOSE, 0, 0);
        ASSERT_GE(MessageBoxes(boxes).size(), 2u);
        EXPECT_EQ("コモンパレットが変更された可能性があります。\n保存しますか？", MessageBoxes(boxes)[1].strText);
        EXPECT_FALSE(IsWindow(hWnd));
    }
}

// A character of the stage palette, inheriting nothing, so what the window
// writes is what the test typed.
cEdChara OwnChara(const char* lpName)
{
    cEdChara chara = g_EdStage.m_vCharaPalette[1];
    PrepareCharaRecord(chara);
    chara.m_bbInherit.assign(CHARA_GROUP_COUNT, 0);
    chara.m_strName = lpName;
    return chara;
}

// The sheet's basic page gets a new name and the button is pressed.
void RenameAndPress(cPropSheet* lpSheet, const char* lpName, int nButton)
{
    HWND hSheet = lpSheet->GetSheetWindow();
    HWND hPage = (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    SetDlgItemTextA(hPage, IDC_CB_NAME, lpName);
    SendMessageA(hSheet, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
    // The editor's loop takes a finished sheet down at its next message.
    EXPECT_TRUE(WaitEditorPosted());
}

// A right click on the palette's entry opens its data window titled
// lpTitle, with the map and the palette waiting (null, reported, if none).
cPropSheet* RightClickOpens(cStageEditorWindow* lpEditor, cPaletteWindow* lpPalette, int nEntry, const char* lpTitle)
{
    POINT pt = lpPalette->EntryPos(nEntry);
    SendMessageA(lpPalette->GetHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x + 16, pt.y + 16));
    SendMessageA(lpPalette->GetHandle(), WM_RBUTTONUP, 0, MAKELPARAM(pt.x + 16, pt.y + 16));
    EXPECT_TRUE(WaitEditorPosted());
    cPropSheet* lpSheet = lpPalette->DataWindowSlot();
    HWND hSheet = lpSheet ? lpSheet->GetSheetWindow() : nullptr;
    if (!hSheet || !IsWindowVisible(hSheet)) {
        ADD_FAILURE() << "no data window for " << lpTitle;
        return nullptr;
    }
    char szTitle[64] = "";
    GetWindowTextA(hSheet, szTitle, sizeof(szTitle));
    EXPECT_TRUE(std::strstr(szTitle, lpTitle)) << szTitle;
    // One data window at a time: the map and the palettes wait.
    EXPECT_FALSE(IsWindowEnabled(lpEditor->GetHandle()));
    EXPECT_FALSE(IsWindowEnabled(lpPalette->GetHandle()));
    return lpSheet;
}

// The sheet's basic page gets a new name, the button is pressed, and the
// window is gone with the map and the palette back.
void RenameAndClose(cStageEditorWindow* lpEditor, cPaletteWindow* lpPalette, cPropSheet* lpSheet,
                    const char* lpName, int nButton)
{
    HWND hSheet = lpSheet->GetSheetWindow();
    RenameAndPress(lpSheet, lpName, nButton);
    EXPECT_EQ(nullptr, lpPalette->DataWindowSlot());
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_TRUE(IsWindowEnabled(lpEditor->GetHandle()));
    EXPECT_TRUE(IsWindowEnabled(lpPalette->GetHandle()));
}

TEST_F(cStageEditorWindowTest, ARightClickOnACharacterEntryOpensItsWindowAndOkWritesTheEntry)
{
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(1, TRUE));
    ASSERT_TRUE(lpPalette && lpPalette->HasWindow());
    ASSERT_GE(lpPalette->GetEntryCount(), 2);
    g_EdStage.m_vCharaPalette[1] = OwnChara("元の名前");
    const cVector<cEdChara> vBefore = g_EdStage.m_vCharaPalette;
    g_EditBuffer.m_nRightClick = 0;
    g_nCharaSheetPage = 0;
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        cPropSheet* lpSheet = RightClickOpens(m_lpEditor, lpPalette, 1, "キャラデータ");
        ASSERT_TRUE(lpSheet);
        RenameAndClose(m_lpEditor, lpPalette, lpSheet, "新しい名前", nButton);
        if (nButton == PSBTN_CANCEL) {
            EXPECT_TRUE(vBefore == g_EdStage.m_vCharaPalette);
            EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
        }
    }
    EXPECT_EQ("新しい名前", g_EdStage.m_vCharaPalette[1].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_EQ(0, g_EditBuffer.m_bCommonPaletteChanged);
    // The edited entry is the pen again.
    EXPECT_EQ(1, g_EditBuffer.m_nLayer);
    EXPECT_EQ(1, g_EditBuffer.m_nPenEntry);
    ASSERT_EQ(1u, g_EditBuffer.m_vPenChara.size());
    EXPECT_EQ("新しい名前", g_EditBuffer.m_vPenChara[0].m_strName);
}

TEST_F(cStageEditorWindowTest, ACommonCharacterEntryMarksTheCommonPaletteChanged)
{
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(1, FALSE));
    ASSERT_TRUE(lpPalette && lpPalette->GetEntryCount() >= 2);
    g_EdCommonPalette.m_vChara[1] = OwnChara("コモン");
    g_nCharaSheetPage = 0;
    ASSERT_TRUE(lpPalette->OpenDataWindow(1));
    ASSERT_TRUE(lpPalette->DataWindowSlot());
    RenameAndPress(lpPalette->DataWindowSlot(), "コモン改", PSBTN_OK);
    EXPECT_EQ("コモン改", g_EdCommonPalette.m_vChara[1].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bCommonPaletteChanged);
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
}

TEST_F(cStageEditorWindowTest, EditingAPlacedCharacterWritesTheCellAndUndoTakesItBack)
{
    const int nCell = g_EdStage.GetCellIndex(4, 4);
    g_EdStage.m_vCharaCell[nCell] = OwnChara("置いたキャラ");
    const cEdChara before = g_EdStage.m_vCharaCell[nCell];
    g_EditBuffer.m_nLayer = 1;
    g_nCharaSheetPage = 0;
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(1, TRUE));
    ASSERT_TRUE(lpPalette);
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        ASSERT_TRUE(m_lpEditor->EditObjectAtCursor(4, 4));
        ASSERT_TRUE(lpPalette->DataWindowSlot());
        RenameAndPress(lpPalette->DataWindowSlot(), "変えた", nButton);
        EXPECT_EQ(nullptr, lpPalette->DataWindowSlot());
        if (nButton == PSBTN_CANCEL) {
            EXPECT_TRUE(before == g_EdStage.m_vCharaCell[nCell]);
            EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
        }
    }
    EXPECT_EQ("変えた", g_EdStage.m_vCharaCell[nCell].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    // The commit took an undo step of the character layer.
    EXPECT_TRUE(m_lpEditor->CommandUndo());
    EXPECT_TRUE(before == g_EdStage.m_vCharaCell[nCell]);
}

TEST_F(cStageEditorWindowTest, APlacedBlockAndABlockEntryOpenTheBlockWindowWhoseOkWritesAndUndoTakesBack)
{
    cEdBlock placed = g_EdStage.m_vBlockPalette.size() > 1 ? g_EdStage.m_vBlockPalette[1] : cEdBlock();
    placed.m_sGraphic = 7;
    placed.m_cSrcKind = 0;
    placed.m_strName = "置いた";
    const int nCell = g_EdStage.GetCellIndex(6, 3);
    g_EdStage.m_vBlockCell[nCell] = placed;
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(0, TRUE));
    ASSERT_TRUE(lpPalette);
    ASSERT_TRUE(m_lpEditor->EditObjectAtCursor(6, 3));
    cPropSheet* lpSheet = lpPalette->DataWindowSlot();
    ASSERT_TRUE(lpSheet);
    char szTitle[64] = "";
    GetWindowTextA(lpSheet->GetSheetWindow(), szTitle, sizeof(szTitle));
    EXPECT_TRUE(std::strstr(szTitle, "ブロックデータ")) << szTitle;
    EXPECT_FALSE(IsWindowEnabled(m_lpEditor->GetHandle()));
    RenameAndPress(lpSheet, "変えた", PSBTN_OK);
    EXPECT_EQ(nullptr, lpPalette->DataWindowSlot());
    EXPECT_EQ("変えた", g_EdStage.m_vBlockCell[nCell].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    EXPECT_TRUE(m_lpEditor->CommandUndo());
    EXPECT_EQ("置いた", g_EdStage.m_vBlockCell[nCell].m_strName);
    // A common block entry by a right click.
    cPaletteWindow* lpCommon = m_lpEditor->GetPalette(PaletteWindowIndex(0, FALSE));
    ASSERT_TRUE(lpCommon && lpCommon->GetEntryCount() >= 2);
    g_EdCommonPalette.m_vBlock[1].m_cSrcKind = 0;
    g_EdCommonPalette.m_vBlock[1].m_bbInherit.assign(BLOCK_GROUP_COUNT, 0);
    g_EditBuffer.m_nRightClick = 0;
    cPropSheet* lpCommonSheet = RightClickOpens(m_lpEditor, lpCommon, 1, "ブロックデータ");
    ASSERT_TRUE(lpCommonSheet);
    RenameAndClose(m_lpEditor, lpCommon, lpCommonSheet, "コモン", PSBTN_OK);
    EXPECT_EQ("コモン", g_EdCommonPalette.m_vBlock[1].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bCommonPaletteChanged);
}

// An item of the stage palette, inheriting nothing.
cEdItem OwnItem(const char* lpName)
{
    cEdItem item;
    item.m_sGraphic = 4;
    item.m_bbInherit.assign(ITEM_GROUP_COUNT, 0);
    item.m_strName = lpName;
    return item;
}

TEST_F(cStageEditorWindowTest, ARightClickOnAStageItemEntryOpensItsWindowCancelLeavesItOkMarksTheStage)
{
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(2, TRUE));
    ASSERT_TRUE(lpPalette && lpPalette->HasWindow());
    ASSERT_GE(lpPalette->GetEntryCount(), 2);
    g_EdStage.m_vItemPalette[1] = OwnItem("元の名前");
    const cVector<cEdItem> vBefore = g_EdStage.m_vItemPalette;
    const cVector<cEdItem> vCommonBefore = g_EdCommonPalette.m_vItem;
    g_EditBuffer.m_nRightClick = 0;
    g_nItemSheetPage = 0;
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        cPropSheet* lpSheet = RightClickOpens(m_lpEditor, lpPalette, 1, "アイテムデータ");
        ASSERT_TRUE(lpSheet);
        RenameAndClose(m_lpEditor, lpPalette, lpSheet, "新しい名前", nButton);
        if (nButton == PSBTN_CANCEL) {
            EXPECT_TRUE(vBefore == g_EdStage.m_vItemPalette);
            EXPECT_EQ("元の名前", g_EdStage.m_vItemPalette[1].m_strName);
            EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
        }
    }
    EXPECT_EQ("新しい名前", g_EdStage.m_vItemPalette[1].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_EQ(0, g_EditBuffer.m_bCommonPaletteChanged);
    EXPECT_TRUE(vCommonBefore == g_EdCommonPalette.m_vItem);
}

TEST_F(cStageEditorWindowTest, APlacedItemOpensTheItemWindowWhoseOkWritesAndUndoTakesBack)
{
    const int nCell = g_EdStage.GetCellIndex(2, 2);
    g_EdStage.m_vItemCell[nCell] = OwnItem("置いた");
    g_nItemSheetPage = 0;
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(2, TRUE));
    ASSERT_TRUE(lpPalette);
    m_lpEditor->SetTool(TOOL_EDIT);
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        // The block layer's cell is empty: the item's layer is taken.
        ASSERT_TRUE(m_lpEditor->EditObjectAtCursor(2, 2));
        cPropSheet* lpSheet = lpPalette->DataWindowSlot();
        ASSERT_TRUE(lpSheet);
        char szTitle[64] = "";
        GetWindowTextA(lpSheet->GetSheetWindow(), szTitle, sizeof(szTitle));
        EXPECT_TRUE(std::strstr(szTitle, "アイテムデータ")) << szTitle;
        EXPECT_FALSE(IsWindowEnabled(m_lpEditor->GetHandle()));
        RenameAndPress(lpSheet, "変えた", nButton);
        EXPECT_EQ(nullptr, lpPalette->DataWindowSlot());
        if (nButton == PSBTN_CANCEL) {
            EXPECT_EQ("置いた", g_EdStage.m_vItemCell[nCell].m_strName);
            EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
        }
    }
    EXPECT_EQ("変えた", g_EdStage.m_vItemCell[nCell].m_strName);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_EQ(0, g_EditBuffer.m_bCommonPaletteChanged);
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    // The commit took an undo step of the item layer.
    EXPECT_TRUE(m_lpEditor->CommandUndo());
    EXPECT_EQ("置いた", g_EdStage.m_vItemCell[nCell].m_strName);
}

} // namespace
