#include "framework/Base.h"
#include "game/stage/StagePlay.h"
#include "game/data/Progress.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameErrorBox.h"
#include "game/stage/PlayScreenDraw.h"
#include "framework/Log.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "game/actors/Conditions.h"

#include <algorithm>
#include <climits>
#include <cmath>

void cStagePlay::cLogReporter::Error(const char* lpText)
{
    m_Errors.push_back(lpText);
    // Logged and shown by the window thread, the game waiting meanwhile.
    GameErrorBox("%s", lpText);
}

void cStagePlay::cLogReporter::Debug(const char* lpText)
{
    WriteLog("%s", lpText);
}

cPlayConstants PlayConstantsFor(const cEdStage& st)
{
    cPlayConstants k;
    // The speed setting: levels up to 10 as they are, 11-19 the steps of
    // 1-9 at the speed limit of level 10 (the record derives both).
    const int S = st.m_nHitSteps >= 1 ? st.m_nHitSteps : 1;
    k.m_nSteps = S;
    k.m_dSteps = S;
    k.m_dTime = st.m_dSpeedLimit > 0 ? st.m_dSpeedLimit / 6.0 : S;
    k.m_dFrictionScale = k.m_dTime;
    k.m_dGravity = st.m_dGravityPerStep2;
    k.m_dStageGravity = st.m_dGravity;
    k.m_dMaxSpeed = st.m_dSpeedPerStep > 0 ? st.m_dSpeedPerStep : 6.0;
    k.m_nGroundFactor = 1;
    k.m_nnInvincible[0] = st.m_nHeroGuard;
    k.m_nnInvincible[1] = st.m_nHeroSameGuard;
    k.m_nnInvincible[2] = st.m_nEnemyGuard;
    k.m_nnInvincible[3] = st.m_nEnemySameGuard;
    // A body resting on a block leaves it by less than a pixel for about
    // 2.2 x S sub-steps between landings; only longer counts as airborne.
    k.m_nAirSteps = 4 * S;
    return k;
}

// The common variables are the progress's: its stage-start save and restore,
// the saved games and the replays' saved progress hold them.
cVector<int>& cStagePlay::CommonVars()
{
    return g_Progress.m_vnCommonVar;
}

int cStagePlay::AnimeLength(int nAnime)
{
    if (nAnime < 0 || nAnime >= (int)g_Database.m_vAnimes.size()) {
        return 0;
    }
    long long nFrames = 0;
    for (const cEdAnimeFrame& f : g_Database.m_vAnimes[(size_t)nAnime].m_vFrames) {
        nFrames += (long long)f.m_nTime * FRAMES_PER_TENTH;
    }
    return (int)std::max(0LL, std::min(nFrames, (long long)INT_MAX));
}

const cAnimPatternTable* cStagePlay::AnimePatterns(int nAnime)
{
    if (nAnime < 0 || nAnime >= (int)g_AnimePatternTable.size()) {
        return nullptr;
    }
    m_AnimeTable.clear();
    m_AnimeTable.push_back(g_AnimePatternTable[(size_t)nAnime]);
    return &m_AnimeTable;
}

cStagePlay::cStagePlay()
{
    m_ErasedBlock.m_sGraphic = 0;
    m_ErasedBlock.m_cBlockType = BLOCK_TYPE_NONE;
    m_ErasedBlock.m_cDisabledForce = BLOCK_NO_FORCE;
    m_ErasedBlock.m_cSummonLock = 0;
    SetStageServices(this);
}

cStagePlay::~cStagePlay()
{
    ClearLists();
    if (&Stage() == this) {
        SetStageServices(nullptr);
    }
}

void cStagePlay::ClearLists()
{
    // Attacks go first: they unlink themselves from their owners and targets.
    m_Attacks.Clear();
    // Links between actors are cleared before the lists go.
    for (cChara& c : m_Charas) {
        c.ClearLinks();
    }
    for (cPlayer& p : m_Players) {
        p.ClearLinks();
    }
    m_Solids.clear();
    m_Charas.clear();
    m_CharaById.clear();
    m_nCharasById = 0;
    m_bSearchIds = FALSE;
    m_Items.clear();
    m_Players.clear();
    for (auto& list : m_Factions) {
        list.clear();
    }
}

BOOL cStagePlay::IsBlockEnabled(cBlockCell& cell)
{
    return IsBlockCellEnabled(cell);
}

