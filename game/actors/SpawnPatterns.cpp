// The formations that place shots and summoned objects around their user,
// and the spawners of the shot and summon commands.
#include "framework/Base.h"
#include "game/actors/Attack.h"
#include "framework/Containers.h"
#include "framework/Log.h"
#include "editor/data/EdItem.h"
#include "editor/data/OptionTables.h"
#include "game/data/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// The object code's one 1 / sqrt(2): every diagonal gives the same double.
const double K = INV_SQRT2;
const double DEG = 3.14159265358979323846 / 180;

// The user's drawing rectangle and the scroll positions.
struct cUserBox {
    int L = 0, U = 0, R = 0, B = 0, W = 0, H = 0, Sx = 0, Sy = 0;

    explicit cUserBox(const cActor& a)
    {
        const cDrawRect& r = a.m_Graphic.m_Rect;
        L = r.m_nLeft;
        U = r.m_nTop;
        R = r.m_nRight;
        B = r.m_nBottom;
        W = r.m_nWidth;
        H = r.m_nHeight;
        Sx = (int)Stage().ScrollX().m_dPos;
        Sy = (int)Stage().ScrollY().m_dPos;
    }
    double CentreX() const { return Sx + L + W / 2; }
    double CentreY() const { return Sy + U + H / 2; }
};

struct cSpawnCtx {
    cAttackList* m_pList;
    cActor& m_Owner;
    int m_nKind;
    const cEdShot& m_Def;
};

BOOL IsLeftward(int d) { return d == DIR_LEFT || d == DIR_UP_LEFT || d == DIR_DOWN_LEFT; }
BOOL IsRightward(int d) { return d == DIR_RIGHT || d == DIR_UP_RIGHT || d == DIR_DOWN_RIGHT; }
BOOL IsUpward(int d) { return d == DIR_UP || d == DIR_UP_LEFT || d == DIR_UP_RIGHT; }
BOOL IsDiagonal(int d) { return d >= DIR_UP_LEFT && d <= DIR_DOWN_RIGHT; }

// The unit velocity of a direction.
void DirUnit(int d, double* vx, double* vy)
{
    switch (d) {
    case DIR_RIGHT: *vx = 1; *vy = 0; break;
    case DIR_UP: *vx = 0; *vy = -1; break;
    case DIR_DOWN: *vx = 0; *vy = 1; break;
    case DIR_UP_LEFT: *vx = -K; *vy = -K; break;
    case DIR_DOWN_LEFT: *vx = -K; *vy = K; break;
    case DIR_UP_RIGHT: *vx = K; *vy = -K; break;
    case DIR_DOWN_RIGHT: *vx = K; *vy = K; break;
    default: *vx = -1; *vy = 0; break;
    }
}

void AngleVelocity(double c, cSpawnRec& r)
{
    r.m_dVx = -std::cos(c * DEG) * r.m_dSpeed;
    r.m_dVy = -std::sin(c * DEG) * r.m_dSpeed;
}

int Count(const cEdShot& def)
{
    return std::max(0, (int)def.m_nCount);
}

// The anchor of a diagonal direction, displaced from the user's centre.
void DiagonalAnchor(const cUserBox& u, int d, int w, int h, double* x, double* y)
{
    const double dx = IsLeftward(d) ? -K * (u.W / 2 + w / 2 - 1) : K * (u.R - u.L - u.W / 2 + w / 2 + 1);
    const double dy = IsUpward(d) ? -K * (u.H / 2 + h / 2) : K * (u.B - u.U - u.H / 2 + h / 2 + 1);
    *x = u.CentreX() + dx - w / 2;
    *y = u.CentreY() + dy - h / 2;
}

// The anchor on the user's box turned by c degrees.
void TurnedAnchor(const cUserBox& u, double c, int w, int h, double* x, double* y)
{
    const double rx = K * (w / 2 + u.R - u.L - u.W / 2 + 1);
    const double ry = K * (h / 2 + u.B - u.U - u.H / 2 + 1);
    const double d = (c + 225) * DEG;
    *x = u.L + u.W / 2 + u.Sx + ry * std::sin(d) + rx * std::cos(d) - w / 2;
    *y = u.U + u.H / 2 + u.Sy + rx * std::sin(d) - ry * std::cos(d) - h / 2;
}

