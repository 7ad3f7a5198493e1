#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/data/LoadError.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/Report.h"

const char* const g_DatabaseFileTable[DBLIST_COUNT] = {
    "data\\database\\AnimeSet.dat",
    "data\\database\\Anime.dat",
    "data\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",
    "data\\database\\Effect.dat",
    "data\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",
    "data\\database\\Picture.dat",
    "data\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
};

const char* const g_DatabaseDefaultFileTable[DBLIST_COUNT] = {
    "default\\database\\AnimeSet.dat",
    "default\\database\\Anime.dat",
    "default\\database\\Bmp_CharaExc.dat",
    "default\\database\\SwordType.dat",
    "default\\database\\Effect.dat",
    "default\\database\\CharaEffect.dat",
    "default\\database\\ScrEffect.dat",
    "default\\database\\Picture.dat",
    "default\\database\\Sound.dat",
    "default\\database\\Bgm.dat",
};

namespace {

// Entries of each list in a new database.
const int DEFAULT_LIST_SIZES[DBLIST_COUNT] = { 1, 2, 2, 1, 2, 2, 2, 2, 2, 2 };

template <class T>
void ResetNoneEntry(cVector<T>& v)
{
    // Never empty in a sound program: take the failure path, not the throw.
    if (v.empty()) {
        ReportIndexError("err V[%d] ( %d , %d )", 0, 0, (int)sizeof(T));
        return;
    }
    v[0].m_nKind = 0;
}

} // namespace

cEdDatabase::cEdDatabase()
{
    SetDefaults();
}

void cEdDatabase::SetDefaults()
{
    Clear();
    ForEachList([](auto& v, int nList) {
        v.clear();
        v.resize(DEFAULT_LIST_SIZES[nList]);
    });
    m_vAnimes[0].m_strName = "なし";
    m_vAnimes[1].m_strName = "アクションA";
}

BOOL cEdDatabase::LoadFiles()
{
    BOOL bOk = TRUE;
    ForEachList([&](auto& v, int nList) {
        if (!bOk) {
            return;
        }
        const char* lpPath = g_DatabaseFileTable[nList];
        if (!LoadListFile(v, lpPath)) {
            ShowLoadError(lpPath);
            bOk = FALSE;
            return;
        }
        if (nList == DBLIST_SWORDTYPE && g_nFileVersion < 828 && (int)v.size() > SWORDTYPE_MAX) {
            v.resize(SWORDTYPE_MAX);
        }
    });
    if (!bOk) {
        return FALSE;
    }
    ResetNoneEffects();
    return TRUE;
}

BOOL cEdDatabase::SaveFiles(int bUpgrade)
{
    ResetNoneEffects();
    if (g_bFatalError) {
        return FALSE;
    }
    string strFailed;
    ForEachList([&](auto& v, int nList) {
        const char* lpPath = g_DatabaseFileTable[nList];
        if (bUpgrade && !IsFileOlderThan(lpPath, g_nDataVersion)) {
            return;
        }
        if (!SaveListFile(v, lpPath)) {
            strFailed += strFailed.empty() ? "" : "\n";
            strFailed += lpPath;
        }
    });
    if (strFailed.empty()) {
        return TRUE;
    }
    WriteLogAndError("%s の保存に失敗しました！", strFailed.c_str());
    return FALSE;
}

void cEdDatabase::ResetNoneEffects()
{
    ResetNoneEntry(m_vCharaEffects);
    ResetNoneEntry(m_vScrEffects);
}