BOOL cStagePlay::CheckFlowConditions(cActor& actor, cFlowRun& run)
{
    return ::CheckFlowConditions(run, actor);
}

const cActorInput& cStagePlay::Input(int nPlayer)
{
    return nPlayer == 0 ? m_Input : m_IdleInput;
}

cVector<cActor*>& cStagePlay::FactionList(int n)
{
    m_NoActors.clear();
    return n >= 0 && n < FACTION_COUNT ? m_Factions[n] : m_NoActors;
}

void cStagePlay::NoteCharaId(cChara& c)
{
    if (c.m_nId < 0 || c.m_nId > MAX_INDEXED_ID) {
        m_bSearchIds = TRUE;
    } else {
        if ((size_t)c.m_nId >= m_CharaById.size()) {
            m_CharaById.resize((size_t)c.m_nId + 1, nullptr);
        }
        cChara*& lpSlot = m_CharaById[(size_t)c.m_nId];
        if (lpSlot) {
            m_bSearchIds = TRUE;
        } else {
            lpSlot = &c;
        }
    }
    m_nCharasById++;
}

void cStagePlay::ReindexCharaIds()
{
    m_CharaById.clear();
    m_nCharasById = 0;
    m_bSearchIds = FALSE;
    for (cChara& c : m_Charas) {
        NoteCharaId(c);
    }
}

cActor* cStagePlay::FindCharaById(int nId)
{
    // Characters put in the list other than by placing or summoning (and
    // numbers changed since) are indexed again first.
    if (m_nCharasById != m_Charas.size()) {
        ReindexCharaIds();
    }
    if (!m_bSearchIds && nId >= 0 && (size_t)nId < m_CharaById.size() && m_CharaById[(size_t)nId]
        && m_CharaById[(size_t)nId]->m_nId != nId) {
        ReindexCharaIds();
    }
    if (!m_bSearchIds) {
        cChara* lpChara = nId >= 0 && (size_t)nId < m_CharaById.size() ? m_CharaById[(size_t)nId] : nullptr;
        return lpChara && !lpChara->m_nDead ? lpChara : nullptr;
    }
    // A number held by two: the first live one in list order.
    for (cChara& c : m_Charas) {
        if (c.m_nId == nId && !c.m_nDead) {
            return &c;
        }
    }
    return nullptr;
}

cActor* cStagePlay::FindPlayerById(int nId)
{
    for (cPlayer& p : m_Players) {
        if (p.m_nId == nId) {
            return &p;
        }
    }
    return nullptr;
}

void cStagePlay::PlaySe(int nSound)
{
    if ((short)nSound != 0 && m_pfnPlaySound) {
        m_pfnPlaySound(nSound);
    }
}

int cStagePlay::ApplyItemToPlayer(cItem& item)
{
    cPlayer* lpPlayer = m_Players.empty() ? nullptr : &m_Players.front();
    if (!lpPlayer || lpPlayer->m_nDead) {
        return 0;
    }
    // An empty item, one that cannot be taken or one that has not appeared
    // gives nothing.
    if (item.m_Def.m_sGraphic == 0 || item.m_Def.m_cPickupType == PICKUP_NEVER || !item.m_nAppeared) {
        return 0;
    }
    if (item.m_Def.m_cHeadDisplay) {
        lpPlayer->AddPopup(item.m_Graphic.m_nKind, item.m_Graphic.m_nNumber, item.m_Def.m_sFrame);
    }
    PlaySe(item.m_Def.m_sSound);
    m_nListMessage = 0;
    const int n = lpPlayer->RunCommandList(item.m_Def.m_vEffect);
    return n == 1 ? PLAY_CLEAR : n == 2 ? PLAY_MISS : 0;
}

void cStagePlay::TakeSwitches(const cEdSystem& system)
{
    for (int n = 0; n < (int)m_Compat.size(); n++) {
        m_Compat[n] = ReadCompatSwitch(system, n);
    }
}

void cStagePlay::AutoScrollChanged(int nAxis)
{
    if (nAxis == 0) {
        m_ScrollX.SetAutoScroll(m_Status.m_bAutoScrollX, m_Status.m_nScrollSpeedX, m_Constants.m_dTime);
    } else {
        m_ScrollY.SetAutoScroll(m_Status.m_bAutoScrollY, m_Status.m_nScrollSpeedY, m_Constants.m_dTime);
    }
}