void SpawnOne(cSpawnCtx& ctx, cSpawnRec& r);

// n objects from the base, each a step further.
void SpawnRow(cSpawnCtx& ctx, cSpawnRec& r, double bx, double by, double sx, double sy, int n)
{
    r.m_nBaseX = (int)bx;
    r.m_nBaseY = (int)by;
    r.m_nStepX = (int)sx;
    r.m_nStepY = (int)sy;
    for (int k = 0; k < n; k++) {
        r.m_nX = r.m_nBaseX + k * r.m_nStepX;
        r.m_nY = r.m_nBaseY + k * r.m_nStepY;
        SpawnOne(ctx, r);
    }
}

// The straight-A row without an angle: base and step by direction.
void PlaceStraightA(const cUserBox& u, int d, int n, int w, int h, int s, int hs, double* bx, double* by, double* sx,
                    double* sy)
{
    if (IsDiagonal(d)) {
        double ax, ay;
        DiagonalAnchor(u, d, w, h, &ax, &ay);
        const BOOL bFalling = d == DIR_UP_LEFT || d == DIR_DOWN_RIGHT;
        *bx = ax - K * (n - 1) * (hs + w / 2);
        *by = bFalling ? ay + K * (n - 1) * (hs + h / 2) : ay - K * (n - 1) * (hs + h / 2);
        *sx = K * (s + w);
        *sy = bFalling ? -K * (s + h) : K * (s + h);
        return;
    }
    if (d == DIR_UP || d == DIR_DOWN) {
        *bx = u.Sx + u.L + u.W / 2 - (n - 1) * hs - n * (w / 2);
        *by = d == DIR_UP ? u.Sy + u.U - h : u.Sy + u.B + 1;
        *sx = s + w;
        *sy = 0;
        return;
    }
    *bx = d == DIR_RIGHT ? u.Sx + u.R + 1 : u.Sx + u.L + 1 - w;
    *by = u.Sy + u.U + u.H / 2 - (n - 1) * hs - n * (h / 2);
    *sx = 0;
    *sy = s + h;
}

// A mirrored offset of 0 is 360: no angle either.
BOOL HasAngle(const cEdShot& def, const cSpawnRec& r)
{
    return r.m_nAngle % 360 != 0 || def.m_bAimTarget;
}

// The velocity of a row that only turns with an angle: aimed from the first
// object's centre, or the direction's angle plus the offset; without an
// angle the direction itself.
void RowVelocity(cSpawnCtx& ctx, cSpawnRec& r, double bx, double by)
{
    const cEdShot& def = ctx.m_Def;
    if (HasAngle(def, r)) {
        const double c = (def.m_bAimTarget ? AimAngle((int)bx + r.m_nW / 2, (int)by + r.m_nH / 2, ctx.m_Owner, def, r)
                                           : DirAngle(r.m_nDir)) + r.m_nAngle;
        AngleVelocity(c, r);
    } else {
        DirUnit(r.m_nDir, &r.m_dVx, &r.m_dVy);
        r.m_dVx *= r.m_dSpeed;
        r.m_dVy *= r.m_dSpeed;
    }
}

