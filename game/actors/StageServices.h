// What actors need of the stage being played: its play constants, the two
// scroll axes, the block map's cells and their collision values, the
// compatibility switches, the logic random generator, the players' input, the
// animation lists, the flow-condition test, the record of what is being run
// and the error reporter. The stage-play scene implements it; tests use a
// small fake.
#pragma once
#include <list>
#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "framework/String.h"
#include "editor/data/EdBlock.h"
#include "game/actors/ActorInput.h"
#include "game/actors/ActorReport.h"
#include "game/actors/LogicRandom.h"

class cActor;
class cEdBackground;
class cEdStage;
class cFlowRun;
class cFlowCmdRun;
class cEdSystem;
class cItem;
class cMessageWin;
class Font;
class cAttackList;
class cEdChara;
class cEdItem;
class cEdShot;
struct cRectD;

const int MAP_MARGIN_CELLS = 10;
const int CELL_SIZE = 32;
const int VIEW_WIDTH = 640;
const int VIEW_HEIGHT = 480;
const int FACTION_COUNT = 8;

// The play constants of the running stage, fixed at set-up.
struct cPlayConstants {
    int m_nSteps = 1;            // sub-steps per frame S
    double m_dSteps = 1.0;       // S as a double
    double m_dTime = 1.0;        // time factor T
    double m_dFrictionScale = 1.0;
    double m_dGravity = 0.4;
    double m_dMaxSpeed = 32.0;
    int m_nGroundFactor = 1;
    int m_nnInvincible[4] = { 0, 0, 0, 0 }; // 1/60 s: player any, player per attacker, computer any, computer per attacker
    double m_dStageGravity = 0.4;
    int m_nAirSteps = 0;

    // TRUE when S >= 1, T > 0, gravity > 0 and the friction scale > 0 (all
    // finite); otherwise FALSE with the first bad constant named.
    BOOL Validate(cString* lpWhy) const;
};

// One scroll axis of the stage-play scene.
struct cScroll {
    double m_dPos = 0;       // map coordinate of the view's left (top) edge
    int m_bAtLimit = 0;
    int m_nAxis = 0;         // 0 horizontal, 1 vertical
    int m_nViewSize = VIEW_WIDTH;
    int m_nLower = 0;        // scroll range in map pixels
    int m_nUpper = 0;
    int m_nDefaultLower = MAP_MARGIN_CELLS * CELL_SIZE; // the stage extent
    int m_nDefaultUpper = 0;
    int m_nMargin = MAP_MARGIN_CELLS;
    int m_nExtent = 0;       // map size in pixels
    int m_nCells = 0;
    int m_nStride = 0;
    int m_nShift = 0;        // horizontal: the block map's row shift; vertical 0
    double m_dAutoSpeed = 0; // pixels per sub-step
    int m_bAuto = 0;

    // An axis over a stage of nStageCells cells with the default limits.
    void SetUp(int nAxis, int nStageCells);
    // Keeps the position inside the limits (at-limit set when pinned).
    void Clamp();
    // One sub-step of the automatic scroll.
    void Step();
    // The automatic scroll: nValue tenths of a pixel per frame.
    void SetAutoScroll(BOOL bOn, int nValue, double dTimeFactor);
    // The limits: the stage's own, or from cells nLow / nHigh when switched on.
    void SetLimits(int nLow, int nHigh, BOOL bLow, BOOL bHigh);
};

// One cell of the block map: a block and the latch of its conditions.
class cBlockCell : public cEdBlock {
public:
    BYTE m_bLatched = 0;
};

