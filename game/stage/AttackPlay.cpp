// The attacks of a stage being played: their sub-step, and the hits of each
// sub-step (attacks against actors, body contacts, shots cancelling shots).
#include "framework/Base.h"
#include "game/stage/StagePlay.h"
#include "framework/Log.h"
#include "editor/data/EdStage.h"
#include "game/data/GameCommonPalette.h"
#include "game/stage/HitGrid.h"

#include <algorithm>

namespace {

enum {
    TRIGGER_BODY_CONTACT = 6,
    TRIGGER_SHOT_HIT = 9,
    TRIGGER_ATTACK_HIT = 24,
};

// System sounds of the hits.
const int SE_DAMAGE = 7;
const int SE_ENEMY_DEATH = 9;

// Edges count as overlap.
BOOL EdgesOverlap(const cRectD& a, const cRectD& b)
{
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

BOOL ObjOverlap(const cObj& a, const cObj& b)
{
    return a.m_dX <= b.m_dRight && a.m_dRight >= b.m_dX && a.m_dY <= b.m_dBottom && a.m_dBottom >= b.m_dY;
}

template <class T>
const T* PaletteEntry(const cVector<T>& common, const cVector<T>* lpStage, int nPalette, int nNo)
{
    const cVector<T>* lpList = nPalette == 0 ? &common : lpStage;
    if (!lpList || nNo < 0 || nNo >= (int)lpList->size()) {
        return nullptr;
    }
    return &(*lpList)[(size_t)nNo];
}

cRectD ObjBox(const cObj& o)
{
    return { o.m_dX, o.m_dY, o.m_dRight, o.m_dBottom };
}

// The grid over the boxes of a list's entries, by their place in it.
template <class T, class F>
void IndexBoxes(cHitGrid& grid, std::vector<cRectD>& boxes, const std::vector<T*>& list, F box)
{
    boxes.clear();
    for (const T* p : list) {
        boxes.push_back(box(*p));
    }
    grid.Build(boxes);
}

BOOL AnyMarginSide(const cEdStageMargin& m)
{
    return m.m_nLeftOn || m.m_nRightOn || m.m_nTopOn || m.m_nBottomOn;
}

} // namespace

const cEdChara* cStagePlay::PaletteChara(int nPalette, int nNo)
{
    return PaletteEntry(g_CommonPalette.m_vChara, m_lpStage ? &m_lpStage->m_vCharaPalette : nullptr, nPalette, nNo);
}

const cEdItem* cStagePlay::PaletteItem(int nPalette, int nNo)
{
    return PaletteEntry(g_CommonPalette.m_vItem, m_lpStage ? &m_lpStage->m_vItemPalette : nullptr, nPalette, nNo);
}

const cEdBlock* cStagePlay::PaletteBlock(int nPalette, int nNo)
{
    return PaletteEntry(g_CommonPalette.m_vBlock, m_lpStage ? &m_lpStage->m_vBlockPalette : nullptr, nPalette, nNo);
}

BOOL cStagePlay::NoDamageOffScreen()
{
    return m_lpStage && m_lpStage->m_nNoDamageOffScreen != 0;
}

BOOL cStagePlay::RemoveAttack(void* lpAttack)
{
    // Found by its address first: a pointer that names no live attack is
    // never followed.
    cAttack* a = static_cast<cAttack*>(lpAttack);
    BOOL bLive = FALSE;
    for (const std::vector<cAttack*>& list : m_Attacks.m_Factions) {
        if (std::find(list.begin(), list.end(), a) != list.end()) {
            bLive = TRUE;
            break;
        }
    }
    // One made earlier in this sub-step has not appeared yet: it stays.
    if (!bLive || !a->m_nAppeared) {
        return FALSE;
    }
    // While the hits are resolved the lists stay: it is only spent.
    if (m_bResolvingHits) {
        a->m_bUsedUp = 1;
        m_nUsedUpMarks++;
        return FALSE;
    }
    m_Attacks.Erase(*a);
    return TRUE;
}

void cStagePlay::VanishShots(int nFaction, BOOL bOnScreenOnly)
{
    if (nFaction < 0 || nFaction >= FACTION_COUNT) {
        return;
    }
    const std::vector<cAttack*> list = m_Attacks.m_Factions[nFaction];
    for (cAttack* a : list) {
        if (!bOnScreenOnly || a->m_nOnScreen) {
            RemoveAttack(a);
        }
    }
}

void cStagePlay::EraseUsedUpAttacks()
{
    // Only the hits mark attacks spent: with none marked the list is not walked.
    if (m_nUsedUpMarks == 0) {
        return;
    }
    m_nUsedUpMarks = 0;
    for (auto it = m_Attacks.m_List.begin(); it != m_Attacks.m_List.end();) {
        it = it->m_bUsedUp ? m_Attacks.Erase(it) : std::next(it);
    }
}

void cStagePlay::UpdateAttackActivity()
{
    for (cAttack& a : m_Attacks.m_List) {
        a.m_nAppeared = 1;
        a.UpdateDrawRect();
        a.m_nOnScreen = a.IsOnScreen() ? 1 : 0;
    }
}

void cStagePlay::StepAttacks(int nSubStep)
{
    for (auto it = m_Attacks.m_List.begin(); it != m_Attacks.m_List.end();) {
        cAttack& a = *it;
        if (a.Step() == 1) {
            it = m_Attacks.Erase(it);
            continue;
        }
        if (!a.m_nFlying) {
            a.m_dSpeedY += m_Constants.m_dGravity;
        }
        a.MoveY();
        a.MoveX();
        BOOL bErase = FALSE;
        if (nSubStep == 1 && m_lpStage) {
            const cEdStageMargin& m = m_lpStage->m_Margin[a.m_nControl == CONTROL_PLAYER ? MARGIN_HERO_SHOT : MARGIN_ENEMY_SHOT];
            bErase = AnyMarginSide(m) && IsObjOutsideMargin(a, m);
        }
        if (!bErase && a.IsInBlock()) {
            bErase = TRUE;
        }
        it = bErase ? m_Attacks.Erase(it) : std::next(it);
    }
}

int cStagePlay::KillActor(cActor& a)
{
    if (a.m_nControl == CONTROL_PLAYER) {
        return PLAY_MISS;
    }
    if (a.m_nDead) {
        return PLAY_GO_ON;
    }
    return a.Die() == 1 ? PLAY_CLEAR : PLAY_GO_ON;
}

// Attacks against targets: every attack faction against every other
// faction, in index order.
int cStagePlay::ResolveAttackHits()
{
    for (int i = 0; i < FACTION_COUNT; i++) {
        for (int j = 0; j < FACTION_COUNT; j++) {
            if (i == j || m_Attacks.m_Factions[i].empty() || m_Factions[j].empty()) {
                continue;
            }
            const int r = HitFaction(i, j);
            if (r != PLAY_GO_ON) {
                return r;
            }
        }
    }
    return PLAY_GO_ON;
}

// The attacks of faction i against the targets of faction j.
int cStagePlay::HitFaction(int i, int j)
{
    const BOOL bOffScreenSafe = NoDamageOffScreen();
    // Copies: death flows may fire shots or summon characters.
    const std::vector<cAttack*> attacks = m_Attacks.m_Factions[i];
    const std::vector<cActor*> targets(m_Factions[j].begin(), m_Factions[j].end());
    auto targetBox = [](const cActor& T) { return T.m_Box2.m_Edges; };
    IndexBoxes(m_PairGrid, m_PairBoxes, targets, targetBox);
    for (cAttack* A : attacks) {
        if (A->m_bUsedUp || (bOffScreenSafe && !A->m_nOnScreen)) {
            continue;
        }
        if (m_PairGrid.Stale()) {
            IndexBoxes(m_PairGrid, m_PairBoxes, targets, targetBox);
        }
        BOOL bVanish = FALSE;
        cPairWalk walk(m_PairGrid, A->m_AttackBox.m_Edges, targets.size(), m_PairCandidates);
        for (size_t t = 0; walk.Next(&t);) {
            const int r = HitTarget(*A, *targets[t], bOffScreenSafe, &bVanish);
            if (r != PLAY_GO_ON) {
                return r;
            }
        }
        // A shot that does not pierce hits every target of this faction it
        // overlaps, then it is spent.
        if (bVanish && !A->m_bUsedUp) {
            m_Attacks.Erase(*A);
        }
    }
    return PLAY_GO_ON;
}

// One attack against one target: its events, its hit, the hit list or the
// shot's vanishing, the shot's item. *lpVanish is set for a shot that does
// not pierce the target.
int cStagePlay::HitTarget(cAttack& A, cActor& T, BOOL bOffScreenSafe, BOOL* lpVanish)
{
    if (!T.m_nAppeared || T.m_nDead || T.m_Def.m_cInvincible == 2 || (bOffScreenSafe && !T.m_nOnScreen)) {
        return PLAY_GO_ON;
    }
    if (!EdgesOverlap(T.m_Box2.m_Edges, A.m_AttackBox.m_Edges) || A.HasHit(T.m_nId)) {
        return PLAY_GO_ON;
    }
    const BOOL bEffect = A.HasEffect();
    if (bEffect && T.IsInvincible()) {
        return PLAY_GO_ON;
    }
    T.TriggerFlows(TRIGGER_SHOT_HIT, A.m_pOwner, 0);
    if (A.m_pOwner && A.m_bAttackEvent) {
        A.m_pOwner->TriggerFlows(TRIGGER_ATTACK_HIT, &T, A.m_nAttackFlow);
    }
    const BOOL bNoEffectCompat = Compat(COMPAT_NO_EFFECT_SHOTS_759);
    if (!bEffect && bNoEffectCompat) {
        return PLAY_GO_ON;
    }
    const int r = ApplyAttackHit(A, T, bNoEffectCompat || bEffect);
    if (r != PLAY_GO_ON) {
        return r;
    }
    const BOOL bPierce = T.m_Def.m_cBlockChara ? A.m_Def.m_bThroughBlockChara : A.m_Def.m_bThroughChara;
    if (!A.m_bShot || bPierce) {
        A.m_HitList.push_back(T.m_nId);
    } else {
        *lpVanish = TRUE;
    }
    return GiveAttackItem(A);
}

// The damage and impact of a hit with their events; the target's death, or
// the damage sound and (bInvincible) its invincibility.
int cStagePlay::ApplyAttackHit(cAttack& A, cActor& T, BOOL bInvincible)
{
    int nDamage = 0, nImpact = 0;
    const int nDied = T.TakeAttackHit(A, &nDamage, &nImpact);
    T.RaiseAttackHitEvents(A, nDamage, nImpact);
    if (nDied) {
        WriteLog("stage play: object %d was defeated by an attack of object %d", T.m_nId, A.m_nOwnerNo);
        if (T.m_nControl == CONTROL_COMPUTER) {
            PlaySystemSe(SE_ENEMY_DEATH);
        }
        return KillActor(T);
    }
    PlaySystemSe(SE_DAMAGE);
    if (bInvincible) {
        T.StartInvincible();
    }
    return PLAY_GO_ON;
}

// The item an attack gives the first player when it hits.
int cStagePlay::GiveAttackItem(const cAttack& A)
{
    if (A.m_Def.m_nItemPalette == 0) {
        return PLAY_GO_ON;
    }
    const cEdItem* lpDef = PaletteItem(A.m_Def.m_nItemPalette == 1 ? 0 : 1, A.m_Def.m_nItem);
    if (!lpDef) {
        return PLAY_GO_ON;
    }
    cItem item;
    item.Init(0, lpDef, FALSE);
    item.m_nAppeared = 1;
    return ApplyItemToPlayer(item);
}

namespace {

// An actor that takes no part in body contacts.
BOOL OutOfBodyContacts(const cActor& a, BOOL bOffScreenSafe)
{
    return a.m_Def.m_cBlockChara || !a.m_nAppeared || a.m_nDead || (bOffScreenSafe && !a.m_nOnScreen);
}

// The contact events of one side: the summoner takes the credit when it asks for it.
void RaiseBodyContactEvents(cActor& hit, cActor& other)
{
    if (other.m_pSummoner && other.m_nCreditSummoner) {
        hit.TriggerFlows(TRIGGER_BODY_CONTACT, other.m_pSummoner, 0);
        other.m_pSummoner->TriggerFlows(TRIGGER_ATTACK_HIT, &hit, (unsigned char)other.m_cCreditFlowId);
    } else {
        hit.TriggerFlows(TRIGGER_BODY_CONTACT, &other, 0);
    }
}

// One side of a body contact: the one hit, the other, and what the hit did.
struct cBodyHit {
    cActor* m_lpHit;
    cActor* m_lpOther;
    BOOL m_bHit;
    int m_nDied, m_nDamage, m_nImpact;
};

} // namespace

// Body contacts: every pair of factions once, in index order.
int cStagePlay::ResolveBodyContacts()
{
    for (int i = 0; i < FACTION_COUNT; i++) {
        for (int j = i + 1; j < FACTION_COUNT; j++) {
            if (m_Factions[i].empty() || m_Factions[j].empty()) {
                continue;
            }
            const int r = TouchFactions(i, j);
            if (r != PLAY_GO_ON) {
                return r;
            }
        }
    }
    return PLAY_GO_ON;
}

// The body contacts between the actors of factions i and j.
int cStagePlay::TouchFactions(int i, int j)
{
    const BOOL bOffScreenSafe = NoDamageOffScreen();
    const std::vector<cActor*> listI(m_Factions[i].begin(), m_Factions[i].end());
    const std::vector<cActor*> listJ(m_Factions[j].begin(), m_Factions[j].end());
    auto bodyBox = [](const cActor& a) { return a.m_Box1.m_Edges; };
    IndexBoxes(m_PairGrid, m_PairBoxes, listJ, bodyBox);
    for (cActor* R : listI) {
        // Nothing happens to one passed over, so it stays passed over.
        if (OutOfBodyContacts(*R, bOffScreenSafe)) {
            continue;
        }
        if (m_PairGrid.Stale()) {
            IndexBoxes(m_PairGrid, m_PairBoxes, listJ, bodyBox);
        }
        cPairWalk walk(m_PairGrid, R->m_Box1.m_Edges, listJ.size(), m_PairCandidates);
        for (size_t u = 0; walk.Next(&u);) {
            cActor* U = listJ[u];
            if (OutOfBodyContacts(*R, bOffScreenSafe) || OutOfBodyContacts(*U, bOffScreenSafe)
                || !EdgesOverlap(R->m_Box1.m_Edges, U->m_Box1.m_Edges)) {
                continue;
            }
            const int r = BodyContact(*R, *U);
            if (r != PLAY_GO_ON) {
                return r;
            }
        }
    }
    return PLAY_GO_ON;
}

// Two actors of different factions that touch: the events of each side
// open to the other, the body damage, one damage sound, deaths and
// per-opponent invincibility.
int cStagePlay::BodyContact(cActor& R, cActor& U)
{
    const BOOL bAtOnce = Compat(COMPAT_DAMAGE_TIMING_759);
    const BOOL bROpen = !R.IsInvincibleFrom(U.m_nId);
    const BOOL bUOpen = !U.IsInvincibleFrom(R.m_nId);
    if (bROpen) {
        RaiseBodyContactEvents(R, U);
    }
    if (bUOpen) {
        RaiseBodyContactEvents(U, R);
    }
    cBodyHit hits[2] = {
        { &R, &U, bROpen && (U.m_Def.m_nBodyHitPower != 0 || U.m_Def.m_cBodyHitImpact != 0), 0, 0, 0 },
        { &U, &R, bUOpen && (R.m_Def.m_nBodyHitPower != 0 || R.m_Def.m_cBodyHitImpact != 0), 0, 0, 0 },
    };
    for (cBodyHit& h : hits) {
        if (h.m_bHit) {
            h.m_nDied = h.m_lpHit->TakeBodyHit(*h.m_lpOther, &h.m_nDamage, &h.m_nImpact);
            if (bAtOnce) {
                h.m_lpHit->RaiseBodyHitEvents(*h.m_lpOther, h.m_nDamage, h.m_nImpact);
            }
        }
    }
    if (!bAtOnce) {
        for (cBodyHit& h : hits) {
            if (h.m_bHit) {
                h.m_lpHit->RaiseBodyHitEvents(*h.m_lpOther, h.m_nDamage, h.m_nImpact);
            }
        }
    }
    if (!hits[0].m_bHit && !hits[1].m_bHit) {
        return PLAY_GO_ON;
    }
    PlaySystemSe(SE_DAMAGE);
    for (cBodyHit& h : hits) {
        if (!h.m_bHit) {
            continue;
        }
        if (!h.m_nDied) {
            h.m_lpHit->StartInvincibleFrom(h.m_lpOther->m_nId);
            continue;
        }
        if (h.m_lpHit->m_nControl == CONTROL_COMPUTER) {
            PlaySystemSe(SE_ENEMY_DEATH);
        }
        const int r = KillActor(*h.m_lpHit);
        if (r != PLAY_GO_ON) {
            return r;
        }
    }
    return PLAY_GO_ON;
}

void cStagePlay::ResolveShotCancels()
{
    auto dies = [](const cAttack* a) { return a->m_Def.m_bDieOnShot != 0; };
    for (int i = 0; i < FACTION_COUNT; i++) {
        for (int j = i + 1; j < FACTION_COUNT; j++) {
            std::vector<cAttack*>& liveJ = m_Attacks.m_Factions[j];
            if (m_Attacks.m_Factions[i].empty() || liveJ.empty()) {
                continue;
            }
            // Only pairs where one of the two vanishes on shots count.
            const std::vector<cAttack*> listI = m_Attacks.m_Factions[i];
            const BOOL bAnyJ = std::any_of(liveJ.begin(), liveJ.end(), dies);
            if (!bAnyJ && std::none_of(listI.begin(), listI.end(), dies)) {
                continue;
            }
            // Nothing moves while shots cancel: the grid holds for the whole
            // pair; those of faction j that vanish leave liveJ, in its order.
            const std::vector<cAttack*> listJ = liveJ;
            std::vector<char> bGone(listJ.size(), 0);
            IndexBoxes(m_PairGrid, m_PairBoxes, listJ, ObjBox);
            for (cAttack* A : listI) {
                const BOOL bA = dies(A);
                if (!bA && !bAnyJ) {
                    continue;
                }
                BOOL bAVanish = FALSE;
                cPairWalk walk(m_PairGrid, ObjBox(*A), listJ.size(), m_PairCandidates);
                for (size_t k = 0; walk.Next(&k);) {
                    if (bGone[k]) {
                        continue;
                    }
                    cAttack* B = listJ[k];
                    const BOOL bB = dies(B);
                    if ((!bA && !bB) || !ObjOverlap(*A, *B)) {
                        continue;
                    }
                    BOOL bAGoes = bA && !bB, bBGoes = bB && !bA;
                    if (bA && bB) {
                        const int va = A->m_Def.m_nVanish, vb = B->m_Def.m_nVanish;
                        bAGoes = va <= vb;
                        bBGoes = vb <= va;
                    }
                    bAVanish = bAVanish || bAGoes;
                    if (bBGoes) {
                        m_Attacks.Erase(*B);
                        bGone[k] = 1;
                    }
                }
                if (bAVanish) {
                    m_Attacks.Erase(*A);
                }
            }
        }
    }
}

int cStagePlay::ResolveAttacks()
{
    m_bResolvingHits = 1;
    int r = PLAY_GO_ON;
    const BOOL bEverySubStep = !m_lpStage || m_lpStage->m_nShotPrecision == 0;
    const int n = m_nSubStep - 1;
    if (bEverySubStep || (n >= 0 && n < (int)m_SubStepMarks.size() && m_SubStepMarks[(size_t)n])) {
        r = ResolveAttackHits();
    }
    EraseUsedUpAttacks();
    if (r == PLAY_GO_ON) {
        r = ResolveBodyContacts();
    }
    if (r == PLAY_GO_ON) {
        ResolveShotCancels();
    }
    m_bResolvingHits = 0;
    // Spent by death flows of the later phases.
    EraseUsedUpAttacks();
    // Characters that died of a hit stay for their death display, whose
    // end removes them.
    return r;
}