void PatternStraightA(cSpawnCtx& ctx, cSpawnRec& r)
{
    const cEdShot& def = ctx.m_Def;
    const cUserBox u(ctx.m_Owner);
    const int n = Count(def), p = FormationParam(def, 0);
    const int s = p * 16, hs = p * 8, w = r.m_nW, h = r.m_nH, d = r.m_nDir;
    double bx, by, sx, sy;
    if (!HasAngle(def, r) || !def.m_bPosByAngle) {
        PlaceStraightA(u, d, n, w, h, s, hs, &bx, &by, &sx, &sy);
        bx += r.m_nOffX;
        by += r.m_nOffY;
        RowVelocity(ctx, r, bx, by);
        SpawnRow(ctx, r, bx, by, sx, sy, n);
        return;
    }
    double c = (def.m_bAimTarget ? AimAngle(u.CentreX() + r.m_nOffX, u.CentreY() + r.m_nOffY, ctx.m_Owner, def, r)
                                 : DirAngle(d)) + r.m_nAngle;
    TurnedAnchor(u, c, w, h, &bx, &by);
    if (def.m_bAimTarget) {
        c = AimAngle(bx + w / 2 + r.m_nOffX, by + h / 2 + r.m_nOffY, ctx.m_Owner, def, r) + r.m_nAngle;
    }
    const double sc = std::sin(c * DEG), cc = std::cos(c * DEG);
    if ((sc >= 0) == (cc >= 0)) {
        bx -= sc * (hs + w / 2) * (n - 1);
        by += cc * (hs + h / 2) * (n - 1);
        sx = sc * (s + w);
        sy = cc * (-s - h);
    } else {
        bx += sc * (hs + w / 2) * (n - 1);
        by -= cc * (hs + h / 2) * (n - 1);
        sx = sc * (-s - w);
        sy = cc * (s + h);
    }
    AngleVelocity(c, r);
    SpawnRow(ctx, r, bx + r.m_nOffX, by + r.m_nOffY, sx, sy, n);
}

void PatternStraightB(cSpawnCtx& ctx, cSpawnRec& r)
{
    const cEdShot& def = ctx.m_Def;
    const cUserBox u(ctx.m_Owner);
    const int n = Count(def), s = FormationParam(def, 0) * 16, w = r.m_nW, h = r.m_nH, d = r.m_nDir;
    const BOOL bFront = IsRightward(d) || (!IsLeftward(d) && ctx.m_Owner.m_nDir == 1);
    const double bx = (bFront ? u.Sx + u.R + 1 : u.Sx + u.L + 1 - w) + r.m_nOffX;
    const double by = u.Sy + u.B - h + 1 + r.m_nOffY;
    RowVelocity(ctx, r, bx, by);
    SpawnRow(ctx, r, bx, by, 0, -s - h, n);
}

void PatternSpread(cSpawnCtx& ctx, cSpawnRec& r)
{
    const cEdShot& def = ctx.m_Def;
    const cUserBox u(ctx.m_Owner);
    const int n = Count(def), a = FormationParam(def, 0), w = r.m_nW, h = r.m_nH, d = r.m_nDir;
    double x, y;
    if (HasAngle(def, r) && def.m_bPosByAngle) {
        const double c0 = (def.m_bAimTarget
                               ? AimAngle(u.CentreX() + r.m_nOffX, u.CentreY() + r.m_nOffY, ctx.m_Owner, def, r)
                               : DirAngle(d)) + r.m_nAngle;
        TurnedAnchor(u, c0, w, h, &x, &y);
    } else if (IsDiagonal(d)) {
        DiagonalAnchor(u, d, w, h, &x, &y);
    } else if (d == DIR_UP || d == DIR_DOWN) {
        x = u.Sx + u.L + u.W / 2 - w / 2;
        y = d == DIR_UP ? u.Sy + u.U - h : u.Sy + u.B + 1;
    } else {
        x = d == DIR_RIGHT ? u.Sx + u.R + 1 : u.Sx + u.L - w + 1;
        y = u.Sy + u.U + u.H / 2 - h / 2;
    }
    r.m_nX = (int)(x + r.m_nOffX);
    r.m_nY = (int)(y + r.m_nOffY);
    const int nX = r.m_nX, nY = r.m_nY;
    const double c = def.m_bAimTarget ? AimAngle(nX + w / 2, nY + h / 2, ctx.m_Owner, def, r) : DirAngle(d);
    double dAngle = c + r.m_nAngle - (n % 2 ? a * (n / 2) : a * (n / 2 - 0.5));
    for (int k = 0; k < n; k++, dAngle += a) {
        AngleVelocity(dAngle, r);
        r.m_nX = nX;
        r.m_nY = nY;
        SpawnOne(ctx, r);
    }
}

