#include "framework/Base.h"
#include "game/actors/Attack.h"
#include "framework/Containers.h"
#include "framework/Log.h"
#include "editor/data/DatabaseRecords.h"
#include "game/data/GameDatabase.h"

#include <algorithm>
#include <cmath>

namespace {

// The shots' own two-frame pattern (pattern 1 is used).
const cAnimPatternTable& ShotPatterns()
{
    static cAnimPatternTable s_Table;
    if (s_Table.empty()) {
        cAnimPatternRows rows;
        rows.push_back(cAnimPatternRow(0, 8, 0));
        rows.push_back(cAnimPatternRow(1, 8, 0));
        rows.push_back(cAnimPatternRow(cAnimPatternRow::RESTART, 0, 0));
        s_Table.push_back(rows);
        s_Table.push_back(rows);
    }
    return s_Table;
}

// bNew: the attack was just made, so the actor cannot hold it yet.
void AddRef(cActor* lpActor, cAttack* lpAttack, int nKind, BOOL bNew = FALSE)
{
    if (!lpActor) {
        return;
    }
    for (size_t i = 0; !bNew && i < lpActor->m_AttackRefs.size(); i++) {
        const cAttackRef& r = lpActor->m_AttackRefs[i];
        if (r.m_pAttack == lpAttack && r.m_nKind == nKind) {
            return;
        }
    }
    cAttackRef r;
    r.m_pAttack = lpAttack;
    r.m_nKind = nKind;
    lpActor->m_AttackRefs.push_back(r);
}

void RemoveRefs(cActor* lpActor, const cAttack* lpAttack, int nKind)
{
    if (!lpActor) {
        return;
    }
    // Held once (added only when missing).
    cVector<cAttackRef>& refs = lpActor->m_AttackRefs;
    for (size_t i = 0; i < refs.size(); i++) {
        if (refs[i].m_pAttack == lpAttack && refs[i].m_nKind == nKind) {
            refs.erase(refs.begin() + (long)i);
            return;
        }
    }
}

// The automatic-scroll speed of an axis, 0 while it is at its limit.
double ScrollSpeed(const cScroll& s)
{
    return s.m_bAtLimit ? 0.0 : s.m_dAutoSpeed;
}

} // namespace

const cEdSwordType* SwordTypeOf(int n)
{
    // A bad number takes the failure path (the game closes) and gives entry 0.
    return g_Database.m_vSwordTypes.AtOrNull(n);
}

cAttack::~cAttack()
{
    Unlink();
}

void cAttack::SetOwner(cActor* lpOwner)
{
    if (m_pOwner == lpOwner) {
        return;
    }
    RemoveRefs(m_pOwner, this, ATTACK_REF_OWNED);
    m_pOwner = lpOwner;
    AddRef(m_pOwner, this, ATTACK_REF_OWNED);
}

void cAttack::SetTarget(cActor* lpTarget)
{
    if (m_pTarget == lpTarget) {
        return;
    }
    RemoveRefs(m_pTarget, this, ATTACK_REF_TARGET);
    m_pTarget = lpTarget;
    AddRef(m_pTarget, this, ATTACK_REF_TARGET);
}

void cAttack::Unlink()
{
    RemoveRefs(m_pTarget, this, ATTACK_REF_TARGET);
    RemoveRefs(m_pOwner, this, ATTACK_REF_OWNED);
    m_pTarget = nullptr;
    m_pOwner = nullptr;
}

BOOL cAttack::HasHit(int nId) const
{
    return std::find(m_HitList.begin(), m_HitList.end(), nId) != m_HitList.end();
}

void cAttack::OnScale(int f)
{
    m_AttackBox.Scale(f);
    ClampX();
    cObj::ClampY(CLAMP_MODE_MAP);
}

void cAttack::AdjustForScale(int nNew, int nOld, BOOL)
{
    if (nNew != nOld) {
        m_dY -= (double)(nNew - nOld) * (m_nBaseHeight / 2);
    }
    cObj::ClampY(CLAMP_MODE_MAP);
}

