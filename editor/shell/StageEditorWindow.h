// The stage editor's main window: the open stage drawn from the graphic
// sheets, scrolled with the window's scroll bars, and its file commands.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/FrameWindow.h"

const char STAGE_EDITOR_CLASS[] = "Zantomir_StageEditor";

class cStageEditorWindow : public cFrameWindow {
public:
    cStageEditorWindow();
    ~cStageEditorWindow() override;

    // Makes and shows the window, owned by the host window; null on failure.
    HWND CreateEditor(HWND hHost);
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnFrame() override {}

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

private:
    void UpdateTitle();
    void UpdateScrollBars();
    void OnScroll(int nBar, WORD nCode);
    void OnPaintWindow(HWND hWnd);
    void OnResize();
    void SavePlacement();

    cDib m_Back;
    int m_nScrollX; // in cells
    int m_nScrollY;
};