// The object a formation aims at by the record's choice, or null.
cActor* FormationTarget(cSpawnCtx& ctx)
{
    switch (ctx.m_Def.m_nDirRef) {
    case 0: return ctx.m_Owner.GetTargetSlot((unsigned char)ctx.m_Def.m_nAimSlot % ACTOR_TARGET_SLOTS);
    case 1: return Stage().FirstPlayer();
    case 2: return &ctx.m_Owner;
    default: return nullptr; // the editor offers no other choice
    }
}

void PatternThunder(cSpawnCtx& ctx, cSpawnRec& r)
{
    const cEdShot& def = ctx.m_Def;
    cActor* lpTarget = FormationTarget(ctx);
    if (!lpTarget) {
        return;
    }
    const cUserBox u(ctx.m_Owner), t(*lpTarget);
    const int n = Count(def), m = FormationParam(def, 1), w = r.m_nW, h = r.m_nH, d = r.m_nDir;
    const int s = Stage().Compat(COMPAT_THUNDER_SPACING_554) ? 0 : FormationParam(def, 0) * 16;
    const int c = FormationParam(def, 2) * 16;
    const double tcx = t.CentreX(), tcy = t.CentreY();
    double ux, uy;
    DirUnit(d, &ux, &uy);
    double ax, ay, rx, ry, cx, cy;
    if (!IsDiagonal(d)) {
        if (uy == 0) {
            ax = ux < 0 ? u.Sx + VIEW_WIDTH - w : u.Sx;
            ay = tcy - h / 2;
            rx = ux * (w + s);
            ry = 0;
            cx = 0;
            cy = c;
        } else {
            ax = tcx - w / 2;
            ay = uy < 0 ? u.Sy + VIEW_HEIGHT - h : u.Sy;
            rx = 0;
            ry = uy * (h + s);
            cx = c;
            cy = 0;
        }
    } else {
        // The nearer of the two screen edges behind the target along the
        // diagonal through its centre.
        const double ex = ux > 0 ? tcx - u.Sx : u.Sx + VIEW_WIDTH - tcx;
        const double ey = uy > 0 ? tcy - u.Sy : u.Sy + VIEW_HEIGHT - tcy;
        const double e = std::max(0.0, std::min(ex, ey));
        ax = tcx - (ux > 0 ? e : -e) - w / 2;
        ay = tcy - (uy > 0 ? e : -e) - h / 2;
        rx = ux * (w + s);
        ry = uy * (h + s);
        // Across the direction, scaled by K.
        cx = (uy > 0 ? -K : K) * c;
        cy = (ux > 0 ? K : -K) * c;
    }
    if (m >= 2) {
        const double back = ((m - 1) / 2) * c + (m % 2 == 0 ? c / 2 : 0);
        const double f = IsDiagonal(d) ? K : 1.0;
        ax -= (cx == 0 ? 0 : (cx > 0 ? 1 : -1)) * back * f;
        ay -= (cy == 0 ? 0 : (cy > 0 ? 1 : -1)) * back * f;
    }
    if (r.m_nAngle % 360 != 0) {
        AngleVelocity(DirAngle(d) + r.m_nAngle, r);
    } else {
        r.m_dVx = ux * r.m_dSpeed;
        r.m_dVy = uy * r.m_dSpeed;
    }
    ax += r.m_nOffX;
    ay += r.m_nOffY;
    r.m_nColStepX = (int)cx;
    r.m_nColStepY = (int)cy;
    for (int i = 0; i < n; i++) {
        SpawnRow(ctx, r, (int)ax + i * (int)rx, (int)ay + i * (int)ry, r.m_nColStepX, r.m_nColStepY, m);
    }
}

void PatternBurst(cSpawnCtx& ctx, cSpawnRec& r)
{
    const int n = Count(ctx.m_Def);
    if (n == 0) {
        return;
    }
    const cUserBox u(ctx.m_Owner);
    const int x = (int)(u.Sx + u.L + u.W / 2 - r.m_nW / 2) + r.m_nOffX;
    const int y = (int)(u.Sy + u.U + u.H / 2 - r.m_nH / 2) + r.m_nOffY;
    const double a0 = DirAngle(r.m_nDir) + r.m_nAngle;
    for (int k = 0; k < n; k++) {
        AngleVelocity(a0 + k * (360.0 / n), r);
        r.m_nX = x;
        r.m_nY = y;
        SpawnOne(ctx, r);
    }
}

