// The character-effect and screen-effect pages of the database window: a
// name, an effect kind and five parameters whose labels, ranges and defaults
// come from the kind's catalogue entry; the character effects' colour change
// shows its palette colour.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/data/EffectKinds.h"
#include "editor/database/DatabasePage.h"

// What a page takes from its catalogue.
struct EFFECTCATALOGUE {
    const cString* lpNames;  // kind k at k - 1, ended by an empty text
    const cString* lpNotes;
    const cEffectParam (*lpParams)[EFFECT_PARAM_COUNT];  // row k: kind k
    int nKinds;
    int nSwatchKind;  // the kind that shows the colour swatch; 0: none
};

template <class T>
class cKindEffectPage : public cRecordPage<T> {
public:
    cKindEffectPage(WORD nDialogId, const LISTSETTINGS& settings, cVector<T>* lpSource, cWindowList* lpWindowList,
                    const EFFECTCATALOGUE& catalogue);

    // Note, labels, enabling, ranges (bRanges) and, when the kind shown is
    // not the one last applied, the kind's defaults (bDefaults).
    void UpdateKindCtrls(BOOL bRanges, BOOL bDefaults);
    void WidenParamRanges();
    // Another record became the current one.
    void OnRecordChanged();
    void DrawColourSwatch();
    void OnPaint() override { DrawColourSwatch(); }
    // The swatch's image (tests read it); null without one.
    cDib* GetSwatchImage();

protected:
    void AttachPageTables() override;
    void AfterInit() override;
    BOOL OnPageCommand(WORD nId, WORD nCode) override;
    void OnListSelChange() override { OnRecordChanged(); }
    void AfterListCommand(WORD nId) override;
    // The swatch follows the fourth parameter after every command.
    void UpdatePageState() override;

private:
    int ShownKind() const;
    cCtrlEditVal<int>& Param(int i) { return m_vParam.At((size_t)i).m_Ctrl; }

    const EFFECTCATALOGUE& m_Catalogue;
    int m_nRememberedKind;  // -1: none yet
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vKind;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vParam;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vSwatch;
};

extern const EFFECTCATALOGUE g_CharaEffectCatalogue;
extern const EFFECTCATALOGUE g_ScrEffectCatalogue;

class cCharaEffectPage : public cKindEffectPage<cEdCharaEffect> {
public:
    cCharaEffectPage(cVector<cEdCharaEffect>* lpSource, cWindowList* lpWindowList);
};

class cScrEffectPage : public cKindEffectPage<cEdScrEffect> {
public:
    cScrEffectPage(cVector<cEdScrEffect>* lpSource, cWindowList* lpWindowList);
};
