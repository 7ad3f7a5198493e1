// The stage being played: the stage's run-time lists (the player, the
// characters, the items and the per-faction lists), the two scroll axes, the
// block map, the play constants and the per-stage values; the set-up that
// turns a loaded stage into a running one, the play frame with its sub-steps,
// the block collision of actors, placing and summoning, and the headless part
// of the play states (banners, lives, miss and game over). It is what the
// actors see as their stage; the scene of the scene manager drives it and
// draws it.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "editor/data/EdShot.h"
#include "game/actors/Attack.h"
#include "editor/data/EdStageParts.h"
#include "game/actors/Chara.h"
#include "game/actors/Item.h"
#include "game/actors/Player.h"
#include "game/actors/StageServices.h"
#include "game/stage/BlockMap.h"
#include "game/stage/HitGrid.h"
#include "game/stage/PlayOverlays.h"

#include <array>
#include <functional>
#include <list>
#include <string>
#include <vector>

class cEdStage;
class cEdSystem;
class cProgress;
struct cPlayScreenSurfaces;
struct DDSURFACEDATA;

// Results of the play frame and its steps.
enum {
    PLAY_GO_ON = 0,
    PLAY_CLEAR = 1,
    PLAY_MISS = 2,
    // A step ends the frame, which has nothing more to do.
    PLAY_END_FRAME = 3,
};

// The states of the stage-play scene.
enum {
    STAGE_STATE_FADE_IN = 0,
    STAGE_STATE_BANNER = 1,
    STAGE_STATE_PLAY = 2,
    STAGE_STATE_PAUSE = 3,
    STAGE_STATE_CLEAR = 4,
    STAGE_STATE_MISS_MENU = 5,
    STAGE_STATE_GAME_OVER = 6,
    STAGE_STATE_FADE_OUT = 7,
};

const int BANNER_FRAMES = 80; // a banner shows while its counter is below this
const int STAGE_NO_LIMIT = 2147483647;
const int PLAY_TIME_MAX = 599999;     // 99 minutes 59.99 seconds
const int MAX_LIVES = 99;

// The play constants a stage's settings give (speed setting, gravity).
cPlayConstants PlayConstantsFor(const cEdStage& stage);

class cStagePlay : public cStageServices {
public:
    class cLogReporter : public cErrorReporter {
    public:
        void Error(const char* lpText) override;
        void Debug(const char* lpText) override;
        std::vector<std::string> m_Errors;
    };

    cStagePlay();
    ~cStagePlay() override;
    cStagePlay(const cStagePlay&) = delete;
    cStagePlay& operator=(const cStagePlay&) = delete;

