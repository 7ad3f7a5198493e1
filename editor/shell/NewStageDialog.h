// The new-stage dialog: the template stage and the choice of the new stage's
// palettes, remembered in the editor configuration.
#pragma once
#include "framework/Base.h"
#include "framework/Dialog.h"

class cNewStageDialog : public cDialog {
public:
    explicit cNewStageDialog(cWindow* lpOwner);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    void OnOk();
};
