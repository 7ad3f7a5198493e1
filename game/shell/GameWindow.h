// The game's one main window (class "Zantomir"): its window procedure is the
// only place where the game opens dialogs, plays music and sound and resets
// the Direct3D device; the other threads ask for these with messages.
#pragma once
#include "framework/Base.h"

extern const char* const g_lpGameWindowClass; // "Zantomir"

class cGameWindow {
public:
    cGameWindow();
    cGameWindow(const cGameWindow&) = delete;
    cGameWindow& operator=(const cGameWindow&) = delete;

    // The 640 × 480 client area, its limits and style; gives the outer size.
    void SetLayout(int nWidth, int nHeight, int nMinWidth, int nMinHeight, int nMaxWidth, int nMaxHeight, DWORD nStyle);
    // Creates the hidden window at (100, 100) with the outer size of the layout.
    BOOL Create(HINSTANCE hInstance);
    void CenterOnDesktop();
    // Binds the object to its window before the window is first shown.
    void Init();
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND GetHandle() const { return m_hWnd; }
    // The client area in screen coordinates, where the windowed present draws.
    const RECT& GetScreenClient() const { return m_rcScreenClient; }
    void AddStyle(DWORD nBits);
    void MoveTo(int x, int y);
    void SetClientRect(int x, int y, int nWidth, int nHeight);
    void SetClientSize(int nWidth, int nHeight);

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
    SIZE OuterSize(int nClientWidth, int nClientHeight) const;

    HINSTANCE m_hInstance;
    HWND m_hWnd;
    RECT m_rcScreenClient;
    SIZE m_szClient;
    SIZE m_szMinClient;
    SIZE m_szMaxClient;
    DWORD m_nStyle;
    BOOL m_bInitialised;
    BOOL m_bZoomMenuBuilt;
};

extern cGameWindow g_GameWindow;

// The registered procedure of class "Zantomir".
LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Registers class "Zantomir" (icon 101, grey background); FALSE on failure.
BOOL RegisterGameWindowClass(HINSTANCE hInstance);