    // --- what the actors ask of the stage ---
    const cPlayConstants& Constants() override { return m_Constants; }
    cScroll& ScrollX() override { return m_ScrollX; }
    cScroll& ScrollY() override { return m_ScrollY; }
    BOOL Compat(int n) override { return n >= 0 && n < (int)m_Compat.size() ? m_Compat[n] : FALSE; }
    cLogicRandom& Random() override { return m_Random; }
    cErrorReporter& Errors() override { return m_Reporter; }
    // Database sound nSound (16-bit, 0 none) through m_pfnPlaySound, which the
    // scene sets to the game's sound layer.
    void PlaySe(int nSound) override;
    void (*m_pfnPlaySound)(int nSound) = nullptr;
    // The stage's music (id 0 stops it) with its play option, through
    // m_pfnRequestBgm, which the scene sets to the window thread's music.
    void RequestBgm(int nId, int nOption) override;
    void (*m_pfnRequestBgm)(int nId, int nOption) = nullptr;
    BOOL IsTestPlay() override { return m_bTestPlay; }
    BOOL IsStoryPlay() override { return m_bStoryPlay; }
    void RequestAutoSave(BOOL bSave) override { m_bAutoSaveRequest = bSave; }
    int MapShift() override { return m_Map.Shift(); }
    cBlockCell* CellAt(int nIndex) override { return m_Map.At(nIndex); }
    BOOL IsBlockEnabled(cBlockCell& cell) override;
    BOOL CheckFlowConditions(cActor& actor, cFlowRun& run) override;
    const cActorInput& Input(int nPlayer) override;
    // Database animation n: its length in frames up to its end, and a table
    // whose one pattern is its rows (null when there is no such animation).
    int AnimeLength(int nAnime) override;
    const cAnimPatternTable* AnimePatterns(int nAnime) override;
    cVector<int>& CommonVars() override;
    cVector<int>& StageVars() override { return m_StageVars; }
    cPlayStatus& Status() override { return m_Status; }
    const cEdStage* PlayedStage() override { return m_lpStage; }
    // A status operation changed an axis's automatic scroll or its speed:
    // the axis takes both from the play values.
    void AutoScrollChanged(int nAxis) override;
    // Background n of the play copy, null outside.
    cEdBackground* Background(int n) override
    {
        return n >= 0 && n < (int)m_Backgrounds.size() ? &m_Backgrounds[n] : nullptr;
    }
    cActor* FirstPlayer() override { return m_Players.empty() ? nullptr : &m_Players.front(); }
    cVector<cActor*>& FactionList(int n) override;
    cActor* FindCharaById(int nId) override;
    cActor* FindPlayerById(int nId) override;
    const cHitRanges& HitRanges() override { return m_HitRanges; }
    cVector<char>& ActivationSwitches() override { return m_Switches; }
    int SubStep() override { return m_nSubStep; }
    int& ListMessageShown() override { return m_nListMessage; }
    int& EndCode() override { return m_nEndCode; }
    int ApplyItemToPlayer(cItem& item) override;
    cAttackList* Attacks() override { return &m_Attacks; }
    const cEdChara* PaletteChara(int nPalette, int nNo) override;
    const cEdItem* PaletteItem(int nPalette, int nNo) override;
    const cEdBlock* PaletteBlock(int nPalette, int nNo) override;
    void SummonChara(double x, double y, int nFaction, int nFacing, const cEdShot& summon, const cEdChara& def,
                     cActor* lpSummoner) override
    {
        SpawnChara(x, y, nFaction, nFacing, summon, def, lpSummoner);
    }
    void SummonItem(double x, double y, const cEdShot& summon, const cEdItem& def) override
    {
        SpawnItem(x, y, summon, def);
    }
    void SummonBlock(double x, double y, const cEdShot& summon, const cEdBlock& def) override
    {
        SpawnBlock(x, y, summon, def);
    }
    void ClearToggledBlocks() override { m_Toggled.clear(); }
    BOOL NoDamageOffScreen() override;
    void VanishShots(int nFaction, BOOL bOnScreenOnly) override;
    BOOL RemoveAttack(void* lpAttack) override;
    void AddContactEffect(int nEffect, const cRectD& a, const cRectD& b, int nScale) override;

    // --- effects, pictures, messages, the screen colour and transition ---
    void AddEffect(const cEffectStart& e) override;
    void ClearEffects() override { m_Overlays.m_Effects.clear(); }
    void StartScreenEffect(int nEffect, int nType, int nLoop) override;
    int ShowPicture(const cPictureStart& p) override;
    void RemovePicture(int nKey) override;
    void ErasePictures(BOOL bById, int nId) override;
    void SetScreenColor(const cScreenColorChange& c) override { m_Overlays.m_ScreenColor.Set(c); }
    void PauseFor(int nSoundKind, BOOL bWaitKey, int nFrames) override;
    void PauseForMessage(BOOL bWaitKey, int nFrames, BOOL bFollows) override;
    void PauseOnLeftWait(BOOL bMessage) override;
    std::list<cMessageWin>* MessageWindows() override { return &m_Overlays.m_Messages; }
    Font* MessageFont() override { return m_Overlays.m_pMessageFont; }
    void AddPopup(int nKind, int nNumber, int nFrame, int nCharaId) override;
    // The drawing of each at its layer place: pictures of a layer, the
    // effects, the message windows (icons from the sheets), the transition
    // step on the back buffer (lpScreen) and the screen colour.
    void DrawPictures(DDSURFACEDATA* lpTarget, int nLayer, BOOL bFrozen);
    void DrawEffects(DDSURFACEDATA* lpTarget, BOOL bFrozen);
    void DrawMessages(DDSURFACEDATA* lpTarget, const cDrawSheets* lpSheets, BOOL bFrozen);
    void RunScreenTransition(DDSURFACEDATA* lpScreen, BOOL bFrozen);
    // The start of a drawn frame: the back buffer the transition needs.
    void BeginTransitionFrame();
    void DrawScreenColor(DDSURFACEDATA* lpTarget, BOOL bFrozen) { m_Overlays.m_ScreenColor.Draw(lpTarget, bFrozen); }
    cPlayOverlays m_Overlays;
    // The window asked to close while a pause ran: nothing more is shown.
    BOOL CloseRequested() override { return m_Overlays.m_pPauseHost && m_Overlays.m_pPauseHost->CloseRequested(); }
    // The nested loop over the wait just set (bPost: the message's start).
    void RunPause(BOOL bPost);