// The compatibility switches actors read, by the number of their system-data
// field (each restores the named release's behaviour).
enum {
    COMPAT_AUTOSCROLL_AIM_212 = 1,
    COMPAT_FLYER_START_260 = 2,
    COMPAT_CONDITIONS_523 = 3,
    COMPAT_THUNDER_SPACING_554 = 4,
    COMPAT_DAMAGE_TIMING_759 = 17,
    COMPAT_NO_EFFECT_SHOTS_759 = 18,
    COMPAT_DISTANCE_VERTICAL_732 = 13,
    COMPAT_KEYCOND_668 = 6,
    COMPAT_NEGATIVE_SPEED_694 = 8,
    COMPAT_CHARGE_ANGLE_722 = 12,
    COMPAT_CONTINUOUS_FLOW_734 = 14,
    COMPAT_COMPUTER_JUMP_747 = 15,
    COMPAT_CODE_751 = 16,
    COMPAT_HEAD_BUMP_780 = 21,
    COMPAT_WARP_SCROLL_781 = 22,
    COMPAT_LINEAR_NO_MOVE_772 = 20,
    COMPAT_LINEAR_TARGET_782 = 23,
    COMPAT_GROUND_TURN_804 = 25,
    COMPAT_INFINITE_LIVES_818 = 29,
    COMPAT_STOCK_RESET_825 = 31,
    COMPAT_HERO_STANDING_817 = 28,
    COMPAT_GIANT_FLYER_829 = 32,
    COMPAT_IMPACT_SHOTS_840 = 36,
    COMPAT_HERO_SHORT_JUMP_844 = 37,
    COMPAT_ENEMY_JUMP_844 = 38,
    COMPAT_HERO_JUMP_844 = 39,
    COMPAT_MOMENTARY_860 = 41,
    COMPAT_KEY_LATCH_873 = 42,
    COMPAT_IMPACT_WALKER_896 = 46,
    COMPAT_PAUSE_ANIMS_903 = 47,
    COMPAT_CRUSH_911 = 48,
    COMPAT_FALL_GRAVITY_792 = 24,
    COMPAT_HEAD_BUMP_SOLID_807 = 26,
    COMPAT_SOLID_CORRECTION_816 = 27,
    COMPAT_SOLID_TOUCH_837 = 35,
    COMPAT_RIDE_FALL_844 = 40,
    COMPAT_SUMMON_DISABLED_616 = 5,
    COMPAT_LANDING_676 = 7,
    COMPAT_START_FLOWS_696 = 10,
    COMPAT_RELATIVE_ORIGIN_759 = 19,
    COMPAT_SUMMON_FAIL_FLIERS_836 = 34,
    COMPAT_WARP_TARGET_912 = 49,
    COMPAT_WARP_COORDS_821 = 30,
    COMPAT_PICTURE_CENTRE_832 = 33,
    COMPAT_WARP_GIANT_SCREEN_890 = 43,
    COMPAT_STATUS_GIANT_XY_890 = 44,
    COMPAT_CODE_WALKER_Y_890 = 45,
};
// Switch n (1..49) of the system data; 0 outside.
BOOL ReadCompatSwitch(const cEdSystem& system, int n);

// The play values that conditions read of the stage and the progress.
struct cPlayStatus {
    int m_nTime = 999;          // remaining seconds
    int m_bNoTimeLimit = 1;
    int m_nScrollSpeedX = 0;    // automatic-scroll speed settings
    int m_nScrollSpeedY = 0;
    int m_bAutoScrollX = 0;     // automatic scrolling switched on
    int m_bAutoScrollY = 0;
    int m_nScore = 0;
    int m_nLives = 0;           // 999999 = infinite
    int m_nReplayVersion = 0;   // data version of the replay being played back, 0 when none
};

const int INFINITE_LIVES = 999999;

// How the player's hit range of one box is shown in play: mode 0 not, 1
// filled, 2 its frame; colour 0..7 of the eight range colours.
struct cBoxShow {
    int m_nMode = 0;
    int m_nColour = 0;
};

// One hit range of the system settings: a size and whether it sits on the
// bottom of the 32 x 32 image (else centred).
struct cHitRange {
    int m_nWidth = 32;
    int m_nHeight = 32;
    int m_bBottom = 0;
};

// A running effect to start: the Effect list entry, its top-left in map
// pixels, its drawn size, and whether it runs on while the game pauses.
struct cEffectStart {
    int m_nEffect = 0;
    int m_nX = 0, m_nY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bKeepRunning = 0;
};

