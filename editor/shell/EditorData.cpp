#include "editor/shell/EditorData.h"

#include "editor/data/CmdRefSource.h"
#include "editor/data/EdPaletteLists.h"

cEdDatabase g_EdDatabase;
cEdSystem g_EdSystem;
cEdCommonPalette g_EdCommonPalette;
cEdWorldMap g_EdWorldMap;
cEdStage g_EdStage;
cVector<cEdVarName> g_vGValNames;

namespace {

// The project's database and palettes as the reference checks see them.
class cProjectRefSource : public cCmdRefSource {
public:
    int GetListLength(int nList) const override
    {
        cEdDatabase& db = g_EdDatabase;
        switch (nList) {
        case DBLIST_ANIMESET: return (int)db.m_vAnimeSets.size();
        case DBLIST_ANIME: return (int)db.m_vAnimes.size();
        case DBLIST_BMP_CHARAEXC: return (int)db.m_vBmpCharaExcs.size();
        case DBLIST_SWORDTYPE: return (int)db.m_vSwordTypes.size();
        case DBLIST_EFFECT: return (int)db.m_vEffects.size();
        case DBLIST_CHARAEFFECT: return (int)db.m_vCharaEffects.size();
        case DBLIST_SCREFFECT: return (int)db.m_vScrEffects.size();
        case DBLIST_PICTURE: return (int)db.m_vPictures.size();
        case DBLIST_SOUND: return (int)db.m_vSounds.size();
        case DBLIST_BGM: return (int)db.m_vBgms.size();
        default: return 0;
        }
    }
    long long GetSwordTypeTime(int nSwordType) const override
    {
        long long nTotal = 0;
        for (const cEdSwordPos& pos : g_EdDatabase.m_vSwordTypes.At(nSwordType).m_vPositions) {
            nTotal += pos.m_nTime;
        }
        return nTotal;
    }
    int GetPaletteLength(int nPalette, int nList) const override
    {
        const cEdPaletteLists& lists = GetPaletteLists(nPalette == PALETTE_COMMON ? SRC_COMMON : SRC_STAGE);
        int n = lists.GetLength(nList);
        return n < 0 ? 0 : n;
    }
};

cProjectRefSource g_RefSource;

int GetBgmCount()
{
    return (int)g_EdDatabase.m_vBgms.size();
}

} // namespace

void RegisterStagePalette()
{
    SetStagePaletteLists(g_EdStage.GetPaletteLists());
}

void RegisterProjectSources()
{
    SetCommonPaletteLists(g_EdCommonPalette.GetPaletteLists());
    RegisterStagePalette();
    cEdSystem::SetBgmCountSource(GetBgmCount);
    SetCmdRefSource(&g_RefSource);
}