    // --- set-up ---
    // The compatibility switches of the system data.
    void TakeSwitches(const cEdSystem& system);
    // Turns the stage into a running one (its blocks, player, characters and
    // items, both scroll axes and every per-stage value). FALSE with the
    // reason when the stage cannot be played (its size, its constants, no
    // player character); nothing of the stage is then running.
    // Music restart: a first start, a retry from the miss menu or a replay
    // change (the stage's music is asked for again unless it keeps the same
    // music playing); without it only a different music is asked for.
    BOOL SetupStage(const cEdStage& stage, cString* lpWhy, BOOL bMusicRestart = TRUE);
    void RequestStageMusic(const cEdStage& stage, BOOL bMusicRestart);
    // Called first in every set-up (before anything draws a random number):
    // the owner seeds the generator and starts the play's replay.
    void (*m_lpBeforeSetup)(cStagePlay& play) = nullptr;
    // The sub-step marks for S sub-steps with N hit checks (N = 0: all).
    static std::vector<int> SubStepMarks(int S, int N);
    // The stage-start life check: FALSE when no life is left.
    BOOL CheckLives();

    // --- the play frame and the states ---
    // One frame of state 2 with the first player's two input words. Outside
    // replay playback the buttons pass FilterHeldButtons first, unless the
    // scene took them through TakeHeldButtons for this frame.
    int PlayFrame(WORD wDir, WORD wButtons);
    // After a menu left with a button, every button reads released until all
    // have been let go once.
    WORD FilterHeldButtons(WORD wButtons);
    // The filter, for a scene that records the filtered words in its replay
    // before the frame plays them.
    WORD TakeHeldButtons(WORD wButtons);
    int m_bButtonsTaken = 0;
    // One frame of the scene's states that need no drawing device: the
    // banners, the play frame, the death outcome, miss and game over. The
    // drawing of each state is the scene's; it reads the counters.
    void Update(WORD wDir, WORD wButtons);
    int m_nState = STAGE_STATE_BANNER;
    // The result of the last play frame Update ran: a frame that ended in a
    // miss or a clear is not drawn.
    int m_nFrameResult = PLAY_GO_ON;

