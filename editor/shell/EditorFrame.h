// What the editor's own windows share: making a frame window of a class
// registered once with its menu, the back surface they draw into, and its
// copy to the screen.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/FrameWindow.h"

struct EDITORFRAME {
    const char* lpClass;
    const char* lpTitle;
    DWORD nStyle;
    DWORD nExStyle;
    WORD nMenuId; // 0: no menu
    HICON hIcon;
};

// Registers the class on its first use, loads the menu and makes the window
// owned by hOwner; null on failure (the menu is freed then).
HWND CreateEditorFrame(cFrameWindow& wnd, HWND hOwner, const EDITORFRAME& frame, int x, int y, int nWidth,
                       int nHeight);
// The back surface made again when the client area changed size.
void FitBackSurface(cDib& back, HWND hWnd, const RECT& rcClient);
// The back surface copied to the window (WM_PAINT).
void PaintBackSurface(HWND hWnd, const cDib& back);

// The placement stored in the edit configuration for window nPlace
// (EDWIN_...), or (x, y, w, h) as given when none is stored. TRUE when stored.
BOOL GetStoredPlacement(int nPlace, int* lpX, int* lpY, int* lpWidth, int* lpHeight);
// Stores the window's normal placement there.
void KeepPlacement(HWND hWnd, int nPlace);

// The question of unsaved changes: Yes runs save, No runs discard (when
// given), Cancel goes back to editing. FALSE on Cancel or a failed save.
BOOL AskToSaveChanges(HWND hOwner, const char* lpText, BOOL (*save)(HWND), void (*discard)() = nullptr);

// The mouse on a map: the five handlers, in client coordinates.
class cMapMouse {
public:
    virtual ~cMapMouse() {}
    virtual void OnLeftDown(int x, int y) = 0;
    virtual void OnLeftUp(int x, int y) = 0;
    virtual void OnRightDown(int x, int y) = 0;
    virtual void OnRightUp(int x, int y) = 0;
    virtual void OnMouseMoveTo(int x, int y) = 0;
};
// Hands a mouse message to its handler (a double-click as a press); FALSE
// for other messages.
BOOL DispatchMapMouse(cMapMouse& target, UINT uMsg, LPARAM lParam);
