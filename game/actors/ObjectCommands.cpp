#include "framework/Base.h"
#include "game/actors/ObjectCommands.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdStage.h"
#include "game/actors/Actor.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/CodeRun.h"
#include "game/actors/Conditions.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Item.h"
#include "game/actors/Player.h"
#include "game/actors/StageServices.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

const int MAX_SUMMON_DEPTH = 1000;
const long long COORD_BOUND = 1 << 24;

int P(const cEdFlowCmd& cmd, int i) { return CmdParam(&cmd, i); }

// Entry *lpNumber of a database list. A bad number takes the failure path
// (the game closes) and *lpNumber becomes 0, the entry used meanwhile; an
// empty list gives nullptr.
template <class T>
const T* Entry(const cVector<T>& list, int* lpNumber)
{
    const T* p = list.AtOrNull(*lpNumber);
    if (p) {
        *lpNumber = (int)(p - list.data());
    }
    return p;
}

// A removed character: a computer-controlled one is marked removed, a
// player-controlled one loses its HP; another than the acting one has its
// death checked by the scene.
void RemoveCharacter(cActor& actor, cActor& c)
{
    if (c.m_nControl == CONTROL_PLAYER) {
        c.m_nHp = 0;
    } else {
        c.m_nRemoved = 1;
    }
    if (&c != &actor) {
        Stage().RequestDeathCheck();
    }
}

int ScrollPos(const cScroll& s) { return (int)std::trunc(s.m_dPos); }

} // namespace

void RemoveChildShots(cActor& c)
{
    cStageServices& stage = Stage();
    size_t i = 0;
    while (i < c.m_AttackRefs.size()) {
        const cAttackRef ref = c.m_AttackRefs[i];
        if (ref.m_nKind != 4 || !stage.RemoveAttack(ref.m_pAttack)) {
            i++;
            continue;
        }
        // Taken out of the lists: forget it and scan again, since the
        // destruction may have changed the references.
        if (i < c.m_AttackRefs.size() && c.m_AttackRefs[i].m_pAttack == ref.m_pAttack) {
            c.m_AttackRefs.erase(c.m_AttackRefs.begin() + i);
        }
        i = 0;
    }
}

void RemoveDescendants(cActor& actor, cActor& c, int nDepth, BOOL bShots)
{
    if (nDepth >= MAX_SUMMON_DEPTH) {
        return;
    }
    cVector<cActor*> children;
    for (const cActorRef& r : c.m_BackRefs) {
        if (r.m_nSlot == ACTOR_SUMMONER_SLOT && r.m_pActor && r.m_pActor->m_nAppeared) {
            children.push_back(r.m_pActor);
        }
    }
    for (cActor* child : children) {
        if (bShots) {
            RemoveChildShots(*child);
        }
        RemoveDescendants(actor, *child, nDepth + 1, bShots);
        RemoveCharacter(actor, *child);
    }
}

void DoVanish(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    const BOOL bOnScreenOnly = P(cmd, 2) == 0;
    switch (P(cmd, 0)) {
    case 0: {
        // Removing marks only, so the list does not change under the loop.
        for (cActor* c : stage.FactionList(P(cmd, 1))) {
            if (c && c->m_nAppeared && (!bOnScreenOnly || c->m_nOnScreen)) {
                RemoveCharacter(actor, *c);
            }
        }
        break;
    }
    case 1: stage.VanishShots(P(cmd, 1), bOnScreenOnly); break;
    case 2: RemoveDescendants(actor, actor, 0, FALSE); break;
    case 3: RemoveChildShots(actor); break;
    case 4:
        RemoveChildShots(actor);
        RemoveDescendants(actor, actor, 0, TRUE);
        break;
    case 5: RemoveDescendants(actor, actor, 0, TRUE); break;
    default: break;
    }
}

void DoGetItem(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    const cVector<cEdItem>* lpItems = nullptr;
    if (P(cmd, 0) == 0) {
        lpItems = &g_CommonPalette.m_vItem;
    } else if (P(cmd, 0) == 1 && stage.PlayedStage()) {
        lpItems = &stage.PlayedStage()->m_vItemPalette;
    }
    cPlayer* lpPlayer = dynamic_cast<cPlayer*>(stage.FirstPlayer());
    if (!lpItems || !lpPlayer) {
        return;
    }
    int nItem = P(cmd, 1);
    const cEdItem* lpDef = Entry(*lpItems, &nItem);
    if (!lpDef) {
        return;
    }
    // The list runs on a copy, with its loops expanded as a placed item's
    // are: the palette's own list (and what arrangements would write into
    // it) is never changed.
    cVector<cEdFlowCmd> list = lpDef->m_vEffect;
    if (std::any_of(list.begin(), list.end(), IsLoopCommand)) {
        ExpandLoops(list);
    }
    const int nResult = lpPlayer->RunCommandList(list);
    // Only an ending result is an end request: an earlier request of the
    // frame is not taken back by an item that ends nothing.
    if (nResult != 0) {
        stage.EndCode() = nResult;
    }
}

