#include "framework/Base.h"
#include "editor/shell/StageOptionDialog.h"

#include "editor/data/EdStageTables.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "framework/MessageBox.h"
#include "resources/editor/shell/OptionIds.h"

cEditOptionDialog::cEditOptionDialog(cWindow* lpOwner, cWindowList* lpWindowList)
    : cOptionDialog(IDD_EDIT_OPTIONS, lpOwner, lpWindowList)
{
}

cStageOptionDialog::cStageOptionDialog(cWindow* lpOwner, cWindowList* lpWindowList)
    : cOptionDialog(IDD_STAGE_OPTIONS, lpOwner, lpWindowList)
{
    m_vValue.resize(1);
    m_vValue.At(0).m_Param.Set(IDC_STAGE_UNDO, &g_EdStage.m_nUndoSteps, 0, STAGE_UNDO_MAX, IDC_STAGE_UNDO_SPIN, 1);
    m_vCombo.resize(1);
    m_vCombo.At(0).m_Param.Set(IDC_STAGE_WHEEL, &g_EdStage.m_nWheelDirection, g_WheelDirectionTable.GetRows(), 0);
}

void cStageOptionDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vValue);
    AttachCtrls(m_vCombo);
    UpdateControls();
    SetInitialised(TRUE);
}

void cStageOptionDialog::OnOk()
{
    const int nOld = g_EdStage.m_nUndoSteps;
    const int nOldWheel = g_EdStage.m_nWheelDirection;
    ApplyControls();
    const int nNew = g_EdStage.m_nUndoSteps;
    // Both settings are saved with the stage: only a new value is a change.
    if (nNew != nOld || g_EdStage.m_nWheelDirection != nOldWheel) {
        g_EditBuffer.m_bStageChanged = 1;
    }
    if (nNew != nOld) {
        const size_t nStep = cEditBuffer::SnapshotSize(g_EdStage.m_nWidth, g_EdStage.m_nHeight);
        const unsigned long long nNeed = nNew > nOld ? (unsigned long long)(nNew - nOld) * 2 * nStep : 0;
        if (nNew > nOld && (unsigned long long)GetAvailableMemory() < nNeed) {
            g_EdStage.m_nUndoSteps = nOld;
            MesBox(m_hWnd, "メモリ不足により、「元に戻せる回数」が変更できませんでした！", "エラー",
                   MB_OK | MB_ICONERROR);
        } else {
            g_EditBuffer.InitUndo(nNew, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
        }
    }
    End(IDOK);
}
