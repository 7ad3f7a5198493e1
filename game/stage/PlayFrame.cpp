// One frame of play with its sub-steps, and the play states around it that
// need no drawing: the start banners, the death outcome, lives and game over.
#include "framework/Base.h"
#include "game/stage/StagePlay.h"
#include "editor/data/EdStage.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"

#include <climits>

namespace {

const int SE_HERO_DEATH = 8;
const int SE_ENEMY_DEATH = 9;

} // namespace

// A character's death. Returns the kill: PLAY_CLEAR when its death cleared
// the stage, PLAY_GO_ON when it died (the caller removes or keeps it), and
// PLAY_MISS for a player-controlled one, which is not killed: the first player
// dies in its place, with the hero's death sound, and the frame ends. nEnd is
// what the frame returns: PLAY_CLEAR also when the first player's death
// cleared the stage.
int cStagePlay::CharaDeath(cChara& c, int& nEnd)
{
    nEnd = KillActor(c);
    if (nEnd != PLAY_MISS) {
        return nEnd;
    }
    if (m_Players.empty() || m_Players.front().m_nDead) {
        PlaySystemSe(SE_HERO_DEATH);
    } else if (HeroDies() == PLAY_CLEAR) {
        nEnd = PLAY_CLEAR;
    }
    return PLAY_MISS;
}

// The first player's miss: the hero's death sound, then its death; PLAY_CLEAR
// when that death cleared the stage, else PLAY_MISS.
int cStagePlay::HeroDies()
{
    PlaySystemSe(SE_HERO_DEATH);
    return m_Players.front().Die() == 1 ? PLAY_CLEAR : PLAY_MISS;
}

// The death of a character that its HP or a command took: the death
// handling, then, with the system's death-effect setting, the defeat sound
// and it stays for its death display (unless its death cleared the stage);
// without the setting it is removed at once. Returns what ends the frame, or
// PLAY_GO_ON; it moves on past the character, and *lpRemoved tells whether
// it was removed.
int cStagePlay::CommandDeath(std::list<cChara>::iterator& it, BOOL* lpRemoved)
{
    int nEnd = PLAY_GO_ON;
    const int r = CharaDeath(*it, nEnd);
    if (r != PLAY_CLEAR && g_SystemData.m_bDeathEffectOnKill) {
        PlaySystemSe(SE_ENEMY_DEATH);
        ++it;
        *lpRemoved = FALSE;
    } else {
        it = RemoveChara(it);
        *lpRemoved = TRUE;
    }
    return nEnd;
}

int cStagePlay::CheckHpZero(std::list<cChara>::iterator* lpCur, BOOL* lpCurGone)
{
    if (m_Players.empty()) {
        return PLAY_GO_ON;
    }
    cPlayer& player = m_Players.front();
    if (!player.m_nDead && player.m_nHp <= 0) {
        return HeroDies();
    }
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        const BOOL bCur = lpCur && it == *lpCur;
        BOOL bRemoved = FALSE;
        int nEnd = PLAY_GO_ON;
        if (it->m_nRemoved) {
            it = RemoveChara(it);
            bRemoved = TRUE;
        } else if (it->m_nHp <= 0 && !it->m_nDead) {
            // One already dead shows its death display: its death was handled.
            nEnd = CommandDeath(it, &bRemoved);
        } else {
            ++it;
            continue;
        }
        if (bCur && bRemoved) {
            *lpCur = it;
            *lpCurGone = TRUE;
        }
        if (nEnd != PLAY_GO_ON) {
            return nEnd;
        }
    }
    return PLAY_GO_ON;
}

