// The dialogs of the commands that play media: the sound effect.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/flow/CmdDialog.h"
#include "editor/flow/SoundPreview.h"

// Kind 35: plays sound effect P[0]; choosing one lets the author hear it.
class cCmdSoundDialog : public cCmdDialog {
public:
    cCmdSoundDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                    cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vIntCombo;
    cVector<cString> m_vLines;
    cSoundPreview m_Preview;
};
