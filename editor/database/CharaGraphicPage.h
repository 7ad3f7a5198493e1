// Page "2" of the character data window: how the character is drawn
// (graphic, animation set, Z order, transparency, character effects, mark)
// and its state switches (facing, flight, invincibility, block, giant size,
// auto-scroll, sight).
#pragma once
#include "framework/Base.h"
#include "editor/database/CharaPage.h"

class cCharaGraphicPage : public cCharaPageOf<cCharaGraphicPage> {
public:
    cCharaGraphicPage(int nPage, cWindowList* lpWindowList);

protected:
    std::unique_ptr<cCharaPageTables> MakeTables() override;
    void ApplyRules() override;
    void RunStatePass() override;
    void OnPageCommand(WORD nId, WORD nCode) override;
    cEdChara MakePreview() override;

private:
    class cTables;
    cTables& Tables() const;
    void ApplySheetRule();
    void ApplyMarkRule();
    void ApplySightRule();
    void Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId);
};