// The moves and block passes of a character; 1 crushed or failed (it dies),
// 4 marked for removal, 0 otherwise. A character that does not act as a
// block has its contacts and both-sides passes whatever came before; what
// those passes find is not a death of its own (the next sub-step's passes
// find it again), only the crush test and the contacts are.
int cStagePlay::MoveChara(cChara& c, BOOL bBothPasses)
{
    BOOL bRemove = FALSE;
    if (bBothPasses) {
        CarryRider(c);
    }
    if (c.MoveX() == 4) {
        bRemove = TRUE;
    }
    const int nX = CollideBlocksX(c);
    c.ApplyGravityChecked();
    const int nMoveY = c.MoveY();
    if (nMoveY == 8) {
        bRemove = TRUE;
    }
    BOOL bFailed = nMoveY == 7 || nX == PLAY_MISS;
    if (CollideBlocksY(c) == PLAY_MISS) {
        bFailed = TRUE;
    }
    if (bBothPasses) {
        if (ResolveContacts(c) == PLAY_MISS) {
            bFailed = TRUE;
        }
        CollideBlocksXBoth(c);
        CollideBlocksYBoth(c);
        if (IsCrushed(c)) {
            bFailed = TRUE;
        }
    }
    c.RestoreIfNotFinite();
    if (bFailed) {
        return 1;
    }
    return bRemove ? 4 : 0;
}

// The player's sub-step after its flows; PLAY_MISS, PLAY_END_FRAME, or
// PLAY_GO_ON.
int cStagePlay::MovePlayer(cPlayer& p)
{
    const BOOL bGrace = p.m_nSettleSteps > 0;
    p.MoveX();
    KeepPlayerInViewX(p);
    if (CollideBlocksX(p) == PLAY_MISS) {
        return PLAY_MISS;
    }
    KeepPlayerInViewX(p);
    p.ApplyGravityChecked();
    if (p.MoveY() == 7) {
        return PLAY_MISS;
    }
    if (KeepPlayerInViewY(p) == PLAY_MISS || CollideBlocksY(p) == PLAY_MISS || KeepPlayerInViewY(p) == PLAY_MISS) {
        return PLAY_MISS;
    }
    p.RestoreIfNotFinite();
    // Squeezed: touched on both sides of an axis, by blocks, the view or
    // solid characters, whatever their speeds.
    if (((p.m_nTouchLeft && p.m_nTouchRight) || (p.m_nTouchTop && p.m_nTouchBottom)) && !bGrace) {
        p.RestoreBox();
        return PLAY_MISS;
    }
    if (ResolveContacts(p) == PLAY_MISS && !p.m_nDead && !bGrace) {
        return PLAY_MISS;
    }
    if (p.m_nTouchLeft || p.m_nTouchRight) {
        if (CollideBlocksXBoth(p) == PLAY_MISS && !p.m_nDead) {
            return bGrace ? PLAY_END_FRAME : PLAY_MISS;
        }
    }
    if (p.m_nTouchTop || p.m_nTouchBottom) {
        if (CollideBlocksYBoth(p) == PLAY_MISS && !p.m_nDead && !bGrace) {
            return PLAY_MISS;
        }
    }
    if (IsCrushed(p) && !bGrace) {
        p.RestoreBox();
        return PLAY_MISS;
    }
    p.DecayImpactX();
    p.DecayImpactY();
    return PLAY_GO_ON;
}

// The frame's input: the replay's words as they were recorded (already
// filtered), the devices' through the held-button filter.
void cStagePlay::TakeFrameInput(WORD wDir, WORD wButtons)
{
    if (m_bButtonsTaken) {
        m_bButtonsTaken = 0;
    } else if (!m_bReplayPlayback) {
        wButtons = FilterHeldButtons(wButtons);
    }
    m_Input.Update(wDir, wButtons);
    m_Overlays.TakeButtons(wButtons);
}

// The per-frame flow marks of the first player and every live character, and
// every screen pin: a pin a command sets acts on this frame's drawing only.
void cStagePlay::ClearFrameMarks(cPlayer& player)
{
    player.ResetFlowFlags();
    player.m_nPinX = player.m_nPinY = 0;
    for (cChara& c : m_Charas) {
        if (!c.m_nDead) {
            c.ResetFlowFlags();
        }
        c.m_nPinX = c.m_nPinY = 0;
    }
}

