// The stage editor's main window: the open stage drawn from the graphic
// sheets, scrolled with the window's scroll bars, and its file commands.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/FrameWindow.h"
#include "editor/shell/EditorFrame.h"
#include "editor/shell/PaletteWindow.h"
#include "editor/shell/StageUndo.h"
#include "editor/shell/WorldMapWindow.h"

#include <memory>

class cPropSheet;

const char STAGE_EDITOR_CLASS[] = "Zantomir_StageEditor";

class cStageEditorWindow : public cFrameWindow, public cMapMouse {
public:
    cStageEditorWindow();
    ~cStageEditorWindow() override;

    // Makes and shows the window, owned by the host window; null on failure.
    HWND CreateEditor(HWND hHost);
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The idle step: scrolls while a drag runs past an edge of the map.
    void OnFrame() override;
    // Whether the idle step wants to run without waiting for a message.
    BOOL WantsIdle() const;

    // Draws the visible part of the stage into the back surface.
    void DrawStage();
    // Draws again and updates the title and the scroll bars.
    void Redraw();
    // The back surface (tests read it).
    const cDib& GetBackSurface() const { return m_Back; }
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }
    // Runs the file commands; 1 when done.
    BOOL CommandNewStage();
    BOOL CommandOpenStage();
    BOOL CommandSaveStage(BOOL bOverwrite);
    BOOL CommandTestPlay();
    BOOL CommandImportPalette();
    BOOL CommandExportPalette();
    // Asks about unsaved changes; 0 when the user cancelled.
    BOOL ConfirmDiscard();

    // Tools, layers and the undo history.
    void SetTool(int nTool);
    // The space key: blocks, characters, items, blocks...
    void StepLayer();
    BOOL CommandUndo();
    BOOL CommandRedo();
    // Keeps the flagged layers (1 blocks, 2 characters, 4 items) as an undo
    // step before an edit made elsewhere (a data window); FALSE, with the
    // box that says so, when the memory would not hold it.
    BOOL PushUndo(int nFlags);
    // The map cell under a client point (may lie outside the map).
    POINT CellAt(int x, int y) const;
    // The client point of a map cell's top left.
    POINT CellPos(int nCellX, int nCellY) const;
    void SetScroll(int nCellX, int nCellY);
    // The client part the map is drawn in (above the status bar).
    RECT GetMapRect() const;
    HWND GetStatusBar() const { return m_hStatus; }
    // The pen or the layer changed: title, palettes and map again.
    void OnPenChanged();
    // Edits the object under the cell: when the current layer's cell is
    // empty, takes the first layer whose cell holds one (the layer to go
    // back to is kept); FALSE when every layer's cell is empty.
    BOOL EditObjectAtCursor(int nCellX, int nCellY);
    // What the data windows call when they close.
    void OnBlockDataClosed();
    void OnCharaDataClosed();
    void OnItemDataClosed();
    void OnDatabaseClosed();
    void OnDataChanged();
    void OnProjectOptionsClosed();

    // The six palette windows (PaletteWindowIndex); null before they are made.
    cPaletteWindow* GetPalette(int nIndex) const;
    void ShowPalette(int nIndex);
    void RedrawPalettes();
    // Opens the world-map editor (its edit state starts afresh); null when
    // its window cannot be made.
    cWorldMapWindow* OpenWorldMap();
    cWorldMapWindow* GetWorldMap() const { return m_spWorldMap.get(); }

private:
    void UpdateTitle();
    void UpdateScrollBars();
    void OnScroll(int nBar, WORD nCode);
    void OnResize();
    void SavePlacement();
    void WatchOwnedOrder();
    void CreatePalettes();
    void DrawOverlay();
    BOOL SaveCommonPalette();

    // The mouse and the keys on the map (StageEditorInput.cpp).
    void OnLeftDown(int x, int y) override;
    void OnLeftUp(int x, int y) override;
    void OnRightDown(int x, int y) override;
    void OnRightUp(int x, int y) override;
    void OnMouseMoveTo(int x, int y) override;
    BOOL OnKey(WPARAM nKey);
    void OnWheel(int nDelta, BOOL bCtrl);
    void DragTo(POINT cell);
    void EndDrags();
    void AfterEdit();
    BOOL StepHistory(BOOL bRedo);
    // The area selected with the right button, as two corners; FALSE none.
    BOOL GetSelection(RECT* lpCells) const;
    void ClearSelection();
    void OnDataClosed(int nKind);

    cDib m_Back;
    int m_nScrollX; // in cells
    int m_nScrollY;
    std::unique_ptr<cPaletteWindow> m_spPalette[PALETTE_WINDOW_COUNT];
    // The pen stroke being drawn: one undo step from press to release.
    std::unique_ptr<cStageEdit> m_spStroke;
    POINT m_ptLastCell;
    POINT m_ptCursorCell;
    BOOL m_bSelecting;
    BOOL m_bSelection;
    // The edge counters of the drag scroll (left, right, top, bottom).
    int m_nEdgeCount[4];
    // The data window opened for a placed object.
    cPropSheet* m_lpDataWindow = nullptr;
    std::unique_ptr<cWorldMapWindow> m_spWorldMap;
    // The status bar: the layer, the tool and the undo levels (a child of the window).
    HWND m_hStatus;
    // The timer checks of the palettes' order still to run.
    int m_nOrderChecks = 0;
};
