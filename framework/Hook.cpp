#include "framework/Base.h"
#include "framework/Report.h"
#include "framework/Hook.h"
#include "framework/MessageBox.h"

#include "framework/ImeContext.h"

namespace {

const char HOOK_PROP[] = "cHook";

// Window thread only.
HHOOK s_hHook = nullptr;
BOOL s_bCtrlHeld = FALSE;

// Copies a pressed key to the dialog unless it is modeless and Ctrl is held.
// Enter and Escape go as the hot-key message, which the dialog handles at once:
// a posted WM_KEYDOWN of them would pass the dialog manager a second time and
// press the default or Cancel button twice.
void PostKeyCopy(const cHook* lpHook, WPARAM nKey, LPARAM lParam)
{
    if (lpHook->m_nRunMode && s_bCtrlHeld) {
        return;
    }
    UINT uMsg = (nKey == VK_RETURN || nKey == VK_ESCAPE) ? WM_HOOKKEY : WM_KEYDOWN;
    PostMessageA(lpHook->m_hDialog, uMsg, nKey, lParam);
}

} // namespace

BOOL cHook::KeyboardHook(HWND hDialog, int nRunMode)
{
    m_hDialog = hDialog;
    m_nRunMode = nRunMode;
    SetPropA(hDialog, HOOK_PROP, this);
    if (!s_hHook) {
        s_hHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
        if (!s_hHook) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL cHook::IsHotKey(WPARAM nKey)
{
    return nKey == VK_SPACE || (nKey >= VK_LEFT && nKey <= VK_DOWN) || nKey == VK_DELETE
        || (nKey >= VK_F1 && nKey <= VK_F8);
}

BOOL cHook::IsInstalled()
{
    return s_hHook != nullptr;
}

BOOL cHook::IsCtrlHeld()
{
    return s_bCtrlHeld;
}

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode < 0 || nCode == HC_NOREMOVE) {
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    HWND hActive = GetActiveWindow();
    cHook* lpHook = hActive ? (cHook*)GetPropA(hActive, HOOK_PROP) : nullptr;
    cImeContext ime(hActive);
    if (!lpHook) {
        // Message boxes, common dialogs and other windows: Escape does nothing
        // there unless the input method is composing.
        if (!ime.IsValid()) {
            DebugErrorBox("Err ImmGetContext");
        } else if (!ime.IsComposing() && wParam == VK_ESCAPE) {
            return 1;
        }
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    if (lpHook->m_hDialog != hActive) {
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    if (lParam & 0x80000000) {
        if (wParam == VK_CONTROL) {
            s_bCtrlHeld = FALSE;
        }
        if (!(lpHook->m_nRunMode && s_bCtrlHeld)) {
            PostMessageA(lpHook->m_hDialog, WM_KEYUP, wParam, lParam);
        }
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    if (wParam == VK_TAB) {
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    if (wParam == VK_RETURN) {
        if (ime.IsComposing()) {
            return CallNextHookEx(s_hHook, nCode, wParam, lParam);
        }
    } else if (ime.IsValid() && !ime.IsComposing() && cHook::IsHotKey(wParam)) {
        PostMessageA(lpHook->m_hDialog, WM_HOOKKEY, wParam, lParam);
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    } else {
        if (!ime.IsValid()) {
            DebugErrorBox("Err ImmGetContext");
        }
        if (wParam == VK_CONTROL) {
            s_bCtrlHeld = TRUE;
        }
    }
    PostKeyCopy(lpHook, wParam, lParam);
    return CallNextHookEx(s_hHook, nCode, wParam, lParam);
}

void UnhookKeyboard()
{
    if (s_hHook) {
        UnhookWindowsHookEx(s_hHook);
    }
    s_hHook = nullptr;
}
