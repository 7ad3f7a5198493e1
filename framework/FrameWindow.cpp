#include "framework/Base.h"
#include "framework/FrameWindow.h"

namespace {
const char FRAME_PROP[] = "FRAME_CLASS";
}

cFrameWindow::cFrameWindow() : m_nFrameExtra(0), m_nResult(0)
{
    m_nKind = WINDOW_KIND_FRAME;
    m_lpfnProc = FrameProc;
}

cFrameWindow::~cFrameWindow()
{
    // Late messages of a window that outlives its object reach nothing.
    if (HasWindow()) {
        RemovePropA(m_hWnd, FRAME_PROP);
    }
}

void cFrameWindow::Init(WORD nResourceId, HWND hOwner, cWindowList* lpWindowList)
{
    cWindow::Init(nResourceId, hOwner, lpWindowList);
}

LRESULT cFrameWindow::BaseProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = cWindow::BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CREATE) {
        OnCreate(wParam, lParam);
    }
    return nResult;
}

BOOL cFrameWindow::RegisterClass(const char* lpClassName, UINT nClassStyle, HICON hIcon, HCURSOR hCursor,
                                 HBRUSH hBackground, const char* lpMenuName)
{
    WNDCLASSEXA wc = { sizeof(wc) };
    wc.style = nClassStyle;
    wc.lpfnWndProc = m_lpfnProc;
    wc.hInstance = m_hInstance ? m_hInstance : GetModuleHandleA(nullptr);
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hBackground;
    wc.lpszMenuName = lpMenuName;
    wc.lpszClassName = lpClassName;
    return RegisterClassExA(&wc) != 0;
}

HWND cFrameWindow::Create(DWORD nExStyle, const char* lpClassName, const char* lpTitle, DWORD nStyle, int x, int y,
                          int nWidth, int nHeight, HMENU hMenu)
{
    if (HasWindow()) {
        return m_hWnd;
    }
    HINSTANCE hInstance = m_hInstance ? m_hInstance : GetModuleHandleA(nullptr);
    SetCreating(this);
    HWND hWnd = CreateWindowExA(nExStyle, lpClassName, lpTitle, nStyle, x, y, nWidth, nHeight, m_hOwner, hMenu,
                                hInstance, this);
    SetCreating(nullptr);
    m_hWnd = hWnd;
    return hWnd;
}

cFrameWindow* cFrameWindow::FromHandle(HWND hWnd)
{
    return hWnd ? (cFrameWindow*)GetPropA(hWnd, FRAME_PROP) : nullptr;
}

LRESULT CALLBACK cFrameWindow::FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cFrameWindow* lpFrame = FromHandle(hWnd);
    if (!lpFrame) {
        lpFrame = static_cast<cFrameWindow*>(TakeCreating(TRUE));
        if (!lpFrame && uMsg == WM_NCCREATE) {
            lpFrame = (cFrameWindow*)((const CREATESTRUCTA*)lParam)->lpCreateParams;
        }
        if (!lpFrame) {
            return DefWindowProcA(hWnd, uMsg, wParam, lParam);
        }
        SetPropA(hWnd, FRAME_PROP, lpFrame);
    }
    lpFrame->m_nResult = 0;
    LRESULT nHandled = lpFrame->WindowProc(hWnd, uMsg, wParam, lParam);
    LRESULT nResult = nHandled ? lpFrame->m_nResult : DefWindowProcA(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) {
        RemovePropA(hWnd, FRAME_PROP);
        lpFrame->m_hWnd = nullptr;
    }
    return nResult;
}
