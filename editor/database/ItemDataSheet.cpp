#include "framework/Base.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/data/EdStage.h"
#include "editor/database/ItemBasicPage.h"
#include "editor/database/ItemGetPage.h"

cObjectSheet<ITEMPAGETRAITS>* ITEMPAGETRAITS::Sheet()
{
    return g_lpItemSheet;
}

void ITEMPAGETRAITS::Prepare(cEdItem& item)
{
    if (item.m_bbInherit.size() < (size_t)ITEM_GROUP_COUNT) {
        item.m_bbInherit.resize(ITEM_GROUP_COUNT, 0);
    }
}

void ITEMPAGETRAITS::OnClosed()
{
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnOnItemDataClosed) {
        hooks.lpfnOnItemDataClosed();
    }
}

void ITEMPAGETRAITS::Draw(cDib& dest, const cEdItem& item)
{
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnDrawItem && item.m_sGraphic != 0) {
        hooks.lpfnDrawItem(dest, 0, 0, item);
    }
}

cVector<cEdItem>* GetItemSourceList(int nSrcKind)
{
    if (nSrcKind == SRC_STAGE) {
        const DATAEDITORPROJECT& project = GetDataEditorProject();
        return project.lpStage ? &project.lpStage->m_vItemPalette : nullptr;
    }
    return nSrcKind == SRC_COMMON ? GetPaletteLists(SRC_COMMON).m_lpItems : nullptr;
}

cVector<cEdItem>* ITEMPAGETRAITS::PaletteList(int nEditKind)
{
    if (nEditKind == EDIT_KIND_STAGE) {
        return GetItemSourceList(SRC_STAGE);
    }
    return nEditKind == EDIT_KIND_COMMON ? GetItemSourceList(SRC_COMMON) : nullptr;
}

cItemDataSheet::cItemDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot)
    : cObjectSheet(nMode, lpOwner, lpWindowList, lplpSlot)
{
    g_lpItemSheet = this;
    g_lpBlockSheet = nullptr;
    g_lpCharaSheet = nullptr;
}

cItemDataSheet::~cItemDataSheet()
{
    Destroy();
    m_vObjectPages.clear();
    if (g_lpItemSheet == this) {
        g_lpItemSheet = nullptr;
    }
}

BOOL cItemDataSheet::Create()
{
    return CreateWith({ new (std::nothrow) cItemBasicPage(0, m_lpWindowList),
                        new (std::nothrow) cItemGetPage(1, m_lpWindowList) },
                      "アイテムデータ");
}

void cItemDataSheet::Commit(const cEdItem& work)
{
    // Undo of the item layer for a placed item.
    CommitObjectByKind(work, g_lpEditItem, m_vPaletteCopy, ITEMPAGETRAITS::PaletteList(g_nEditKind), 4,
                       &cEdStage::ReapplyStageItemInheritance, &cEdStage::ReapplyItemInheritance);
}

BOOL OpenItemDataWindow(int nKind, cEdItem* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                        cWindowList* lpWindowList)
{
    return OpenObjectWindow<cItemDataSheet>(nKind, lpRecord, nIndex, g_lpEditItem, ITEMPAGETRAITS::PaletteList,
                                            lpOwner, lplpSlot, lpWindowList);
}
