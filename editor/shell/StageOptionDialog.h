// The stage editor's two small settings dialogs: the edit options (nothing
// bound yet) and the stage options (undo depth and mouse-wheel direction).
#pragma once
#include "framework/Base.h"
#include "editor/shell/OptionDialog.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"

class cEditOptionDialog : public cOptionDialog {
public:
    cEditOptionDialog(cWindow* lpOwner, cWindowList* lpWindowList);
};

class cStageOptionDialog : public cOptionDialog {
public:
    cStageOptionDialog(cWindow* lpOwner, cWindowList* lpWindowList);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    // The undo depth's memory rule, then the end with IDOK.
    void OnOk() override;

private:

    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vValue;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
};

// The undo depth a stage may keep.
const int STAGE_UNDO_MAX = 9;
