#include "framework/Base.h"
#include "editor/flow/MediaCmdDialogs.h"

#include "editor/data/Database.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/GraphicCmdDialogs.h"
#include "framework/Dib.h"
#include "framework/MessageBox.h"
#include "resources/editor/flow/MediaIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/CmdDialogIds.h"

cCmdSoundDialog::cCmdSoundDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                 cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
        cmd.m_vecParam.At(0) = 1;
    }
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    for (int i = 1; lpDb && i < (int)lpDb->m_vSounds.size(); i++) {
        cString line;
        line.Format("%03d %s", i, lpDb->m_vSounds[i].m_strName.c_str());
        m_vLines.push_back(line);
    }
    m_vIntCombo.resize(1);
    m_vIntCombo.At(0).m_Param.SetVec(IDC_CMD_SOUND, &cmd.m_vecParam.At(0), &m_vLines, 1);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_CMD_MUTE_OFF_SCREEN, &cmd.m_bMuteOffScreen);
}

void cCmdSoundDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vIntCombo);
    AttachCtrls(m_vCheck);
    FinishInit();
}

BOOL cCmdSoundDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_CMD_SOUND && HIWORD(wParam) == CBN_SELCHANGE) {
        m_Preview.Play(m_hWnd, m_vIntCombo.At(0).m_Ctrl.GetCurData());
    }
    return FALSE;
}

// --- kind 32 ----------------------------------------------------------------

cCmdPictureDialog::cCmdPictureDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 0;
        Cmd().m_bParallel = 1;
        *P(0) = 1;
        *P(6) = 1;
        *P(7) = 100;
        *P(9) = 10;
    }
    m_vLines.push_back(cString("ピクチャーの消去(ID非設定なら全消去)"));
    if (const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase) {
        cVector<cString> vRest;
        MakeRecordLines(vRest, lpDb->m_vPictures, 1, 0, nullptr);
        m_vLines.insert(m_vLines.end(), vRest.begin(), vRest.end());
    }
    AppendParam(m_vIntCombo).SetVec(IDC_PC_PICTURE, P(0), &m_vLines, 0);
    AppendParam(m_vIntCheck).Set(IDC_PC_ID_ON, P(12));
    AddEdit(m_vInt, IDC_PC_ID, P(13), 0, 999, IDC_PC_ID_UD);
    AddCombo(m_vIntCombo, IDC_PC_POS, P(1), g_DisplayPosTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_PC_UNIT, P(15), g_UnitTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_PC_X, P(2), 0, 16383, IDC_PC_X_UD);
    AddEdit(m_vInt, IDC_PC_Y, P(3), 0, 16383, IDC_PC_Y_UD);
    AddEdit(m_vInt, IDC_PC_DX, P(4), -999, 999, IDC_PC_DX_UD);
    AddEdit(m_vInt, IDC_PC_DY, P(5), -999, 999, IDC_PC_DY_UD);
    AddEdit(m_vInt, IDC_PC_SCALE, P(7), 1, 1000, IDC_PC_SCALE_UD);
    AppendParam(m_vIntCheck).Set(IDC_PC_FOLLOW, P(11));
    AppendParam(m_vIntCheck).Set(IDC_PC_FRONT, P(6));
    AddCombo(m_vIntCombo, IDC_PC_DURATION, P(8), g_PictureDurationTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_PC_TIME, P(9), 1, 9999, IDC_PC_TIME_UD);
    AppendParam(m_vIntCheck).Set(IDC_PC_INSTANT, P(14));
    AppendParam(m_vIntCheck).Set(IDC_PC_PAUSE, P(10));
}

BOOL cCmdPictureDialog::CheckOk()
{
    Cmd().m_bParallel = IsChecked(IDC_PC_PAUSE) ? 0 : 1;
    return TRUE;
}

void cCmdPictureDialog::UpdateCtrlState()
{
    const int nPicture = ShownInt(IDC_PC_PICTURE);
    if (nPicture > 0) {
        EnableItem(IDC_PC_POS, TRUE);
        EnableItem(IDC_PC_FRONT, TRUE);
        EnableItem(IDC_PC_DURATION, TRUE);
        for (WORD nId : { IDC_PC_DX, IDC_PC_DY, IDC_PC_SCALE }) {
            EnableCtrl(m_vInt, nId, TRUE);
        }
        const int nPos = ShownInt(IDC_PC_POS);
        const BOOL bCoords = nPos >= 3 && nPos <= 6;
        EnableItem(IDC_PC_UNIT, bCoords);
        EnableCtrl(m_vInt, IDC_PC_X, bCoords);
        EnableCtrl(m_vInt, IDC_PC_Y, bCoords);
        ApplyDisplayDuration(IDC_PC_DURATION, IDC_PC_FOLLOW, IDC_PC_TIME, IDC_PC_INSTANT, IDC_PC_PAUSE);
    } else if (nPicture == 0) {
        for (WORD nId : { IDC_PC_POS, IDC_PC_UNIT, IDC_PC_FRONT, IDC_PC_FOLLOW, IDC_PC_DURATION, IDC_PC_INSTANT,
                          IDC_PC_PAUSE }) {
            EnableItem(nId, FALSE);
        }
        for (WORD nId : { IDC_PC_X, IDC_PC_Y, IDC_PC_DX, IDC_PC_DY, IDC_PC_SCALE, IDC_PC_TIME }) {
            EnableCtrl(m_vInt, nId, FALSE);
        }
    }
    EnableCtrl(m_vInt, IDC_PC_ID, IsChecked(IDC_PC_ID_ON));
}

// --- kind 33 ----------------------------------------------------------------

namespace {
const int SAMPLE_SIZE = 32;
}

