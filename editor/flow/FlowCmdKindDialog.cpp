#include "framework/Base.h"
#include "editor/flow/FlowCmdKindDialog.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowChangeDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/flow/FlowChangeIds.h"

namespace {

// The picker as the effect list opens it: the record is the list's current
// one, and the picker is centred on the list.
template <int NEW>
class cListFlowCmdKindDialog : public cFlowCmdKindDialog {
public:
    cListFlowCmdKindDialog(WORD nId, cWindow* lpOwner, int nKind, cWindowList* lpWindows, cControl* lpOwnerCtrl,
                           BOOL bCentre)
        : cFlowCmdKindDialog(nId, lpOwner, nKind, ListTarget<cEdFlowCmd>(lpOwnerCtrl, NEW), lpWindows,
                             lpOwnerCtrl, TRUE)
    {
    }
};

} // namespace

cFlowCmdKindDialog* cFlowCmdKindDialog::s_lpCurrent = nullptr;

cFlowCmdKindDialog::cFlowCmdKindDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdKindDialog(CMD_FAMILY_ITEM, nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    s_lpCurrent = this;
}

cFlowCmdKindDialog::~cFlowCmdKindDialog()
{
    if (s_lpCurrent == this) {
        s_lpCurrent = nullptr;
    }
}

int cFlowCmdKindDialog::OpenCmdDialog(int nKind, WORD nDialog)
{
    if (FlowEditContext().m_nOpenWindow != DATA_WINDOW_ITEM) {
        return 1;
    }
    tCmdDialogMaker lpfnMake = nKind == FLOW_CMD_CHANGE_FLOW
                                   ? MakeNested<cCmdDialog, cCmdFlowChangeDialog>
                                   : CmdDialogMakerOf(GetEquivalentCmdKind(CMD_FAMILY_ITEM, nKind));
    if (!lpfnMake) {
        return 1;
    }
    return RunNested(m_Holder, lpfnMake(nDialog, this, m_Target, GetWindowList(), m_lpOwnerCtrl));
}

int EditEffectCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows)
{
    return EditWithChooser<cListFlowCmdKindDialog<0>>(list, IDD_FLOW_CMD_KIND, lpWindows);
}

BOOL InsertEffectCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows)
{
    return InsertWithChooser<cListFlowCmdKindDialog<1>>(list, IDD_FLOW_CMD_KIND, lpWindows);
}
