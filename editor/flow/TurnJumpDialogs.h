// The turn and jump command dialogs: settings in the parameter vector, an
// animation and a sound effect that the dialog lets the author hear.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/flow/CmdDialog.h"
#include "editor/flow/SoundPreview.h"

// The base of the dialogs with a sound combo: choosing a sound plays it, and
// the preview stops when the dialog goes.
class cCmdAnimeSoundDialog : public cCmdDialog {
public:
    using cCmdDialog::cCmdDialog;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    const cSoundPreview& Preview() const { return m_Preview; }

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;
    // Binds the animation combo 1263 and the sound combo 1131.
    void BindAnimeAndSound();
    // Parameter n, a 32-bit value; the vector is sized for the kind.
    int* Param(int n) { return &Cmd().m_vecParam.At(n); }

    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vShortCombo;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vIntCombo;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cString> m_vAnimeLines;
    cVector<cString> m_vSoundLines;
    cSoundPreview m_Preview;
};

// Kind 9: the new facing.
class cCmdTurnDialog : public cCmdAnimeSoundDialog {
public:
    cCmdTurnDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
};

// Kind 10: the jump type and the two jump heights by inertia speed.
class cCmdJumpDialog : public cCmdAnimeSoundDialog {
public:
    cCmdJumpDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
};