cCmdScreenColorDialog::cCmdScreenColorDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                             cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 0;
        Cmd().m_bParallel = 1;
        *P(3) = 50;
    }
    AppendParam(m_vTrack).Set(IDC_SCR_RED, P(0), 0, 255, 30, 1, IDC_SCR_RED_VALUE);
    AppendParam(m_vTrack).Set(IDC_SCR_GREEN, P(1), 0, 255, 30, 1, IDC_SCR_GREEN_VALUE);
    AppendParam(m_vTrack).Set(IDC_SCR_BLUE, P(2), 0, 255, 30, 1, IDC_SCR_BLUE_VALUE);
    AppendParam(m_vTrack).Set(IDC_SCR_STRENGTH, P(3), 0, 100, 10, 1, IDC_SCR_STRENGTH_VALUE);
    AppendParam(m_vPicture).Set(IDC_SCR_SAMPLE, SAMPLE_SIZE, SAMPLE_SIZE, 124, 62);
    AppendParam(m_vIntCheck).Set(IDC_SCR_RESTORE, P(4));
    AddEdit(m_vInt, IDC_SCR_TIME, P(5), 0, 999, IDC_SCR_TIME_UD);
    AppendParam(m_vIntCheck).Set(IDC_SCR_FLASH, P(6));
    AddEdit(m_vInt, IDC_SCR_FLASHES, P(7), 1, 99, IDC_SCR_FLASHES_UD);
}

void cCmdScreenColorDialog::AttachOwn()
{
    AttachCtrls(m_vTrack);
    AttachCtrls(m_vPicture);
}

void cCmdScreenColorDialog::UpdateCtrlState()
{
    const BOOL bRestore = IsChecked(IDC_SCR_RESTORE);
    for (cCtrlEntry<cCtrlTrack>& track : m_vTrack) {
        track.m_Ctrl.Enable(!bRestore);
    }
    EnableItem(IDC_SCR_FLASH, !bRestore);
    if (bRestore) {
        CheckDlgButton(m_hWnd, IDC_SCR_FLASH, BST_UNCHECKED);
    }
    EnableCtrl(m_vInt, IDC_SCR_FLASHES, !bRestore && IsChecked(IDC_SCR_FLASH));
    EnableCtrl(m_vInt, IDC_SCR_TIME, TRUE);
    DrawColor();
}

void cCmdScreenColorDialog::OnPaint()
{
    if (m_hWnd && IsInitialised()) {
        DrawColor();
    }
}

void cCmdScreenColorDialog::DrawColor()
{
    if (!m_hWnd || m_vPicture.empty() || m_vTrack.size() < 3) {
        return;
    }
    cCtrlBitmap& picture = m_vPicture.At(0).m_Ctrl;
    cDib& back = picture.GetBackBuffer();
    if (!back.GetDC()) {
        return;
    }
    back.Clear(RGB(m_vTrack.At(0).m_Ctrl.GetPos(), m_vTrack.At(1).m_Ctrl.GetPos(), m_vTrack.At(2).m_Ctrl.GetPos()));
    picture.Present();
}

// --- kind 34 ----------------------------------------------------------------

cCmdBackgroundDialog::cCmdBackgroundDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 0;
        Cmd().m_bParallel = 1;
        *P(0) = 1;
    }
    AddEdit(m_vInt, IDC_BG_NUMBER, P(0), 1, 8, IDC_BG_NUMBER_UD);
    AddCombo(m_vIntCombo, IDC_BG_ACTION, P(1), g_ShowHideTable.GetRows(), 0);
}

// --- kind 36 ----------------------------------------------------------------

cCmdBgmDialog::cCmdBgmDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                             cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 0;
        Cmd().m_bParallel = 1;
        *P(0) = 1;
    }
    m_vLines.push_back(cString("BGMの停止"));
    if (const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase) {
        cVector<cString> vRest;
        MakeRecordLines(vRest, lpDb->m_vBgms, 1, 0, nullptr);
        m_vLines.insert(m_vLines.end(), vRest.begin(), vRest.end());
    }
    AppendParam(m_vIntCombo).SetVec(IDC_BGM_MUSIC, P(0), &m_vLines, 0);
    AppendParam(m_vIntCheck).Set(IDC_BGM_LOOP, P(1));
    AppendParam(m_vButton).Set(IDC_BGM_PLAY);
}

cCmdBgmDialog::~cCmdBgmDialog() { StopMusic(); }

void cCmdBgmDialog::StopMusic()
{
    if (FlowEditContext().m_lpfnStopMusic) {
        FlowEditContext().m_lpfnStopMusic();
    }
    m_bPlaying = FALSE;
}

void cCmdBgmDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK and Cancel stop the music before they end the dialog.
    if (LOWORD(wParam) == IDC_DLG_OK || LOWORD(wParam) == IDC_DLG_CANCEL) {
        StopMusic();
    }
    cCmdParamDialog::OnCommand(wParam, lParam);
}

BOOL cCmdBgmDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_BGM_PLAY) {
        return FALSE;
    }
    if (HIWORD(wParam) != BN_CLICKED) {
        return TRUE;
    }
    const int nMusic = ShownInt(IDC_BGM_MUSIC);
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    if (nMusic <= 0 || !lpDb || nMusic >= (int)lpDb->m_vBgms.size()) {
        return TRUE;
    }
    const cEdBgm& bgm = lpDb->m_vBgms[nMusic];
    StopMusic();
    // A file that cannot be played says so once; the dialog stays as it was.
    if (!FlowEditContext().m_lpfnPlayMusic || !FlowEditContext().m_lpfnPlayMusic(bgm.m_strPath.c_str(), bgm.m_nVolume)) {
        ErrorBoxOwner(m_hWnd, "%s", "読み込み失敗！");
        return TRUE;
    }
    m_bPlaying = TRUE;
    return TRUE;
}