std::vector<int> cStagePlay::SubStepMarks(int S, int N)
{
    if (S < 1) {
        return std::vector<int>();
    }
    if (N == 0) {
        return std::vector<int>((size_t)S, 1);
    }
    std::vector<int> marks((size_t)S, 0);
    const double dStep = (double)S / N;
    int nMarked = 0;
    for (double d = 0.0; d < S; d += dStep) {
        int& m = marks[(size_t)(int)d];
        if (!m) {
            m = 1;
            nMarked++;
        }
    }
    if (nMarked < N) {
        marks.back() = 1;
    }
    return marks;
}

BOOL cStagePlay::CheckLives()
{
    if (m_bSingleStage || m_nLives == INFINITE_LIVES) {
        return TRUE;
    }
    if (m_nLives <= 0) {
        return FALSE;
    }
    m_nLives--;
    m_Status.m_nLives = m_nLives;
    return TRUE;
}

void cStagePlay::SetState(int nState)
{
    if (nState != m_nState) {
        char sz[48];
        snprintf(sz, sizeof(sz), "state %d -> %d", m_nState, nState);
        m_StateLog.push_back(sz);
        WriteLog("stage play: %s", sz);
    }
    m_nState = nState;
}

BOOL cStagePlay::SetupStage(const cEdStage& st, cString* lpWhy, BOOL bMusicRestart)
{
    if (m_lpBeforeSetup) {
        m_lpBeforeSetup(*this);
    }
    RequestStageMusic(st, bMusicRestart);
    // Everything of the last attempt goes first, so a refused stage leaves
    // nothing running.
    ClearStageLists(st);
    if (!SetUpStageMap(st, lpWhy)) {
        return FALSE;
    }
    const cEdChara* lpHero = FindHero(st);
    if (!lpHero) {
        if (lpWhy) {
            *lpWhy = "ステージに主人公が配置されていません。";
        }
        return FALSE;
    }
    // A stage that takes its status from the stock: the hero as the stock
    // left it (the stage itself stays as loaded).
    const BOOL bFromStock = st.m_nStatusFromStock && g_Progress.m_bPlayerSaved;
    cPlayer& player = PlacePlayer(*lpHero, bFromStock);
    ViewOnPlayer(player);
    m_StageVars.assign(1000, 0);
    PlaceStageObjects(st);
    FillFactionLists();
    for (int n = 0; n < 3; n++) {
        const cEdStageMargin& m = st.m_Margin[n];
        m_bRemove[n] = m.m_nLeftOn || m.m_nRightOn || m.m_nTopOn || m.m_nBottomOn;
    }
    m_SubStepMarks = SubStepMarks(m_Constants.m_nSteps, st.m_nShotPrecision);
    m_nEndCode = 0;
    m_nBannerFrames = m_nBanner2Frames = 0;
    m_bDeathShown = 0;
    StartTimeAndLives(st, bFromStock);
    StartStageProgress();
    TakeStageSettings(st);

    // Links, then the flows that run before the stage starts.
    player.InitLinks(nullptr);
    for (cChara& c : m_Charas) {
        c.InitLinks(nullptr);
    }
    RunStartFlows();
    UpdateActivity();
    NoteSolidCharas();
    return TRUE;
}

// The run-time lists emptied and the per-play values of the last attempt
// reset; the play copy of the backgrounds taken from the stage.
void cStagePlay::ClearStageLists(const cEdStage& st)
{
    ClearLists();
    m_nPlayFrames = 0;
    m_lpStage = &st;
    // The play copy of the backgrounds, whose shown flags commands change.
    m_Backgrounds.assign(st.m_vBackground.begin(), st.m_vBackground.end());
    m_Overlays.Clear();
    m_bAutoSaveRequest = 0;
    // A story stage is in progress until the scene leaves it (a save made
    // meanwhile resumes in it); the next stage is asked for anew.
    if (m_bStoryPlay) {
        g_Progress.m_bInStage = 1;
    }
    g_Progress.m_nNextSubStage = 0;
    g_Progress.m_strNextStage = "";
}