    // --- drawing ---
    // One frame of the play screen into the target, in layer order: the back
    // backgrounds, the back blocks, the player, the items, the characters,
    // the front blocks, the front backgrounds, the status bar, the time and
    // the hint. Frozen: animations and effects do not advance.
    void DrawScreen(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen, BOOL bTime, BOOL bHint);
    void DrawBackgrounds(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, int nLayer);
    void DrawMapLayer(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFront);
    void DrawStatus(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s);
    // The value the status bar shows for item 0-4 (world score, score, HP,
    // SP, lives).
    int StatusValue(int nItem);
    // The remaining time; with bTime, the warning sound while it runs short.
    void DrawTime(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bTime, BOOL bFrozen);
    // One frame of the backgrounds' automatic scroll (none while paused).
    void StepBackgrounds(const cPlayScreenSurfaces& s);
    // The player's sight range changed: the darkness overlay is built again
    // into the scene's two sight-mask surfaces (none: nothing is built).
    void RebuildSightMask() override;
    // The HP-check request: a command took a character other than the one
    // running it to no HP, or removed it; cleared when an actor's flows start.
    void RequestDeathCheck() override { m_bHpCheck = 1; }
    void ClearDeathCheck() override { m_bHpCheck = 0; }
    int m_bHpCheck = 0;
    // The deaths the request asks for, run before an actor's move: the first
    // player without HP dies (a miss); then each character marked removed
    // leaves and each live one without HP dies, as a command's death does.
    // PLAY_GO_ON, or what ends the frame (PLAY_CLEAR or PLAY_MISS). When it
    // removes the character *lpCur points at, *lpCur moves on to the next
    // and *lpCurGone is set.
    int CheckHpZero(std::list<cChara>::iterator* lpCur = nullptr, BOOL* lpCurGone = nullptr);
    DDSURFACEDATA* m_lpSightMask = nullptr;
    DDSURFACEDATA* m_lpSightCircle = nullptr;
    // While set (the pause menu of a game that hides the play field while
    // paused) only the backgrounds are drawn.
    int m_bHidePlayField = 0;
    // The shots and swings on screen, after the characters ("attacks" in the
    // draw trace when any is drawn); those of one depth pass (0-7) or all (-1).
    void DrawAttacks(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen, int nDepth = -1);
    // The player, items, characters and attacks, by depth passes when the
    // stage asks for them; a character whose death display has finished is
    // removed.
    void DrawObjects(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen);
    void DrawPlayer(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen);
    // 1 when the (defeated) character's death display has finished.
    int DrawCharaWithGauges(cChara& c, DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen);
    // The layers of the last frame drawn, in order (the draw trace).
    std::vector<std::string> m_DrawLayers;
    // Auto-scroll offsets of the backgrounds; the status bar's switch.
    double m_dBackOffX[8] = {}, m_dBackOffY[8] = {};
    int m_bShowStatus = 1;

    // --- block map and summons ---
    void SpawnBlock(double x, double y, const cEdShot& summon, const cEdBlock& def);
    int FlagBlockOverlap(int nIndex, int nCol, int nRow, const cEdShot& summon);

    // --- block collision ---
    int FindEdgeBlockCell(const cActor& a, int x1, int y1, int x2, int y2);
    int FindFootBlockCell(const cActor& a);
    int FindCornerBlockCell(int l, int t, int r, int b, int nFaction);
    int CollideBlockLeft(cActor& a);
    int CollideBlockRight(cActor& a);
    int CollideBlockTop(cActor& a);
    int CollideBlockBottom(cActor& a);
    int CollideBlocksX(cActor& a);
    int CollideBlocksXBoth(cActor& a);
    int CollideBlocksY(cActor& a);
    int CollideBlocksYBoth(cActor& a);
    void KeepPlayerInViewX(cPlayer& p);
    int KeepPlayerInViewY(cPlayer& p);
    BOOL IsCharaBlocked(const cActor& a);
    BOOL OverlapsSolidChara(const cActor& a);
    // The crush test of the play frame.
    BOOL IsCrushed(const cActor& a);

    // --- placing and summoning ---
    void PlaceCharas(int nCol, int nRow, const cEdChara& def, const cItem* lpItem);
    void PlaceItems(int nCol, int nRow, const cEdItem& def);
    void SpawnChara(double x, double y, int nFaction, int nFacing, const cEdShot& summon, const cEdChara& def,
                    cActor* lpSummoner);
    void SpawnItem(double x, double y, const cEdShot& summon, const cEdItem& def);
    // The life of a summon in sub-steps: tenths of a second x S x 6.
    int SummonLife(const cEdShot& summon) const;
    // Clears a character's links, takes it out of its faction list and erases it.
    std::list<cChara>::iterator RemoveChara(std::list<cChara>::iterator it);
    // The start flows of the set-up (event 25) and the removals and deaths
    // they leave.
    void RunStartFlows();

