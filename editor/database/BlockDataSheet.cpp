#include "framework/Base.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/data/EdStage.h"
#include "editor/database/BlockPage.h"
#include "editor/database/DataContext.h"
#include "editor/database/ObjectPage.h"
#include "framework/Failure.h"
#include "framework/WindowList.h"

#include <new>

namespace {

cVector<cEdBlock>* BlockPaletteOf(int nKind)
{
    if (nKind == EDIT_KIND_STAGE) {
        const DATAEDITORPROJECT& project = GetDataEditorProject();
        return project.lpStage ? &project.lpStage->m_vBlockPalette : nullptr;
    }
    return nKind == EDIT_KIND_COMMON ? GetPaletteLists(SRC_COMMON).m_lpBlocks : nullptr;
}

} // namespace

cBlockDataSheet::cBlockDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot)
    : cPropSheet(nMode, lpOwner, lpWindowList)
{
    if (lpWindowList) {
        lpWindowList->AddSheet(this, lplpSlot);
    }
    g_lpBlockSheet = this;
    g_lpCharaSheet = nullptr;
    g_lpItemSheet = nullptr;
}

cBlockDataSheet::~cBlockDataSheet()
{
    Destroy();
    m_lpPage.reset();
    if (g_lpBlockSheet == this) {
        g_lpBlockSheet = nullptr;
    }
}

BOOL cBlockDataSheet::Create()
{
    m_lpPage.reset(new (std::nothrow) cBlockPage(m_lpWindowList));
    if (!m_lpPage) {
        OutOfMemory();
        return FALSE;
    }
    AddPage(m_lpPage.get());
    if (!cPropSheet::Create()) {
        return FALSE;
    }
    SendMessageA(m_hSheet, PSM_SETTITLEA, 0, (LPARAM)"ブロックデータ");
    if (g_nBlockSheetPage != 0) {
        // One page: the remembered index can only be the first.
        g_nBlockSheetPage = 0;
    }
    SetPage(g_nBlockSheetPage);
    return TRUE;
}

BOOL OpenBlockDataWindow(int nKind, cEdBlock* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                         cWindowList* lpWindowList)
{
    return OpenObjectWindow<cBlockDataSheet>(nKind, lpRecord, nIndex, g_lpEditBlock, BlockPaletteOf, lpOwner, lplpSlot,
                                             lpWindowList);
}
