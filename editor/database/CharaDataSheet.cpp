#include "framework/Base.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/CharaAbilityPage.h"
#include "editor/database/CharaBasicPage.h"
#include "editor/database/CharaFlowPage.h"
#include "editor/database/CharaGraphicPage.h"
#include "editor/database/CharaPage.h"
#include "editor/database/DataContext.h"
#include "editor/data/EdStage.h"
#include "framework/Failure.h"
#include "framework/Report.h"
#include "framework/WindowList.h"

#include <new>

cVector<cEdChara>* GetCharaPaletteList(int nKind)
{
    const DATAEDITORPROJECT& project = GetDataEditorProject();
    if (nKind == EDIT_KIND_STAGE) {
        return project.lpStage ? &project.lpStage->m_vCharaPalette : nullptr;
    }
    if (nKind == EDIT_KIND_COMMON) {
        return project.lpCommonCharas;
    }
    return nullptr;
}

cCharaDataSheet::cCharaDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot)
    : cPropSheet(nMode, lpOwner, lpWindowList)
{
    if (lpWindowList) {
        lpWindowList->AddSheet(this, lplpSlot);
    }
    g_lpCharaSheet = this;
    g_lpBlockSheet = nullptr;
    g_lpItemSheet = nullptr;
    // The first page of the window makes the record's guarantees on the
    // record itself, before any copy is taken.
    if (g_lpEditChara) {
        PrepareCharaRecord(*g_lpEditChara);
    }
    cVector<cEdChara>* lpPalette = GetCharaPaletteList(g_nEditKind);
    if (lpPalette) {
        m_vPaletteCopy = *lpPalette;
        // The window edits the entry of the copy from now on.
        if (g_nEditIndex >= 0 && g_nEditIndex < (int)m_vPaletteCopy.size()) {
            g_lpEditChara = &m_vPaletteCopy.At(g_nEditIndex);
        }
    }
}

cCharaDataSheet::~cCharaDataSheet()
{
    Destroy();
    m_vCharaPages.clear();
    if (g_lpCharaSheet == this) {
        g_lpCharaSheet = nullptr;
    }
}

BOOL cCharaDataSheet::Create()
{
    std::unique_ptr<cCharaPage> lpMade[4];
    lpMade[0].reset(new (std::nothrow) cCharaBasicPage(0, m_lpWindowList));
    lpMade[1].reset(new (std::nothrow) cCharaGraphicPage(1, m_lpWindowList));
    lpMade[2].reset(new (std::nothrow) cCharaAbilityPage(2, m_lpWindowList));
    lpMade[3].reset(new (std::nothrow) cCharaFlowPage(3, m_lpWindowList));
    for (const std::unique_ptr<cCharaPage>& lpPage : lpMade) {
        if (!lpPage) {
            OutOfMemory();
            return FALSE;
        }
    }
    cCharaPage* lpPages[4] = { lpMade[0].release(), lpMade[1].release(), lpMade[2].release(), lpMade[3].release() };
    for (cCharaPage* lpPage : lpPages) {
        m_vCharaPages.emplace_back(lpPage);
        AddPage(lpPage);
    }
    if (!cPropSheet::Create()) {
        return FALSE;
    }
    SendMessageA(m_hSheet, PSM_SETTITLEA, 0, (LPARAM)"キャラデータ");
    if (g_nCharaSheetPage < 0 || g_nCharaSheetPage >= (int)m_vCharaPages.size()) {
        g_nCharaSheetPage = 0;
    }
    SetPage(g_nCharaSheetPage);
    return TRUE;
}

cCharaPage* cCharaDataSheet::GetCharaPage(int nIndex) const
{
    return (nIndex >= 0 && nIndex < (int)m_vCharaPages.size()) ? m_vCharaPages[(size_t)nIndex].get() : nullptr;
}

void cCharaDataSheet::SyncPages(cEdChara& record, int nSource)
{
    PrepareCharaRecord(record);
    for (size_t i = 0; i < m_vCharaPages.size(); i++) {
        if ((int)i != nSource) {
            m_vCharaPages[i]->SetRecord(record);
        }
    }
}

BOOL cCharaDataSheet::IsCommitPage(const cCharaPage* lpPage) const
{
    return !m_vCharaPages.empty() && m_vCharaPages[0].get() == lpPage;
}

void cCharaDataSheet::Commit(const cEdChara& work)
{
    const DATAEDITORPROJECT& project = GetDataEditorProject();
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    switch (g_nEditKind) {
    case EDIT_KIND_CELL:
        if (hooks.lpfnPushUndo) {
            hooks.lpfnPushUndo(2);
        }
        if (g_lpEditChara) {
            *g_lpEditChara = work;
        }
        g_bStageModified = TRUE;
        break;
    case EDIT_KIND_STAGE:
    case EDIT_KIND_COMMON: {
        cVector<cEdChara>* lpPalette = GetCharaPaletteList(g_nEditKind);
        if (!lpPalette || g_nEditIndex < 0 || g_nEditIndex >= (int)m_vPaletteCopy.size()) {
            break;
        }
        m_vPaletteCopy.At(g_nEditIndex) = work;
        *lpPalette = m_vPaletteCopy;
        if (g_nEditKind == EDIT_KIND_STAGE) {
            if (project.lpStage) {
                project.lpStage->ReapplyStageCharaInheritance();
            }
            g_bStageModified = TRUE;
        } else {
            if (project.lpStage) {
                project.lpStage->ReapplyCharaInheritance();
            }
            g_bCommonModified = TRUE;
        }
        break;
    }
    case EDIT_KIND_DEFAULT:
        if (g_lpEditChara) {
            *g_lpEditChara = work;
        }
        break;
    default:
        break;
    }
}

BOOL OpenCharaDataWindow(int nKind, cEdChara* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                         cWindowList* lpWindowList)
{
    if (!lpRecord || nKind < EDIT_KIND_CELL || nKind > EDIT_KIND_DEFAULT) {
        return FALSE;
    }
    if (nKind == EDIT_KIND_STAGE || nKind == EDIT_KIND_COMMON) {
        cVector<cEdChara>* lpPalette = GetCharaPaletteList(nKind);
        if (!lpPalette || nIndex < 0 || nIndex >= (int)lpPalette->size()) {
            return FALSE;
        }
        g_nEditIndex = nIndex;
    }
    g_nEditKind = nKind;
    g_lpEditChara = lpRecord;
    if (lpWindowList) {
        lpWindowList->EnableAll(FALSE);
    }
    if (lplpSlot && *lplpSlot) {
        cPropSheet* lpOld = *lplpSlot;
        *lplpSlot = nullptr;
        delete lpOld;
    }
    cCharaDataSheet* lpSheet = new (std::nothrow) cCharaDataSheet(1, lpOwner, lpWindowList, lplpSlot);
    if (!lpSheet) {
        OutOfMemory();
        return FALSE;
    }
    if (lplpSlot) {
        *lplpSlot = lpSheet;
    }
    return lpSheet->Create();
}