    // --- attacks and hits ---
    // One sub-step of every attack: its step, gravity, moves, and its end
    // beyond the margins (sub-step 1) or in a block.
    void StepAttacks(int nSubStep);
    // The hits of the sub-step: attacks against actors, body contacts and
    // shots cancelling shots. PLAY_CLEAR, PLAY_MISS or PLAY_GO_ON.
    int ResolveAttacks();
    // The death of an actor hit here: 2 for a player-controlled one (the
    // caller's miss kills it), else the result of its death.
    int KillActor(cActor& a);
    cAttackList m_Attacks;
    int m_bResolvingHits = 0;
    int m_nUsedUpMarks = 0; // attacks marked spent since the last erasure of spent ones
    // The pair tests' grid and its buffers. With m_PairGrid.m_bEveryPair
    // every pair is tested instead (the tests' reference).
    cHitGrid m_PairGrid;
    std::vector<cRectD> m_PairBoxes;
    std::vector<int> m_PairCandidates;

    // --- characters that act as blocks ---
    // The contacts of an actor with the solid characters after its block
    // passes: contact flags, push-out, riding; PLAY_MISS when squeezed.
    int ResolveContacts(cActor& a);
    // Before its move, a rider takes the ridden character's displacement.
    void CarryRider(cActor& a);
    BOOL IsOnRideTarget(const cActor& a);
    cChara* FindSolidBelow(const cActor& a);
    BOOL OverlapsOtherSolid(const cActor& a, int nExcluded);
    void SettleAfterContact(cActor& a, int nAxis);
    BOOL IsSurroundedBySolids(const cActor& a, const cRectD& before);
    BOOL IsSolidChara(const cChara& s, const cActor& a) const;
    cChara* FindSolidById(int nId);
    // The live characters that act as blocks, in list order, listed at each
    // sub-step's start (a summon joins, a removal leaves at once): the
    // contacts look at these only.
    std::vector<cChara*> m_Solids;
    void NoteSolidCharas();
    // The characters by object number for FindCharaById, noted as they are
    // placed or summoned; indexed again from the list when its size tells
    // that it changed otherwise. A number held twice (or beyond
    // MAX_INDEXED_ID): the list is searched.
    static const int MAX_INDEXED_ID = 1 << 22;
    std::vector<cChara*> m_CharaById;
    size_t m_nCharasById = 0;
    BOOL m_bSearchIds = FALSE;
    void NoteCharaId(cChara& c);
    void ReindexCharaIds();

    // --- special blocks and items ---
    // The action of the block under the player's feet; 0 or an item's result.
    int ApplyBlockAction(cPlayer& p);
    // The item of the block under the feet, once a second while standing.
    int PickBlockItem(cPlayer& p);
    void StickToGroundAfterBlock(cPlayer& p);
    // The items the player's item box touches; 0 or the first item's result.
    int TouchItems(cPlayer& p);
    // System sound k (the system data's list), logged in m_SystemSounds and
    // played through m_pfnPlaySystemSound, which the scene sets.
    void PlaySystemSe(int nSound);
    void (*m_pfnPlaySystemSound)(int nSound) = nullptr;
    std::vector<int> m_SystemSounds;