void cAttack::Init(int nNumber, cActor* lpOwner, int nKind, const cEdShot& def, const cSpawnRec& spawn)
{
    cStageServices& stage = Stage();
    const cPlayConstants& k = stage.Constants();
    const double T = k.m_dTime;
    m_Def = def;
    if (m_Def.m_nGiant < 1) {
        m_Def.m_nGiant = 1;
    }
    const int nFacing = spawn.m_dVx > 0 ? 1 : spawn.m_dVx == 0 ? (lpOwner ? lpOwner->m_nDir : 0) : 0;
    int w = 16, h = 16;
    m_bShot = nKind != CMD_KIND_SWORD;
    if (!m_bShot) {
        const cEdSwordType* lpType = SwordTypeOf((unsigned char)m_Def.m_nAim);
        if (lpType && !lpType->m_vPositions.empty()) {
            w = lpType->m_vPositions[0].m_nWidth;
            h = lpType->m_vPositions[0].m_nHeight;
        }
    }
    m_nOwnerNo = lpOwner ? lpOwner->m_nId : -1;
    cObj::Init(nNumber, lpOwner ? lpOwner->m_nControl : 1, lpOwner ? lpOwner->m_nPlayerNo : 0, m_Def.m_nForce,
               m_Def.m_nGraphic, &ShotPatterns(), 1, 0, 0, w, h, 16, 16, nFacing, 1, (short)spawn.m_nClone);
    if (m_Def.m_bForceOfUser && lpOwner) {
        m_nFaction = lpOwner->m_Def.m_cForce;
        m_Def.m_nForce = (char)m_nFaction;
    }
    if (!m_bShot) {
        m_AttackBox.Set(0, 0, w, h);
    } else {
        const cHitRanges& hr = stage.HitRanges();
        const cHitRange& r = m_nControl == CONTROL_PLAYER ? hr.m_HeroShotChara : hr.m_EnemyShotChara;
        m_AttackBox.Set(8 - (r.m_nWidth >> 1), 8 - (r.m_nHeight >> 1), r.m_nWidth, r.m_nHeight);
    }
    SetScale(m_Def.m_nGiant, 1, TRUE);
    m_dX = spawn.m_nX;
    ClampX();
    m_dY = spawn.m_nY;
    cObj::ClampY(CLAMP_MODE_MAP);
    m_dVx = spawn.m_dVx / T;
    m_dVy = spawn.m_dVy / T;
    if (m_Def.m_bAccel) {
        m_bAccel = 1;
        m_dAccel = (m_Def.m_nAccel + (double)spawn.m_nClone * m_Def.m_nAccelPerClone) * 0.1 / T;
        DirectionUnit(spawn.m_dVx, spawn.m_dVy);
    } else {
        m_bAccel = 0;
        m_dAccel = m_dMoveX = m_dMoveY = 0;
    }
    m_dSpeedX = m_dSpeedY = 0;
    m_nScrollSync = m_Def.m_bSyncScroll;
    if (m_Def.m_bLifeTime) {
        m_nLifeSteps = spawn.m_nLife * k.m_nSteps * 6;
    }
    if (m_Def.m_bRange) {
        const double dw = std::max(0, spawn.m_nRange * 16 - m_nWidth);
        const double c = std::fabs(spawn.m_dSpeed / T);
        if (dw > 0 && c > 0) {
            const double q = dw / c;
            m_nRangeSteps = q >= 2147483647.0 ? 2147483647 : (int)q;
        } else {
            m_nRangeSteps = (int)T;
            if (c > 0 && (int)(T * c) > m_nWidth) {
                m_nRangeSteps = (int)(m_nWidth / c);
            }
        }
        if (m_nRangeSteps < T) {
            // Shorter than a frame of travel: the distance in one frame.
            const double n = std::fabs(spawn.m_dVx) + std::fabs(spawn.m_dVy);
            m_dVx = n > 0 ? dw / T * spawn.m_dVx / n : 0;
            m_dVy = n > 0 ? dw / T * spawn.m_dVy / n : 0;
            m_nRangeSteps = (int)T;
        }
    }
    m_nStep = m_nSwordFrame = m_nTurnStep = m_nEndStep = m_bTurned = 0;
    m_pTarget = nullptr;
    m_pOwner = nullptr;
    if (lpOwner) {
        m_pTarget = lpOwner->GetTargetSlot((unsigned char)m_Def.m_nAimSlot2 % ACTOR_TARGET_SLOTS);
        m_pOwner = lpOwner; // the back references come when the attack is stored
    }
    m_bUsedUp = 0;
    m_bAttackEvent = m_Def.m_bAttack;
    m_nAttackFlow = (unsigned char)m_Def.m_nValidFlow;
}

