// The stage editor's two small settings dialogs: the edit options (nothing
// bound yet) and the stage options (undo depth and mouse-wheel direction).
#pragma once
#include "framework/Base.h"
#include "framework/Dialog.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"

class cEditOptionDialog : public cDialog {
public:
    cEditOptionDialog(cWindow* lpOwner, cWindowList* lpWindowList);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
};

class cStageOptionDialog : public cDialog {
public:
    cStageOptionDialog(cWindow* lpOwner, cWindowList* lpWindowList);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    void OnOk();

    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vValue;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
};

// The undo depth a stage may keep.
const int STAGE_UNDO_MAX = 9;