// The stage's speed values, its block map and both scroll axes; FALSE with
// the reason when its constants or its size cannot be played.
BOOL cStagePlay::SetUpStageMap(const cEdStage& st, cString* lpWhy)
{
    cString strWhy;
    cPlayConstants k = PlayConstantsFor(st);
    if (!k.Validate(&strWhy)) {
        if (lpWhy) {
            lpWhy->Format("ステージの設定が正しくありません（%s）。", strWhy.c_str());
        }
        return FALSE;
    }
    if (!m_Map.SetUp(st.m_nWidth, st.m_nHeight, &strWhy)) {
        if (lpWhy) {
            *lpWhy = strWhy;
        }
        return FALSE;
    }
    m_Constants = k;
    m_nObjectId = m_nItemId = 0;
    SetUpScroll(st);
    const int nOutside = m_Map.Build(st.m_vBlockCell);
    if (nOutside > 0) {
        WriteLog("ステージの外に置かれたブロック %d 個を除きました", nOutside);
    }
    return TRUE;
}

// Both scroll axes, their automatic scroll and limits.
void cStagePlay::SetUpScroll(const cEdStage& st)
{
    const double dTime = m_Constants.m_dTime;
    m_ScrollX.SetUp(0, st.m_nWidth);
    m_ScrollY.SetUp(1, st.m_nHeight);
    m_ScrollX.SetAutoScroll(st.m_nScrollModeX != 0, st.m_nAutoScrollSpeedX, dTime);
    m_ScrollY.SetAutoScroll(st.m_nScrollModeY != 0, st.m_nAutoScrollSpeedY, dTime);
    m_ScrollX.SetLimits(st.m_nScrollLimit[0], st.m_nScrollLimit[1], st.m_nScrollLimitOn[0], st.m_nScrollLimitOn[1]);
    m_ScrollY.SetLimits(st.m_nScrollLimit[2], st.m_nScrollLimit[3], st.m_nScrollLimitOn[2], st.m_nScrollLimitOn[3]);
    m_Status.m_bAutoScrollX = m_ScrollX.m_bAuto;
    m_Status.m_bAutoScrollY = m_ScrollY.m_bAuto;
    m_Status.m_nScrollSpeedX = st.m_nAutoScrollSpeedX;
    m_Status.m_nScrollSpeedY = st.m_nAutoScrollSpeedY;
}

// The hero: the first placed character that is player-controlled.
const cEdChara* cStagePlay::FindHero(const cEdStage& st)
{
    for (const cEdChara& c : st.m_vCharaCell) {
        if (c.m_sGraphic != 0 && c.m_cControl == CONTROL_PLAYER) {
            return &c;
        }
    }
    return nullptr;
}

// The first player made from the hero's definition (the stock's, with
// bFromStock) at its cell, or where the last stage's clear asked.
cPlayer& cStagePlay::PlacePlayer(const cEdChara& hero, BOOL bFromStock)
{
    const cEdChara* lpHero = &hero;
    cEdChara stocked;
    if (bFromStock) {
        const BOOL bKeep = Compat(COMPAT_STOCK_RESET_825);
        stocked = bKeep && m_bStockedHeroKept ? m_StockedHero : *lpHero;
        g_Progress.RestorePlayerState(0, stocked);
        if (bKeep) {
            m_StockedHero = stocked;
            m_bStockedHeroKept = 1;
        }
        lpHero = &stocked;
    }
    // The start position the last stage's clear asked for: the hero's
    // facing there, then its cell (the stage itself stays as loaded).
    cEdChara forced;
    if (g_Progress.m_bStartPos) {
        forced = *lpHero;
        forced.m_cFaceRight = g_Progress.m_nStartDir != 0 ? 1 : 0;
        lpHero = &forced;
    }
    m_Players.emplace_back();
    cPlayer& player = m_Players.back();
    int hx = lpHero->m_sCellX, hy = lpHero->m_sCellY;
    player.Init(m_nObjectId++, lpHero, (hx + MAP_MARGIN_CELLS) * 32 + 16, (hy + MAP_MARGIN_CELLS) * 32 + 16, nullptr);
    if (g_Progress.m_bStartPos) {
        hx = g_Progress.m_nStartX;
        hy = g_Progress.m_nStartY;
    }
    if (bFromStock) {
        g_Progress.GetSavedHpSp(0, &player.m_nHp, &player.m_nSp);
    }
    player.SetCell(hx, hy, TRUE);
    const double ox = lpHero->GetOffsetX(0, lpHero->m_cFaceRight), oy = lpHero->GetOffsetY(0, lpHero->m_cFaceRight);
    player.m_dX += ox;
    player.m_dRight += ox;
    player.m_dY += oy;
    player.m_dBottom += oy;
    player.ClampX();
    player.ClampY();
    player.m_Graphic.m_Pattern.Select(player.m_nFlying ? 2 : 0, TRUE);
    return player;
}

