#include "framework/Base.h"
#include "editor/data/DatabaseRefSource.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/Database.h"

int cDatabaseRefSource::GetListLength(int nList) const
{
    switch (nList) {
    case DBLIST_ANIMESET: return (int)m_Db.m_vAnimeSets.size();
    case DBLIST_ANIME: return (int)m_Db.m_vAnimes.size();
    case DBLIST_BMP_CHARAEXC: return (int)m_Db.m_vBmpCharaExcs.size();
    case DBLIST_SWORDTYPE: return (int)m_Db.m_vSwordTypes.size();
    case DBLIST_EFFECT: return (int)m_Db.m_vEffects.size();
    case DBLIST_CHARAEFFECT: return (int)m_Db.m_vCharaEffects.size();
    case DBLIST_SCREFFECT: return (int)m_Db.m_vScrEffects.size();
    case DBLIST_PICTURE: return (int)m_Db.m_vPictures.size();
    case DBLIST_SOUND: return (int)m_Db.m_vSounds.size();
    case DBLIST_BGM: return (int)m_Db.m_vBgms.size();
    }
    return 0;
}

long long cDatabaseRefSource::GetSwordTypeTime(int nSwordType) const
{
    long long nTime = 0;
    for (const cEdSwordPos& pos : m_Db.m_vSwordTypes.At(nSwordType).m_vPositions) {
        nTime += pos.m_nTime;
    }
    return nTime;
}

int cDatabaseRefSource::GetPaletteLength(int nPalette, int nList) const
{
    int nLength = GetPaletteLists(nPalette == PALETTE_COMMON ? SRC_COMMON : SRC_STAGE).GetLength(nList);
    // An unregistered palette has nothing to check against.
    return nLength < 0 ? 0x7FFFFFFF : nLength;
}