void DoChangeGraphic(cActor& actor, const cEdFlowCmd& cmd)
{
    actor.m_Graphic.m_nKind = P(cmd, 0);
    actor.m_Graphic.m_nNumber = P(cmd, 1);
    actor.m_Def.m_cSheet = (char)P(cmd, 0);
    actor.m_Def.m_sGraphic = (short)P(cmd, 1);
    actor.m_Def.m_sGraphicOffset = (short)P(cmd, 2);
}

void cActor::SetAnimeSet(int nSet, BOOL bForce)
{
    if (!bForce && nSet == m_Def.m_sAnimeSet) {
        return;
    }
    const cVector<cEdAnimeSet>& sets = g_Database.m_vAnimeSets;
    const cEdAnimeSet* lpSet = nullptr;
    if (nSet >= 0 && nSet < (int)sets.size()) {
        lpSet = &sets[nSet];
    } else {
        // A damaged definition or command: set 0 (none when the database
        // has no sets), logged once.
        static bool s_bLogged = false;
        if (nSet != 0 || !sets.empty()) {
            LogOnce(s_bLogged, "基本アニメセット %d はデータベースにないため、セット 0 を使います（%d 個）。", nSet,
                    (int)sets.size());
        }
        nSet = 0;
        lpSet = sets.empty() ? nullptr : &sets[0];
    }
    m_Def.m_sAnimeSet = (short)nSet;
    cAnimPatternTable table;
    if (lpSet) {
        for (const cEdAnime& anime : lpSet->m_vAnimes) {
            cAnimPatternRows rows;
            for (const cEdAnimeFrame& f : anime.m_vFrames) {
                rows.push_back(cAnimPatternRow(f.m_nFrame, f.m_nTime * FRAMES_PER_TENTH, 1));
            }
            rows.push_back(cAnimPatternRow(cAnimPatternRow::RESTART, 0, 1));
            table.push_back(rows);
        }
    }
    const int nPattern = m_Graphic.m_Pattern.GetPatternIndex();
    m_Graphic.m_Pattern.SetPatterns(table);
    m_Graphic.m_Pattern.Select(nPattern, TRUE);
}

void DoChangeAnimeSet(cActor& actor, const cEdFlowCmd& cmd)
{
    actor.SetAnimeSet(P(cmd, 0), FALSE);
}

void DoPlayAnime(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    int nAnime = P(cmd, 0);
    if (P(cmd, 1)) {
        actor.RemoveAnimsWithId(nAnime);
        return;
    }
    if (!Entry(g_Database.m_vAnimes, &nAnime)) {
        return;
    }
    cActorAnim anim;
    anim.m_nAnime = nAnime;
    anim.m_bStarted = 1;
    anim.m_nCountdown = stage.AnimeLength(nAnime);
    anim.m_nSerial = stage.m_pCurRun ? stage.m_pCurRun->m_nSerial : (unsigned int)-1;
    if (const cAnimPatternTable* lpTable = stage.AnimePatterns(nAnime)) {
        anim.m_Seq.SetPatterns(*lpTable);
        anim.m_Seq.Select(0, TRUE);
    }
    actor.m_Anims.push_front(anim);
}