void PatternSurround(cSpawnCtx& ctx, cSpawnRec& r)
{
    const int n = Count(ctx.m_Def);
    cActor* lpTarget = FormationTarget(ctx);
    if (n == 0 || !lpTarget) {
        return;
    }
    const cUserBox t(*lpTarget);
    const double dr = FormationParam(ctx.m_Def, 0) * 16.0;
    const double x = t.CentreX() - r.m_nW / 2 + r.m_nOffX, y = t.CentreY() - r.m_nH / 2 + r.m_nOffY;
    const double a0 = DirAngle(r.m_nDir) + r.m_nAngle;
    for (int k = 0; k < n; k++) {
        const double a = a0 + k * (360.0 / n);
        r.m_nX = (int)x + (int)(dr * std::cos(a * DEG) + 0.5);
        r.m_nY = (int)y + (int)(dr * std::sin(a * DEG) + 0.5);
        AngleVelocity(a, r);
        SpawnOne(ctx, r);
    }
}

typedef void (*tPattern)(cSpawnCtx& ctx, cSpawnRec& r);
const tPattern g_Patterns[FORMATION_COUNT] = {
    PatternStraightA, PatternStraightB, PatternSpread, PatternThunder, PatternBurst, PatternSurround,
};

void RunPattern(cSpawnCtx& ctx, cSpawnRec& r)
{
    const int f = ctx.m_Def.m_nFormation;
    if (f < 0 || f >= FORMATION_COUNT) {
        static bool s_bLogged = false;
        LogOnce(s_bLogged, "Formation %d is outside 0..5; nothing is made", f);
        return;
    }
    g_Patterns[f](ctx, r);
}

// The facing a summoned character takes from the direction.
int SummonFacing(const cSpawnCtx& ctx, int d)
{
    int nFacing = IsRightward(d) ? 1 : IsLeftward(d) ? 0 : ctx.m_Owner.m_nDir;
    if (ctx.m_Def.m_bReverseFacing) {
        nFacing = !nFacing;
    }
    return nFacing;
}

void SpawnOne(cSpawnCtx& ctx, cSpawnRec& r)
{
    cStageServices& stage = Stage();
    const cEdShot& def = ctx.m_Def;
    const int nPalette = def.m_nSummonPalette == 1 ? 1 : 0;
    switch (ctx.m_nKind) {
    case CMD_KIND_SHOT: {
        if (!ctx.m_pList) {
            return;
        }
        cAttack* a = ctx.m_pList->Create();
        if (!a) {
            return;
        }
        a->Init(ctx.m_pList->m_nCounter++, &ctx.m_Owner, CMD_KIND_SHOT, def, r);
        if (!ctx.m_pList->Register(*a)) {
            return;
        }
        cActor* lpTarget = a->m_pTarget;
        a->m_pTarget = nullptr;
        const int nMove = (unsigned char)def.m_nAim;
        if (nMove == SHOT_MOVE_AIM_TARGET || nMove == SHOT_MOVE_HOME_TARGET) {
            a->SetTarget(lpTarget);
        }
        break;
    }
    case CMD_KIND_SUMMON_CHARA:
        if (const cEdChara* lpDef = stage.PaletteChara(nPalette, def.m_nSummonNo)) {
            const int nFaction = def.m_nForceMode == 1 ? ctx.m_Owner.m_nFaction
                : def.m_nForceMode == 2                ? def.m_nForce
                                                       : lpDef->m_cForce;
            stage.SummonChara(r.m_nX, r.m_nY, nFaction, SummonFacing(ctx, r.m_nDir), def, *lpDef, &ctx.m_Owner);
        }
        break;
    case CMD_KIND_SUMMON_ITEM:
        if (const cEdItem* lpDef = stage.PaletteItem(nPalette, def.m_nSummonNo)) {
            stage.SummonItem(r.m_nX, r.m_nY, def, *lpDef);
        }
        break;
    case CMD_KIND_SUMMON_BLOCK:
        if (const cEdBlock* lpDef = stage.PaletteBlock(nPalette, def.m_nSummonNo)) {
            stage.SummonBlock(r.m_nX, r.m_nY, def, *lpDef);
        }
        break;
    default:
        break;
    }
}

