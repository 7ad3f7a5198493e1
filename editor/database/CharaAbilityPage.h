// Page "3" of the character data window: hit and skill points, the body
// blow, defence, impact resistance, inertia, the action condition with its
// group, the score and the carried item.
#pragma once
#include "framework/Base.h"
#include "editor/database/CharaPage.h"

class cCharaAbilityPage : public cCharaPage {
public:
    cCharaAbilityPage(int nPage, cWindowList* lpWindowList);
    ~cCharaAbilityPage() override;
    static cCharaAbilityPage* GetInstance() { return s_lpInstance; }
    static INT_PTR CALLBACK StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

protected:
    std::unique_ptr<cCharaPageTables> MakeTables() override;
    void ApplyRules() override;
    void RunStatePass() override;
    void OnPageCommand(WORD nId, WORD nCode) override;

private:
    class cTables;
    void ApplyGroupRule();

    static cCharaAbilityPage* s_lpInstance;
};
