#include "framework/Base.h"
#include "framework/WindowOrder.h"

#include <vector>

namespace {

struct OWNEDBELOW {
    HWND hOwner;
    BOOL bPastOwner;
    std::vector<HWND> vBelow;
};

// Top-level windows come front to back.
BOOL CALLBACK CollectOwnedBelow(HWND hWnd, LPARAM lParam)
{
    OWNEDBELOW* lpOwned = (OWNEDBELOW*)lParam;
    if (hWnd == lpOwned->hOwner) {
        lpOwned->bPastOwner = TRUE;
    } else if (lpOwned->bPastOwner && GetWindow(hWnd, GW_OWNER) == lpOwned->hOwner && IsWindowVisible(hWnd)) {
        lpOwned->vBelow.push_back(hWnd);
    }
    return TRUE;
}

} // namespace

int KeepOwnedAbove(HWND hOwner)
{
    if (!hOwner || !IsWindow(hOwner)) {
        return 0;
    }
    OWNEDBELOW owned = { hOwner, FALSE, {} };
    EnumWindows(CollectOwnedBelow, (LPARAM)&owned);
    const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    HWND hAbove = GetWindow(hOwner, GW_HWNDPREV);
    while (hAbove && !IsWindowVisible(hAbove)) {
        hAbove = GetWindow(hAbove, GW_HWNDPREV);
    }
    if (!hAbove) {
        // The owner is in front: each goes to the top, the backmost first.
        // A window system that keeps its own stacking follows a window
        // brought to the top, not one put between two others.
        for (auto it = owned.vBelow.rbegin(); it != owned.vBelow.rend(); ++it) {
            SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, nFlags);
        }
    } else {
        // Each goes between the owner and the window above it, so the
        // frontmost stays in front of the ones after it.
        for (HWND hWnd : owned.vBelow) {
            SetWindowPos(hWnd, GetWindow(hOwner, GW_HWNDPREV), 0, 0, 0, 0, nFlags);
        }
    }
    return (int)owned.vBelow.size();
}
