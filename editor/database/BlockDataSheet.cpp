#include "framework/Base.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/data/EdStage.h"
#include "editor/database/BlockPage.h"
#include "editor/database/DataContext.h"

#include <new>

cObjectSheet<BLOCKPAGETRAITS>* BLOCKPAGETRAITS::Sheet()
{
    // The slot holds only block sheets.
    return static_cast<cBlockDataSheet*>(g_lpBlockSheet);
}

void BLOCKPAGETRAITS::Prepare(cEdBlock& block)
{
    PrepareBlockRecord(block);
}

void BLOCKPAGETRAITS::OnClosed()
{
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnOnBlockDataClosed) {
        hooks.lpfnOnBlockDataClosed();
    }
}

void BLOCKPAGETRAITS::Draw(cDib& dest, const cEdBlock& block)
{
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnDrawBlock && block.m_sGraphic != 0) {
        hooks.lpfnDrawBlock(dest, 0, 0, block);
    }
}

cVector<cEdBlock>* BLOCKPAGETRAITS::PaletteList(int nEditKind)
{
    if (nEditKind == EDIT_KIND_STAGE) {
        const DATAEDITORPROJECT& project = GetDataEditorProject();
        return project.lpStage ? &project.lpStage->m_vBlockPalette : nullptr;
    }
    return nEditKind == EDIT_KIND_COMMON ? GetPaletteLists(SRC_COMMON).m_lpBlocks : nullptr;
}

cBlockDataSheet::cBlockDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot)
    : cObjectSheet(nMode, lpOwner, lpWindowList, lplpSlot)
{
    // Every entry of the copy has its flags: the commit writes the whole copy.
    for (cEdBlock& block : m_vPaletteCopy) {
        PrepareBlockRecord(block);
    }
    g_lpBlockSheet = this;
    g_lpCharaSheet = nullptr;
    g_lpItemSheet = nullptr;
}

cBlockDataSheet::~cBlockDataSheet()
{
    Destroy();
    m_vObjectPages.clear();
    if (g_lpBlockSheet == this) {
        g_lpBlockSheet = nullptr;
    }
}

BOOL cBlockDataSheet::Create()
{
    return CreateWith({ new (std::nothrow) cBlockPage(0, m_lpWindowList) }, "ブロックデータ");
}

void cBlockDataSheet::Commit(const cEdBlock& work)
{
    // Undo of the block layer for a placed block.
    CommitObjectByKind(work, g_lpEditBlock, m_vPaletteCopy, BLOCKPAGETRAITS::PaletteList(g_nEditKind), 1,
                       &cEdStage::ReapplyStageBlockInheritance, &cEdStage::ReapplyBlockInheritance);
}

cBlockPage* cBlockDataSheet::GetBlockPage() const
{
    return static_cast<cBlockPage*>(GetObjectPage(0));
}

BOOL OpenBlockDataWindow(int nKind, cEdBlock* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                         cWindowList* lpWindowList)
{
    return OpenObjectWindow<cBlockDataSheet>(nKind, lpRecord, nIndex, g_lpEditBlock, BLOCKPAGETRAITS::PaletteList,
                                             lpOwner, lplpSlot, lpWindowList);
}
