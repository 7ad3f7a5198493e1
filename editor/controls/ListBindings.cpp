#include "framework/Base.h"
#include "editor/controls/ListBindings.h"
#include "editor/data/DatabaseRecords.h"

//                                            item  multi numbers min  max   leading append no-sel
const LISTSETTINGS g_AnimeListSettings = { 1160, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
const LISTSETTINGS g_AnimeSetListSettings = { 1159, TRUE, TRUE, 1, 999, 0, TRUE, FALSE };
const LISTSETTINGS g_AnimeSetSubListSettings = { 1160, FALSE, FALSE, 4, 4, 0, FALSE, FALSE };
const LISTSETTINGS g_AnimePatternListSettings = { 1206, TRUE, FALSE, 1, 99, 0, TRUE, FALSE };
const LISTSETTINGS g_BgmListSettings = { 1198, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
const LISTSETTINGS g_CharaBitmapListSettings = { 1054, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
const LISTSETTINGS g_EffectListSettings = { 1158, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
const LISTSETTINGS g_EffectFrameListSettings = { 1206, TRUE, FALSE, 1, 99, 0, TRUE, FALSE };
const LISTSETTINGS g_CharaEffectListSettings = { 1157, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };
const LISTSETTINGS g_PictureListSettings = { 1232, TRUE, TRUE, 1, 9999, 1, TRUE, FALSE };

// The record lists of the database pages, whole.
template class cCtrlList<cEdAnime>;
template class cCtrlList<cEdAnimeSet>;
template class cCtrlList<cEdAnimeFrame>;
template class cCtrlList<cEdBgm>;
template class cCtrlList<cEdBmpCharaExc>;
template class cCtrlList<cEdEffect>;
template class cCtrlList<cEdEffectFrame>;
template class cCtrlList<cEdCharaEffect>;
template class cCtrlList<cEdPicture>;
