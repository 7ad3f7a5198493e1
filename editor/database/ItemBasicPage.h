// Page "1" of the item data window: the inheritance source, the name, the
// appearance conditions, the start offset, the graphic, Z order, transparency
// and mark. It is the page that commits the window.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"
#include "editor/database/ItemDataSheet.h"

class cBasicPageTables;

class cItemBasicPage : public cObjectPageOf<cItemBasicPage, cItemPage> {
public:
    cItemBasicPage(int nPage, cWindowList* lpWindowList);
    ~cItemBasicPage() override;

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
    cBasicPageTables& Tables() const;
    void ApplySourceRule();
    void Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId);
};
