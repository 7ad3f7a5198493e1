#include "framework/Base.h"
#include "game/actors/Item.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"
#include "editor/data/EdObjectTables.h"

namespace {

enum {
    LIST_CHANGE_FLOW = 1,
    LIST_STAGE_CLEAR = 2,
    LIST_MESSAGE = 4,
    LIST_LOOP = 24,
};

tListCmdBody g_Bodies[LIST_CMD_KINDS];

const cAnimPatternTable& ItemPatterns()
{
    static cAnimPatternTable s_Table;
    if (s_Table.empty()) {
        cAnimPatternRows rows;
        rows.push_back(cAnimPatternRow(0, 15, 0));
        rows.push_back(cAnimPatternRow(1, 15, 0));
        rows.push_back(cAnimPatternRow(cAnimPatternRow::RESTART, 0, 0));
        s_Table.push_back(rows);
    }
    return s_Table;
}

} // namespace

cItem::cItem()
{
    m_Def.m_cSheet = GRAPHIC_KIND_ITEM;
    m_Def.m_cZ = 6;
    m_Def.m_cHeadDisplay = 1;
    m_Def.m_cGiant = 1;
    m_Def.m_sGraphic = 0;
    m_Graphic.m_nKind = 2;
}

cItem::cItem(const cItem& src) : cObj()
{
    *this = src;
}

cItem& cItem::operator=(const cItem& src)
{
    if (this != &src) {
        CopyState(src);
        m_Def = src.m_Def;
        m_bCarried = src.m_bCarried;
    }
    return *this;
}

void cItem::Init(int nNumber, const cEdItem* lpDef, BOOL bCarried)
{
    if (lpDef) {
        m_Def = *lpDef;
    }
    if (m_Def.m_cGiant == 0) {
        m_Def.m_cGiant = 1;
    }
    const cHitRange& box = Stage().HitRanges().m_ItemChara;
    const int W = box.m_nWidth, H = box.m_nHeight;
    cObj::Init(nNumber, 0, 0, 0, m_Def.m_sGraphic, &ItemPatterns(), 0, 16 - (W >> 1), 16 - (H >> 1), W, H, 32, 32, 0, 1,
               0);
    m_Graphic.m_nKind = m_Def.m_cSheet;
    m_nScrollSync = 0;
    m_bCarried = bCarried;
    if (bCarried) {
        m_nAppeared = 1;
    } else {
        SetScale(Factor(), 1, TRUE);
    }
    ExpandLoops(m_Def.m_vEffect);
}

int cItem::PlaceAtCell(int nCol, int nRow, BOOL bImage)
{
    cStageServices& stage = Stage();
    const cDrawRect& r = m_Graphic.m_Rect;
    m_dX = (double)(nCol + stage.ScrollX().m_nMargin) * 32 + r.m_nBaseOffX + 0.5;
    m_dY = (double)(nRow + stage.ScrollY().m_nMargin) * 32 + r.m_nBaseOffY;
    SetScale(Factor(), 1, bImage);
    cObj::ClampX(CLAMP_MODE_MAP);
    return cObj::ClampY(CLAMP_MODE_MAP);
}

void cItem::AdjustForScale(int nNew, int nOld, BOOL)
{
    if (nNew != nOld) {
        const cDrawRect& r = m_Graphic.m_Rect;
        m_dY -= (double)(nNew - nOld) * (m_nBaseHeight + r.m_nBaseOffY);
    }
    cObj::ClampY(CLAMP_MODE_MAP);
}

BOOL SetListCmdBody(int nListKind, tListCmdBody fn)
{
    if (nListKind < 2 || nListKind > 23) {
        return FALSE;
    }
    g_Bodies[nListKind] = fn;
    return TRUE;
}

int RunListCommand(cActor& player, const cEdFlowCmd& cmd)
{
    const int k = cmd.m_nKind;
    if (cmd.m_nFamily != CMD_FAMILY_ITEM || k < 0 || k >= LIST_CMD_KINDS) {
        static bool s_bLogged = false;
        LogOnce(s_bLogged, "List command of family %d kind %d is outside the list-command table", cmd.m_nFamily, k);
        return 0;
    }
    cStageServices& stage = Stage();
    switch (k) {
    case 0:
    case LIST_LOOP:
        return 0;
    case LIST_CHANGE_FLOW:
        DoChangeFlow(player, cmd, FALSE);
        return 0;
    case LIST_MESSAGE:
        // Only the first message of a list waits before input counts.
        if (g_Bodies[k]) {
            g_Bodies[k](player, cmd);
        }
        stage.ListMessageShown() = 1;
        return 0;
    case LIST_STAGE_CLEAR:
        if (g_Bodies[k]) {
            g_Bodies[k](player, cmd);
        }
        return 1;
    default:
        if (g_Bodies[k]) {
            g_Bodies[k](player, cmd);
        }
        return 0;
    }
}

void DoChangeFlow(cActor& player, const cEdFlowCmd& cmd, BOOL bDeferred)
{
    cStageServices& stage = Stage();
    if (!bDeferred && stage.m_pCurActor == &player && stage.FirstPlayer() == &player) {
        if (cVector<cEdFlowCmd>* lpPending = player.PendingFlowCmds()) {
            lpPending->push_back(cmd);
            return;
        }
    }
    const int nOp = CmdParam(&cmd, 0);
    const int nId = (unsigned char)CmdParam(&cmd, 1);
    switch (nOp) {
    case 0:
        player.SetFlows(cmd.m_vecFlow, TRUE, -1);
        break;
    case 1: {
        const int nAt = player.RemoveFlows(nId);
        player.SetFlows(cmd.m_vecFlow, TRUE, nAt);
        break;
    }
    case 2:
        player.RemoveFlows(nId);
        break;
    default:
        break;
    }
}