// The view starts on the player.
void cStagePlay::ViewOnPlayer(cPlayer& player)
{
    m_ScrollX.m_dPos = (int)player.m_dX - 320 + player.m_nWidth / 2;
    m_ScrollY.m_dPos = (int)player.m_dY - 240 + player.m_nHeight / 2;
    m_ScrollX.Clamp();
    m_ScrollY.Clamp();
    player.UpdateDrawRect();
    if (player.m_Def.m_cSight != 0) {
        RebuildSightMask();
    }
}

// Characters (computer-controlled only) with the items they carry, then the
// items no character carries.
void cStagePlay::PlaceStageObjects(const cEdStage& st)
{
    std::vector<char> used(st.m_vItemCell.size(), 0);
    for (const cEdChara& c : st.m_vCharaCell) {
        if (c.m_sGraphic == 0 || c.m_cControl != CONTROL_COMPUTER) {
            continue;
        }
        cItem carried;
        const cItem* lpItem = nullptr;
        if (c.m_nCarryItem >= 0 && c.m_nCarryItem < (int)st.m_vItemCell.size()) {
            carried.Init(m_nItemId++, &st.m_vItemCell[(size_t)c.m_nCarryItem], TRUE);
            lpItem = &carried;
            used[(size_t)c.m_nCarryItem] = 1;
        }
        PlaceCharas(c.m_sCellX, c.m_sCellY, c, lpItem);
    }
    for (size_t i = 0; i < st.m_vItemCell.size(); i++) {
        const cEdItem& it = st.m_vItemCell[i];
        if (!used[i] && it.m_sGraphic != 0) {
            PlaceItems(it.m_sCellX, it.m_sCellY, it);
        }
    }
}

// Faction lists: the first player, then the characters in list order.
void cStagePlay::FillFactionLists()
{
    auto addToFaction = [this](cActor& a) {
        const int f = a.m_nFaction >= 0 && a.m_nFaction < FACTION_COUNT ? a.m_nFaction : 0;
        m_Factions[f].push_back(&a);
    };
    addToFaction(m_Players.front());
    for (cChara& c : m_Charas) {
        addToFaction(c);
    }
}

// The time limit and the lives, the stock's with bFromStock.
void cStagePlay::StartTimeAndLives(const cEdStage& st, BOOL bFromStock)
{
    if (st.m_nTimeLimitOn) {
        m_nTime = st.m_nTimeLimit;
        m_bNoTimeLimit = 0;
    } else {
        m_nTime = 999;
        m_bNoTimeLimit = 1;
    }
    if (bFromStock) {
        // The stock's time stands for the stage's seconds, its lives for the
        // play's; values from a save are brought into their ranges.
        int nTime = m_nTime, nLives = m_nLives;
        g_Progress.GetSavedTimeLives(0, &nTime, &nLives);
        if (!m_bNoTimeLimit) {
            m_nTime = std::max(0, std::min(nTime, 999));
        }
        m_nLives = nLives == INFINITE_LIVES ? nLives : std::max(0, std::min(nLives, MAX_LIVES));
        g_Progress.m_nLives = m_nLives;
    }
    m_Status.m_nTime = m_nTime;
    m_Status.m_bNoTimeLimit = m_bNoTimeLimit;
    m_Status.m_nLives = m_nLives;
    m_nTimeFrames = 0;
    m_nPlayTimeFrames = m_nPlayTime = 0;
}

// The play counters and the score from nothing; the progress's values at
// the stage start saved, which a retry gives back.
void cStagePlay::StartStageProgress()
{
    m_Switches.assign(60, 0);
    m_nSubStep = m_nSubStepCount = 0;
    m_Status.m_nScore = 0;
    // A replay's playback and a single stage's test play count from nothing.
    g_Progress.m_nScore = 0;
    if (m_bReplayPlayback || (m_bTestPlay && m_bSingleStage)) {
        g_Progress.ClearStageTotals();
    }
    g_Progress.m_nLives = m_nLives;
    g_Progress.SaveStageStart();
}

