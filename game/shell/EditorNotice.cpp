#include "framework/Base.h"
#include "game/shell/EditorNotice.h"

const char* const g_lpEditorHostClass = "Zantomir_Editor";
const char* const g_lpEditorHostTitle = "Zantomir";

namespace {

void SendNotice(HWND hGameWnd, ULONG_PTR nCode, int nPayload)
{
    HWND hEditor = FindWindowA(g_lpEditorHostClass, g_lpEditorHostTitle);
    if (!hEditor) {
        return;
    }
    COPYDATASTRUCT cds;
    cds.dwData = nCode;
    cds.cbData = sizeof(nPayload);
    cds.lpData = &nPayload;
    // A hung editor must not hold the game: the notice is given up after a while.
    DWORD_PTR nIgnored = 0;
    SendMessageTimeoutA(hEditor, WM_COPYDATA, (WPARAM)hGameWnd, (LPARAM)&cds, SMTO_ABORTIFHUNG, 5000, &nIgnored);
}

} // namespace

void NotifyEditorStarted(HWND hGameWnd)
{
    SendNotice(hGameWnd, EDITOR_NOTICE_STARTED, 1);
}

void NotifyEditorEnded(HWND hGameWnd, int bDestroyed)
{
    SendNotice(hGameWnd, EDITOR_NOTICE_ENDED, bDestroyed);
}
