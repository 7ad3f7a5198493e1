#include "framework/Base.h"
#include "editor/shell/EditorFrame.h"

#include "framework/MessageBox.h"
#include "editor/data/EditConfig.h"

#include <windowsx.h>

#include <set>
#include <string>

HWND CreateEditorFrame(cFrameWindow& wnd, HWND hOwner, const EDITORFRAME& frame, int x, int y, int nWidth,
                       int nHeight)
{
    wnd.Init(0, hOwner, nullptr);
    wnd.SetProcedure(cFrameWindow::FrameProc);
    static std::set<std::string> s_Registered;
    if (!s_Registered.count(frame.lpClass)) {
        if (!wnd.RegisterClass(frame.lpClass, CS_DBLCLKS, frame.hIcon, LoadCursor(nullptr, IDC_ARROW), nullptr,
                               nullptr)) {
            return nullptr;
        }
        s_Registered.insert(frame.lpClass);
    }
    HMENU hMenu = frame.nMenuId ? LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(frame.nMenuId)) : nullptr;
    HWND hWnd = wnd.Create(frame.nExStyle, frame.lpClass, frame.lpTitle, frame.nStyle, x, y, nWidth, nHeight, hMenu);
    if (!hWnd && hMenu) {
        DestroyMenu(hMenu);
    }
    return hWnd;
}

void FitBackSurface(cDib& back, HWND hWnd, const RECT& rcClient)
{
    (void)hWnd;
    int w = std::max(1, (int)(rcClient.right - rcClient.left)), h = std::max(1, (int)(rcClient.bottom - rcClient.top));
    if (back.GetWidth() != w || back.GetHeight() != h) {
        back.Release();
        back.Create(w, h, 24, FALSE);
    }
}

void PaintBackSurface(HWND hWnd, const cDib& back)
{
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    if (hDC && back.GetDC()) {
        BitBlt(hDC, 0, 0, back.GetWidth(), back.GetHeight(), back.GetDC(), 0, 0, SRCCOPY);
    }
    EndPaint(hWnd, &ps);
}

BOOL GetStoredPlacement(int nPlace, int* lpX, int* lpY, int* lpWidth, int* lpHeight)
{
    const cEdWindowPos& pos = g_EditConfig.m_Window[nPlace];
    if (!pos.m_bStored || pos.m_nWidth <= 0 || pos.m_nHeight <= 0) {
        return FALSE;
    }
    *lpX = pos.m_nLeft;
    *lpY = pos.m_nTop;
    *lpWidth = pos.m_nWidth;
    *lpHeight = pos.m_nHeight;
    return TRUE;
}

void KeepPlacement(HWND hWnd, int nPlace)
{
    WINDOWPLACEMENT wp = { sizeof(wp) };
    if (hWnd && GetWindowPlacement(hWnd, &wp)) {
        const RECT& rc = wp.rcNormalPosition;
        g_EditConfig.m_Window[nPlace].Set(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        g_EditConfig.m_Window[nPlace].m_bStored = 1;
    }
}

BOOL AskToSaveChanges(HWND hOwner, const char* lpText, BOOL (*save)(HWND), void (*discard)())
{
    int n = MesBox(hOwner, lpText, "確認", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (n == IDCANCEL) {
        return FALSE;
    }
    if (n == IDYES) {
        return save(hOwner);
    }
    if (discard) {
        discard();
    }
    return TRUE;
}

BOOL DispatchMapMouse(cMapMouse& target, UINT uMsg, LPARAM lParam)
{
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // The frames take double-clicks: a quick second click on a map is one
    // more press, never lost.
    switch (uMsg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: target.OnLeftDown(x, y); return TRUE;
    case WM_LBUTTONUP: target.OnLeftUp(x, y); return TRUE;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: target.OnRightDown(x, y); return TRUE;
    case WM_RBUTTONUP: target.OnRightUp(x, y); return TRUE;
    case WM_MOUSEMOVE: target.OnMouseMoveTo(x, y); return TRUE;
    default: return FALSE;
    }
}
