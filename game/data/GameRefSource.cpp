#include "framework/Base.h"
#include "game/data/GameRefSource.h"
#include "editor/data/EdPaletteLists.h"
#include "game/data/GameDatabase.h"

int cGameRefSource::GetListLength(int nList) const
{
    switch (nList) {
    case DBLIST_ANIMESET: return (int)g_Database.m_vAnimeSets.size();
    case DBLIST_ANIME: return (int)g_Database.m_vAnimes.size();
    case DBLIST_BMP_CHARAEXC: return (int)g_Database.m_vBmpCharaExcs.size();
    case DBLIST_SWORDTYPE: return (int)g_Database.m_vSwordTypes.size();
    case DBLIST_EFFECT: return (int)g_Database.m_vEffects.size();
    case DBLIST_CHARAEFFECT: return (int)g_Database.m_vCharaEffects.size();
    case DBLIST_SCREFFECT: return (int)g_Database.m_vScrEffects.size();
    case DBLIST_PICTURE: return (int)g_Database.m_vPictures.size();
    case DBLIST_SOUND: return (int)g_Database.m_vSounds.size();
    case DBLIST_BGM: return (int)g_Database.m_vBgms.size();
    }
    return 0;
}

long long cGameRefSource::GetSwordTypeTime(int nSwordType) const
{
    long long nTime = 0;
    for (const cEdSwordPos& pos : g_Database.m_vSwordTypes.At(nSwordType).m_vPositions) {
        nTime += pos.m_nTime;
    }
    return nTime;
}

int cGameRefSource::GetPaletteLength(int nPalette, int nList) const
{
    int nLength = GetPaletteLists(nPalette == PALETTE_COMMON ? SRC_COMMON : SRC_STAGE).GetLength(nList);
    // An unregistered palette has nothing to check against.
    return nLength < 0 ? 0x7FFFFFFF : nLength;
}
