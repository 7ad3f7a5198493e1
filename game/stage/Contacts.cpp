// Characters that act as blocks: they stop other actors, carry those that
// stand on them and squeeze those caught between them.
#include "framework/Base.h"
#include "game/stage/StagePlay.h"

namespace {

const int TRIGGER_SOLID_TOUCHED = 7;
const int TRIGGER_SOLID_RIDING = 8;
const int TRIGGER_RIDDEN_BY_HERO = 18;
const int TRIGGER_RIDDEN = 19;
// Steps of 0.1 pixel that take back a correction that pushed into a block.
const int PUSH_BACK_STEPS = 15;

struct cBox {
    double x, y, r, b;
};

cBox BoxOf(const cObj& o)
{
    return { o.m_dX, o.m_dY, o.m_dRight, o.m_dBottom };
}

cBox SavedBoxOf(const cActor& a)
{
    return { a.m_rcSavedBox.left, a.m_rcSavedBox.top, a.m_rcSavedBox.right, a.m_rcSavedBox.bottom };
}

// Edges included.
bool Meets(const cBox& a, const cBox& b)
{
    return a.x <= b.r && a.r >= b.x && a.y <= b.b && a.b >= b.y;
}

double OverlapWidth(const cBox& a, const cBox& b)
{
    if (!Meets(a, b)) {
        return 0;
    }
    return a.r >= b.x && b.x > a.x ? a.r - b.x + 1 : b.r - a.x + 1;
}

double OverlapHeight(const cBox& a, const cBox& b)
{
    if (!Meets(a, b)) {
        return 0;
    }
    return a.b >= b.y && b.y > a.y ? a.b - b.y + 1 : b.b - a.y + 1;
}

bool Inside(double x, double y, const cBox& b)
{
    return x >= b.x && x <= b.r && y >= b.y && y <= b.b;
}

// One side's candidate position: the largest (left, top) or smallest (right,
// bottom) offered, with the character that gave it and that one's speed.
struct cCandidate {
    double m_dValue = -1.0;
    cChara* m_lpFrom = nullptr;
    double m_dSpeed = 0;

    bool Has() const { return m_lpFrom != nullptr; }
    void Drop() { *this = cCandidate(); }
    // TRUE when the offer won.
    bool Offer(double v, cChara& from, double dSpeed, bool bLargest)
    {
        if (Has() && (bLargest ? v <= m_dValue : v >= m_dValue)) {
            return false;
        }
        m_dValue = v;
        m_lpFrom = &from;
        m_dSpeed = dSpeed;
        return true;
    }
};

void KeepRideBox(cActor& a, const cChara& s)
{
    a.m_nRideTarget = s.m_nId;
    a.m_rcRideBox.left = s.m_dX;
    a.m_rcRideBox.top = s.m_dY;
    a.m_rcRideBox.right = s.m_dRight;
    a.m_rcRideBox.bottom = s.m_dBottom;
}

void SetY(cActor& a, double y)
{
    a.m_dBottom += y - a.m_dY;
    a.m_dY = y;
    a.ClampY();
}

void SetX(cActor& a, double x)
{
    a.m_dRight += x - a.m_dX;
    a.m_dX = x;
    a.ClampX();
}

} // namespace

BOOL cStagePlay::IsSolidChara(const cChara& s, const cActor& a) const
{
    return s.m_Def.m_cBlockChara && !s.m_nDead && s.m_nAppeared && s.m_nId != a.m_nId;
}

cChara* cStagePlay::FindSolidById(int nId)
{
    for (cChara* lpSolid : m_Solids) {
        if (lpSolid->m_nId == nId && !lpSolid->m_nDead) {
            return lpSolid;
        }
    }
    return nullptr;
}

BOOL cStagePlay::IsOnRideTarget(const cActor& a)
{
    const cChara* lpRidden = FindSolidById(a.m_nRideTarget);
    const cBox strip = { a.m_dX, a.m_dBottom, a.m_dRight, a.m_dBottom + 5 };
    return lpRidden && lpRidden->m_nId != a.m_nId && Meets(strip, BoxOf(*lpRidden));
}

cChara* cStagePlay::FindSolidBelow(const cActor& a)
{
    const cBox strip = { a.m_dX, a.m_dBottom, a.m_dRight, a.m_dBottom + 5 };
    for (cChara* lpSolid : m_Solids) {
        cChara& s = *lpSolid;
        if (IsSolidChara(s, a) && Meets(strip, BoxOf(s))) {
            return &s;
        }
    }
    return nullptr;
}

