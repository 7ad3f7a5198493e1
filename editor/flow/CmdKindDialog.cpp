#include "framework/Base.h"
#include "editor/flow/CmdKindDialog.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/flow/CodeCmdDialogs.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowOpDialog.h"
#include "editor/flow/GameCmdDialogs.h"
#include "editor/flow/GraphicCmdDialogs.h"
#include "editor/flow/MessageDialog.h"
#include "editor/flow/MediaCmdDialogs.h"
#include "editor/flow/MoveDialogs.h"
#include "editor/flow/ShotDialogs.h"
#include "editor/flow/StatusCmdDialogs.h"
#include "editor/flow/SummonDialogs.h"
#include "editor/flow/TurnJumpDialogs.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "resources/editor/flow/FlowChangeIds.h"
#include "resources/editor/flow/FlowIds.h"

#include <new>

namespace {

// The parameter dialog of each kind 1-39.
const WORD s_anKindDialogs[CMD_KIND_COUNT] = {
    0,   207, 208, 259, 260, 261, 214, 262, 273, 263, 243, 209, 224, 258, 256, 257, 225, 245, 244, 239,
    264, 265, 215, 266, 281, 268, 232, 230, 227, 234, 213, 231, 233, 238, 240, 228, 229, 252, 279, 280,
};

// The opener of each kind whose dialog is built; the others have none.
tCmdDialogMaker MakerOf(int nKind)
{
    switch (nKind) {
    case CMD_WAIT: return MakeNested<cCmdDialog, cCmdWaitDialog>;
    case CMD_MOVE_CANCEL: return MakeNested<cCmdDialog, cCmdCancelMoveDialog>;
    case CMD_MOVE_LINE: return MakeNested<cCmdDialog, cCmdLineMoveDialog>;
    case CMD_MOVE_GROUND: return MakeNested<cCmdDialog, cCmdGroundTurnMoveDialog>;
    case CMD_MOVE_CIRCLE: return MakeNested<cCmdDialog, cCmdCircleMoveDialog>;
    case CMD_MOVE_CHARGE: return MakeNested<cCmdDialog, cCmdChargeMoveDialog>;
    case CMD_MOVE_HOMING: return MakeNested<cCmdDialog, cCmdHomingMoveDialog>;
    case CMD_MOVE_DODGE: return MakeNested<cCmdDialog, cCmdAvoidEdgeMoveDialog>;
    case CMD_FACING: return MakeNested<cCmdDialog, cCmdTurnDialog>;
    case CMD_JUMP: return MakeNested<cCmdDialog, cCmdJumpDialog>;
    case CMD_SHOT: return MakeNested<cCmdDialog, cCmdShotDialog>;
    case CMD_SWORD: return MakeNested<cCmdDialog, cCmdSwordDialog>;
    case CMD_SUMMON_BLOCK: return MakeNested<cCmdDialog, cCmdBlockSummonDialog>;
    case CMD_SUMMON_CHARA: return MakeNested<cCmdDialog, cCmdCharaSummonDialog>;
    case CMD_SUMMON_ITEM: return MakeNested<cCmdDialog, cCmdItemSummonDialog>;
    case CMD_FLOW_OP: return MakeNested<cCmdDialog, cCmdFlowOpDialog>;
    case CMD_STAGE_CLEAR: return MakeNested<cCmdDialog, cCmdStageClearDialog>;
    case CMD_GAME_WAIT: return MakeNested<cCmdDialog, cCmdGameWaitDialog>;
    case CMD_MESSAGE: return MakeNested<cCmdDialog, cCmdMessageDialog>;
    case CMD_WARP: return MakeNested<cCmdDialog, cCmdWarpDialog>;
    case CMD_TARGET: return MakeNested<cCmdDialog, cCmdTargetDialog>;
    case CMD_STATUS: return MakeNested<cCmdDialog, cCmdStatusDialog>;
    case CMD_STATUS2: return MakeNested<cCmdDialog, cCmdStatus2Dialog>;
    case CMD_VANISH: return MakeNested<cCmdDialog, cCmdVanishDialog>;
    case CMD_GET_ITEM: return MakeNested<cCmdDialog, cCmdGetItemDialog>;
    case CMD_GRAPHIC: return MakeNested<cCmdDialog, cCmdGraphicDialog>;
    case CMD_ANIME_SET: return MakeNested<cCmdDialog, cCmdAnimeSetDialog>;
    case CMD_ANIME: return MakeNested<cCmdDialog, cCmdAnimeDialog>;
    case CMD_EFFECT: return MakeNested<cCmdDialog, cCmdEffectDialog>;
    case CMD_CHARA_EFFECT:
    case CMD_SCR_EFFECT: return MakeNested<cCmdDialog, cCmdKindEffectDialog>;
    case CMD_PICTURE: return MakeNested<cCmdDialog, cCmdPictureDialog>;
    case CMD_SCREEN_COLOR: return MakeNested<cCmdDialog, cCmdScreenColorDialog>;
    case CMD_BACKGROUND: return MakeNested<cCmdDialog, cCmdBackgroundDialog>;
    case CMD_SOUND: return MakeNested<cCmdDialog, cCmdSoundDialog>;
    case CMD_BGM: return MakeNested<cCmdDialog, cCmdBgmDialog>;
    case CMD_CODE: return MakeNested<cCmdDialog, cCmdCodeDialog>;
    case CMD_ARRANGE: return MakeNested<cCmdDialog, cCmdArrangeDialog>;
    case CMD_LOOP: return MakeNested<cCmdDialog, cCmdLoopDialog>;
    default: return nullptr;
    }
}

} // namespace

