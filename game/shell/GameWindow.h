// The game's one main window (class "Zantomir"): its window procedure is the
// only place where the game opens dialogs, plays music and sound and resets
// the Direct3D device; the other threads ask for these with messages.
#pragma once
#include "framework/Base.h"
#include "framework/FrameWindow.h"

extern const char* const g_lpGameWindowClass; // "Zantomir"

// The window runs MainWndProc, the class's procedure (not the framework's
// frame procedure), so WindowProc returns each message's own result.
class cGameWindow : public cFrameWindow {
public:
    cGameWindow();

    // Creates the hidden window at (100, 100) with the outer size of the layout.
    BOOL CreateMain(HINSTANCE hInstance);
    void CenterOnDesktop();
    // Binds the object to its window list and makes MainWndProc its procedure,
    // before the window is first shown.
    void Init();
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The client area in screen coordinates, where the windowed present draws.
    const RECT& GetScreenClient() const { return m_rcScreenClient; }

private:
    void BuildZoomMenu();
    LRESULT OnClose();
    LRESULT OnDestroy();
    LRESULT OnPaint(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnActivateApp(WPARAM wParam);
    LRESULT OnSysCommand(HWND hWnd, WPARAM wParam, LPARAM lParam);
    LRESULT OnPalette(HWND hWnd, UINT uMsg, WPARAM wParam);
    void OnMove();
    void OnZoom(int n);
    void SaveWindowPlacement();

    RECT m_rcScreenClient;
    BOOL m_bZoomMenuBuilt;
    // The quit question was answered yes: the close that a running pause
    // passes on later is not asked again.
    BOOL m_bQuitConfirmed = FALSE;
};

extern cGameWindow g_GameWindow;

// The registered procedure of class "Zantomir".
LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Registers class "Zantomir" (icon 101, grey background); FALSE on failure.
BOOL RegisterGameWindowClass(HINSTANCE hInstance);
