// The registry of a program's open modeless dialogs and property sheets: the
// editor's message loop passes every message through its filter, and modal
// runs hide and disable what it holds.
#pragma once
#include "framework/Base.h"

class cWindow;
class cPropSheet;

class cWindowList {
public:
    cWindowList() {}
    cWindowList(const cWindowList&) = delete;
    cWindowList& operator=(const cWindowList&) = delete;

    // 1 when the message was consumed.
    BOOL PreTranslateMessage(MSG* lpMsg);
    void ShowAll(BOOL bShow);
    void EnableAll(BOOL bEnable);

    void Register(cWindow* lpWindow);
    // FALSE when the window was not registered.
    BOOL Unregister(cWindow* lpWindow);
    BOOL IsRegistered(const cWindow* lpWindow) const;
    const std::vector<cWindow*>& GetWindows() const { return m_vWindows; }

    // A sheet and the variable through which its owner holds it: a finished
    // sheet's window is destroyed, the object deleted and the variable cleared.
    void AddSheet(cPropSheet* lpSheet, cPropSheet** lplpHolder);
    // FALSE when no entry holds the sheet.
    BOOL RemoveSheet(const void* lpSheet);
    size_t GetSheetCount() const { return m_vSheets.size(); }

private:
    struct SHEETENTRY {
        cPropSheet* lpSheet;
        cPropSheet** lplpHolder;
    };
    BOOL TranslateAccelerators(MSG* lpMsg);
    BOOL DestroyFinishedSheet();

    std::vector<cWindow*> m_vWindows;
    std::vector<SHEETENTRY> m_vSheets;
};
