#include "framework/Base.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/data/Database.h"
#include "editor/data/WorldMap.h"
#include "editor/database/AnimePage.h"
#include "editor/database/AnimeSetPage.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/EffectKindPages.h"
#include "editor/database/EffectPage.h"
#include "editor/database/MediaPages.h"
#include "editor/database/SwordTypePage.h"
#include "editor/database/WorldChipPage.h"
#include "framework/Bgm.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/WindowList.h"

#include <new>

namespace {

DATABASEWINDOWPROJECT g_DatabaseWindowProject = {};

template <class T>
void GrowTo(cVector<T>& v, size_t nCount)
{
    if (v.size() < nCount) {
        v.resize(nCount);
    }
}

} // namespace

void SetDatabaseWindowProject(const DATABASEWINDOWPROJECT& project)
{
    g_DatabaseWindowProject = project;
}

const DATABASEWINDOWPROJECT& GetDatabaseWindowProject()
{
    return g_DatabaseWindowProject;
}

void GrowDatabaseLists(cEdDatabase& db, cEdWorldMap* lpWorldMap)
{
    GrowTo(db.m_vAnimeSets, 1);
    GrowTo(db.m_vAnimes, 2);
    GrowTo(db.m_vBmpCharaExcs, 2);
    GrowTo(db.m_vSwordTypes, 1);
    GrowTo(db.m_vEffects, 2);
    GrowTo(db.m_vCharaEffects, 2);
    GrowTo(db.m_vScrEffects, 2);
    GrowTo(db.m_vPictures, 2);
    GrowTo(db.m_vSounds, 2);
    GrowTo(db.m_vBgms, 2);
    if (lpWorldMap) {
        GrowTo(lpWorldMap->m_vChip, 1);
    }
}

cDatabaseSheet::cDatabaseSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot)
    : cPropSheet(nMode, lpOwner, lpWindowList)
{
    if (lpWindowList) {
        lpWindowList->AddSheet(this, lplpSlot);
    }
}

cDatabaseSheet::~cDatabaseSheet()
{
    Destroy();
    for (std::unique_ptr<cDatabasePage>& lpPage : m_lpPages) {
        lpPage.reset();
    }
}

BOOL cDatabaseSheet::Create()
{
    const DATABASEWINDOWPROJECT& project = GetDatabaseWindowProject();
    if (!project.lpDatabase) {
        return FALSE;
    }
    cEdDatabase& db = *project.lpDatabase;
    // The lists grow before any page takes its copy.
    GrowDatabaseLists(db, project.lpWorldMap);
    m_lpPages[DB_TAB_ANIME_SET].reset(new (std::nothrow) cAnimeSetPage(&db.m_vAnimeSets, m_lpWindowList));
    m_lpPages[DB_TAB_ANIME].reset(new (std::nothrow) cAnimePage(&db.m_vAnimes, m_lpWindowList));
    m_lpPages[DB_TAB_CHARA_BITMAP].reset(new (std::nothrow) cBmpCharaExcPage(&db.m_vBmpCharaExcs, m_lpWindowList));
    m_lpPages[DB_TAB_SWORD_TYPE].reset(new (std::nothrow) cSwordTypePage(&db.m_vSwordTypes, m_lpWindowList));
    m_lpPages[DB_TAB_EFFECT].reset(new (std::nothrow) cEffectPage(&db.m_vEffects, m_lpWindowList));
    m_lpPages[DB_TAB_CHARA_EFFECT].reset(new (std::nothrow) cCharaEffectPage(&db.m_vCharaEffects, m_lpWindowList));
    m_lpPages[DB_TAB_SCREEN_EFFECT].reset(new (std::nothrow) cScrEffectPage(&db.m_vScrEffects, m_lpWindowList));
    m_lpPages[DB_TAB_PICTURE].reset(new (std::nothrow) cPicturePage(&db.m_vPictures, m_lpWindowList));
    m_lpPages[DB_TAB_SOUND].reset(new (std::nothrow) cSoundPage(&db.m_vSounds, m_lpWindowList));
    m_lpPages[DB_TAB_BGM].reset(new (std::nothrow) cBgmPage(&db.m_vBgms, m_lpWindowList));
    if (project.lpWorldMap) {
        m_lpPages[DB_TAB_WORLD_CHIP].reset(new (std::nothrow) cWorldChipPage(&project.lpWorldMap->m_vChip,
                                                                            m_lpWindowList));
    }
    for (int nTab : { DB_TAB_ANIME_SET, DB_TAB_ANIME, DB_TAB_CHARA_BITMAP, DB_TAB_SWORD_TYPE, DB_TAB_EFFECT, DB_TAB_CHARA_EFFECT, DB_TAB_SCREEN_EFFECT, DB_TAB_PICTURE, DB_TAB_SOUND,
                      DB_TAB_BGM }) {
        if (!m_lpPages[nTab]) {
            OutOfMemory();
            return FALSE;
        }
    }
    if (project.lpWorldMap && !m_lpPages[DB_TAB_WORLD_CHIP]) {
        OutOfMemory();
        return FALSE;
    }
    for (std::unique_ptr<cDatabasePage>& lpPage : m_lpPages) {
        if (lpPage) {
            lpPage->SetSheet(this);
            AddPage(lpPage.get());
        }
    }
    if (!cPropSheet::Create()) {
        return FALSE;
    }
    SendMessageA(m_hSheet, PSM_SETTITLEA, 0, (LPARAM)"データベース");
    return TRUE;
}