int cStagePlay::PlayFrame(WORD wDir, WORD wButtons)
{
    if (TakeCloseRequest()) {
        return PLAY_GO_ON;
    }
    if (m_Players.empty()) {
        return PLAY_GO_ON;
    }
    cPlayer& player = m_Players.front();
    m_nPlayFrames++;
    TakeFrameInput(wDir, wButtons);

    // The status operation and the code command change the play values;
    // the scene's own counters follow them, or the change would be undone.
    m_nTime = m_Status.m_nTime;
    m_nLives = m_Status.m_nLives;

    CountPlayTime();
    // The time limit, once a second.
    if (TickTimeLimit(-1) && !player.m_nDead) {
        return HeroDies();
    }
    ClearFrameMarks(player);

    const int S = m_Constants.m_nSteps;
    for (int d = 1; d <= S; d++) {
        const int r = PlaySubStep(d, player);
        if (r == PLAY_END_FRAME) {
            return PLAY_GO_ON;
        }
        if (r != PLAY_GO_ON) {
            return r;
        }
    }
    return PLAY_GO_ON;
}

// One sub-step: every object moved and collided in the fixed order.
// PLAY_GO_ON, PLAY_END_FRAME, or what ends the frame.
int cStagePlay::PlaySubStep(int d, cPlayer& player)
{
    m_nSubStep = d;
    m_nSubStepCount++;
    UpdateActivity();
    NoteSolidCharas();
    if (!player.m_nDead) {
        CountDownLifetimes();
    }
    StartSubStep(player);
    m_ScrollX.Step();
    m_ScrollY.Step();

    const int nMoved = MoveActors(player);
    if (nMoved != PLAY_GO_ON) {
        return nMoved;
    }
    StepAttacks(d);
    // Removals beyond the stage's margins, once a frame.
    if (d == 1 && !player.m_nDead && m_lpStage) {
        RemoveOffStage();
    }
    if (!player.m_nDead) {
        const int r = PickUpAndHits(player);
        if (r != PLAY_GO_ON) {
            return r;
        }
    }
    // Items the player touches.
    if (!player.m_nDead) {
        const int r = TouchItems(player);
        if (r == PLAY_CLEAR || m_nEndCode == 1) {
            return PLAY_CLEAR;
        }
        if (r == PLAY_MISS || player.m_nHp <= 0) {
            return HeroDies();
        }
    }
    return PLAY_GO_ON;
}