int SpreadAngle(const cEdShot& def, const cActor& owner, int nAngle)
{
    if (def.m_bMirrorRotation && owner.m_nDir == 1) {
        nAngle = 360 - nAngle;
    }
    if (def.m_nSpread != 0) {
        nAngle += Stage().Random().Range(-def.m_nSpread, def.m_nSpread);
    }
    return nAngle;
}

} // namespace

int FormationParam(const cEdShot& def, int nParam)
{
    const int v = nParam >= 0 && nParam < 3 ? def.m_anFormationParam[nParam] : 0;
    const cParamLabel& p = g_FormationParamTable.GetParam(def.m_nFormation, nParam);
    if (p.m_strLabel.empty()) {
        return std::max(0, v);
    }
    return std::max((int)p.m_sMin, std::min((int)p.m_sMax, v));
}

int DirAngle(int d)
{
    switch (d) {
    case DIR_RIGHT: return 180;
    case DIR_UP: return 90;
    case DIR_DOWN: return 270;
    case DIR_UP_LEFT: return 45;
    case DIR_DOWN_LEFT: return 315;
    case DIR_UP_RIGHT: return 135;
    case DIR_DOWN_RIGHT: return 225;
    default: return 0;
    }
}

int ResolveShotDir(const cEdShot& def, const cActor& user)
{
    const BOOL bRight = user.m_nDir == 1;
    switch (def.m_nDirection) {
    case 0: return bRight ? DIR_RIGHT : DIR_LEFT;
    case 1: return bRight ? DIR_LEFT : DIR_RIGHT;
    case 4: return bRight ? DIR_DOWN : DIR_UP;
    case 5: return bRight ? DIR_UP : DIR_DOWN;
    case 12: {
        const cFlowRun* lpRun = Stage().m_pCurRun;
        return KeyDirToMoveDir(lpRun ? lpRun->m_nKeyDir : 0, FALSE, bRight);
    }
    default: {
        const int d = def.m_nDirection;
        return d == DIR_LEFT || d == DIR_RIGHT || d == DIR_UP || d == DIR_DOWN || IsDiagonal(d) ? d : DIR_LEFT;
    }
    }
}

int AimAngle(double x, double y, cActor& owner, const cEdShot& def, cSpawnRec& spawn)
{
    cStageServices& stage = Stage();
    int nSlot = (unsigned char)def.m_nAimSlot;
    if (nSlot >= ACTOR_TARGET_SLOTS) {
        // Damaged data (the editor offers the four slots): the checked read
        // reports it and goes on with the first slot.
        ReportIndexError("err V[%d] ( %d , %d )", nSlot, ACTOR_TARGET_SLOTS, (int)sizeof(cActor*));
        nSlot = 0;
    }
    cActor* lpTarget = owner.GetTargetSlot(nSlot);
    if (!lpTarget) {
        return owner.m_nDir == 1 ? 180 : 0;
    }
    const cScroll& sx = stage.ScrollX();
    const cScroll& sy = stage.ScrollY();
    const cDrawRect& t = lpTarget->m_Graphic.m_Rect;
    const double tx = t.m_nLeft + t.m_nWidth / 2, ty = t.m_nTop + t.m_nHeight / 2;
    const BOOL bAuto = (sx.m_dAutoSpeed != 0 && !sx.m_bAtLimit) || (sy.m_dAutoSpeed != 0 && !sy.m_bAtLimit);
    if (bAuto) {
        // The target drifts with the view and the shot does not: aim where
        // they meet.
        const double T = stage.Constants().m_dTime;
        const double s = (def.m_nSpeed + (double)spawn.m_nClone * def.m_nSpeedPerClone) * 0.1 / T;
        double vx = 0, vy = 0;
        int nDir = 0;
        cActor::AimVelocity(&vx, &vy, &nDir, lpTarget, x - (int)sx.m_dPos, y - (int)sy.m_dPos, tx, ty, s, FALSE, FALSE,
                            FALSE);
        spawn.m_dSpeed = std::sqrt(vx * vx + vy * vy) * T;
        return (int)(std::atan2(vy, vx) * 57.29577951308232 + 180);
    }
    return (int)(std::atan2(ty + (int)sy.m_dPos - y, tx + (int)sx.m_dPos - x) * 57.29577951308232 + 180 + 0.5);
}

