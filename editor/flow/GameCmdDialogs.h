// The dialogs of the commands that act on the game rather than on the
// character: the game wait.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdDialog.h"
#include "framework/CtrlEdit.h"

// Kind 18: the whole game waits P[0] tenths of a second.
class cCmdGameWaitDialog : public cCmdDialog {
public:
    cCmdGameWaitDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
};

#include "editor/flow/CmdTables.h"

class cEdMove;

// Kind 17: where the clear leads, the next start and the world-map position.
class cCmdStageClearDialog : public cCmdParamDialog {
public:
    cCmdStageClearDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

protected:
    void AttachOwn() override { AttachCtrls(m_vEdit); }
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
};

// Kind 20: the warp, in the command's movement record.
class cCmdWarpDialog : public cCmdParamDialog {
public:
    cCmdWarpDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

private:
    // One axis of the target coordinates: its edits enabled while its box is
    // checked, its mirror box only for relative coordinates.
    void ApplyAxis(WORD nOn, WORD nValue, WORD nDots, WORD nMirror, BOOL bRelative);
};

// Kind 21: which character a target slot takes.
class cCmdTargetDialog : public cCmdParamDialog {
public:
    cCmdTargetDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                     cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
};
