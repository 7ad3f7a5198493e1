#include "framework/Base.h"
#include "tests/support/PumpWait.h"

namespace {

void DispatchQueued()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace

void Pump(DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    do {
        DispatchQueued();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - nStart < nMs);
    DispatchQueued();
}

bool PumpUntil(const std::function<bool()>& done, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - nStart >= nMs) {
            return false;
        }
        // A sent message (a helper thread's or another program's) wakes the
        // wait at once; the poll of done() is every 10 ms at most.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        DispatchQueued();
    }
    return true;
}