cDatabasePage* cDatabaseSheet::GetDbPage(int nTab) const
{
    return (nTab >= 0 && nTab < DB_TAB_COUNT) ? m_lpPages[nTab].get() : nullptr;
}

BOOL cDatabaseSheet::IsLeadPage(const cDatabasePage* lpPage) const
{
    return !m_vPages.empty() && m_vPages[0] == lpPage;
}

BOOL cDatabaseSheet::Apply()
{
    for (int nPass = 0; nPass < 2; nPass++) {
        for (std::unique_ptr<cDatabasePage>& lpPage : m_lpPages) {
            if (lpPage) {
                lpPage->Commit();
            }
        }
    }
    const DATABASEWINDOWPROJECT& project = GetDatabaseWindowProject();
    BOOL bSaved = TRUE;
    if (project.lpDatabase && !project.lpDatabase->SaveFiles(0)) {
        bSaved = FALSE; // said by the save
    }
    if (project.lpWorldMap && project.lpWorldMapPath) {
        if (!project.lpWorldMap->Save(project.lpWorldMapPath)) {
            WriteLog("%s の保存に失敗", project.lpWorldMapPath);
            ErrorBox("%s の保存に失敗しました！", project.lpWorldMapPath);
            bSaved = FALSE;
        } else if (project.lpfnWorldMapSaved) {
            project.lpfnWorldMapSaved();
        }
    }
    return bSaved;
}

void cDatabaseSheet::OnIdle(int nTick)
{
    int nPos = GetPage();
    if (nPos < 0 || nPos >= (int)m_vPages.size()) {
        return;
    }
    // Every page of this sheet is a database page.
    cDatabasePage* lpPage = static_cast<cDatabasePage*>(m_vPages[(size_t)nPos]);
    if (lpPage->HasWindow()) {
        lpPage->StepPreview(nTick);
    }
}

BOOL cDatabaseSheet::WantsIdle() const
{
    int nPos = GetPage();
    if (nPos < 0 || nPos >= (int)m_vPages.size()) {
        return FALSE;
    }
    const cDialog* lpCurrent = m_vPages[(size_t)nPos];
    return lpCurrent == m_lpPages[DB_TAB_ANIME_SET].get() || lpCurrent == m_lpPages[DB_TAB_ANIME].get();
}

void cDatabaseSheet::OnLeadPageDestroyed()
{
    const DATABASEWINDOWPROJECT& project = GetDatabaseWindowProject();
    if (project.lpBgm) {
        project.lpBgm->Stop();
    }
    if (project.lpfnOnClosed) {
        project.lpfnOnClosed();
    }
}

BOOL OpenDatabaseWindow(cWindow* lpOwner, cPropSheet** lplpSlot, cWindowList* lpWindowList)
{
    // The old window goes first: its end shows and enables the others again.
    if (lplpSlot && *lplpSlot) {
        cPropSheet* lpOld = *lplpSlot;
        *lplpSlot = nullptr;
        delete lpOld; // its entry in the window list goes with it
    }
    if (lpWindowList) {
        lpWindowList->ShowAll(FALSE);
        lpWindowList->EnableAll(FALSE);
    }
    cDatabaseSheet* lpSheet = new (std::nothrow) cDatabaseSheet(1, lpOwner, lpWindowList, lplpSlot);
    if (!lpSheet) {
        OutOfMemory();
        return FALSE;
    }
    if (lplpSlot) {
        *lplpSlot = lpSheet;
    }
    return lpSheet->Create();
}