// The life counters of live characters and of items (INT_MAX: unlimited);
// below 0 the object goes.
void cStagePlay::CountDownLifetimes()
{
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        if (!it->m_nDead && it->m_nLife != INT_MAX && --it->m_nLife < 0) {
            it = RemoveChara(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Items.begin(); it != m_Items.end();) {
        if (it->m_nLife != INT_MAX && --it->m_nLife < 0) {
            it = m_Items.erase(it);
        } else {
            ++it;
        }
    }
}

// Each live character, then the first player: invincibility ticks, contacts
// cleared, the box saved as the sub-step's start box, the drawing rectangle.
void cStagePlay::StartSubStep(cPlayer& player)
{
    const BOOL b912 = Compat(COMPAT_WARP_TARGET_912);
    for (cChara& c : m_Charas) {
        if (c.m_nDead) {
            continue;
        }
        c.TickInvincible();
        c.ClearContacts();
        c.SaveBox();
        if (!b912) {
            c.UpdateDrawRect();
        }
    }
    player.TickInvincible();
    player.ClearContacts();
    player.SaveBox();
    if (!b912) {
        player.UpdateDrawRect();
    }
    player.SaveGroundBlock();
}

// Characters that act as blocks, then the player, then the others, while
// the first player lives.
int cStagePlay::MoveActors(cPlayer& player)
{
    if (player.m_nDead) {
        return PLAY_GO_ON;
    }
    const int nBlocks = MoveCharas(TRUE);
    if (nBlocks != PLAY_GO_ON || player.m_nDead) {
        return nBlocks;
    }
    const int nPlayer = StepPlayer(player);
    if (nPlayer != PLAY_GO_ON || player.m_nDead) {
        return nPlayer;
    }
    return MoveCharas(FALSE);
}

// The first player's events, flows, end requests, block action, carry and
// moves. PLAY_GO_ON, PLAY_END_FRAME, or what ends the frame.
int cStagePlay::StepPlayer(cPlayer& player)
{
    player.RaiseEvent(TRIGGER_ALWAYS);
    if (player.UpdateFlows(0) != 0 || player.m_nHp <= 0) {
        return HeroDies();
    }
    if (m_nEndCode == 1) {
        return PLAY_CLEAR;
    }
    if (m_nEndCode == 2) {
        return HeroDies();
    }
    if (m_bHpCheck) {
        const int nCheck = CheckHpZero();
        if (nCheck != PLAY_GO_ON) {
            return nCheck;
        }
    }
    const int nBlock = ApplyBlockAction(player);
    if (nBlock == PLAY_CLEAR) {
        return PLAY_CLEAR;
    }
    if (nBlock == PLAY_MISS) {
        return HeroDies();
    }
    CarryRider(player);
    const int r = MovePlayer(player);
    if (r == PLAY_MISS) {
        return HeroDies();
    }
    return r == PLAY_END_FRAME ? PLAY_END_FRAME : PLAY_GO_ON;
}

// One pass over the characters that act as blocks (or over the others):
// each live, appeared one that acts now, in list order.
int cStagePlay::MoveCharas(BOOL bBlocks)
{
    // No live character acted as a block at the sub-step's start (and
    // nothing since has made one): the block pass would visit every
    // character only to pass it over.
    if (bBlocks && m_Solids.empty()) {
        return PLAY_GO_ON;
    }
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        cChara& c = *it;
        // The pass test first: each pass skips most characters on it.
        if ((c.m_Def.m_cBlockChara != 0) != bBlocks || c.m_nDead || !c.m_nAppeared || !c.ActsNow()) {
            ++it;
            continue;
        }
        const int r = StepChara(it, bBlocks);
        if (r != PLAY_GO_ON) {
            return r;
        }
    }
    return PLAY_GO_ON;
}

// A character's events, flows and moves; it moves on past the character.
// PLAY_GO_ON, or what ends the frame.
int cStagePlay::StepChara(std::list<cChara>::iterator& it, BOOL bBlocks)
{
    cChara& c = *it;
    c.RaiseEvent(TRIGGER_ALWAYS);
    if (c.UpdateFlows(0) != 0 || c.m_nRemoved) {
        if (c.m_nRemoved) {
            it = RemoveChara(it);
            return PLAY_GO_ON;
        }
        BOOL bRemoved = FALSE;
        return CommandDeath(it, &bRemoved);
    }
    // Deaths the flows' commands caused elsewhere come first.
    if (m_bHpCheck) {
        BOOL bGone = FALSE;
        const int nCheck = CheckHpZero(&it, &bGone);
        if (nCheck != PLAY_GO_ON || bGone) {
            return nCheck;
        }
    }
    const int nMove = MoveChara(c, !bBlocks);
    if (nMove == 1) {
        return CrushedCharaDies(it);
    }
    if (nMove == 4) {
        it = RemoveChara(it);
        return PLAY_GO_ON;
    }
    c.DecayImpactX();
    c.DecayImpactY();
    ++it;
    return PLAY_GO_ON;
}

// A character crushed or whose move failed: the defeat sound first, then
// the death with its flows. PLAY_GO_ON, or what ends the frame.
int cStagePlay::CrushedCharaDies(std::list<cChara>::iterator& it)
{
    PlaySystemSe(SE_ENEMY_DEATH);
    int nEnd = PLAY_GO_ON;
    if (CharaDeath(*it, nEnd) == PLAY_CLEAR) {
        it = RemoveChara(it);
        return PLAY_CLEAR;
    }
    if (nEnd != PLAY_GO_ON) {
        // A player-controlled one stays where it is.
        return nEnd;
    }
    // Dead, it stays for its death display; the drawing removes it when
    // that has finished.
    ++it;
    return PLAY_GO_ON;
}

