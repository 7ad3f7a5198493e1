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
    : cObjectSheet(nMode, lpOwner, lpWindowList, lplpSlot)
{
    g_lpCharaSheet = this;
    g_lpBlockSheet = nullptr;
    g_lpItemSheet = nullptr;
}

cCharaDataSheet::~cCharaDataSheet()
{
    Destroy();
    m_vObjectPages.clear();
    if (g_lpCharaSheet == this) {
        g_lpCharaSheet = nullptr;
    }
}

BOOL cCharaDataSheet::Create()
{
    return CreateWith({ new (std::nothrow) cCharaBasicPage(0, m_lpWindowList),
                        new (std::nothrow) cCharaGraphicPage(1, m_lpWindowList),
                        new (std::nothrow) cCharaAbilityPage(2, m_lpWindowList),
                        new (std::nothrow) cCharaFlowPage(3, m_lpWindowList) },
                      "キャラデータ");
}

void cCharaDataSheet::Commit(const cEdChara& work)
{
    // Undo of the character layer for a placed character.
    CommitObjectByKind(work, g_lpEditChara, m_vPaletteCopy, GetCharaPaletteList(g_nEditKind), 2,
                       &cEdStage::ReapplyStageCharaInheritance, &cEdStage::ReapplyCharaInheritance);
}

BOOL OpenCharaDataWindow(int nKind, cEdChara* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                         cWindowList* lpWindowList)
{
    return OpenObjectWindow<cCharaDataSheet>(nKind, lpRecord, nIndex, g_lpEditChara, GetCharaPaletteList, lpOwner,
                                             lplpSlot, lpWindowList);
}