// A picture to show, as the picture command decided it.
struct cPictureStart {
    int m_nPicture = 0;     // Picture list entry
    int m_nPlace = 0;       // 表示位置 (as the effect command's)
    int m_nUnit = 0;        // 0 blocks, 1 dots
    int m_nX = 0, m_nY = 0;
    int m_nOffX = 0, m_nOffY = 0;
    int m_bFollowScreen = 0;
    int m_bFront = 0;
    int m_nScale = 100;     // percent
    int m_nMode = 0;        // 0 until the decide key, 1 until the stage ends, 2 for a time
    int m_nFrames = 0;
    int m_bPause = 0;
    int m_nFollowId = 0;    // object id of the followed character, 0 none
    double m_dCentreX = 0, m_dCentreY = 0; // the followed character's centre
    int m_bFollowOnce = 0;  // X and Y are set once to the followed centre
    int m_bById = 0;
    int m_nPictureId = 0;
};

// A change of the screen colour.
struct cScreenColorChange {
    int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
    int m_nPercent = 0;
    int m_bRestore = 0;
    int m_nTenths = 0;      // time of the change
    int m_bFlash = 0;
    int m_nFlashes = 1;
};

// The system settings' hit ranges.
struct cHitRanges {
    cHitRange m_HeroWalkBlock, m_HeroFlyBlock, m_HeroWalkChara, m_HeroFlyChara, m_HeroShot, m_HeroItem;
    cHitRange m_EnemyWalkBlock, m_EnemyFlyBlock, m_EnemyWalkChara, m_EnemyFlyChara, m_EnemyShot;
    cHitRange m_ItemChara;
    cHitRange m_HeroShotChara, m_HeroShotShot, m_EnemyShotChara, m_EnemyShotShot;
    // The display of the player's boxes against blocks, items, characters
    // and shots.
    cBoxShow m_ShowBlock, m_ShowItem, m_ShowChara, m_ShowShot;
};

class cStageServices {
public:
    virtual ~cStageServices() {}

    virtual const cPlayConstants& Constants() = 0;
    virtual cScroll& ScrollX() = 0;
    virtual cScroll& ScrollY() = 0;
    virtual BOOL Compat(int nSwitch) = 0;
    virtual cLogicRandom& Random() = 0;
    virtual cErrorReporter& Errors() = 0;

    // The block map: the row shift and the cell at an index, null outside.
    virtual int MapShift() = 0;
    virtual cBlockCell* CellAt(int nIndex) = 0;
    // The cell at a map pixel or at a column and row; null outside the map
    // (a column past the row stride is outside too).
    cBlockCell* CellAtPixel(double x, double y);
    cBlockCell* CellAtColRow(int nCol, int nRow);
    // Whether a cell's block exists now (its appearance conditions).
    virtual BOOL IsBlockEnabled(cBlockCell& cell) = 0;

    // The start-condition test of a flow for the current actor.
    virtual BOOL CheckFlowConditions(cActor& actor, cFlowRun& run) = 0;
    // Player nPlayer's input; an unknown player reads an idle input.
    virtual const cActorInput& Input(int nPlayer) = 0;
    // 6 x the display tenths of animation nAnime before its end mark, and
    // its pattern table (null when none).
    virtual int AnimeLength(int nAnime) = 0;
    virtual const cAnimPatternTable* AnimePatterns(int nAnime) = 0;

