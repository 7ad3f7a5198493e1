// The basic-animation-set page of the database window: a set's name, its
// three frame shifts and its four sub-animations ("立ち", "立ち移動", "飛行",
// "飛行移動"), each edited in the animation-pattern dialog, with the sample
// of the selected sub-animation.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/database/AnimePage.h"
#include "editor/database/DatabasePage.h"

class cAnimeSetPage : public cRecordPage<cEdAnimeSet> {
public:
    // Sets whose sub-animations are not four (a damaged file) get four on
    // the project's list, so every copy the page binds has them.
    cAnimeSetPage(cVector<cEdAnimeSet>* lpSource, cWindowList* lpWindowList);

    void StepPreview(int nTick) override;
    void OnPaint() override;
    // The selected sub-animation row, or -1.
    int GetSubIndex() const;
    // The flight shift the page shows.
    int GetShownFlightShift();
    cCtrlList<cEdAnime>& SubAnimes() { return m_SubList.m_Ctrl; }
    cDib* GetPreviewImage() { return HasWindow() ? m_Sample.GetImage() : nullptr; }

protected:
    void AttachPageTables() override;
    BOOL OnPageCommand(WORD nId, WORD nCode) override;
    void OnListSelChange() override;
    void UpdatePageState() override;

private:
    void EditSubAnime();
    int PreviewShift();

    cCtrlEntry<cCtrlList<cEdAnime>> m_SubList;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cAnimeSampleCtrls m_Sample;
    cOwnPtr<cAnimePatternDialog> m_PatternDialog;
};
