// The programs' top-level windows, made with CreateWindowEx.
#pragma once
#include "framework/Base.h"
#include "framework/Window.h"

class cFrameWindow : public cWindow {
public:
    cFrameWindow();
    ~cFrameWindow() override;

    LRESULT BaseProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Called for WM_CREATE; base: nothing.
    virtual void OnCreate(WPARAM wParam, LPARAM lParam) {}

    void Init(WORD nResourceId, HWND hOwner, cWindowList* lpWindowList);
    // Registers a window class whose procedure is this object's procedure.
    BOOL RegisterClass(const char* lpClassName, UINT nClassStyle, HICON hIcon, HCURSOR hCursor,
                       HBRUSH hBackground, const char* lpMenuName);
    // Makes the window of a class registered with RegisterClass; null on failure.
    HWND Create(DWORD nExStyle, const char* lpClassName, const char* lpTitle, DWORD nStyle, int x, int y,
                int nWidth, int nHeight, HMENU hMenu);

    // What the procedure returns for a message WindowProc handled (non-zero
    // result); 0 unless a handler sets it.
    void SetResult(LRESULT nResult) { m_nResult = nResult; }

    // The framework's window procedure: forwards to WindowProc of the object
    // whose window is being made, found afterwards through "FRAME_CLASS";
    // what WindowProc leaves unhandled goes to DefWindowProc.
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static cFrameWindow* FromHandle(HWND hWnd);

protected:
    int m_nFrameExtra;
    LRESULT m_nResult;
};
