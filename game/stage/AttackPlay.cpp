// The attacks of a stage being played: their sub-step, and the hits of each
// sub-step (attacks against actors, body contacts, shots cancelling shots).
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
    if (!bLive) {
        return FALSE;
    }
    // While the hits are resolved the lists stay: it is only spent.
    if (m_bResolvingHits) {
        a->m_bUsedUp = 1;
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

int cStagePlay::ResolveAttackHits()
{
    const BOOL bOffScreenSafe = NoDamageOffScreen();
    const BOOL bNoEffectCompat = Compat(COMPAT_NO_EFFECT_SHOTS_759);
    for (int i = 0; i < FACTION_COUNT; i++) {
        for (int j = 0; j < FACTION_COUNT; j++) {
            if (i == j || m_Attacks.m_Factions[i].empty() || m_Factions[j].empty()) {
                continue;
            }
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
                    cActor* T = targets[t];
                    if (!T->m_nAppeared || T->m_nDead || T->m_Def.m_cInvincible == 2
                        || (bOffScreenSafe && !T->m_nOnScreen)) {
                        continue;
                    }
                    if (!EdgesOverlap(T->m_Box2.m_Edges, A->m_AttackBox.m_Edges) || A->HasHit(T->m_nId)) {
                        continue;
                    }
                    const BOOL bEffect = A->HasEffect();
                    if (bEffect && T->IsInvincible()) {
                        continue;
                    }
                    T->TriggerFlows(TRIGGER_SHOT_HIT, A->m_pOwner, 0);
                    if (A->m_pOwner && A->m_bAttackEvent) {
                        A->m_pOwner->TriggerFlows(TRIGGER_ATTACK_HIT, T, A->m_nAttackFlow);
                    }
                    if (!bEffect && bNoEffectCompat) {
                        continue;
                    }
                    int nDamage = 0, nImpact = 0;
                    const int nDied = T->TakeAttackHit(*A, &nDamage, &nImpact);
                    T->RaiseAttackHitEvents(*A, nDamage, nImpact);
                    if (nDied) {
                        WriteLog("stage play: object %d was defeated by an attack of object %d", T->m_nId,
                                 A->m_nOwnerNo);
                        if (T->m_nControl == CONTROL_COMPUTER) {
                            PlaySystemSe(SE_ENEMY_DEATH);
                        }
                        const int r = KillActor(*T);
                        if (r != PLAY_GO_ON) {
                            return r;
                        }
                    } else {
                        PlaySystemSe(SE_DAMAGE);
                        if (bNoEffectCompat || bEffect) {
                            T->StartInvincible();
                        }
                    }
                    const BOOL bPierce = T->m_Def.m_cBlockChara ? A->m_Def.m_bThroughBlockChara : A->m_Def.m_bThroughChara;
                    if (!A->m_bShot || bPierce) {
                        A->m_HitList.push_back(T->m_nId);
                    } else {
                        bVanish = TRUE;
                    }
                    if (A->m_Def.m_nItemPalette != 0) {
                        const cEdItem* lpDef = PaletteItem(A->m_Def.m_nItemPalette == 1 ? 0 : 1, A->m_Def.m_nItem);
                        if (lpDef) {
                            cItem item;
                            item.Init(0, lpDef, FALSE);
                            item.m_nAppeared = 1;
                            const int r = ApplyItemToPlayer(item);
                            if (r != PLAY_GO_ON) {
                                return r;
                            }
                        }
                    }
                }
                // A shot that does not pierce hits every target of this
                // faction it overlaps, then it is spent.
                if (bVanish && !A->m_bUsedUp) {
                    m_Attacks.Erase(*A);
                }
            }
        }
    }
    return PLAY_GO_ON;
}