    // Variables and play values: common variables (1..1000), stage
    // variables, and the status values.
    virtual cVector<int>& CommonVars() = 0;
    virtual cVector<int>& StageVars() = 0;
    virtual cPlayStatus& Status() = 0;
    // The first player character, or null; the character list of a faction
    // (0..7; another faction gives an empty list).
    virtual cActor* FirstPlayer() = 0;
    virtual cVector<cActor*>& FactionList(int nFaction) = 0;
    // The living character of the stage with an object id, or null.
    virtual cActor* FindCharaById(int nId) = 0;
    // The player character with an object id, or null.
    virtual cActor* FindPlayerById(int nId) = 0;
    virtual const cHitRanges& HitRanges() = 0;
    // The activation switches of the sub-step (60).
    virtual cVector<char>& ActivationSwitches() = 0;
    // 1-based number of the sub-step being run in the frame.
    virtual int SubStep() = 0;
    // The scene's flag that a message of the running command list was shown.
    virtual int& ListMessageShown() = 0;
    // A picture pop-up over a player (graphic kind, number, frame, the
    // player's object id) for the scene's message list; message windows come
    // with the scene's messages, so the default shows none.
    virtual void AddPopup(int /*nKind*/, int /*nNumber*/, int /*nFrame*/, int /*nCharaId*/) {}
    // The game was started by the editor for a test play.
    virtual BOOL IsTestPlay() { return FALSE; }
    // The scene's end request: 0 none, 1 clear, 2 miss.
    virtual int& EndCode() = 0;
    // Gives an item to the first player character; 1 when that ends the stage.
    virtual int ApplyItemToPlayer(cItem& item) = 0;
    // A body-contact effect at the overlap of two boxes, at a scale.
    virtual void AddContactEffect(int nEffect, const cRectD& a, const cRectD& b, int nScale) = 0;

    // Plays entry nSound of the database's Sound list (taken as a 16-bit
    // value; 0 is none). The scene plays it through the game's sound layer;
    // the default is silent.
    virtual void PlaySe(int /*nSound*/) {}

    // Requests of the code-execution command to the scene; the scene
    // overrides them (the defaults do nothing).
    // A character other than the running one may have died: check deaths.
    virtual void RequestDeathCheck() {}
    // An actor's flows start: the deaths its commands cause are asked anew.
    virtual void ClearDeathCheck() {}
    // The player's sight range changed: rebuild the darkness overlay.
    virtual void RebuildSightMask() {}
    // The automatic-scroll speed of an axis (0 x, 1 y) in Status() changed.
    virtual void AutoScrollChanged(int /*nAxis*/) {}

