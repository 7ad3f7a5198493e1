// The world-map editor: the world map's grid of chips with its placed events,
// and beside it the palette of the current layer (the chips, or the event
// templates). The left button draws chips or places the event pen; the right
// button takes an area of chips as the pen, or opens the menu of the event
// under it; the space key changes the layer.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/FrameWindow.h"
#include "editor/shell/EditorFrame.h"

const char WORLD_MAP_WINDOW_CLASS[] = "Zantomir_WorldMap";
const int WORLD_CELL = 32;
const int WORLD_PALETTE_COLUMNS = 5;
// The chip sheet: cells of 32 x 32, five a row.
const char WORLD_CHIP_PICTURE[] = "bmp\\WorldMapChip.bmp";

class cWorldMapWindow : public cFrameWindow, public cMapMouse {
public:
    cWorldMapWindow();
    ~cWorldMapWindow() override;

    HWND CreateWorldMap(HWND hOwner);
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The map's part of the client area and the palette's.
    RECT GetMapRect() const;
    RECT GetPaletteRect() const;
    // The client point of a map cell's top left, and of a palette entry's.
    POINT CellPos(int x, int y) const;
    POINT PaletteEntryPos(int nEntry) const;
    void Redraw();
    // The questions, then the clears; FALSE when the author said no.
    BOOL ClearChips();
    BOOL ClearEvents();
    // The dialog on the event placed at (x, y); OK writes its changes as one
    // undo level. FALSE when nothing changed.
    BOOL EditEventAt(int x, int y);
    BOOL CommandUndo();
    BOOL CommandRedo();
    void SetLayer(int nLayer);
    // Asks about unsaved changes; FALSE when the author goes back to editing.
    BOOL ConfirmClose();
    const cDib& GetBackSurface() const { return m_Back; }

private:
    void Draw();
    void OnResize();
    void UpdateScrollBars();
    void OnLeftDown(int x, int y) override;
    void OnLeftUp(int x, int y) override;
    void OnRightDown(int x, int y) override;
    void OnRightUp(int x, int y) override;
    void OnMouseMoveTo(int x, int y) override;
    void OnEventMenu(int x, int y);
    POINT CellAt(int x, int y) const;
    int PaletteEntryAt(int x, int y) const;
    void Changed();
    // A switch of the editor configuration flipped, and the configuration saved.
    void ToggleSwitch(int& nSwitch);

    cDib m_Back;
    cDib m_Chips;
    cDib m_Events;
    int m_nScrollX;
    int m_nScrollY;
    int m_nPaletteTop;
    POINT m_ptLast;
    BOOL m_bPicking;
    POINT m_ptPickEnd;
};
