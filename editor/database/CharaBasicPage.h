// Page "1" of the character data window: the inheritance source, the name,
// control, force and character ID, the appearance conditions, the facing
// and the clone placement. It is the page that commits the window.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"
#include "editor/database/CharaPage.h"

class cBasicPageTables;

class cCharaBasicPage : public cCharaPageOf<cCharaBasicPage> {
public:
    cCharaBasicPage(int nPage, cWindowList* lpWindowList);
    ~cCharaBasicPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The appearance-condition list, or null before the page is bound.
    cCtrlList<cCond>* GetCondList() const;

protected:
    std::unique_ptr<cCharaPageTables> MakeTables() override;
    void ApplyRules() override;
    void RunStatePass() override;
    void OnPageCommand(WORD nId, WORD nCode) override;
    cEdChara MakePreview() override;

private:
    cBasicPageTables* Tables() const;
    void ApplyComputerRules();
    // TRUE when the command was one of the condition list's own.
    BOOL OnCondCommand(WORD nId, WORD nCode);
    void PublishCondList();
};
