// The one page of the block data window (tab "1"): inheritance, name and
// appearance conditions, the graphic and mark, the block type, disabled
// force, action, carried item and summon lock. It edits a working copy and
// commits it when the sheet is applied.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"
#include "editor/data/EdBlock.h"
#include "editor/database/BlockDataSheet.h"

typedef cObjectPage<BLOCKPAGETRAITS> cBlockPageBase;

class cBlockPage : public cObjectPageOf<cBlockPage, cBlockPageBase> {
public:
    cBlockPage(int nPage, cWindowList* lpWindowList);
    ~cBlockPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The appearance-condition list, or null before the page is bound.
    cCtrlList<cCond>* GetCondList() const;

protected:
    std::unique_ptr<cObjectPageTables> MakeTables() override;
    void RunStatePass() override;
    void OnPageCommand(WORD nId, WORD nCode) override;
    void OnEntryShown() override;

private:
    class cTables;
    cTables& Tables() const;
    void ApplySourceRule();
    void ApplySheetRule();
    void ApplyActionRule();
    void ApplyItemRule();
    void Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId);

    // The action the action rule last saw (-1 none) and the entry it was on.
    int m_nLastAction;
    int m_nLastActionIndex;
};

// The default-flag guarantee of a block a window edits.
void PrepareBlockRecord(cEdBlock& block);
