#include "framework/Base.h"
#include "editor/flow/CmdListEdit.h"

#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdSummary.h"
#include "resources/editor/flow/FlowIds.h"

namespace {

// The chooser as the record list opens its item dialogs: the record is the
// owning list's current one; a new command's chooser opens at the list, not
// centred on it.
template <int NEW>
class cListCmdKindDialog : public cCmdKindDialog {
public:
    cListCmdKindDialog(WORD nId, cWindow* lpOwner, int nKind, cWindowList* lpWindows, cControl* lpOwnerCtrl,
                       BOOL bCentre)
        : cCmdKindDialog(nId, lpOwner, nKind, ListTarget<cEdFlowCmd>(lpOwnerCtrl, NEW), lpWindows, lpOwnerCtrl,
                         NEW ? FALSE : bCentre)
    {
    }
};

} // namespace

void CmdRowText(cString& strText, int nIndex, cEdFlowCmd* lpCmd)
{
    if (lpCmd) {
        strText += FormatCmdSummary(*lpCmd);
    }
}

int EditCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows)
{
    return EditWithChooser<cListCmdKindDialog<0>>(list, IDD_CMD_KIND, lpWindows);
}

BOOL InsertCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows)
{
    return InsertWithChooser<cListCmdKindDialog<1>>(list, IDD_CMD_KIND, lpWindows);
}
