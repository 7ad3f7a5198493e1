// The program's thread keyboard hook: keys typed into a registered dialog's
// child controls are copied to the dialog, and the input method keeps its
// Enter and Escape while a composition is open.
#pragma once
#include "framework/Base.h"

// The message that carries a hot key (and Enter or Escape) to a dialog, which
// handles it as WM_KEYDOWN at once.
const UINT WM_HOOKKEY = 2024;

class cHook {
public:
    cHook() : m_hDialog(nullptr), m_nRunMode(0) {}
    virtual ~cHook() {}

    // Registers the dialog (window property "cHook") and installs the hook
    // when none is; 0 only when that installation fails.
    BOOL KeyboardHook(HWND hDialog, int nRunMode);
    static BOOL IsHotKey(WPARAM nKey);
    static BOOL IsInstalled();
    // Ctrl is held (as the hook last saw it).
    static BOOL IsCtrlHeld();

    HWND m_hDialog;
    int m_nRunMode;
};

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
void UnhookKeyboard();
