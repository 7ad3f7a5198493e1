// The block collision of actors: the probes along an edge, the four sides,
// the passes after each move, keeping the player in view and the fit test.
#include "framework/Base.h"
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
    return s.m_Map.CollisionAt(nIndex, nFaction);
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

// One side wall: the edge probe, then the push back to the cell boundary
// (with the fine steps while a corner still overlaps a solid block), the
// contact and the events of that side.
static int CollideSide(cStagePlay& s, cActor& a, BOOL bRight)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    const int x = (int)(bRight ? a.m_dRight : a.m_dX);
    const int v = ValueAt(s, s.FindEdgeBlockCell(a, x, (int)a.m_dY, x, (int)a.m_dBottom), a.m_nFaction);
    if (v == 0) {
        return 0;
    }
    if ((v == 2 && !IsComputer(a)) || DiesOnBlocks(a)) {
        return PLAY_MISS;
    }
    const BOOL bFine = v == 1 && !s.Compat(COMPAT_CRUSH_911);
    if (bRight) {
        a.m_nTouchRight = 1;
        a.m_dTouchSpeedRight = 0;
        a.m_dX -= ((int)a.m_dRight & 31) + (bFine ? 0 : 1);
    } else {
        a.m_nTouchLeft = 1;
        a.m_dTouchSpeedLeft = 0;
        a.m_dX += 32 - ((int)a.m_dX & 31);
    }
    a.ClampX();
    for (int i = 0; bFine && i < 15 && a.IsInBlock(); i++) {
        a.m_dX += bRight ? -0.1 : 0.1;
        a.ClampX();
    }
    a.m_dMoveX = 0;
    a.ClampX();
    a.m_nWallSide = bRight ? 1 : 0;
    a.RaiseEvent(TRIGGER_BLOCK);
    a.RaiseEvent(12);
    a.RaiseEvent(bRight ? 14 : 13);
    return 0;
}

int cStagePlay::CollideBlockLeft(cActor& a)
{
    return CollideSide(*this, a, FALSE);
}

int cStagePlay::CollideBlockRight(cActor& a)
{
    return CollideSide(*this, a, TRUE);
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

// The probe along the bottom edge: the cell and its collision value.
static int BottomEdge(cStagePlay& s, const cActor& a, int* lpCell)
{
    const int y = (int)a.m_dBottom;
    *lpCell = s.FindEdgeBlockCell(a, (int)a.m_dX, y, (int)a.m_dRight, y);
    return ValueAt(s, *lpCell, a.m_nFaction);
}

int cStagePlay::CollideBlockBottom(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    int nCell = 0;
    const int v = BottomEdge(*this, a, &nCell);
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

// The two sides of an axis in the order of the movement (a flier stopped by
// blocks always tests the far side first); the first death ends the pass.
typedef int (cStagePlay::*tSideTest)(cActor&);
static int SidesInOrder(cStagePlay& s, cActor& a, double dSpeed, tSideTest lpFar, tSideTest lpNear)
{
    const BOOL bFarFirst = (a.m_nFlying && a.m_cBlockMode == 1) || dSpeed > 0;
    const tSideTest first = bFarFirst ? lpFar : lpNear, second = bFarFirst ? lpNear : lpFar;
    return (s.*first)(a) == PLAY_MISS ? PLAY_MISS : (s.*second)(a);
}

int cStagePlay::CollideBlocksX(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    return SidesInOrder(*this, a, a.m_dSpeedX, &cStagePlay::CollideBlockRight, &cStagePlay::CollideBlockLeft);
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
    return SidesInOrder(*this, a, a.m_dSpeedY, &cStagePlay::CollideBlockBottom, &cStagePlay::CollideBlockTop);
}

int cStagePlay::CollideBlocksYBoth(cActor& a)
{
    if (PassesBlocks(a)) {
        return 0;
    }
    int nCell = 0;
    const int v = BottomEdge(*this, a, &nCell);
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

namespace {

// One axis of the view's hold on the player: the screen edges of its
// drawing, its position, the scroll position and view size, and the two
// contacts of that axis. 1 when it was held at the far edge.
struct cViewAxis {
    int nLow, nHigh, nOff, nSize, nView;
    double& dPos;
    double dScroll;
    int& nTouchLow;
    double& dSpeedLow;
    int& nTouchHigh;
    double& dSpeedHigh;
};

int HoldInView(const cViewAxis& v)
{
    if (v.nLow + v.nOff < 0) {
        v.nTouchLow = 1;
        v.dSpeedLow = 0;
        v.dPos = v.dScroll;
        return 0;
    }
    if (v.nHigh - v.nOff + 1 >= v.nView) {
        v.nTouchHigh = 1;
        v.dSpeedHigh = 0;
        v.dPos = v.dScroll + v.nView - v.nSize - 1;
        return 1;
    }
    return -1;
}

} // namespace

void cStagePlay::KeepPlayerInViewX(cPlayer& p)
{
    if (!m_ScrollX.m_bAuto && !p.m_nFlying) {
        return;
    }
    p.UpdateDrawRect();
    const cDrawRect& r = p.m_Graphic.m_Rect;
    if (HoldInView({ r.m_nLeft, r.m_nRight, r.m_nOffX, p.m_nWidth, VIEW_WIDTH, p.m_dX, m_ScrollX.m_dPos, p.m_nTouchLeft,
                     p.m_dTouchSpeedLeft, p.m_nTouchRight, p.m_dTouchSpeedRight })
        >= 0) {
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
    const int n = HoldInView({ r.m_nTop, r.m_nBottom, r.m_nOffY, p.m_nHeight, VIEW_HEIGHT, p.m_dY, m_ScrollY.m_dPos,
                               p.m_nTouchTop, p.m_dTouchSpeedTop, p.m_nTouchBottom, p.m_dTouchSpeedBottom });
    if (n >= 0) {
        p.ClampY();
    }
    // Held against the bottom of the view while walking: crushed.
    return n == 1 && !p.m_nFlying ? PLAY_MISS : 0;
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
    return a.IsSqueezedX() || a.IsSqueezedY();
}
