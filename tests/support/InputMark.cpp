#include "framework/Base.h"
#include "tests/support/InputMark.h"
#include "tests/support/PumpWait.h"

namespace {

// The posted marker: a thread message of no window.
const UINT MARK_MESSAGE = WM_APP + 0x3A5;

int s_nMarksTaken = 0;

// Counts the markers this thread takes from its queue, in whatever loop
// takes them, and hides them from that loop.
LRESULT CALLBACK MarkHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    MSG* lpMsg = (MSG*)lParam;
    if (nCode == HC_ACTION && wParam == PM_REMOVE && lpMsg->message == MARK_MESSAGE && !lpMsg->hwnd) {
        s_nMarksTaken++;
        lpMsg->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

bool InputQueued()
{
    return HIWORD(GetQueueStatus(QS_INPUT)) != 0;
}

} // namespace

bool WaitInputTaken(const std::function<void()>& pumpStep, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    do {
        pumpStep();
    } while (InputQueued() && GetTickCount() - nStart < nMs);
    const bool bTaken = !InputQueued();
    const DWORD nSpent = GetTickCount() - nStart;
    return WaitPostedTaken(pumpStep, nSpent < nMs ? nMs - nSpent : 0) && bTaken;
}

bool WaitPostedTaken(const std::function<void()>& pumpStep, DWORD nMs)
{
    HHOOK hHook = SetWindowsHookExA(WH_GETMESSAGE, MarkHook, nullptr, GetCurrentThreadId());
    if (!hHook) {
        return false;
    }
    const int nBefore = s_nMarksTaken;
    PostThreadMessageA(GetCurrentThreadId(), MARK_MESSAGE, 0, 0);
    const DWORD nStart = GetTickCount();
    bool bTaken = false;
    while (!(bTaken = s_nMarksTaken != nBefore) && GetTickCount() - nStart < nMs) {
        pumpStep();
    }
    // What the handlers posted in turn.
    pumpStep();
    UnhookWindowsHookEx(hHook);
    return bTaken;
}