// Characters outside their margin (by whether they act as blocks) and items
// outside theirs, each by its removal switch.
void cStagePlay::RemoveOffStage()
{
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        const int n = it->m_Def.m_cBlockChara ? 1 : 0;
        if (m_bRemove[n] && !it->m_nDead && it->m_nAppeared
            && it->IsOutsideMargin(m_lpStage->m_Margin[MARGIN_ENEMY + n])) {
            it = RemoveChara(it);
        } else {
            ++it;
        }
    }
    if (m_bRemove[MARGIN_ITEM]) {
        m_Items.remove_if(
            [this](const cItem& item) { return IsObjOutsideMargin(item, m_lpStage->m_Margin[MARGIN_ITEM]); });
    }
}

// The item of the block under the feet, then the hits of attacks and bodies.
int cStagePlay::PickUpAndHits(cPlayer& player)
{
    const int nItem = PickBlockItem(player);
    if (nItem == PLAY_CLEAR) {
        return PLAY_CLEAR;
    }
    if (nItem == PLAY_MISS) {
        return HeroDies();
    }
    const int r = ResolveAttacks();
    if (r == PLAY_CLEAR) {
        return PLAY_CLEAR;
    }
    if (r == PLAY_MISS) {
        return HeroDies();
    }
    return PLAY_GO_ON;
}

WORD cStagePlay::FilterHeldButtons(WORD wButtons)
{
    if (wButtons == 0) {
        m_bDecideHeld = 0;
    } else if (m_bDecideHeld) {
        wButtons = 0;
    }
    return wButtons;
}

WORD cStagePlay::TakeHeldButtons(WORD wButtons)
{
    m_bButtonsTaken = 1;
    return FilterHeldButtons(wButtons);
}

void cStagePlay::Update(WORD wDir, WORD wButtons)
{
    switch (m_nState) {
    case STAGE_STATE_FADE_IN:
        SetState(STAGE_STATE_BANNER);
        break;
    case STAGE_STATE_BANNER:
        if (!(m_bTestPlay && m_bSingleStage)) {
            // A replay's playback shows its own word in place of the stage's.
            if (m_bReplayPlayback) {
                if (++m_nBannerFrames < BANNER_FRAMES) {
                    return;
                }
            } else {
                if (m_bShowStage && ++m_nBannerFrames < BANNER_FRAMES) {
                    return;
                }
                if (m_bShowReady && ++m_nBanner2Frames < BANNER_FRAMES) {
                    return;
                }
            }
        }
        if (!m_Players.empty()) {
            cPlayer& hero = m_Players.front();
            hero.m_Graphic.m_Pattern.Change(hero.m_nFlying ? 2 : 0, TRUE);
        }
        m_nBannerFrames = 0;
        SetState(STAGE_STATE_PLAY);
        break;
    case STAGE_STATE_PLAY: {
        cPlayer* lpPlayer = m_Players.empty() ? nullptr : &m_Players.front();
        if (lpPlayer && lpPlayer->m_nDead) {
            // The play goes on under the death display (its effect, then a
            // second of drawn frames); the outcome follows its end.
            if (!m_bDeathShown) {
                m_nFrameResult = PlayFrame(wDir, wButtons);
                return;
            }
            MissOutcome();
            return;
        }
        m_nFrameResult = PlayFrame(wDir, wButtons);
        if (m_nFrameResult == PLAY_CLEAR) {
            OnStageClear(g_Progress);
            SetState(STAGE_STATE_CLEAR);
        }
        break;
    }
    default:
        break;
    }
    // Words filtered for a frame that did not play count for no other.
    m_bButtonsTaken = 0;
}