tCmdDialogMaker CmdDialogMakerOf(int nKind)
{
    return MakerOf(nKind);
}

WORD CmdKindButtonId(int nRow)
{
    if (nRow <= 0 || nRow >= CMD_KIND_BUTTON_ROWS) {
        return 0;
    }
    return (WORD)(nRow <= 32 ? IDC_CMD_KIND_FIRST + nRow - 1 : 1300 + nRow - 33);
}

WORD CmdKindDialogId(int nKind)
{
    return (nKind > 0 && nKind < CMD_KIND_COUNT) ? s_anKindDialogs[nKind] : 0;
}

WORD FlowCmdKindDialogId(int nKind)
{
    if (nKind == FLOW_CMD_CHANGE_FLOW) {
        return IDD_CMD_FLOW_CHANGE;
    }
    const int nEquivalent = GetEquivalentCmdKind(CMD_FAMILY_ITEM, nKind);
    return nEquivalent > 0 ? CmdKindDialogId(nEquivalent) : 0;
}

cCmdKindDialog* cCmdKindDialog::s_lpCurrent = nullptr;

cCmdKindDialog::cCmdKindDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdKindDialog(CMD_FAMILY_FLOW, nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
}

cCmdKindDialog::cCmdKindDialog(int nFamily, WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nId, lpOwner, nKind, lpWindows, lpOwnerCtrl, bCentre), m_nFamily(nFamily), m_Target(target)
{
    const BOOL bItem = nFamily == CMD_FAMILY_ITEM;
    const int nKinds = bItem ? FLOW_CMD_KIND_COUNT : CMD_KIND_COUNT;
    m_vButtons.resize(CMD_KIND_BUTTON_ROWS);
    for (int i = 1; i < CMD_KIND_BUTTON_ROWS; i++) {
        cCmdKindButton& row = m_vButtons[i];
        row.m_nButton = CmdKindButtonId(i);
        if (i < nKinds) {
            row.m_nDialog = bItem ? FlowCmdKindDialogId(i) : CmdKindDialogId(i);
            row.m_bShown = 1;
        }
    }
    m_vButtonCtrls.resize(CMD_KIND_BUTTON_ROWS - 1);
    for (int i = 0; i < CMD_KIND_BUTTON_ROWS - 1; i++) {
        m_vButtonCtrls[i].m_Param.Set(m_vButtons[i + 1].m_nButton);
    }
    s_lpCurrent = this;
    SetLayout(0, 0, 0, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0);
}

cCmdKindDialog::~cCmdKindDialog()
{
    CloseModeless();
    if (s_lpCurrent == this) {
        s_lpCurrent = nullptr;
    }
}

void cCmdKindDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vButtonCtrls);
    for (int i = 0; i < (int)m_vButtonCtrls.size(); i++) {
        cCtrlButton& button = m_vButtonCtrls[i].m_Ctrl;
        if (m_vButtons[i + 1].m_bShown) {
            button.SetText(GetCmdKindInfo(m_nFamily, i + 1)->m_strName.c_str());
        } else {
            button.Show(FALSE);
        }
    }
    UpdateControls();
    cEdFlowCmd* lpCmd = m_Target.Get<cEdFlowCmd>();
    if (!m_Target.m_bNew && lpCmd) {
        SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(CmdKindButtonId(lpCmd->m_nKind), BN_CLICKED), 0);
    }
    SetInitialised(TRUE);
}

void cCmdKindDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    cEdFlowCmd* lpCmd = m_Target.Get<cEdFlowCmd>();
    for (int i = 0; i < (int)m_vButtons.size() && lpCmd; i++) {
        const cCmdKindButton& row = m_vButtons[i];
        if (!row.m_nButton || !row.m_nDialog || row.m_nButton != LOWORD(wParam)) {
            continue;
        }
        lpCmd->m_nFamily = (char)m_nFamily;
        lpCmd->m_nKind = (char)i;
        // The parameters fit the new kind whether or not a dialog runs: a
        // kind without a dialog still ends with a command of the right size.
        lpCmd->Validate();
        End(OpenCmdDialog(i, row.m_nDialog));
        return;
    }
}

void cCmdKindDialog::OnPaint()
{
    if (m_nFamily == CMD_FAMILY_FLOW) {
        RedrawOwner();
    }
}

int cCmdKindDialog::OpenCmdDialog(int nKind, WORD nDialog)
{
    tCmdDialogMaker lpfnMake = MakerOf(nKind);
    if (!lpfnMake) {
        return 1;
    }
    cCmdDialog* lpDialog = lpfnMake(nDialog, this, m_Target, GetWindowList(), FlowEditContext().m_lpCmdList);
    return RunNested(m_Holder, lpDialog);
}

