// The project database: ten lists, each saved as a file of its own under
// "data\\database\\".
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "editor/data/DatabaseLists.h"
#include "editor/data/DatabaseRecords.h"


// The file of each list, relative to the project folder, and its template.
extern const char* const g_DatabaseFileTable[DBLIST_COUNT];
extern const char* const g_DatabaseDefaultFileTable[DBLIST_COUNT];

// Files before 828 could hold more sword types than the program now allows.
const int SWORDTYPE_MAX = 128;

// Reads a list file over the list. A missing, newer or damaged file gives FALSE
// and leaves the list as it was.
template <class T>
BOOL LoadListFile(cVector<T>& v, const char* lpPath)
{
    cLoadFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    cVector<T> vRead(v);
    vRead.Read(file.Get());
    if (!file.Close()) {
        return FALSE;
    }
    v.swap(vRead);
    return TRUE;
}

// Writes a list file; FALSE (the old file intact) when it cannot be written.
template <class T>
BOOL SaveListFile(cVector<T>& v, const char* lpPath)
{
    cSaveFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    v.Write(file.Get());
    return file.Commit();
}

class cEdDatabase : public cRecord {
public:
    cVector<cEdAnimeSet> m_vAnimeSets;
    cVector<cEdAnime> m_vAnimes;
    cVector<cEdBmpCharaExc> m_vBmpCharaExcs;
    cVector<cEdSwordType> m_vSwordTypes;
    cVector<cEdEffect> m_vEffects;
    cVector<cEdCharaEffect> m_vCharaEffects;
    cVector<cEdScrEffect> m_vScrEffects;
    cVector<cEdPicture> m_vPictures;
    cVector<cEdSound> m_vSounds;
    cVector<cEdBgm> m_vBgms;

    cEdDatabase();
    void SetDefaults();
    // Reads the ten files in order; stops with the load-error message and FALSE
    // at the first one that cannot be read.
    BOOL LoadFiles();
    // Writes the lists (with bUpgrade, only the existing files older than the
    // program's version). FALSE, with a message naming them, when a list could
    // not be written; each such file keeps its old contents.
    BOOL SaveFiles(int bUpgrade);
    // Entry 0 of the two effect lists is the no-effect entry.
    void ResetNoneEffects();

private:
    // Calls f(list, list number) for the ten lists in file order.
    template <class F>
    void ForEachList(F f)
    {
        f(m_vAnimeSets, DBLIST_ANIMESET);
        f(m_vAnimes, DBLIST_ANIME);
        f(m_vBmpCharaExcs, DBLIST_BMP_CHARAEXC);
        f(m_vSwordTypes, DBLIST_SWORDTYPE);
        f(m_vEffects, DBLIST_EFFECT);
        f(m_vCharaEffects, DBLIST_CHARAEFFECT);
        f(m_vScrEffects, DBLIST_SCREFFECT);
        f(m_vPictures, DBLIST_PICTURE);
        f(m_vSounds, DBLIST_SOUND);
        f(m_vBgms, DBLIST_BGM);
    }
};