void SpawnShots(cAttackList& list, cActor& owner, const cEdShot& def)
{
    cSpawnRec r;
    r.m_nW = r.m_nH = std::max(1, (int)def.m_nGiant) * 16;
    r.m_nDir = ResolveShotDir(def, owner);
    // Aiming reads drawing rectangles: a computer-controlled owner's and
    // targets' are brought up to date first.
    if (owner.m_nControl != CONTROL_PLAYER) {
        owner.UpdateDrawRect();
    }
    for (int nSlot : { (int)(unsigned char)def.m_nAimSlot, (int)(unsigned char)def.m_nAimSlot2 }) {
        cActor* t = nSlot < ACTOR_TARGET_SLOTS ? owner.GetTargetSlot(nSlot) : nullptr;
        if (t && t->m_nControl != CONTROL_PLAYER) {
            t->UpdateDrawRect();
        }
    }
    r.m_dSpeed = def.m_nSpeed * 0.1;
    r.m_nAngle = SpreadAngle(def, owner, def.m_nAngleOffset);
    r.m_nRange = def.m_nRange;
    r.m_nLife = def.m_nLifeTime;
    cSpawnCtx ctx{ &list, owner, CMD_KIND_SHOT, def };
    const int nClones = std::max(0, (int)def.m_nClonesPerShot);
    for (int nClone = 0; nClone <= nClones; nClone++) {
        r.m_nClone = nClone;
        r.m_nOffX = (int)def.GetOffsetX(nClone, owner.m_nDir);
        r.m_nOffY = (int)def.GetOffsetY(nClone, owner.m_nDir);
        RunPattern(ctx, r);
        r.m_dSpeed += def.m_nSpeedPerClone * 0.1;
        r.m_nAngle = SpreadAngle(def, owner, def.m_nAngleOffset + def.m_nAngleOffsetPerClone * (nClone + 1));
        r.m_nRange += def.m_nRangePerClone;
        r.m_nLife += def.m_nLifeTimePerClone;
    }
}

void SummonObjects(cActor& owner, int nKind, const cEdShot& def)
{
    cStageServices& stage = Stage();
    const int nPalette = def.m_nSummonPalette == 1 ? 1 : 0;
    int nSize = 32;
    if (nKind == CMD_KIND_SUMMON_CHARA) {
        const cEdChara* lpDef = stage.PaletteChara(nPalette, def.m_nSummonNo);
        // Only a computer-controlled entry is summoned; the empty definition
        // (graphic 0) is no character at all.
        if (!lpDef || lpDef->m_cControl != CONTROL_COMPUTER || lpDef->m_sGraphic == 0) {
            return;
        }
        nSize = 32 * std::max(1, (int)lpDef->m_cGiant);
    } else if (nKind == CMD_KIND_SUMMON_ITEM) {
        const cEdItem* lpDef = stage.PaletteItem(nPalette, def.m_nSummonNo);
        if (!lpDef) {
            return;
        }
        nSize = 32 * std::max(1, (int)lpDef->m_cGiant);
    } else if (!stage.PaletteBlock(nPalette, def.m_nSummonNo)) {
        return;
    }
    if (nKind == CMD_KIND_SUMMON_BLOCK && def.m_nSummonType == 2) {
        stage.ClearToggledBlocks();
    }
    cSpawnRec r;
    r.m_nW = r.m_nH = nSize;
    r.m_nDir = ResolveShotDir(def, owner);
    owner.UpdateDrawRect();
    r.m_dSpeed = 1.0;
    r.m_nOffX = (int)def.GetOffsetX(0, owner.m_nDir);
    r.m_nOffY = (int)def.GetOffsetY(0, owner.m_nDir);
    cSpawnCtx ctx{ nullptr, owner, nKind, def };
    RunPattern(ctx, r);
}
