#include "framework/Base.h"
#include "editor/shell/DataEditorLink.h"

#include "framework/PropSheet.h"
#include "editor/data/CommonPalette.h"
#include "editor/database/CharaFlowPage.h"
#include "editor/database/DataContext.h"
#include "editor/shell/CharaGraphics.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/StageEditorWindow.h"

namespace {

// Set while a slot's window is deleted because its owner goes.
BOOL s_bQuiet = FALSE;

void PushUndoHook(int nLayers)
{
    cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
    if (lpEditor && lpEditor->HasWindow()) {
        lpEditor->PushUndo(nLayers);
    }
}

void CharaClosedHook()
{
    TakeDataEditorChanges();
    cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
    if (!s_bQuiet && lpEditor && lpEditor->HasWindow()) {
        lpEditor->OnCharaDataClosed();
    }
}

void BlockClosedHook()
{
    TakeDataEditorChanges();
    cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
    if (!s_bQuiet && lpEditor && lpEditor->HasWindow()) {
        lpEditor->OnBlockDataClosed();
    }
}

void ItemClosedHook()
{
    TakeDataEditorChanges();
    cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
    if (!s_bQuiet && lpEditor && lpEditor->HasWindow()) {
        lpEditor->OnItemDataClosed();
    }
}

void DrawSheetHook(cDib& dest, int nSheet)
{
    g_GraphicSheets.DrawSheet(dest, nSheet);
}

void DrawCharaHook(cDib& dest, int x, int y, const cEdChara& chara)
{
    DrawCharaGraphic(dest, x, y, chara, FALSE);
}

void DrawBlockHook(cDib& dest, int x, int y, const cEdBlock& block)
{
    DrawObjectGraphic(dest, x, y, OBJECT_BLOCK, block.m_cSheet, block.m_sGraphic, block.m_sFrame, block.m_cMark,
                      block.m_sMarkNo, FALSE);
}

void DrawItemHook(cDib& dest, int x, int y, const cEdItem& item)
{
    DrawObjectGraphic(dest, x, y, OBJECT_ITEM, item.m_cSheet, item.m_sGraphic, item.m_sFrame, item.m_cMark,
                      item.m_sMarkNo, FALSE);
}

} // namespace

void InstallDataEditorLink()
{
    InstallNestedFlowPage();
    SetDataEditorProject({ &g_EdDatabase, &g_EdStage, &g_EdCommonPalette.m_vChara });
    SetDataEditorHooks({ PushUndoHook, CharaClosedHook, DrawSheetHook, DrawCharaHook, BlockClosedHook, DrawBlockHook,
                        ItemClosedHook, DrawItemHook });
}

void TakeDataEditorChanges()
{
    if (g_bStageModified) {
        g_EditBuffer.m_bStageChanged = 1;
    }
    if (g_bCommonModified) {
        g_EditBuffer.m_bCommonPaletteChanged = 1;
    }
    g_bStageModified = FALSE;
    g_bCommonModified = FALSE;
}

void DeleteDataWindowQuietly(cPropSheet*& lpSlot)
{
    cPropSheet* lpSheet = lpSlot;
    lpSlot = nullptr;
    s_bQuiet = TRUE;
    delete lpSheet;
    s_bQuiet = FALSE;
}
