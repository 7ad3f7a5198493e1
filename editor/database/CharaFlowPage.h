// Page "4" of the character data window: the character's flows, each with
// its timing, basic conditions, key conditions and commands. The flow list
// edits the working copy's flows; the current flow (the selected row) is what
// the other controls and the three lower lists edit, written back into its
// row after every change.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/EdFlow.h"
#include "editor/database/CharaPage.h"

class cCharaFlowPage : public cCharaPageOf<cCharaFlowPage> {
public:
    cCharaFlowPage(int nPage, cWindowList* lpWindowList);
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
    void SaveClipboards();

    cEdFlow m_CurFlow;
};