void cAttack::DirectionUnit(double vx, double vy)
{
    if (vx != 0 && vy != 0) {
        const double n = std::sqrt(vx * vx + vy * vy);
        m_dMoveX = PerFrameToStep(vx / n * m_dAccel);
        m_dMoveY = PerFrameToStep(vy / n * m_dAccel);
    } else if (vx != 0) {
        m_dMoveX = PerFrameToStep(vx > 0 ? m_dAccel : -m_dAccel);
        m_dMoveY = 0;
    } else if (vy != 0) {
        m_dMoveX = 0;
        m_dMoveY = PerFrameToStep(vy > 0 ? m_dAccel : -m_dAccel);
    } else {
        m_dMoveX = m_dMoveY = 0;
    }
}

int cAttack::Step()
{
    if (!m_bShot) {
        return SwordStep();
    }
    cStageServices& stage = Stage();
    const BOOL bSync = !stage.Compat(COMPAT_AUTOSCROLL_AIM_212) && m_nScrollSync;
    m_dSpeedX = bSync ? ScrollSpeed(stage.ScrollX()) : 0;
    if (m_nFlying) {
        m_dSpeedY = bSync ? ScrollSpeed(stage.ScrollY()) : 0;
    }
    MoveStep();
    if (m_bAccel) {
        m_dVx += m_dMoveX;
        if (m_nFlying) {
            m_dVy += m_dMoveY;
        } else {
            m_dSpeedY += m_dMoveY;
        }
    }
    m_dSpeedX += m_dVx;
    if (m_nFlying) {
        m_dSpeedY += m_dVy;
    }
    if (m_Def.m_bLifeTime) {
        if (m_nLifeSteps <= 0) {
            return 1;
        }
        m_nLifeSteps--;
    }
    if (m_dSpeedX != 0) {
        m_nDir = m_dSpeedX > 0 ? 1 : 0;
    }
    if (m_Def.m_bRange) {
        if (m_nRangeSteps > 0) {
            m_nRangeSteps--;
        } else {
            if (!m_Def.m_bKeepAtEnd) {
                return 1;
            }
            // It stays where its range ended.
            m_dVx = m_dVy = 0;
            m_Def.m_nAim = SHOT_MOVE_STRAIGHT;
            if (m_nScrollSync) {
                if (!stage.ScrollX().m_bAtLimit) {
                    m_dSpeedX = stage.ScrollX().m_dAutoSpeed;
                }
                if (m_nFlying && !stage.ScrollY().m_bAtLimit) {
                    m_dSpeedY = stage.ScrollY().m_dAutoSpeed;
                }
            } else {
                m_dSpeedX = m_dSpeedY = 0;
            }
        }
    }
    return 0;
}

