// How the database pages bind their record lists: item, selection, row
// numbers, counts, hidden leading records, append row.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"

struct LISTSETTINGS {
    WORD nId;
    BOOL bMulti;
    BOOL bRowNumbers;
    int nMin;
    int nMax;
    int nLeading;
    BOOL bAppendRow;
    BOOL bAllowNoSel;
};

// The animation page, the animation-set page (its sets and the four
// sub-animations of the current set) and the animation-pattern sub-dialog.
extern const LISTSETTINGS g_AnimeListSettings;
extern const LISTSETTINGS g_AnimeSetListSettings;
extern const LISTSETTINGS g_AnimeSetSubListSettings;
extern const LISTSETTINGS g_AnimePatternListSettings;
// The music, character-bitmap, effect (its effects and the frames of the
// current effect), character-effect and picture pages.
extern const LISTSETTINGS g_BgmListSettings;
extern const LISTSETTINGS g_CharaBitmapListSettings;
extern const LISTSETTINGS g_EffectListSettings;
extern const LISTSETTINGS g_EffectFrameListSettings;
extern const LISTSETTINGS g_CharaEffectListSettings;
extern const LISTSETTINGS g_PictureListSettings;

// Fills a list's binding from its page's settings.
template <class T>
void BindList(cListParam<T>& param, const LISTSETTINGS& settings, cVector<T>* lpSource, cVector<T>* lpWorking,
              T* lpCurrent, typename cListParam<T>::TEXTPROC lpfnText)
{
    param.Set(settings.nId, lpSource, lpWorking, lpCurrent, settings.bMulti, lpfnText, settings.bRowNumbers,
              settings.nMin, settings.nMax, settings.nLeading, settings.bAppendRow, settings.bAllowNoSel);
}