void EffectPosition(int* lpX, int* lpY, int w, int h, cActor& actor, int nPlace, int nUnit, int nX, int nY, int dx,
                    int dy)
{
    cStageServices& stage = Stage();
    const int sx = ScrollPos(stage.ScrollX()), sy = ScrollPos(stage.ScrollY());
    const int ox = CELL_SIZE * stage.ScrollX().m_nMargin, oy = CELL_SIZE * stage.ScrollY().m_nMargin;
    const int c = nUnit == 0 ? 16 : 0;
    // Coordinates from a damaged file must not overflow: the editor keeps
    // them within 0..16383.
    const int x = (int)std::max(-COORD_BOUND, std::min<long long>(COORD_BOUND, (long long)nX * (nUnit == 0 ? CELL_SIZE : 1)));
    const int y = (int)std::max(-COORD_BOUND, std::min<long long>(COORD_BOUND, (long long)nY * (nUnit == 0 ? CELL_SIZE : 1)));
    dx = (int)std::max(-COORD_BOUND, std::min<long long>(COORD_BOUND, dx));
    dy = (int)std::max(-COORD_BOUND, std::min<long long>(COORD_BOUND, dy));
    switch (nPlace) {
    case 1:
    case 2: {
        cActor* lpWho = nPlace == 2 && stage.FirstPlayer() ? stage.FirstPlayer() : &actor;
        *lpX = lpWho->CentreScreenX() + sx - w / 2 + dx;
        *lpY = lpWho->CentreScreenY() + sy - h / 2 + dy;
        break;
    }
    case 3:
        *lpX = sx + x + dx;
        *lpY = sy + y + dy;
        break;
    case 4:
        *lpX = sx + x - w / 2 + dx + c;
        *lpY = sy + y - h / 2 + dy + c;
        break;
    case 5:
        *lpX = ox + x + dx;
        *lpY = oy + y + dy;
        break;
    case 6:
        *lpX = ox + x - w / 2 + dx + c;
        *lpY = oy + y - h / 2 + dy + c;
        break;
    default:
        *lpX = sx + VIEW_WIDTH / 2 - w / 2 + dx;
        *lpY = sy + VIEW_HEIGHT / 2 - h / 2 + dy;
        break;
    }
}

void DoPlayEffect(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    if (stage.CloseRequested()) {
        return;
    }
    if (P(cmd, 0) == 0) {
        stage.ClearEffects();
        return;
    }
    int nEffect = P(cmd, 0);
    const cEdEffect* lpEffect = Entry(g_Database.m_vEffects, &nEffect);
    if (!lpEffect) {
        return;
    }
    cEffectStart e;
    e.m_nEffect = nEffect;
    e.m_nWidth = PercentOf(lpEffect->m_nWidth, P(cmd, 6));
    e.m_nHeight = PercentOf(lpEffect->m_nHeight, P(cmd, 6));
    EffectPosition(&e.m_nX, &e.m_nY, e.m_nWidth, e.m_nHeight, actor, P(cmd, 1), P(cmd, 8), P(cmd, 2), P(cmd, 3),
                   P(cmd, 4), P(cmd, 5));
    e.m_bKeepRunning = P(cmd, 7) != 0;
    stage.AddEffect(e);
    if (P(cmd, 7)) {
        long long n = 0;
        for (const cEdEffectFrame& f : lpEffect->m_vFrames) {
            n += (long long)FRAMES_PER_TENTH * f.m_nTime;
        }
        stage.PauseFor(2, FALSE, (int)std::max(0LL, std::min<long long>(n, INT_MAX)));
    }
}

void DoPlayCharaEffect(cActor& actor, const cEdFlowCmd& cmd)
{
    actor.m_CharaEffect.Start(P(cmd, 0), P(cmd, 1), P(cmd, 2));
    actor.m_EffectDraw = cEffectDrawState();
}

void DoPlayScreenEffect(cActor&, const cEdFlowCmd& cmd)
{
    Stage().StartScreenEffect(P(cmd, 0), P(cmd, 1), P(cmd, 2));
}

void DoShowPicture(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    if (stage.CloseRequested()) {
        return;
    }
    const BOOL bById = P(cmd, 12) != 0;
    if (P(cmd, 0) == 0) {
        stage.ErasePictures(bById, P(cmd, 13));
        return;
    }
    int nPicture = P(cmd, 0);
    if (!Entry(g_Database.m_vPictures, &nPicture)) {
        return;
    }
    cPictureStart s;
    s.m_nPicture = nPicture;
    s.m_nPlace = P(cmd, 1);
    s.m_nUnit = P(cmd, 15);
    s.m_nX = P(cmd, 2);
    s.m_nY = P(cmd, 3);
    s.m_nOffX = P(cmd, 4);
    s.m_nOffY = P(cmd, 5);
    s.m_bFront = P(cmd, 6);
    s.m_nScale = P(cmd, 7);
    s.m_nMode = P(cmd, 8);
    s.m_nFrames = P(cmd, 14) ? 1 : (int)std::min<long long>((long long)P(cmd, 9) * FRAMES_PER_TENTH, INT_MAX);
    s.m_bPause = P(cmd, 10);
    s.m_bFollowScreen = P(cmd, 11);
    s.m_bById = bById;
    s.m_nPictureId = P(cmd, 13);
    cActor* lpFollow = s.m_nPlace == 1 ? &actor : s.m_nPlace == 2 ? stage.FirstPlayer() : nullptr;
    if (lpFollow) {
        s.m_nFollowId = lpFollow->m_nId;
        s.m_dCentreX = lpFollow->m_dX + lpFollow->m_nWidth / 2.0;
        s.m_dCentreY = lpFollow->m_dY + lpFollow->m_nHeight / 2.0;
        s.m_bFollowOnce = !stage.Compat(COMPAT_PICTURE_CENTRE_832);
    }
    const int nKey = stage.ShowPicture(s);
    if (!s.m_bPause || !nKey) {
        return;
    }
    if (s.m_nMode == 2) {
        stage.PauseFor(3, FALSE, s.m_nFrames);
    } else if (s.m_nMode == 0) {
        stage.PauseFor(3, TRUE, 0);
    } else {
        // Until the stage ends sets no wait, as for a message.
        stage.PauseOnLeftWait(FALSE);
    }
    stage.RemovePicture(nKey);
}