int cAttack::SwordStep()
{
    cActor* lpOwner = FindObjectById(m_nOwnerNo);
    // The owner went away or died: the swing ends with it.
    if (!lpOwner || lpOwner->m_nDead || lpOwner != m_pOwner) {
        return 1;
    }
    const cEdSwordType* lpType = SwordTypeOf((unsigned char)m_Def.m_nAim);
    if (!lpType || m_nSwordFrame < 0 || m_nSwordFrame >= (int)lpType->m_vPositions.size()) {
        return 1;
    }
    cStageServices& stage = Stage();
    lpOwner->UpdateDrawRect();
    m_nDir = lpOwner->m_nDir;
    const cEdSwordPos& f = lpType->m_vPositions[(size_t)m_nSwordFrame];
    const int g = GiantScale();
    if (m_nStep == 0) {
        cDrawRect& r = m_Graphic.m_Rect;
        r.m_nBaseWidth = m_nBaseWidth = m_AttackBox.m_Base.w = f.m_nWidth;
        r.m_nBaseHeight = m_nBaseHeight = m_AttackBox.m_Base.h = f.m_nHeight;
        r.m_nWidth = m_nWidth = m_AttackBox.m_Scaled.w = g * f.m_nWidth;
        r.m_nHeight = m_nHeight = m_AttackBox.m_Scaled.h = g * f.m_nHeight;
    }
    const cDrawRect& o = lpOwner->m_Graphic.m_Rect;
    const int Sx = (int)stage.ScrollX().m_dPos, Sy = (int)stage.ScrollY().m_dPos;
    const BOOL bOwnerRight = lpOwner->m_nDir == 1;
    double x = 0, y = 0;
    switch (f.m_nDirection) {
    case 0:
    case 1: {
        BOOL bRight = bOwnerRight;
        if (f.m_nDirection == 1) {
            bRight = !bRight;
            m_nDir = bRight ? 1 : 0;
        }
        x = bRight ? o.m_nRight + 1 : o.m_nLeft - m_nWidth;
        y = o.m_nTop + o.m_nHeight / 2 - m_nHeight / 2;
        break;
    }
    case 2:
        x = o.m_nLeft + o.m_nWidth / 2 - m_nWidth / 2;
        y = o.m_nTop - m_nHeight;
        break;
    default:
        x = o.m_nLeft + o.m_nWidth / 2 - m_nWidth / 2;
        y = o.m_nBottom + 1;
        break;
    }
    x += Sx;
    y += Sy;
    x += (bOwnerRight && f.m_bMirrorX) ? -(double)g * f.m_nOffsetX : (double)g * f.m_nOffsetX;
    y += (bOwnerRight && f.m_bMirrorY) ? -(double)g * f.m_nOffsetY : (double)g * f.m_nOffsetY;
    m_dX = x;
    m_dY = y;
    ClampX();
    cObj::ClampY(CLAMP_MODE_MAP);
    m_nStep++;
    if ((long long)f.m_nTime * stage.Constants().m_nSteps * 6 >= m_nStep) {
        return 0;
    }
    m_nStep = 0;
    m_nSwordFrame++;
    return m_nSwordFrame >= (int)lpType->m_vPositions.size() ? 1 : 0;
}

// The acceleration added to the displacement, limited to the maximum speed
// and moved by; FALSE when there is nothing to move.
static BOOL Displace(double dMove, double& dSpeed, double& dPos)
{
    if (dMove != 0) {
        dSpeed += dMove;
    }
    if (dSpeed == 0) {
        return FALSE;
    }
    const double dMax = Stage().Constants().m_dMaxSpeed;
    dSpeed = std::max(-dMax, std::min(dMax, dSpeed));
    dPos += dSpeed;
    return TRUE;
}

int cAttack::MoveX()
{
    if (Displace(m_dMoveX, m_dSpeedX, m_dX)) {
        ClampX();
    }
    return 0;
}

int cAttack::MoveY()
{
    if (Displace(m_dMoveY, m_dSpeedY, m_dY)) {
        cObj::ClampY(CLAMP_MODE_MAP);
    }
    cObj::ClampY(CLAMP_MODE_MAP);
    return 0;
}