// The stage's banners, frame rate and status window; the backgrounds'
// scroll offsets and the input from nothing.
void cStagePlay::TakeStageSettings(const cEdStage& st)
{
    m_bShowStage = st.m_nShowStage;
    m_bShowReady = st.m_nShowReady;
    m_bShowGameOver = st.m_nShowGameOver;
    // The stage's 30..120; a damaged file's value plays at the default.
    m_nFrameRate = st.m_nFrameRate >= 30 && st.m_nFrameRate <= 120 ? st.m_nFrameRate : 60;
    for (int i = 0; i < 8; i++) {
        m_dBackOffX[i] = m_dBackOffY[i] = 0;
    }
    m_bShowStatus = st.m_nStatusWindow != 0;
    // Nothing pressed before the set-up (a retry's key included) counts
    // towards a key sequence; a button still held from the menu that left
    // stays ignored until it is let go.
    m_Input.Reset();
}

// The flows that run before the stage starts (event 25), then the removals
// and deaths they caused.
void cStagePlay::RunStartFlows()
{
    if (!Compat(COMPAT_START_FLOWS_696)) {
        UpdateActivity();
    }
    cPlayer& player = m_Players.front();
    player.TriggerFlows(TRIGGER_BEFORE_START, nullptr, 0);
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        if (Compat(COMPAT_START_FLOWS_696) || it->m_nAppeared) {
            it->TriggerFlows(TRIGGER_BEFORE_START, nullptr, 0);
        }
        if (it->m_nRemoved || it->m_nHp < 1) {
            if (!it->m_nRemoved) {
                // The death handling of the play: a player-controlled one
                // takes the first player with it. A clear it brings is kept
                // as the stage's end request and taken by the first play
                // frame, so the clear step does not run before the stage
                // has started.
                int nEnd = PLAY_GO_ON;
                CharaDeath(*it, nEnd);
                if (nEnd == PLAY_CLEAR) {
                    m_nEndCode = 1;
                }
            }
            it = RemoveChara(it);
        } else {
            ++it;
        }
    }
}

std::list<cChara>::iterator cStagePlay::RemoveChara(std::list<cChara>::iterator it)
{
    it->ClearLinks();
    const int f = it->m_nFaction >= 0 && it->m_nFaction < FACTION_COUNT ? it->m_nFaction : 0;
    cVector<cActor*>& list = m_Factions[f];
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i] == &*it) {
            list.erase(list.begin() + (long)i);
            break;
        }
    }
    for (size_t i = 0; i < m_Solids.size(); i++) {
        if (m_Solids[i] == &*it) {
            m_Solids.erase(m_Solids.begin() + (long)i);
            break;
        }
    }
    const int nId = it->m_nId;
    if (nId >= 0 && (size_t)nId < m_CharaById.size() && m_CharaById[(size_t)nId] == &*it) {
        m_CharaById[(size_t)nId] = nullptr;
        m_nCharasById--;
    } else {
        m_nCharasById = 0; // indexed again at the next look-up
    }
    return m_Charas.erase(it);
}

void cStagePlay::UpdateActivity()
{
    m_Switches.assign(60, 0);
    // The first player always counts as appeared and on screen.
    for (cPlayer& p : m_Players) {
        p.m_nAppeared = p.m_nOnScreen = 1;
        break;
    }
    for (cChara& c : m_Charas) {
        if (c.m_nDead) {
            continue;
        }
        // The condition is asked anew every sub-step: a character whose
        // condition stops holding disappears again. The view tests read the
        // box; the drawing rectangle follows for those that act
        // (CheckActivation).
        if (CheckActorAppearance(c)) {
            c.m_nAppeared = 1;
            c.m_nOnScreen = c.IsOnScreen() ? 1 : 0;
            c.UpdateInView(m_Switches);
        } else {
            c.m_nAppeared = c.m_nOnScreen = 0;
            c.InView() = 0;
        }
    }
    for (cChara& c : m_Charas) {
        c.ActsNow() = !c.m_nDead && c.m_nAppeared && c.CheckActivation(m_Switches) ? 1 : 0;
    }
    for (cItem& it : m_Items) {
        it.UpdateDrawRect();
        it.m_nAppeared = CheckItemAppearance(it) ? 1 : 0;
        it.m_nOnScreen = it.m_nAppeared && it.IsOnScreen() ? 1 : 0;
    }
    UpdateAttackActivity();
}

void cStagePlay::RebuildSightMask()
{
    if (m_lpSightMask && !m_Players.empty()) {
        BuildSightMask(m_Players.front(), m_lpSightMask, m_lpSightCircle);
    }
}
