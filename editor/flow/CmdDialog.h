// The base of every command parameter dialog, and the dialogs of the kinds
// that show only the shared header controls (wait, cancel movement).
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/flow/EditTarget.h"
#include "editor/flow/FlowDialog.h"

class cEdFlowCmd;

class cCmdDialog : public cFlowDialog {
public:
    // Sizes the command's parameters by its kind's row at once: a Cancel keeps
    // the resized vector.
    cCmdDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
               cControl* lpOwnerCtrl, BOOL bCentre);
    ~cCmdDialog() override { CloseModeless(); }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cEdFlowCmd& Cmd() const { return *m_Target.Get<cEdFlowCmd>(); }
    const cEditTarget& Target() const { return m_Target; }

protected:
    // The close box also stops the editor's background music.
    void OnClose() override;
    // Binds the three header controls (parallel, time, clone factor).
    void BindHeader(BOOL bClone);
    // Attaches the header tables; the kind attaches its own after.
    void AttachHeader();
    void FinishInit();

    cEditTarget m_Target;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
};

// Kind 1: the header controls; a new wait runs 1/10 s.
class cCmdWaitDialog : public cCmdDialog {
public:
    cCmdWaitDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    static cCmdWaitDialog* s_lpCurrent;
    ~cCmdWaitDialog() override { s_lpCurrent = nullptr; }
};

// Kind 8: the header controls; a new command carries a default movement
// record, which the game reads.
class cCmdCancelMoveDialog : public cCmdDialog {
public:
    cCmdCancelMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateCtrlState() override {}
    static cCmdCancelMoveDialog* s_lpCurrent;
    ~cCmdCancelMoveDialog() override { s_lpCurrent = nullptr; }
};