int cAttack::ClampX()
{
    const cScroll& s = Stage().ScrollX();
    const int W = m_nWidth;
    const int E = s.m_nExtent;
    const int M = s.m_nMargin * CELL_SIZE;
    int nCode = 0;
    if (m_dX >= 0 && m_dX + W - 1 >= E && W < M) {
        m_dX = E - W;
        nCode = 3;
    } else if (m_dX < 0 && W < M) {
        m_dX = 0;
        nCode = 3;
    }
    m_dRight = m_dX + W - 1;
    UpdateBoxesX();
    m_Cells.left = (int)m_dX >> 5;
    m_Cells.right = (int)m_dRight >> 5;
    return nCode;
}

BOOL cAttack::IsInBlock() const
{
    if (m_Def.m_bThroughBlock) {
        return FALSE;
    }
    if (m_nWidth <= 32) {
        return cObj::IsInBlock();
    }
    cStageServices& stage = Stage();
    // Every 32 pixels across and down, the last step on the last pixel.
    const int x0 = (int)m_dX, y0 = (int)m_dY;
    for (int dy = 0;; dy += 32) {
        const int py = y0 + std::min(dy, m_nHeight - 1);
        for (int dx = 0;; dx += 32) {
            const int px = x0 + std::min(dx, m_nWidth - 1);
            cBlockCell* lpCell = stage.CellAtPixel(px, py);
            if (lpCell && GetCollision(*lpCell, m_nFaction) != 0) {
                return TRUE;
            }
            if (dx >= m_nWidth - 1) {
                break;
            }
        }
        if (dy >= m_nHeight - 1) {
            break;
        }
    }
    return FALSE;
}

// ---- the list ---------------------------------------------------------------

cAttack* cAttackList::Create()
{
    if (m_List.size() >= MAX_LIVE_ATTACKS) {
        if (!m_bCapLogged) {
            m_bCapLogged = TRUE;
            WriteLog("attacks: %u attacks are alive; no more are made until some end", (unsigned)MAX_LIVE_ATTACKS);
        }
        return nullptr;
    }
    m_List.emplace_back();
    cAttack& a = m_List.back();
    a.m_Self = std::prev(m_List.end());
    return &a;
}

BOOL cAttackList::Register(cAttack& a)
{
    if (a.m_nFaction < 0 || a.m_nFaction >= FACTION_COUNT) {
        // Damaged data (the record's faction is 0-7): the checked read
        // reports it, and the attack is not made.
        ReportIndexError("err V[%d] ( %d , %d )", a.m_nFaction, FACTION_COUNT, (int)sizeof(m_Factions[0]));
        a.m_pOwner = a.m_pTarget = nullptr;
        m_List.erase(a.m_Self);
        return FALSE;
    }
    m_Factions[a.m_nFaction].push_back(&a);
    // The back reference, now that the attack has its place.
    AddRef(a.m_pOwner, &a, ATTACK_REF_OWNED, TRUE);
    return TRUE;
}

std::list<cAttack>::iterator cAttackList::Erase(std::list<cAttack>::iterator it)
{
    const int f = it->m_nFaction;
    if (f >= 0 && f < FACTION_COUNT) {
        std::vector<cAttack*>& list = m_Factions[f];
        auto p = std::find(list.begin(), list.end(), &*it);
        if (p != list.end()) {
            list.erase(p);
        }
    }
    return m_List.erase(it);
}

void cAttackList::Clear()
{
    // Every reference to an attack goes at once (all attacks are in this list).
    for (cAttack& a : m_List) {
        for (cActor* lpActor : { a.m_pOwner, a.m_pTarget }) {
            if (lpActor) {
                lpActor->m_AttackRefs.clear();
            }
        }
        a.m_pOwner = a.m_pTarget = nullptr;
    }
    m_List.clear();
    for (auto& list : m_Factions) {
        list.clear();
    }
    m_nCounter = 0;
    m_bCapLogged = FALSE;
}
