#include "framework/Base.h"
#include "tests/support/PumpWait.h"
#include "framework/WindowList.h"
#include "tests/support/InputMark.h"

void Pump(DWORD nMs)
{
    PumpFor(nMs, nullptr);
}

void PumpFor(DWORD nMs, cWindowList* lpList)
{
    const DWORD nStart = GetTickCount();
    MSG msg;
    do {
        PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (lpList && lpList->PreTranslateMessage(&msg)) {
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // A sent message (a helper thread's or another program's) or new
        // input wakes the wait at once.
        if (GetTickCount() - nStart < nMs) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    } while (GetTickCount() - nStart < nMs);
}

bool WaitInputHandled(cWindowList* lpList, DWORD nMs)
{
    return WaitInputTaken([lpList] { PumpFor(10, lpList); }, nMs);
}

bool WaitPostedHandled(cWindowList* lpList, DWORD nMs)
{
    return WaitPostedTaken([lpList] { PumpFor(10, lpList); }, nMs);
}

bool PumpForUntil(const std::function<bool()>& done, cWindowList* lpList, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - nStart >= nMs) {
            return false;
        }
        PumpFor(10, lpList);
    }
    return true;
}

bool PumpUntil(const std::function<bool()>& done, DWORD nMs)
{
    return PumpForUntil(done, nullptr, nMs);
}

COLORREF PaintedPixel(HWND hWnd, int x, int y)
{
    WaitPostedHandled();
    UpdateWindow(hWnd);
    HDC hDC = GetDC(hWnd);
    const COLORREF n = GetPixel(hDC, x, y);
    ReleaseDC(hWnd, hDC);
    return n;
}

bool PumpWhileProgressing(const std::function<bool()>& done, const std::function<size_t()>& progress,
                          DWORD nStallMs)
{
    for (;;) {
        const size_t nBefore = progress();
        bool bMoved = false;
        const bool bEnded = PumpUntil(
            [&] {
                if (done()) {
                    return true;
                }
                bMoved = progress() != nBefore;
                return bMoved;
            },
            nStallMs);
        if (!bEnded) {
            return false;
        }
        if (!bMoved) {
            return true;
        }
    }
}