    // The attacks and summons of the commands; the defaults keep no attacks
    // and summon nothing.
    virtual cAttackList* Attacks() { return nullptr; }
    // A palette entry of a summon (palette 0 the common one, 1 the stage's),
    // null outside the palette.
    virtual const cEdChara* PaletteChara(int /*nPalette*/, int /*nNo*/) { return nullptr; }
    virtual const cEdItem* PaletteItem(int /*nPalette*/, int /*nNo*/) { return nullptr; }
    virtual const cEdBlock* PaletteBlock(int /*nPalette*/, int /*nNo*/) { return nullptr; }
    virtual void SummonChara(double /*x*/, double /*y*/, int /*nFaction*/, int /*nFacing*/, const cEdShot&,
                             const cEdChara&, cActor* /*lpSummoner*/) {}
    virtual void SummonItem(double /*x*/, double /*y*/, const cEdShot&, const cEdItem&) {}
    virtual void SummonBlock(double /*x*/, double /*y*/, const cEdShot&, const cEdBlock&) {}
    // A toggling block summon starts: the cells it toggled are forgotten.
    virtual void ClearToggledBlocks() {}
    // The stage setting that off-screen objects take no damage.
    virtual BOOL NoDamageOffScreen() { return FALSE; }
    // What the object and media commands ask of the scene. The defaults
    // do nothing, so a stage without effects, pictures or sound still plays.
    // Whether an actor's box overlaps a block or a solid character.
    virtual BOOL IsCharaBlocked(const cActor&) { return FALSE; }
    // The stage music: a BGM list entry and its loop flag.
    virtual void RequestBgm(int /*nId*/, int /*nLoop*/) {}
    // The game is closing: effects and pictures are no longer started.
    virtual BOOL CloseRequested() { return FALSE; }
    // Running effects: one more, or none left.
    virtual void AddEffect(const cEffectStart&) {}
    virtual void ClearEffects() {}
    // The screen effect: started (effect 0 ends it).
    virtual void StartScreenEffect(int /*nEffect*/, int /*nType*/, int /*nLoop*/) {}
    // Shown pictures: one shown (a key for RemovePicture, 0 when not shown),
    // one taken away, those with an ID (or all) erased.
    virtual int ShowPicture(const cPictureStart&) { return 0; }
    virtual void RemovePicture(int /*nKey*/) {}
    virtual void ErasePictures(BOOL /*bById*/, int /*nId*/) {}
    // The screen colour's change.
    virtual void SetScreenColor(const cScreenColorChange&) {}
    // Background nIndex (0-based) of the stage being played, null outside.
    virtual cEdBackground* Background(int /*nIndex*/) { return nullptr; }
    // The nested pause loop: its sound kind, whether it waits for the decide
    // key, and its frame limit (0 none); returns when the pause ends.
    virtual void PauseFor(int /*nSoundKind*/, BOOL /*bWaitKey*/, int /*nFrames*/) {}
    // The message windows on the play screen (null: the stage shows none)
    // and the font their texts are measured and drawn in (null: none).
    virtual std::list<cMessageWin>* MessageWindows() { return nullptr; }
    virtual Font* MessageFont() { return nullptr; }
    // The pause of a message: as PauseFor with sound kind 1; bFollows when it
    // directly follows another waiting message (no delay before the key).
    virtual void PauseForMessage(BOOL bWaitKey, int nFrames, BOOL /*bFollows*/) { PauseFor(1, bWaitKey, nFrames); }
    // The pause of a message or picture shown until the stage ends: it sets
    // no wait of its own, so the loop runs on what the last wait left.
    virtual void PauseOnLeftWait(BOOL /*bMessage*/) {}
    // A sound of the system's list (the message's opening sound).
    virtual void PlaySystemSe(int /*nSound*/) {}
    // Story play (the stage clear then writes the world-map choices).
    virtual BOOL IsStoryPlay() { return FALSE; }
    // The stage clear's request that a clear leading on to the next numbered
    // story stage saves the story slot (the player's own auto-save switch
    // stays as it is).
    virtual void RequestAutoSave(BOOL /*bSave*/) {}
    // Attacks: those of a faction removed (on screen only, or all), and one
    // attack of an actor's list removed; TRUE when it was taken out of the
    // lists, FALSE when it was only marked (inside the attack pass).
    virtual void VanishShots(int /*nFaction*/, BOOL /*bOnScreenOnly*/) {}
    virtual BOOL RemoveAttack(void* /*lpAttack*/) { return FALSE; }
    // The stage being played (its palette), or null.
    virtual const cEdStage* PlayedStage() { return nullptr; }

    // What the flow runner is running, for the handlers and evaluators.
    cActor* m_pCurActor = nullptr;
    cFlowRun* m_pCurRun = nullptr;
    cFlowCmdRun* m_pCurCmd = nullptr;
};

// The services of the stage being played: the installed ones, or, while none
// is installed, an inert stage without blocks so that nothing can crash.
// (Inline: the play frame asks for it at every step.)
extern cStageServices* g_lpStageServices;
cStageServices& InertStage();
inline cStageServices& Stage()
{
    return g_lpStageServices ? *g_lpStageServices : InertStage();
}
void SetStageServices(cStageServices* lpStage);

// cBlockCell's collision value for an object of a faction: 0 when the cell's
// block does not exist now or the faction passes it, else the block type
// (signed 8-bit: 0 none, 1 collides, 2 kills the hero).
// (Inline: every edge probe asks for it.)
inline int GetCollision(cBlockCell& cell, int nFaction)
{
    if (!cell.m_vCond.empty() && !Stage().IsBlockEnabled(cell)) {
        return 0;
    }
    if (cell.m_cDisabledForce != BLOCK_NO_FORCE && nFaction == (int)cell.m_cDisabledForce) {
        return 0;
    }
    return (signed char)cell.m_cBlockType;
}
