// Page "4" of the character data window: the character's flows, each with
// its timing, basic conditions, key conditions and commands. The flow list
// edits the working copy's flows; the current flow (the selected row) is what
// the other controls and the three lower lists edit, written back into its
// row after every change. The same page runs modally as "フローデータ" over
// the flows of an item's flow-change command.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/EdFlow.h"
#include "editor/database/CharaPage.h"

class cCharaFlowPage : public cCharaPageOf<cCharaFlowPage> {
public:
    cCharaFlowPage(int nPage, cWindowList* lpWindowList);
    // The nested role: modal over the owner on a copy of *g_lpFlowChangeFlows,
    // written back on OK.
    cCharaFlowPage(cWindow* lpOwner, cWindowList* lpWindowList);
    ~cCharaFlowPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The four lists (null before the page is bound).
    cCtrlList<cEdFlow>* GetFlowList() const;
    cCtrlList<cCond>* GetCondList() const;
    cCtrlList<cKeyCond>* GetKeyList() const;
    cCtrlList<cEdFlowCmd>* GetCmdList() const;
    const cEdFlow& GetCurrentFlow() const { return m_CurFlow; }

protected:
    std::unique_ptr<cCharaPageTables> MakeTables() override;
    void RunStatePass() override;
    void OnWorkReplaced() override;
    void OnRecordBound() override;
    void OnPageCommand(WORD nId, WORD nCode) override;
    cCtrlListBase* GetCurrentList() const override;

private:
    class cTables;
    // The selected flow into the current flow and every other control.
    void LoadFlow();
    // The current flow back into its row of the flow list.
    void StoreFlow();
    BOOL OnFlowListCommand(WORD nId, WORD nCode);
    BOOL OnCondCommand(WORD nId, WORD nCode);
    BOOL OnKeyCommand(WORD nId, WORD nCode);
    BOOL OnCmdCommand(WORD nId, WORD nCode);
    void PublishLists();
    // The flow row shown before the tables were rebuilt (-1: none).
    int m_nKeptFlow = -1;
    void SaveClipboards();
    // The nested role's own controls and title.
    void InitNestedRole();
    // OK and Cancel of the nested role; FALSE for any other command.
    BOOL OnNestedEnd(WORD nId, WORD nCode);
    // While the flow-change command replaces a flow by ID, every flow here
    // carries that ID; TRUE when one was changed.
    BOOL FixFlowIds();

    cEdFlow m_CurFlow;
    // The ID every flow carries in the nested role, else -1.
    int m_nFixedId = -1;
    // The context's lists before the nested role published its own.
    cControl* m_lpOuterCondList = nullptr;
    cControl* m_lpOuterCmdList = nullptr;
};

// Runs the nested flow page modally over the owner (the flow-change dialog's
// flow settings); its result, 0 when it could not be made.
int RunNestedFlowPage(cWindow* lpOwner, cWindowList* lpWindowList);
// Makes the flow-change dialog's flow settings open RunNestedFlowPage.
void InstallNestedFlowPage();