void DoChangeScreenColor(cActor&, const cEdFlowCmd& cmd)
{
    cScreenColorChange c;
    c.m_nRed = P(cmd, 0);
    c.m_nGreen = P(cmd, 1);
    c.m_nBlue = P(cmd, 2);
    c.m_nPercent = P(cmd, 3);
    c.m_bRestore = P(cmd, 4);
    c.m_nTenths = P(cmd, 5);
    c.m_bFlash = P(cmd, 6);
    c.m_nFlashes = P(cmd, 7);
    Stage().SetScreenColor(c);
}

void DoChangeBackground(cActor&, const cEdFlowCmd& cmd)
{
    const int n = P(cmd, 0);
    cEdBackground* lpBack = n >= 1 ? Stage().Background(n - 1) : nullptr;
    if (!lpBack) {
        return;
    }
    switch (P(cmd, 1)) {
    case 0: lpBack->m_nShowFromStart = 1; break;
    case 1: lpBack->m_nShowFromStart = 0; break;
    case 2: lpBack->m_nShowFromStart = lpBack->m_nShowFromStart ? 0 : 1; break;
    default: break;
    }
}

void DoPlaySound(cActor& actor, const cEdFlowCmd& cmd)
{
    if (cmd.m_bMuteOffScreen && !actor.m_nOnScreen) {
        return;
    }
    Stage().PlaySe(P(cmd, 0));
}

void DoPlayBgm(cActor&, const cEdFlowCmd& cmd)
{
    Stage().RequestBgm(P(cmd, 0), P(cmd, 1));
}

void DoRunCode(cActor& actor, const cEdFlowCmd& cmd)
{
    RunCode(cmd.m_strText.c_str(), actor);
}

namespace {

typedef void (*tBody)(cActor& actor, const cEdFlowCmd& cmd);

// The flow kinds 24-37 and their bodies; an item list runs the same body as
// list kind (flow kind - 15).
struct cBodyEntry {
    int m_nKind;
    tBody m_fnBody;
};
const cBodyEntry s_Bodies[] = {
    { 24, DoVanish },
    { 25, DoGetItem },
    { 26, DoChangeGraphic },
    { 27, DoChangeAnimeSet },
    { 28, DoPlayAnime },
    { 29, DoPlayEffect },
    { 30, DoPlayCharaEffect },
    { 31, DoPlayScreenEffect },
    { 32, DoShowPicture },
    { 33, DoChangeScreenColor },
    { 34, DoChangeBackground },
    { 35, DoPlaySound },
    { 36, DoPlayBgm },
    { 37, DoRunCode },
    { 38, DoArrange },
};

template <int K>
int FlowAdapter(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        s_Bodies[K].m_fnBody(actor, *run.m_pCmd);
    }
    return 0;
}

template <int K>
int ListAdapter(cActor& player, const cEdFlowCmd& cmd)
{
    s_Bodies[K].m_fnBody(player, cmd);
    return 0;
}

template <int... K>
void InstallAll(std::integer_sequence<int, K...>)
{
    // The code and arrange commands keep their own handlers (kinds 37, 38).
    int dummy[] = { (s_Bodies[K].m_nKind < 37 ? SetCmdHandler(s_Bodies[K].m_nKind, FlowAdapter<K>) : 0,
                     SetListCmdBody(s_Bodies[K].m_nKind - 15, ListAdapter<K>), 0)... };
    (void)dummy;
}

} // namespace

void InstallObjectCommands()
{
    InstallAll(std::make_integer_sequence<int, sizeof(s_Bodies) / sizeof(s_Bodies[0])>());
}