    // --- timers and the stage end ---
    // Once every 60 frames the remaining time moves by nStep (kept within
    // 0..999); 1 when the time is up.
    int TickTimeLimit(int nStep);
    // The play time in 1/100 s from the frames played, up to 99:59.99.
    void CountPlayTime();
    // The clear's totals into the progress record, and the extra lives.
    void AddClearTotals(cProgress& progress);
    // The stage-clear step: its sound, the totals and the ranking values.
    void OnStageClear(cProgress& progress);
    // A close request of the window: taken once, it posts the close through
    // m_pfnPostClose (WM_CLOSE to the main window unless a test sets it).
    BOOL TakeCloseRequest();
    void (*m_pfnPostClose)() = nullptr;
    // Shows one extra-life pop-up; TRUE when the window asked to close
    // meanwhile. Without it the pop-up shows for 30 frames in the nested
    // message loop of the pause host.
    BOOL (*m_pfnShowExtraLife)(cStagePlay& play) = nullptr;
    BOOL ShowExtraLifePopup();
    int m_nPlayTimeFrames = 0;
    int m_nPlayTime = 0;              // 1/100 s, at most PLAY_TIME_MAX
    int m_bRankNew = 0, m_bRankEntered = 0;
    int m_bRankWanted = 0;            // the ranking positions are to be found
    int m_nRankPos[5] = { -1, -1, -1, -1, -1 };
    int m_nRankScore[5] = {};
    int m_bLastStage = 1;             // without m_fnIsLastStage: no next numbered file follows
    // At a clear: whether no next numbered file follows (the ranking values
    // are taken only then); the scene looks for the file.
    std::function<BOOL()> m_fnIsLastStage;

    // --- after a miss ---
    // The death display is over: replay playback goes on with the next
    // replay; otherwise a life is taken (none left: game over), the stock's
    // entries that a death resets are dropped and the stage-start values come
    // back; then the story's miss menu or a restart.
    void MissOutcome();
    // The stage set up again from its start, then its banners (a stage that
    // cannot be set up again: game over).
    void RestartStage(BOOL bMusicRestart);
    int m_nPlayMode = 2;              // the scene manager's play mode (0 story, 1 challenge, 2 free)
    int m_bReplayPlayback = 0;
    int m_bMapOnEachDeath = 0;        // the system's "back to the map after each death" (story)
    // Replay playback: the next replay is taken before the restart.
    std::function<void()> m_fnNextReplay;

    // --- run-time lists and values ---
    cPlayConstants m_Constants;
    cScroll m_ScrollX, m_ScrollY;
    std::array<BOOL, 50> m_Compat{};
    cLogicRandom m_Random;
    cLogReporter m_Reporter;
    cBlockMap m_Map;
    cAnimPatternTable m_AnimeTable;   // what AnimePatterns last returned
    std::vector<int> m_Toggled;       // cells toggled since the last toggling summon command began
    std::list<cPlayer> m_Players;     // one
    std::list<cChara> m_Charas;
    std::list<cItem> m_Items;
    cVector<cActor*> m_Factions[FACTION_COUNT];
    cVector<cActor*> m_NoActors;
    cActorInput m_Input;
    cActorInput m_IdleInput;
    cVector<int> m_StageVars = cVector<int>(1000, 0);
    cPlayStatus m_Status;
    cHitRanges m_HitRanges;
    cVector<char> m_Switches = cVector<char>(60, 0);
    cEdBlock m_ErasedBlock;           // entry 0 of the common palette's blocks
    const cEdStage* m_lpStage = nullptr;
    std::vector<cEdBackground> m_Backgrounds; // the play copy: commands show and hide them

    int m_nSubStep = 0;
    int m_nSubStepCount = 0;
    std::vector<int> m_SubStepMarks;
    int m_nListMessage = 0;
    int m_nEndCode = 0;
    int m_nObjectId = 0;
    int m_nItemId = 0;
    int m_nPlayFrames = 0;
    int m_bDecideHeld = 0;
    int m_nTime = 999;
    int m_bNoTimeLimit = 1;
    int m_nTimeFrames = 0;
    int m_bRemove[3] = { 0, 0, 0 };
    int m_nBannerFrames = 0;
    int m_nBanner2Frames = 0;
    int m_nSubStageNo = 1;
    int m_bShowStage = 1, m_bShowReady = 1, m_bShowGameOver = 1;
    int m_bSingleStage = 0;
    int m_bTestPlay = 0;
    int m_bStoryPlay = 0; // a story game (new or continued) plays the stage
    int m_bAutoSaveRequest = 0; // the stage clear's; 0 at set-up
    int m_nLives = 3;
    // The dead first player's death display has finished (set by its draw);
    // the miss outcome runs at the next frame.
    int m_bDeathShown = 0;
    // The hint line last drawn (for the one who reads the screen).
    cString m_strHintShown;
    // The hero as the stock last made it: with the 8.25 switch a restart
    // starts from it, so the entries a death drops stay as they were.
    cEdChara m_StockedHero;
    int m_bStockedHeroKept = 0;
    int m_nFrameRate = 60;
    int m_nRestarts = 0;
    // The state changes, one line each ("state 1 -> 2"), also written to the
    // log ("stage play: state 1 -> 2"), where a test of the program reads them.
    std::vector<std::string> m_StateLog;
    void SetState(int nState);

private:
    struct cContacts;