BOOL cStagePlay::OverlapsOtherSolid(const cActor& a, int nExcluded)
{
    const cBox box = BoxOf(a);
    for (const cChara* lpSolid : m_Solids) {
        const cChara& s = *lpSolid;
        if (IsSolidChara(s, a) && s.m_nId != nExcluded && Meets(box, BoxOf(s))) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL cStagePlay::IsSurroundedBySolids(const cActor& a, const cRectD& before)
{
    if (a.m_nFlying && a.m_cBlockMode == 0) {
        return FALSE;
    }
    const double dRight = Compat(COMPAT_CRUSH_911) ? a.m_dRight : a.m_dRight - 1;
    const double dBeforeRight = Compat(COMPAT_CRUSH_911) ? before.right : before.right - 1;
    const double px[4] = { a.m_dX, dRight, a.m_dX, dRight };
    const double py[4] = { a.m_dY, a.m_dY, a.m_dBottom - 1, a.m_dBottom - 1 };
    const double bx[4] = { before.left, dBeforeRight, before.left, dBeforeRight };
    const double by[4] = { before.top, before.top, before.bottom - 1, before.bottom - 1 };
    for (int i = 0; i < 4; i++) {
        bool bMet = false;
        for (const cChara* lpSolid : m_Solids) {
            const cChara& s = *lpSolid;
            if (IsSolidChara(s, a) && (Inside(px[i], py[i], BoxOf(s)) || Inside(bx[i], by[i], BoxOf(s)))) {
                bMet = true;
                break;
            }
        }
        if (!bMet) {
            return FALSE;
        }
    }
    return TRUE;
}

void cStagePlay::SettleAfterContact(cActor& a, int nAxis)
{
    cCandidate first, second; // left/top, right/bottom
    for (cChara* lpSolid : m_Solids) {
        cChara& s = *lpSolid;
        if (!IsSolidChara(s, a)) {
            continue;
        }
        const cBox sb = BoxOf(s);
        if (!Meets(BoxOf(a), sb)) {
            continue;
        }
        if (nAxis == 0) {
            if (Meets({ a.m_dX, a.m_dY + 1, a.m_dX, a.m_dBottom - 1 }, sb)) {
                a.TouchLeft(s);
                first.Offer(sb.r + 1, s, s.m_dSpeedX, true);
            }
            if (Meets({ a.m_dRight, a.m_dY + 1, a.m_dRight, a.m_dBottom - 1 }, sb)) {
                a.TouchRight(s);
                second.Offer(sb.x - a.m_nWidth, s, s.m_dSpeedX, false);
            }
        } else {
            if (Meets({ a.m_dX + 1, a.m_dY, a.m_dRight - 1, a.m_dY }, sb)) {
                a.TouchTop(s);
                first.Offer(sb.b + 1, s, s.m_dSpeedY, true);
            }
            if (Meets({ a.m_dX + 1, a.m_dBottom, a.m_dRight - 1, a.m_dBottom }, sb)) {
                a.TouchBottom(s);
                second.Offer(sb.y - a.m_nHeight, s, s.m_dSpeedY, false);
            }
        }
    }
    for (cCandidate* c : { &first, &second }) {
        if (!c->Has()) {
            continue;
        }
        if (nAxis == 0) {
            SetX(a, c->m_dValue);
            if (!(a.m_nRiding && c->m_lpFrom->m_nId == a.m_nRideTarget)) {
                a.m_nRideEnded = 1;
            }
        } else {
            SetY(a, c->m_dValue);
        }
    }
}

// The contacts of one flier with the solid characters: each side's
// candidate by the overlap's shape.
struct cStagePlay::cContacts {
    cCandidate m_Left, m_Right, m_Top, m_Bottom;
    // The bottom candidate's character, which the actor rides when it lands.
    cChara* m_lpRide = nullptr;
    bool m_bTouched = false;
    bool m_bLanded = false;

    bool Any() const { return m_Left.Has() || m_Right.Has() || m_Top.Has() || m_Bottom.Has(); }
};

int cStagePlay::ResolveFlierContacts(cActor& a)
{
    if (a.m_cBlockMode == 0) {
        return 0;
    }
    cContacts k;
    const cBox box = BoxOf(a);
    for (cChara* lpSolid : m_Solids) {
        cChara& s = *lpSolid;
        if (!IsSolidChara(s, a)) {
            continue;
        }
        const cBox sb = BoxOf(s);
        if (!Meets(box, sb)) {
            continue;
        }
        k.m_bTouched = true;
        if (OverlapWidth(box, sb) > OverlapHeight(box, sb)) {
            if (Meets({ box.x + 1, box.y, box.r - 1, box.y }, sb)) {
                a.TouchTop(s);
                k.m_Top.Offer(sb.b + 1, s, s.m_dSpeedY, true);
            }
            if (Meets({ box.x + 1, box.b, box.r - 1, box.b }, sb)) {
                a.TouchBottom(s);
                k.m_Bottom.Offer(sb.y - a.m_nHeight, s, s.m_dSpeedY, false);
            }
        } else {
            if (Meets({ box.x, box.y + 1, box.x, box.b - 1 }, sb)) {
                a.TouchLeft(s);
                k.m_Left.Offer(sb.r + 1, s, s.m_dSpeedX, true);
            }
            if (Meets({ box.r, box.y + 1, box.r, box.b - 1 }, sb)) {
                a.TouchRight(s);
                k.m_Right.Offer(sb.x - a.m_nWidth, s, s.m_dSpeedX, false);
            }
        }
    }
    if (k.m_bTouched) {
        a.RaiseEvent(TRIGGER_SOLID_TOUCHED);
    }
    if (a.m_cBlockMode == 2) {
        return k.Any() ? PLAY_MISS : 0;
    }
    StopFlier(a, k);
    return 0;
}

// A flier that stops at solid characters: each side's candidate applied,
// unless the character moves away from it on that axis, when the other axis
// settles instead.
void cStagePlay::StopFlier(cActor& a, cContacts& k)
{
    if (k.m_Left.Has()) {
        a.m_dMoveX = 0;
        if (k.m_Left.m_dSpeed < 0 && a.m_dSpeedX >= 0) {
            a.m_nTouchLeft = 0;
            SettleAfterContact(a, 1);
        } else {
            SetX(a, k.m_Left.m_dValue);
            a.m_nRideEnded = 1;
        }
    }
    if (k.m_Right.Has()) {
        a.m_dMoveX = 0;
        if (k.m_Right.m_dSpeed > 0 && a.m_dSpeedX <= 0) {
            a.m_nTouchRight = 0;
            SettleAfterContact(a, 1);
        } else {
            SetX(a, k.m_Right.m_dValue);
            a.m_nRideEnded = 1;
        }
    }
    if (k.m_Top.Has()) {
        a.m_dMoveY = 0;
        if (k.m_Top.m_dSpeed >= 0 || a.m_dSpeedY < 0) {
            SetY(a, k.m_Top.m_dValue);
        } else {
            a.m_nTouchTop = 0;
            SettleAfterContact(a, 0);
        }
    }
    if (k.m_Bottom.Has()) {
        a.m_dMoveY = 0;
        if (k.m_Bottom.m_dSpeed > 0 && a.m_dSpeedY <= 0) {
            a.m_nTouchBottom = 0;
            SettleAfterContact(a, 0);
            return;
        }
        SetY(a, k.m_Bottom.m_dValue);
    }
}

// The actor goes under the first solid character that overlaps its upper
// half, as after a head bump.
void cStagePlay::PutUnderUpperSolid(cActor& a, BOOL bTouch)
{
    const cBox upper = { a.m_dX, a.m_dY, a.m_dRight, a.m_dY + a.m_nHeight / 2 };
    for (cChara* lpSolid : m_Solids) {
        cChara& s = *lpSolid;
        if (!IsSolidChara(s, a) || !Meets(upper, BoxOf(s))) {
            continue;
        }
        if (bTouch && s.m_dSpeedY > 0) {
            a.TouchTop(s);
        }
        a.m_dMoveY = 0;
        a.m_nJumped = a.m_nJumping = a.m_nHeadBump = 1;
        if (!Compat(COMPAT_HEAD_BUMP_SOLID_807)) {
            a.ClearImpactY();
        }
        a.m_dSpeedY = s.m_dSpeedY;
        SetY(a, s.m_dBottom + 1);
        return;
    }
}

void cStagePlay::NoteSolidCharas()
{
    m_Solids.clear();
    for (cChara& c : m_Charas) {
        if (c.m_Def.m_cBlockChara && !c.m_nDead) {
            m_Solids.push_back(&c);
        }
    }
}

int cStagePlay::ResolveContacts(cActor& a)
{
    if (a.m_nFlying) {
        return ResolveFlierContacts(a);
    }
    const cRectD before = { a.m_dX, a.m_dY, a.m_dRight, a.m_dBottom };
    cContacts k;
    ClassifySolids(a, k);
    // A head bump, pressed from both sides, or a landing.
    bool bSidesDone = false;
    if (k.m_Top.Has() && !k.m_Bottom.Has()) {
        BumpHead(a, k);
    } else if (k.m_Left.Has() && k.m_Right.Has() && !k.m_Top.Has() && !k.m_Bottom.Has()) {
        // Pressed from both sides with nothing above or below: kept where
        // it is (under a character over its upper half).
        PutUnderUpperSolid(a, FALSE);
        a.m_nTouchLeft = a.m_nTouchRight = 0;
        k.m_Left.Drop();
        k.m_Right.Drop();
        bSidesDone = true;
    } else if (k.m_Bottom.Has() && !(k.m_Left.Has() && k.m_Right.Has())) {
        LandOnSolid(a, k);
    }
    if (!bSidesDone) {
        ApplySideContacts(a, k);
    }
    RaiseSolidEvents(a, k);
    // Squeezed between them.
    if ((a.m_nTouchLeft && a.m_nTouchRight) || (a.m_nTouchTop && a.m_nTouchBottom) || IsSurroundedBySolids(a, before)) {
        return PLAY_MISS;
    }
    PushOutOfBlocks(a, k);
    KeepRiding(a, k);
    return 0;
}

// Every solid character the actor overlaps, classified: a landing, a head
// bump or a side contact on its upper half, a side contact or standing on it
// on its lower half. Each gives its contact and its side's candidate.
void cStagePlay::ClassifySolids(cActor& a, cContacts& k)
{
    const int nThird = a.m_nHeight / 3;
    for (cChara* lpSolid : m_Solids) {
        cChara& s = *lpSolid;
        if (!IsSolidChara(s, a)) {
            continue;
        }
        const cBox box = BoxOf(a), sb = BoxOf(s);
        if (!Meets(box, sb)) {
            continue;
        }
        k.m_bTouched = true;
        const cBox upper = { box.x, box.y, box.r, box.y + a.m_nHeight / 2 };
        if (Meets(upper, sb)) {
            ClassifyUpperHalf(a, s, k);
        } else if (OverlapHeight(box, sb) > OverlapWidth(box, sb)) {
            // Beside it on the lower half: both full edges may touch.
            if (Meets({ box.r, box.y, box.r, box.b }, sb)) {
                a.TouchRight(s);
                k.m_Right.Offer(sb.x - a.m_nWidth - 0.5, s, s.m_dSpeedX, false);
            }
            if (Meets({ box.x, box.y, box.x, box.b }, sb)) {
                a.TouchLeft(s);
                k.m_Left.Offer(sb.r + 1.5, s, s.m_dSpeedX, true);
            }
        } else if (Meets({ box.x + 1, box.b - nThird, box.r - 1, box.b }, sb)) {
            // Standing on it.
            if (s.m_dSpeedY < 0) {
                a.TouchBottom(s);
            }
            OfferLanding(a, s, k);
        }
    }
}

// The bottom candidate of a solid character; the winner becomes the ride
// candidate, its box kept in the ride record.
void cStagePlay::OfferLanding(cActor& a, cChara& s, cContacts& k)
{
    if (k.m_Bottom.Offer(s.m_dY - a.m_nHeight, s, s.m_dSpeedY, false)) {
        k.m_lpRide = &s;
        KeepRideBox(a, s);
    }
}

// A solid character over the actor's upper half: a fast fall onto it, a
// head bump, or a side contact on the edge the actor moves towards first.
void cStagePlay::ClassifyUpperHalf(cActor& a, cChara& s, cContacts& k)
{
    const double dSteps = m_Constants.m_dSteps > 0 ? m_Constants.m_dSteps : 1.0;
    const int nHalf = a.m_nHeight / 2;
    const cBox start = SavedBoxOf(a), box = BoxOf(a), sb = BoxOf(s), sStart = SavedBoxOf(s);
    const cBox upper = { box.x, box.y, box.r, box.y + nHalf };
    const double w1 = OverlapWidth(upper, sb), h1 = OverlapHeight(upper, sb);
    const cBox sweep = { start.x, box.y, start.r, box.b };
    const bool bSwept = Meets(sweep, sStart);
    const bool b837 = Compat(COMPAT_SOLID_TOUCH_837) != 0;
    if (a.m_dSpeedY > 2.0 && bSwept && start.y < sStart.y && (b837 || start.b < sStart.b)) {
        // A fast fall onto it: a landing.
        if (s.m_dSpeedY < 0) {
            a.TouchBottom(s);
        }
        OfferLanding(a, s, k);
    } else if ((w1 - h1 > 0.4 / dSteps && box.b > sb.b && (b837 || box.y > sb.y))
               || (bSwept && start.y > sStart.y && !Meets(start, sb))) {
        // A head bump.
        if (s.m_dSpeedY > 0) {
            a.TouchTop(s);
        }
        k.m_Top.Offer(sb.b + 1, s, s.m_dSpeedY, true);
        if (a.m_nRiding && a.m_dSpeedY < 0) {
            a.TouchBottom(s);
        }
    } else {
        const bool bLeftHit = Meets({ box.x, box.y, box.x, box.y + nHalf }, sb);
        const bool bRightHit = Meets({ box.r, box.y, box.r, box.y + nHalf }, sb);
        const bool bLeftFirst = a.m_dSpeedX < 0;
        if ((bLeftFirst && bLeftHit) || (!bLeftFirst && !bRightHit && bLeftHit)) {
            a.TouchLeft(s);
            k.m_Left.Offer(sb.r + 1.5, s, s.m_dSpeedX, true);
        } else if (bRightHit) {
            a.TouchRight(s);
            k.m_Right.Offer(sb.x - a.m_nWidth - 0.5, s, s.m_dSpeedX, false);
        }
    }
}

// TRUE when the actor put at y overlaps a colliding block, or, with
// bSolids, a solid character other than nExcluded.
BOOL cStagePlay::IsPlaceTaken(cActor& a, double y, BOOL bSolids, int nExcluded)
{
    const double dSaveY = a.m_dY, dSaveBottom = a.m_dBottom;
    a.m_dBottom += y - a.m_dY;
    a.m_dY = y;
    const BOOL bTaken = a.IsInBlock() || (bSolids && OverlapsOtherSolid(a, nExcluded));
    a.m_dY = dSaveY;
    a.m_dBottom = dSaveBottom;
    return bTaken;
}

// A head bump, refused when the character rises and the place below it is
// taken.
void cStagePlay::BumpHead(cActor& a, const cContacts& k)
{
    if (k.m_Top.m_dSpeed < 0 && IsPlaceTaken(a, k.m_Top.m_dValue, TRUE, k.m_Top.m_lpFrom->m_nId)) {
        return;
    }
    a.m_dMoveY = 0;
    a.m_nJumped = a.m_nJumping = a.m_nHeadBump = 1;
    if (!Compat(COMPAT_HEAD_BUMP_SOLID_807)) {
        a.ClearImpactY();
    }
    a.m_dSpeedY = k.m_Top.m_dSpeed;
    SetY(a, k.m_Top.m_dValue);
    CollideBlocksYBoth(a);
}

// Landing on the bottom candidate, refused (and the ride ended) when the
// character sinks and the place above it is in a block; a first landing
// starts the ride with the ridden character's events.
void cStagePlay::LandOnSolid(cActor& a, cContacts& k)
{
    if (k.m_Bottom.m_dSpeed > 0 && IsPlaceTaken(a, k.m_Bottom.m_dValue, FALSE, 0)) {
        a.m_nRiding = 0;
        return;
    }
    a.m_dMoveY = 0;
    k.m_bLanded = true;
    if (!a.m_nRiding && k.m_lpRide) {
        a.m_nRiding = 1;
        if (a.m_nControl == CONTROL_PLAYER) {
            k.m_lpRide->TriggerFlows(TRIGGER_RIDDEN_BY_HERO, &a, 0);
        }
        k.m_lpRide->TriggerFlows(TRIGGER_RIDDEN, &a, 0);
    }
    SetY(a, k.m_Bottom.m_dValue);
    a.m_dSpeedY = 0;
    a.m_nNoGroundSteps = a.m_nJumping = a.m_nJumped = a.m_nAirborne = a.m_nImpactApplied = 0;
    if (a.m_nControl == CONTROL_COMPUTER) {
        a.m_nHeadBump = 0;
    } else {
        ClearFirstPlayerNoJump();
    }
}

// Side candidates, left then right; both with nothing below: the actor
// stays and goes under a character over its upper half.
void cStagePlay::ApplySideContacts(cActor& a, const cContacts& k)
{
    const double dX0 = a.m_dX;
    for (const cCandidate* c : { &k.m_Left, &k.m_Right }) {
        if (!c->Has()) {
            continue;
        }
        a.m_dMoveX = 0;
        if (!(a.m_nRiding && c->m_lpFrom->m_nId == a.m_nRideTarget)) {
            a.m_nRideEnded = 1;
        }
        SetX(a, c->m_dValue);
    }
    if (k.m_Left.Has() && k.m_Right.Has() && !k.m_Bottom.Has()) {
        SetX(a, dX0);
        PutUnderUpperSolid(a, TRUE);
        a.m_nTouchLeft = a.m_nTouchRight = 0;
    }
}

// The touched and riding events.
void cStagePlay::RaiseSolidEvents(cActor& a, const cContacts& k)
{
    if (k.m_bTouched || a.m_nRiding) {
        a.RaiseEvent(TRIGGER_SOLID_TOUCHED);
    }
    if (a.m_nRiding) {
        a.RaiseEvent(TRIGGER_SOLID_RIDING);
        if (a.m_nControl == CONTROL_PLAYER) {
            ClearFirstPlayerNoJump();
        }
    }
}

// A correction that pushed the actor into a block is taken back, by up to
// 1.5 pixels towards each side that was corrected.
void cStagePlay::PushOutOfBlocks(cActor& a, const cContacts& k)
{
    const bool bByFlag = Compat(COMPAT_SOLID_CORRECTION_816) != 0;
    const bool bSides[4] = { bByFlag ? a.m_nTouchLeft != 0 : k.m_Left.Has(),
                             bByFlag ? a.m_nTouchRight != 0 : k.m_Right.Has(),
                             bByFlag ? a.m_nTouchTop != 0 : k.m_Top.Has(),
                             bByFlag ? a.m_nTouchBottom != 0 : k.m_Bottom.Has() };
    const double dSteps4[4] = { -0.1, 0.1, -0.1, 0.1 };
    for (int i = 0; i < 4; i++) {
        if (!bSides[i]) {
            continue;
        }
        for (int n = 0; n < PUSH_BACK_STEPS && a.IsInBlock(); n++) {
            if (i < 2) {
                SetX(a, a.m_dX + dSteps4[i]);
            } else {
                SetY(a, a.m_dY + dSteps4[i]);
            }
        }
    }
}

// The ride goes on while the ridden character (or another solid one) is
// still underneath.
void cStagePlay::KeepRiding(cActor& a, const cContacts& k)
{
    if (!a.m_nRiding || k.m_bLanded) {
        return;
    }
    if (a.m_dImpactY < 0) {
        a.StopRiding(TRUE);
        return;
    }
    cChara* lpRidden = IsOnRideTarget(a) ? FindSolidById(a.m_nRideTarget) : FindSolidBelow(a);
    if (lpRidden) {
        KeepRideBox(a, *lpRidden);
        a.m_nNoGroundSteps = 0;
        a.m_nImpactApplied = 0;
    } else {
        a.StopRiding(TRUE);
    }
}

void cStagePlay::CarryRider(cActor& a)
{
    if (!a.m_nRiding || a.m_nFlying) {
        return;
    }
    cChara* lpRidden = FindSolidById(a.m_nRideTarget);
    if (!lpRidden || lpRidden->m_nId == a.m_nId) {
        return;
    }
    a.m_dSpeedX += lpRidden->m_dX - a.m_rcRideBox.left;
    if (lpRidden->m_nFlying || lpRidden->m_nAirborne || !Compat(COMPAT_RIDE_FALL_844)) {
        a.m_dSpeedY = lpRidden->m_dY - a.m_rcRideBox.top;
    }
    if (a.m_nControl == CONTROL_PLAYER) {
        lpRidden->TriggerFlows(TRIGGER_RIDDEN_BY_HERO, &a, 0);
    }
    lpRidden->TriggerFlows(TRIGGER_RIDDEN, &a, 0);
}

void cStagePlay::ClearFirstPlayerNoJump()
{
    if (!m_Players.empty()) {
        m_Players.front().m_bNoJump = 0;
    }
}
