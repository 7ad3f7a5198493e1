// The block collision of actors: the probes along an edge, the four sides,
// the passes after each move, keeping the player in view and the fit test.
#include "game/stage/StagePlay.h"

#include <cstdlib>

namespace {

BOOL PassesBlocks(const cActor& a)
{
    return a.m_nFlying && a.m_cBlockMode == 0;
}

BOOL DiesOnBlocks(const cActor& a)
{
    return a.m_nFlying && a.m_cBlockMode == 2;
}

BOOL IsComputer(const cActor& a)
{
    return a.m_nControl == CONTROL_COMPUTER;
}

// A walking actor moving up does not land (unless the old landing rule is on).
BOOL RisesThrough(cStageServices& s, const cActor& a)
{
    return !s.Compat(COMPAT_LANDING_676) && !a.m_nFlying && a.m_dSpeedY < 0;
}

int Clip(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

} // namespace

static int ValueAt(cStagePlay& s, int nIndex, int nFaction)
{
    cBlockCell* lpCell = s.CellAt(nIndex);
    return lpCell ? GetCollision(*lpCell, nFaction) : 0;
}

int cStagePlay::FindEdgeBlockCell(const cActor& a, int x1, int y1, int x2, int y2)
{
    const int n = a.GiantScale() + 1;
    const int W = m_ScrollX.m_nExtent - 1, H = m_ScrollY.m_nExtent - 1;
    if (W < 0 || H < 0) {
        return 0;
    }
    x1 = Clip(x1, 0, W);
    x2 = Clip(x2, 0, W);
    y1 = Clip(y1, 0, H);
    y2 = Clip(y2, 0, H);
    int nBest = -1, nCell = 0;
    if (x1 == x2) {
        const int col = x1 >> 5;
        int y = y1;
        for (int i = 0; i < n; i++) {
            const int c = col + ((y >> 5) << m_Map.Shift());
            const int v = ValueAt(*this, c, a.m_nFaction);
            if (v > nBest) {
                nBest = v;
                nCell = c;
            }
            y = Clip(y + a.m_nBaseHeight - 1, 0, H);
        }
    } else if (y1 == y2) {
        const int row = y1 >> 5, mid = (x1 + x2) >> 1;
        int x = x1, nDist = 0;
        for (int i = 0; i < n; i++) {
            const int c = (x >> 5) + (row << m_Map.Shift());
            const int v = ValueAt(*this, c, a.m_nFaction);
            const int d = std::abs(x - mid);
            if (v > nBest || (v == nBest && d < nDist)) {
                nBest = v;
                nCell = c;
                nDist = d;
            }
            x = Clip(x + a.m_nBaseWidth - 1, 0, W);
        }
    }
    return nCell;
}

int cStagePlay::FindFootBlockCell(const cActor& a)
{
    const int g = a.GiantScale();
    const int nCount = (g & 1) ? g + 2 : g + 1;
    const int nStep = a.m_nWidth / (nCount - 1);
    const int W = m_ScrollX.m_nExtent - 1, H = m_ScrollY.m_nExtent - 1;
    const int left = (int)a.m_dX, right = (int)a.m_dRight, mid = (left + right) >> 1;
    const int row = Clip((int)a.m_dBottom, 0, H < 0 ? 0 : H) >> 5;
    int nBest = -1, nCell = 0, nDist = 0;
    for (int i = 0; i < nCount; i++) {
        const int x = Clip(i == nCount - 1 ? right : left + i * nStep, 0, W < 0 ? 0 : W);
        const int c = (x >> 5) + (row << m_Map.Shift());
        const int v = ValueAt(*this, c, a.m_nFaction);
        const int d = std::abs(x - mid);
        if (v > nBest || (v == nBest && d < nDist)) {
            nBest = v;
            nCell = c;
            nDist = d;
        }
    }
    return nCell;
}

int cStagePlay::FindCornerBlockCell(int l, int t, int r, int b, int nFaction)
{
    const int cols[4] = { l, r, l, r }, rows[4] = { t, t, b, b };
    int nBest = -1, nCell = 0;
    for (int i = 0; i < 4; i++) {
        if (cols[i] < 0 || rows[i] < 0 || cols[i] >= m_Map.Stride()) {
            continue;
        }
        const int c = m_Map.IndexOf(cols[i], rows[i]);
        const int v = ValueAt(*this, c, nFaction);
        if (v > nBest) {
            nBest = v;
            nCell = c;
        }
    }
    return nCell;
}

int cStagePlay::CollideBlockLeft(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int x = (int)a.m_dX;
    const int v = ValueAt(*this, FindEdgeBlockCell(a, x, (int)a.m_dY, x, (int)a.m_dBottom), a.m_nFaction);
    if (v == 0) {
        return 0;
    }
    if (v == 2 && !IsComputer(a)) {
        return PLAY_MISS;
    }
    if (DiesOnBlocks(a)) {
        return PLAY_MISS;
    }
    a.m_nTouchLeft = 1;
    a.m_dTouchSpeedLeft = 0;
    a.m_dX += 32 - ((int)a.m_dX & 31);
    a.ClampX();
    if (v == 1 && !Compat(COMPAT_CRUSH_911)) {
        for (int i = 0; i < 15 && a.IsInBlock(); i++) {
            a.m_dX += 0.1;
            a.ClampX();
        }
    }
    a.m_dMoveX = 0;
    a.ClampX();
    a.m_nWallSide = 0;
    a.RaiseEvent(TRIGGER_BLOCK);
    a.RaiseEvent(12);
    a.RaiseEvent(13);
    return 0;
}

int cStagePlay::CollideBlockRight(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int x = (int)a.m_dRight;
    const int v = ValueAt(*this, FindEdgeBlockCell(a, x, (int)a.m_dY, x, (int)a.m_dBottom), a.m_nFaction);
    if (v == 0) {
        return 0;
    }
    if (v == 2 && !IsComputer(a)) {
        return PLAY_MISS;
    }
    if (DiesOnBlocks(a)) {
        return PLAY_MISS;
    }
    a.m_nTouchRight = 1;
    a.m_dTouchSpeedRight = 0;
    if (v == 1 && !Compat(COMPAT_CRUSH_911)) {
        a.m_dX -= (int)a.m_dRight & 31;
        a.ClampX();
        for (int i = 0; i < 15 && a.IsInBlock(); i++) {
            a.m_dX -= 0.1;
            a.ClampX();
        }
    } else {
        a.m_dX -= ((int)a.m_dRight & 31) + 1;
    }
    a.m_dMoveX = 0;
    a.ClampX();
    a.m_nWallSide = 1;
    a.RaiseEvent(TRIGGER_BLOCK);
    a.RaiseEvent(12);
    a.RaiseEvent(14);
    return 0;
}

int cStagePlay::CollideBlockTop(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int y = (int)a.m_dY;
    const int v = ValueAt(*this, FindEdgeBlockCell(a, (int)a.m_dX, y, (int)a.m_dRight, y), a.m_nFaction);
    if (v == 1 || (v == 2 && IsComputer(a))) {
        if (DiesOnBlocks(a)) {
            return PLAY_MISS;
        }
        a.HitBlockAbove();
        return 0;
    }
    return v == 2 ? PLAY_MISS : 0;
}

// The ground found under an actor: the foot probe's cell for a player, the
// edge's own for others.
static void SetGround(cStagePlay& s, cActor& a, int nEdgeCell)
{
    a.m_pGroundCell = s.CellAt(a.m_nControl == CONTROL_PLAYER ? s.FindFootBlockCell(a) : nEdgeCell);
    a.m_pLastGroundCell = a.m_pGroundCell;
}

int cStagePlay::CollideBlockBottom(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int y = (int)a.m_dBottom;
    const int nCell = FindEdgeBlockCell(a, (int)a.m_dX, y, (int)a.m_dRight, y);
    const int v = ValueAt(*this, nCell, a.m_nFaction);
    a.m_pGroundCell = CellAt(nCell);
    if (v == 0) {
        a.m_pGroundCell = nullptr;
        if (++a.m_nNoGroundSteps == m_Constants.m_nAirSteps) {
            if (!IsComputer(a)) {
                if (!a.m_nRiding) {
                    if (!m_Players.empty()) {
                        m_Players.front().m_bJumpReady = 1;
                    }
                    a.m_nAirborne = 1;
                }
            } else {
                a.m_nAirborne = 1;
            }
        }
        return 0;
    }
    if (v == 2) {
        a.m_pLastGroundCell = a.m_pGroundCell;
        if (!IsComputer(a) || DiesOnBlocks(a)) {
            return PLAY_MISS;
        }
        if (RisesThrough(*this, a)) {
            return 0;
        }
        a.LandOnBlock();
        return 0;
    }
    if (DiesOnBlocks(a)) {
        return PLAY_MISS;
    }
    if (RisesThrough(*this, a)) {
        return 0;
    }
    SetGround(*this, a, nCell);
    a.LandOnBlock();
    return 0;
}

int cStagePlay::CollideBlocksX(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const BOOL bRightFirst = (a.m_nFlying && a.m_cBlockMode == 1) || a.m_dSpeedX > 0;
    if (bRightFirst) {
        return CollideBlockRight(a) == PLAY_MISS ? PLAY_MISS : CollideBlockLeft(a);
    }
    return CollideBlockLeft(a) == PLAY_MISS ? PLAY_MISS : CollideBlockRight(a);
}

int cStagePlay::CollideBlocksXBoth(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int r = CollideBlockRight(a);
    const int l = CollideBlockLeft(a);
    return r == PLAY_MISS || l == PLAY_MISS ? PLAY_MISS : 0;
}

int cStagePlay::CollideBlocksY(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    a.m_pGroundCell = nullptr;
    const BOOL bBottomFirst = (a.m_nFlying && a.m_cBlockMode == 1) || a.m_dSpeedY > 0;
    if (bBottomFirst) {
        return CollideBlockBottom(a) == PLAY_MISS ? PLAY_MISS : CollideBlockTop(a);
    }
    return CollideBlockTop(a) == PLAY_MISS ? PLAY_MISS : CollideBlockBottom(a);
}

int cStagePlay::CollideBlocksYBoth(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int yb = (int)a.m_dBottom;
    const int nCell = FindEdgeBlockCell(a, (int)a.m_dX, yb, (int)a.m_dRight, yb);
    const int v = ValueAt(*this, nCell, a.m_nFaction);
    if (v == 2 && !IsComputer(a)) {
        a.m_pGroundCell = CellAt(nCell);
        a.m_pLastGroundCell = a.m_pGroundCell;
        return PLAY_MISS;
    }
    if (v == 1 || v == 2) {
        if (DiesOnBlocks(a)) {
            return PLAY_MISS;
        }
        if (RisesThrough(*this, a)) {
            return 0;
        }
        SetGround(*this, a, nCell);
        a.LandOnBlock();
    }
    return CollideBlockTop(a) == PLAY_MISS ? PLAY_MISS : 0;
}

void cStagePlay::KeepPlayerInViewX(cPlayer& p)
{
    if (!m_ScrollX.m_bAuto && !p.m_nFlying) {
        return;
    }
    p.UpdateDrawRect();
    const cDrawRect& r = p.m_Graphic.m_Rect;
    if (r.m_nLeft + r.m_nOffX < 0) {
        p.m_nTouchLeft = 1;
        p.m_dTouchSpeedLeft = 0;
        p.m_dX = m_ScrollX.m_dPos;
        p.ClampX();
    } else if (r.m_nRight - r.m_nOffX + 1 >= VIEW_WIDTH) {
        p.m_nTouchRight = 1;
        p.m_dTouchSpeedRight = 0;
        p.m_dX = m_ScrollX.m_dPos + VIEW_WIDTH - p.m_nWidth - 1;
        p.ClampX();
    }
}

int cStagePlay::KeepPlayerInViewY(cPlayer& p)
{
    if (!m_ScrollY.m_bAuto && !p.m_nFlying) {
        return 0;
    }
    p.UpdateDrawRect();
    const cDrawRect& r = p.m_Graphic.m_Rect;
    if (r.m_nTop + r.m_nOffY < 0) {
        p.m_nTouchTop = 1;
        p.m_dTouchSpeedTop = 0;
        p.m_dY = m_ScrollY.m_dPos;
        p.ClampY();
    } else if (r.m_nBottom - r.m_nOffY + 1 >= VIEW_HEIGHT) {
        p.m_nTouchBottom = 1;
        p.m_dTouchSpeedBottom = 0;
        p.m_dY = m_ScrollY.m_dPos + VIEW_HEIGHT - p.m_nHeight - 1;
        p.ClampY();
        if (!p.m_nFlying) {
            return PLAY_MISS;
        }
    }
    return 0;
}

BOOL cStagePlay::IsCharaBlocked(const cActor& a)
{
    if (PassesBlocks(a)) {
        return FALSE;
    }
    const int c = FindCornerBlockCell(a.m_Cells.left, a.m_Cells.top, a.m_Cells.right, a.m_Cells.bottom, a.m_nFaction);
    if (ValueAt(*this, c, a.m_nFaction) != 0) {
        return TRUE;
    }
    return OverlapsSolidChara(a);
}

BOOL cStagePlay::OverlapsSolidChara(const cActor& a)
{
    for (const cChara& c : m_Charas) {
        if (!c.m_Def.m_cBlockChara || c.m_nDead || !c.m_bActive || c.m_nId == a.m_nId) {
            continue;
        }
        if (a.m_dX <= c.m_dRight && a.m_dRight >= c.m_dX && a.m_dY <= c.m_dBottom && a.m_dBottom >= c.m_dY) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL cStagePlay::IsCrushed(const cActor& a)
{
    if (Compat(COMPAT_CRUSH_911)) {
        return (a.m_nTouchLeft && a.m_nTouchRight) || (a.m_nTouchTop && a.m_nTouchBottom);
    }
    auto pressed = [](int n1, int n2, double s1, double s2) {
        return n1 && n2 && (s1 > 1e-8 || s2 < -1e-8) && s1 >= s2;
    };
    return pressed(a.m_nTouchLeft, a.m_nTouchRight, a.m_dTouchSpeedLeft, a.m_dTouchSpeedRight)
        || pressed(a.m_nTouchTop, a.m_nTouchBottom, a.m_dTouchSpeedTop, a.m_dTouchSpeedBottom);
}
