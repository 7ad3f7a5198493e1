// Page "3" of the character data window: hit and skill points, the body
// blow, defence, impact resistance, inertia, the action condition with its
// group, the score and the carried item.
#pragma once
#include "framework/Base.h"
#include "editor/database/CharaPage.h"

class cCharaAbilityPage : public cCharaPageOf<cCharaAbilityPage> {
public:
    cCharaAbilityPage(int nPage, cWindowList* lpWindowList);

protected:
    std::unique_ptr<cCharaPageTables> MakeTables() override;
    void ApplyRules() override;
    void RunStatePass() override;
    void OnPageCommand(WORD nId, WORD nCode) override;

private:
    class cTables;
    void ApplyGroupRule();
};
