// The flow-change command of an item's effect list: add the command's own
// flows, replace the flow of an ID by them, or delete flows by ID. Its flows
// are edited in the nested flow page, which the data windows install.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdFlow.h"
#include "editor/flow/CmdTables.h"

// The flows of the flow-change command whose nested flow page runs, else
// null; and the operation and flow ID its dialog showed when the page opened
// (the page fixes the ID while the operation is a replacement).
extern cVector<cEdFlow>* g_lpFlowChangeFlows;
extern int g_nFlowChangeOp;
extern int g_nFlowChangeId;

// Runs the nested flow page modally over the owner on *g_lpFlowChangeFlows
// (its OK writes the flows back, its Cancel drops them); the page's result.
// Installed by the data windows; while it is null the flows cannot be edited.
typedef int (*tNestedFlowPageRunner)(cWindow* lpOwner, cWindowList* lpWindows);
extern tNestedFlowPageRunner g_lpfnRunNestedFlowPage;

// The operation words ("追加", "変更", "削除") and the flow-ID words ("全て削除",
// then "A" to "Z"), each ended by an empty string.
const cString* FlowOpWords();
const cString* FlowIdWords();

enum eFlowChangeOp {
    FLOW_CHANGE_ADD = 0,
    FLOW_CHANGE_REPLACE = 1,
    FLOW_CHANGE_DELETE = 2,
};

class cCmdFlowChangeDialog : public cCmdParamDialog {
public:
    cCmdFlowChangeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);
    ~cCmdFlowChangeDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateCtrlState() override;

    static cCmdFlowChangeDialog* s_lpCurrent;

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    // Edits the command's flows in the nested flow page; what the page writes
    // stays in the command whatever this dialog ends with.
    void EditFlows();
};