    // set-up
    void ClearLists();
    void ClearStageLists(const cEdStage& st);
    BOOL SetUpStageMap(const cEdStage& st, cString* lpWhy);
    void SetUpScroll(const cEdStage& st);
    static const cEdChara* FindHero(const cEdStage& st);
    cPlayer& PlacePlayer(const cEdChara& hero, BOOL bFromStock);
    void ViewOnPlayer(cPlayer& player);
    void PlaceStageObjects(const cEdStage& st);
    void FillFactionLists();
    void StartTimeAndLives(const cEdStage& st, BOOL bFromStock);
    void StartStageProgress();
    void TakeStageSettings(const cEdStage& st);

    // the play frame
    void TakeFrameInput(WORD wDir, WORD wButtons);
    void ClearFrameMarks(cPlayer& player);
    int PlaySubStep(int d, cPlayer& player);
    void CountDownLifetimes();
    void StartSubStep(cPlayer& player);
    int MoveActors(cPlayer& player);
    int StepPlayer(cPlayer& player);
    int MoveCharas(BOOL bBlocks);
    int StepChara(std::list<cChara>::iterator& it, BOOL bBlocks);
    int CrushedCharaDies(std::list<cChara>::iterator& it);
    void RemoveOffStage();
    int PickUpAndHits(cPlayer& player);
    int CharaDeath(cChara& c, int& nEnd);
    int HeroDies();
    int CommandDeath(std::list<cChara>::iterator& it, BOOL* lpRemoved);
    int MovePlayer(cPlayer& p);
    int MoveChara(cChara& c, BOOL bBlockPass);
    void UpdateActivity();

    // contacts with solid characters
    int ResolveFlierContacts(cActor& a);
    void StopFlier(cActor& a, cContacts& k);
    void ClassifySolids(cActor& a, cContacts& k);
    void ClassifyUpperHalf(cActor& a, cChara& s, cContacts& k);
    void OfferLanding(cActor& a, cChara& s, cContacts& k);
    BOOL IsPlaceTaken(cActor& a, double y, BOOL bSolids, int nExcluded);
    void BumpHead(cActor& a, const cContacts& k);
    void LandOnSolid(cActor& a, cContacts& k);
    void ApplySideContacts(cActor& a, const cContacts& k);
    void RaiseSolidEvents(cActor& a, const cContacts& k);
    void PushOutOfBlocks(cActor& a, const cContacts& k);
    void KeepRiding(cActor& a, const cContacts& k);
    void PutUnderUpperSolid(cActor& a, BOOL bTouch);
    void ClearFirstPlayerNoJump();
    cBlockCell* SolidGroundCell(cPlayer& p);
    const cEdItem* BlockItemOf(const cBlockCell& cell);

    // hits
    void UpdateAttackActivity();
    int ResolveAttackHits();
    int HitFaction(int i, int j);
    int HitTarget(cAttack& A, cActor& T, BOOL bOffScreenSafe, BOOL* lpVanish);
    int ApplyAttackHit(cAttack& A, cActor& T, BOOL bInvincible);
    int GiveAttackItem(const cAttack& A);
    void EraseUsedUpAttacks();
    int ResolveBodyContacts();
    int TouchFactions(int i, int j);
    int BodyContact(cActor& R, cActor& U);
    void ResolveShotCancels();
};
