#include "framework/Base.h"
#include "editor/shell/DataMoveDialog.h"

#include "framework/WindowCenter.h"

#include "editor/data/CommonPalette.h"
#include "editor/data/PaletteMove.h"
#include "editor/database/DataContext.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/PaletteClip.h"
#include "framework/MessageBox.h"
#include "resources/editor/shell/OptionIds.h"

namespace {

const cString s_OperationNames[] = { "移動", "コピー＆挿入", "削除", "" };

} // namespace

int PaletteListCount(int nKind, BOOL bStage)
{
    switch (nKind) {
    case 0: return (int)(bStage ? g_EdStage.m_vBlockPalette.size() : g_EdCommonPalette.m_vBlock.size());
    case 1: return (int)(bStage ? g_EdStage.m_vCharaPalette.size() : g_EdCommonPalette.m_vChara.size());
    case 2: return (int)(bStage ? g_EdStage.m_vItemPalette.size() : g_EdCommonPalette.m_vItem.size());
    default: return 0;
    }
}

cDataMoveDialog::cDataMoveDialog(cWindow* lpOwner, cWindowList* lpWindowList, int nKind, BOOL bStage, int x, int y)
    : cOptionDialog(IDD_DATA_MOVE, lpOwner, lpWindowList), m_nKind(nKind), m_bStage(bStage), m_nX(x),
      m_nY(y), m_nCount(PaletteListCount(nKind, bStage)), m_nFirst(1), m_nLast(1), m_nDest(1), m_nOperation(0)
{
    const int nLastEntry = m_nCount > 1 ? m_nCount - 1 : 1;
    m_vEdit.resize(3);
    m_vEdit.At(0).m_Param.Set(IDC_MOVE_FIRST, &m_nFirst, 1, nLastEntry, IDC_MOVE_FIRST_SPIN, 1);
    m_vEdit.At(1).m_Param.Set(IDC_MOVE_LAST, &m_nLast, 1, nLastEntry, IDC_MOVE_LAST_SPIN, 1);
    m_vEdit.At(2).m_Param.Set(IDC_MOVE_DEST, &m_nDest, 1, m_nCount > 1 ? m_nCount : 1, IDC_MOVE_DEST_SPIN, 1);
    m_vCombo.resize(1);
    m_vCombo.At(0).m_Param.Set(IDC_MOVE_OPERATION, &m_nOperation, s_OperationNames, 0);
}

void cDataMoveDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, IDC_OPTION_PICTURE), SW_HIDE);
    SetWindowPos(m_hWnd, nullptr, m_nX, m_nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnOwnerScreen(m_hWnd, GetWindow(m_hWnd, GW_OWNER));
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vCombo);
    UpdateControls();
    ApplyRules();
    SetInitialised(TRUE);
}

void cDataMoveDialog::ApplyRules()
{
    cCtrlEditVal<int>* lpDest = FindCtrl(m_vEdit, IDC_MOVE_DEST);
    cCtrlCombo<int>& op = m_vCombo.At(0).m_Ctrl;
    if (lpDest) {
        lpDest->Enable(op.GetCurData() != PALETTE_OP_DELETE);
    }
}

void cDataMoveDialog::OnOk()
{
    ApplyControls();
    int nResult = MovePaletteRange(g_EditBuffer, g_EdStage, m_nKind, m_bStage, m_nOperation, m_nFirst, m_nLast,
                                   m_nDest);
    if (nResult == PALETTE_MOVE_TOO_FEW) {
        MesBox(m_hWnd, "パレットには1つ以上のデータを残してください。", "エラー", MB_OK | MB_ICONERROR);
        return;
    }
    if (nResult == PALETTE_MOVE_FILES_FAILED) {
        return; // the box said why; nothing changed
    }
    if (nResult != PALETTE_MOVE_DONE) {
        MesBox(m_hWnd, "範囲の指定が正しくありません。", "エラー", MB_OK | MB_ICONERROR);
        return;
    }
    const int nCount = PaletteListCount(m_nKind, m_bStage);
    if (g_nEditIndex >= nCount) {
        g_nEditIndex = nCount - 1;
    }
    End(1);
}