int cStagePlay::ResolveBodyContacts()
{
    const BOOL bOffScreenSafe = NoDamageOffScreen();
    const BOOL bAtOnce = Compat(COMPAT_DAMAGE_TIMING_759);
    auto skip = [&](const cActor* a) {
        return a->m_Def.m_cBlockChara || !a->m_nAppeared || a->m_nDead || (bOffScreenSafe && !a->m_nOnScreen);
    };
    // The contact events of one side: the summoner takes the credit when it asks for it.
    auto contactEvents = [](cActor* lpHit, cActor* lpOther) {
        if (lpOther->m_pSummoner && lpOther->m_nCreditSummoner) {
            lpHit->TriggerFlows(TRIGGER_BODY_CONTACT, lpOther->m_pSummoner, 0);
            lpOther->m_pSummoner->TriggerFlows(TRIGGER_ATTACK_HIT, lpHit, (unsigned char)lpOther->m_cCreditFlowId);
        } else {
            lpHit->TriggerFlows(TRIGGER_BODY_CONTACT, lpOther, 0);
        }
    };
    for (int i = 0; i < FACTION_COUNT; i++) {
        for (int j = i + 1; j < FACTION_COUNT; j++) {
            if (m_Factions[i].empty() || m_Factions[j].empty()) {
                continue;
            }
            const std::vector<cActor*> listI(m_Factions[i].begin(), m_Factions[i].end());
            const std::vector<cActor*> listJ(m_Factions[j].begin(), m_Factions[j].end());
            auto bodyBox = [](const cActor& a) { return a.m_Box1.m_Edges; };
            IndexBoxes(m_PairGrid, m_PairBoxes, listJ, bodyBox);
            for (cActor* R : listI) {
                // Nothing happens to one passed over, so it stays passed over.
                if (skip(R)) {
                    continue;
                }
                if (m_PairGrid.Stale()) {
                    IndexBoxes(m_PairGrid, m_PairBoxes, listJ, bodyBox);
                }
                cPairWalk walk(m_PairGrid, R->m_Box1.m_Edges, listJ.size(), m_PairCandidates);
                for (size_t u = 0; walk.Next(&u);) {
                    cActor* U = listJ[u];
                    if (skip(R) || skip(U) || !EdgesOverlap(R->m_Box1.m_Edges, U->m_Box1.m_Edges)) {
                        continue;
                    }
                    const BOOL bROpen = !R->IsInvincibleFrom(U->m_nId);
                    const BOOL bUOpen = !U->IsInvincibleFrom(R->m_nId);
                    if (bROpen) {
                        contactEvents(R, U);
                    }
                    if (bUOpen) {
                        contactEvents(U, R);
                    }
                    const BOOL bRHit = bROpen && (U->m_Def.m_nBodyHitPower != 0 || U->m_Def.m_cBodyHitImpact != 0);
                    const BOOL bUHit = bUOpen && (R->m_Def.m_nBodyHitPower != 0 || R->m_Def.m_cBodyHitImpact != 0);
                    int nRDied = 0, nRDamage = 0, nRImpact = 0, nUDied = 0, nUDamage = 0, nUImpact = 0;
                    if (bRHit) {
                        nRDied = R->TakeBodyHit(*U, &nRDamage, &nRImpact);
                        if (bAtOnce) {
                            R->RaiseBodyHitEvents(*U, nRDamage, nRImpact);
                        }
                    }
                    if (bUHit) {
                        nUDied = U->TakeBodyHit(*R, &nUDamage, &nUImpact);
                        if (bAtOnce) {
                            U->RaiseBodyHitEvents(*R, nUDamage, nUImpact);
                        }
                    }
                    if (!bAtOnce) {
                        if (bRHit) {
                            R->RaiseBodyHitEvents(*U, nRDamage, nRImpact);
                        }
                        if (bUHit) {
                            U->RaiseBodyHitEvents(*R, nUDamage, nUImpact);
                        }
                    }
                    if (!bRHit && !bUHit) {
                        continue;
                    }
                    PlaySystemSe(SE_DAMAGE);
                    auto settle = [&](cActor* lpHit, cActor* lpOther, int nDied) {
                        if (!nDied) {
                            lpHit->StartInvincibleFrom(lpOther->m_nId);
                            return (int)PLAY_GO_ON;
                        }
                        if (lpHit->m_nControl == CONTROL_COMPUTER) {
                            PlaySystemSe(SE_ENEMY_DEATH);
                        }
                        return KillActor(*lpHit);
                    };
                    if (bRHit) {
                        const int r = settle(R, U, nRDied);
                        if (r != PLAY_GO_ON) {
                            return r;
                        }
                    }
                    if (bUHit) {
                        const int r = settle(U, R, nUDied);
                        if (r != PLAY_GO_ON) {
                            return r;
                        }
                    }
                }
            }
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
