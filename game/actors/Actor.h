// The common base of the objects that move under their own flows: links,
// the definition copy with its running flows, physics, contacts, riding,
// life values and the animations that running commands start.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdChara.h"

#include <functional>
#include "editor/data/EdStageParts.h"
#include "game/actors/ActorInput.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Obj.h"
#include "game/actors/StageServices.h"
#include "game/data/EffectRuns.h"

class cAttack;
class cBlockCell;
class cItem;
struct DDSURFACEDATA;

const int ACTOR_TARGET_SLOTS = 4;
const int ACTOR_SUMMONER_SLOT = 4;
const int ACTOR_GROUPS = 27;
const int ACTOR_CHARA_VARS = 9;
// How deep flows that run at once (before the stage starts) may start one
// another before the chain is cut.
const int MAX_IMMEDIATE_FLOW_DEPTH = 16;

struct cActorRef {
    cActor* m_pActor = nullptr;
    int m_nSlot = 0; // 0..3 a target slot, 4 the summoner
};
struct cAttackRef {
    void* m_pAttack = nullptr;
    int m_nKind = 0; // 0 aims at this actor, 4 owned by it
};
struct cGauge {
    int m_nTimer = 0;
    double m_dLoss = 0;
    double m_dShrink = 0;
    int m_nWidth = 0;
};
struct cRectD {
    double left = 0, top = 0, right = 0, bottom = 0;
};
struct cRectI4 {
    int x = 0, y = 0, w = 0, h = 0;
};
// Counts the moves of hit boxes' edges (any box, any stage): a pair test
// that indexed boxes knows from it when its index no longer holds. The play
// logic runs on one thread.
extern unsigned int g_nHitBoxMoves;
struct cRectD2 {
    cRectD m_Edges;
    cRectI4 m_Scaled;
    cRectI4 m_Base;

    // Both rectangles at once.
    void Set(int x, int y, int w, int h)
    {
        m_Scaled.x = m_Base.x = x;
        m_Scaled.y = m_Base.y = y;
        m_Scaled.w = m_Base.w = w;
        m_Scaled.h = m_Base.h = h;
    }
    // The scaled rectangle from the scale-1 one.
    void Scale(int f)
    {
        m_Scaled.x = f * m_Base.x;
        m_Scaled.y = f * m_Base.y;
        m_Scaled.w = f * m_Base.w;
        m_Scaled.h = f * m_Base.h;
    }
    // The edges for an object whose truncated position is p.
    void UpdateX(int p)
    {
        const double l = p + m_Scaled.x, r = l + m_Scaled.w - 1;
        if (l != m_Edges.left || r != m_Edges.right) {
            m_Edges.left = l;
            m_Edges.right = r;
            g_nHitBoxMoves++;
        }
    }
    void UpdateY(int p)
    {
        const double t = p + m_Scaled.y, b = t + m_Scaled.h - 1;
        if (t != m_Edges.top || b != m_Edges.bottom) {
            m_Edges.top = t;
            m_Edges.bottom = b;
            g_nHitBoxMoves++;
        }
    }
};
struct cInvincibleFrom {
    int m_nAttacker = 0;
    int m_nRemaining = 0;
};
// A running character display effect of an actor: its entry number, mode
// and loop, and the run that animates its value (effect 0 is none).
struct cActorEffectRun {
    int m_nEffect = 0;
    int m_nMode = 0;
    int m_nLoop = 0;
    cCharaEffectRun m_Run;

    void Start(int nEffect, int nMode, int nLoop)
    {
        m_nEffect = nEffect;
        m_nMode = nMode;
        m_nLoop = nLoop;
        m_Run.Start(nEffect, nMode, nLoop);
    }
    // An effect is running when it is not 0 and the database has its run;
    // a number the database lacks runs nothing.
    BOOL IsRunning() const { return m_nEffect != 0 && m_Run.m_lpEffect != nullptr; }
};
// What the drawing keeps of the running display effect.
struct cEffectDrawState {
    double m_dValue = 0;  // the effect's current value
    int m_nFrames = 0;    // frame counter of the blinking kinds
    int m_nPhase = 0;     // blink phase
    int m_nWavePhase = 0; // degrees, advanced per drawn frame of a wave
};
// An animation started by a running command.
struct cActorAnim {
    cAnimPattern m_Seq;
    int m_nAnime = 0;
    int m_bStarted = 0;
    int m_nCountdown = 0;
    int m_nCount2 = 0;
    unsigned int m_nSerial = 0;
    int m_bPaused = 0;
};
// One cursor of the key-condition matching: a run position and the frames
// left in that run.
struct cKeyCursor {
    int m_nPos = 0;
    int m_nRemaining = 0;
};

class cActor : public cObj {
public:
    cActor();
    ~cActor() override;

    using cObj::ClampX;
    using cObj::ClampY;

    void AdjustForScale(int nNew, int nOld, BOOL bImage) override;
    void SetCenter(int x, int y) override;
    void SetCenterReset(int x, int y, cFlowCmdRun* lpCmd) override;
    void SetCenterX(int x) override;
    void SetCenterXReset(int x, cFlowCmdRun* lpCmd) override;
    void SetCenterY(int y) override;
    void SetCenterYReset(int y, cFlowCmdRun* lpCmd) override;

    virtual void Assign(const cActor& src);
    virtual cItem* GetCarriedItem() { return nullptr; }
    virtual int ClampX() { return 0; }
    virtual int ClampY() { return 0; }
    virtual int MoveX() { return 0; }
    virtual int MoveY() { return 0; }
    virtual int UpdateFlows(int) { return 0; }
    virtual void Jump(cFlowCmdRun*) {}
    // Where flow changes made while this actor's own flows run wait (the
    // player character's list), or null.
    virtual cVector<cEdFlowCmd>* PendingFlowCmds() { return nullptr; }

    void Init(const cEdChara* lpDef, double dHomeX, double dHomeY, short sClone);

    // Geometry.
    void SetCell(int nCol, int nRow, BOOL bImage);
    void SetCellX(int nCol);
    void SetCellY(int nRow, BOOL bImage);
    void SaveBox();
    void RestoreBox();
    // A position that is no longer a finite number goes back to the saved box.
    BOOL RestoreIfNotFinite();
    void SetBoxFromImage(int w, int h, BOOL bBottom);
    // The box against characters by the body-hit range option: 0 the body
    // range, 1 the shot range, 2 the shots' range against characters (both
    // centred), 3 32 x 32; another option leaves the box.
    void SetBodyBox(int nOption, const cHitRange& body, const cHitRange& shot, const cHitRange& shotChara);
    int GiantScale() const { return m_Def.m_cGiant >= 1 ? m_Def.m_cGiant : 1; }

    // Movement and physics.
    int MoveXStep(int nMode);
    int MoveYStep(int nMode);
    void ApplyGravity();
    void ApplyGravityChecked();
    void Brake(double& dSpeed, int bBraking) const;
    int DirSign() const { return m_nDir == 1 ? 1 : -1; }
    double FrictionFrom(short sValue) const;
    static int Times16(int nValue) { return 16 * nValue; }
    void ApplyImpact(int nStrength, double dx, double dy, int* lpOut);
    void ImpactSpeed(int nStrength, double dx, double dy);
    void ImpactFromBody(const cActor& other, int* lpOut);
    // The attack's impact along its speed (its facing while it stands still).
    void ImpactFromAttack(const cAttack& a, int* lpOut);
    void MergeImpactY();
    void DecayImpactX();
    void DecayImpactY();
    void ClearImpactY();
    BOOL IsGrounded();
    void LandOnBlock();
    void HitBlockAbove();
    void StopRiding(BOOL bFlag);
    void ClearContacts();
    void TouchLeft(const cObj& o);
    void TouchRight(const cObj& o);
    void TouchTop(const cObj& o);
    void TouchBottom(const cObj& o);
    BOOL IsSqueezedX() const;
    BOOL IsSqueezedY() const;
    double JumpSpeed(double dHeight) const;
    double JumpSpeedHbl(signed char cHeight) const { return JumpSpeed(cHeight * 16.0); }
    int StepsFromSpeed(double dSpeed) const;
    int JumpTenths(signed char cHeight) const;

    // Flows.
    int SetFlows(const cVector<cEdFlow>& flows, BOOL bInsert, int nIndex);
    void RebindFlowRuns();
    void CopyFlowRuns(const cVector<cFlowRun>& src);
    void RemoveFlow(int nRun);
    int RemoveFlows(int nId);
    void RaiseEvent(int nTrigger) { TriggerFlows(nTrigger, nullptr, 0); }
    void TriggerFlows(int nTrigger, cActor* lpTarget, int nFlowId);
    void ResetFlowFlags();
    static int FirstPressedKey(const cActorInput& input);
    int RunCommand(cFlowCmdRun& cmd);
    void StartCommandAnims();
    void RemoveAnimsOfFlow(unsigned int nSerial);
    void RemoveAnimsWithId(int nAnime);
    void PauseAnimsOfFlow(unsigned int nSerial);
    void ResumeAnimsOfFlow(unsigned int nSerial);
    int CurrentAnimValue(BOOL bNoTick);
    // The basic animation set: one pattern per animation of the set (an
    // unknown set takes set 0); nothing when it is the current one unforced.
    void SetAnimeSet(int nSet, BOOL bForce);
    // The shared part of the derived classes' flow update: the command
    // animations, every running flow stepped once (in the death pass only
    // death flows), finished flows stopped, runs marked for removal erased and
    // ended groups cleared. 1 when the loop ended early (removed, or HP gone).
    int StepFlowRuns(BOOL bDeathPass, const std::function<void()>& afterFlows = nullptr);
    // The start of the derived classes' flow update: the base speeds (the
    // automatic scroll's when following it, else 0; vertical only when
    // flying), braking on, the per-step flags cleared, the settle countdown.
    void BeginFlowUpdate(BOOL bFollowScroll);
    // The motion pattern after the flows: the requested motion, or standing
    // (flying) when no inertial speed is left.
    void SelectMotionPattern();
    // Marks group g as ended: its marks are cleared at the end of the update.
    void MarkGroupEnded(int nGroup);
    void ClearEndedGroups();

    // Key conditions.
    BOOL KeyConditions(cFlowRun& run);
    BOOL MatchKeySequence(cFlowRun& run, const cVector<cKeyCond*>& conds, int nEase);
    BOOL MatchKeyCondAt(const cKeyCond& c, const cKeyCursor* lpCursors, int* lpLength);
    static BOOL KeyStateMatches(const cKeyRun& run, int nFrames, const cKeyCond& c, int nSetting);
    static void ShiftCursors(const cActorInput& input, cKeyCursor* lpCursors, int nFrames);
    static BOOL CheckKeyState(const cActorInput& input, const cKeyCond& c);

    // The conditions an actor evaluates itself (state, situation, distance).
    BOOL CheckStatusCond2(const cCond& c);
    BOOL CheckStatusCond3(const cCond& c);
    BOOL CheckDistanceCond(const cCond& c);
    // The range of one distance condition on screen: lines of its band or
    // the outline of its circle; 1 when drawn (also for a shape that draws
    // nothing), 0 when its display settings hide it.
    int DrawDistanceRange(DDSURFACEDATA* lpTarget, const cCond& c, int nCounter, BOOL bPaletteAnim,
                          DDSURFACEDATA* lpWork);
    static void BandInterval(int s, int w, int a, int b, BOOL bWhole, int* lpLow, int* lpHigh);
    BOOL BandOverlaps(int nStart, int nSize, int nLowEdge, int nHighEdge, int nInset, int a, int b, BOOL bWhole,
                      BOOL bVertical, const cActor& target) const;
    // Off screen beyond one of the margin record's sides, or at the map's edge.
    BOOL IsOutsideMargin(const cEdStageMargin& m) const;

    // Movement vectors of the commands; velocities are per sub-step.
    int CommandAngle(const cFlowCmdRun& r) const;
    void CommandTarget(cFlowCmdRun& r) const;
    int ResolveDir(int nSetting, BOOL bFromKey, BOOL bKeyMode, int nFlying) const;
    void EightWayVelocity(double* lpVx, double* lpVy, int* lpFacing, double s, int nSetting) const;
    void AngleVelocity(double* lpVx, double* lpVy, int* lpFacing, double s, int nSetting, int nOffset) const;
    void TowardPointVelocity(double* lpVx, double* lpVy, int* lpFacing, double s, double tx, double ty,
                             const cEdMove& m, int* lpFrames) const;
    // Shots aim with it too: it reads nothing of the actor.
    static BOOL AimVelocity(double* lpVx, double* lpVy, int* lpDir, const cActor* lpTarget, double ax, double ay,
                            double tx, double ty, double s, BOOL bSync, BOOL bNoFlee, BOOL bStop);
    void AimPoint(double* lpX, double* lpY, const cFlowCmdRun& r, const cEdMove& m, const cActor& target) const;
    void AimDispatch(cFlowCmdRun& r, const cEdMove& m, const cActor* lpTarget, double tx, double ty);
    void Aim2D(cFlowCmdRun& r, const cEdMove& m, const cActor* lpTarget, double tx, double ty, BOOL bSync, BOOL bStop);
    void AimX(cFlowCmdRun& r, const cEdMove& m, const cActor* lpTarget, double tx, BOOL bSync, BOOL bStop, BOOL bArrival = TRUE);
    void AimY(cFlowCmdRun& r, const cEdMove& m, const cActor* lpTarget, double ty, BOOL bSync, BOOL bStop);
    void AimAxis(cFlowCmdRun& r, const cEdMove& m, const cActor* lpTarget, double t, BOOL bVertical, BOOL bSync,
                 BOOL bStop, BOOL bArrival);
    void GroundTurn(cFlowCmdRun& r);
    void StayOnScreen(cFlowCmdRun& r, const cEdMove& m);
    int ApplyMove(double vx, double vy, int nDir, cFlowCmdRun& r, const cEdMove& m, BOOL bForceFacing);
    BOOL PlacedFacingRight() const { return m_Def.m_cFaceRight != 0; }
    BOOL FixedFacing() const { return m_Def.m_cFixedDir != 0; }
    int CentreScreenX() const { return m_Graphic.m_Rect.m_nLeft + m_Graphic.m_Rect.m_nWidth / 2; }
    int CentreScreenY() const { return m_Graphic.m_Rect.m_nTop + m_Graphic.m_Rect.m_nHeight / 2; }

    // Life, damage and death.
    int ChangeHp(int a, BOOL bForce, BOOL bGauge);
    void StartHpGauge(int a);
    void ChangeSp(int a, BOOL bGauge);
    void StartSpGauge(int a);
    void StartInvincible();
    void StartInvincibleFrom(int nKey);
    void TickInvincible();
    BOOL IsInvincible() const { return m_nInvincible > 0; }
    BOOL IsInvincibleFrom(int nKey) const;
    // The damage steps both hits share: power against defence, the HP change
    // and the hit effect at the overlap of two boxes. 1 when HP reached 0.
    int TakeHitDamage(int nPower, int nEffect, const cRectD& mine, const cRectD& theirs, int nScale, int* lpDamage);
    int TakeBodyHit(cActor& o, int* lpDamage, int* lpImpact);
    void RaiseBodyHitEvents(cActor& o, int nDamage, int nImpact);
    int TakeAttackHit(cAttack& a, int* lpDamage, int* lpImpact);
    void RaiseAttackHitEvents(cAttack& a, int nDamage, int nImpact);
    int Die();

    // Links (target slots and the summoner), each with its back reference
    // held once; destruction and death clear them.
    void SetTargetSlot(int nSlot, cActor* lpTarget);
    cActor* GetTargetSlot(int nSlot) const;
    void InitLinks(cActor* lpSummoner);
    void ClearLinks();

    int m_nKeepLinks = 0;
    cVector<cActor*> m_Targets;
    cActor* m_pSummoner = nullptr;
    cVector<cActorRef> m_BackRefs;
    cVector<cAttackRef> m_AttackRefs;
    int m_nCreditSummoner = 0;
    signed char m_cCreditFlowId = 0;
    cEdChara m_Def;
    int m_nFlowSerial = 0;
    cVector<cFlowRun> m_FlowRuns;
    cVector<char> m_GroupBlock;
    cVector<char> m_GroupFired;
    cVector<char> m_GroupHold;
    int m_nGroupFiredAny = 0;
    int m_nAux3 = 0;
    double m_dHomeX = 0, m_dHomeY = 0;
    int m_nMoved = 0;
    int m_nMotion = 0;
    int m_nMotionLevel = 0;
    double m_dImpactX = 0, m_dImpactY = 0;
    int m_nImpactApplied = 0;
    double m_dLastImpactY = 0;
    int m_nNoGravity = 0;
    int m_nWallSide = -1;
    int m_nAirborne = 1;
    int m_nJumped = 0, m_nJumping = 0;
    int m_nJumpAux = 0;
    int m_nHeadBump = 0;
    int m_nNoGroundSteps = 0;
    cBlockCell* m_pGroundCell = nullptr;
    cBlockCell* m_pLastGroundCell = nullptr;
    cBlockCell* m_pPrevGroundCell = nullptr;
    int m_nSettleSteps = 0;
    int m_nPinX = 0, m_nPinY = 0;
    int m_nPinScreenX = 0, m_nPinScreenY = 0;
    int m_nEvalAux = 0;
    int m_nDead = 0;
    int m_nDeathFrames = 0;
    int m_nTouchLeft = 0, m_nTouchRight = 0, m_nTouchTop = 0, m_nTouchBottom = 0;
    double m_dTouchSpeedLeft = 0, m_dTouchSpeedRight = 0, m_dTouchSpeedTop = 0, m_dTouchSpeedBottom = 0;
    int m_nRideEnded = 0;
    int m_nRiding = 0;
    int m_nRideTarget = 0;
    cRectD m_rcRideBox;
    cRectD m_rcSavedBox;
    int m_nHp = 0;
    cGauge m_HpGauge;
    int m_nSp = 0;
    cGauge m_SpGauge;
    cVector<int> m_CharaVars;
    int m_nInvincible = 0;
    cList<cInvincibleFrom> m_InvincibleFrom;
    cList<cActorAnim> m_Anims;
    cActorEffectRun m_CharaEffect;
    cEffectDrawState m_EffectDraw;
    int m_nRemoved = 0;
    int m_nAssignAux = 0;
    int m_nSight = 0;
    int m_nHidden = 0;
    cRectD2 m_Box1, m_Box2;
    int m_nDerived1 = 0, m_nDerived2 = 0;

private:
    void BuildRun(cFlowRun& run, const cEdFlow& flow);
    void BuildAnimSchedule(cFlowRun& run);
    void RemoveBackRef(cActor* lpHolder, int nSlot);

    int m_nImmediateDepth = 0;      // flows run at once, nested
    bool m_bDepthLogged = false;
    cVector<char> m_GroupEnded;     // groups whose flow ended this update
    int m_bAnyGroupEnded = 0;

    friend class cFlowRun;
};

// The filters of the character searches.
struct cActorFilter {
    BOOL m_bById = FALSE;
    int m_nId = 0;            // キャラID
    BOOL m_bByVar = FALSE;
    int m_nVar = 0;
    int m_nValue = 0;
    int m_nOp = 0;
    BOOL m_bExcludeOwn = FALSE;
    int m_nOwnId = 0;         // object id
    BOOL m_bExcludeInvincible1 = FALSE;
    BOOL m_bExcludeInvincible2 = FALSE;
    BOOL m_bExcludeBlocks = FALSE;

    BOOL Passes(const cActor& c) const;
};

enum {
    SEARCH_ALL_ON_SCREEN_FIRST = 0,
    SEARCH_ALL = 1,
    SEARCH_ON_SCREEN = 2,
};

// The nearest appeared, living character of the list to a screen point
// (Manhattan distance to the centre of its drawing rectangle; the earlier of
// equals wins).
cActor* FindNearestActor(int x, int y, const cVector<cActor*>& list, int nRange, const cActorFilter& filter);
// The first living character of the list that passes.
cActor* FindFirstActor(const cVector<cActor*>& list, const cActorFilter& filter);
// The most recently linked living object in a link slot of the references.
cActor* FindLastChild(const cVector<cActorRef>& refs, int nSlot, int nFaction, BOOL bAllFactions,
                      const cActorFilter& filter);
// The nearest character to a screen point as shots aim: on screen only when
// off-screen characters take no damage; 無敵 2 characters excluded.
cActor* FindNearestToPoint(int x, int y, const cVector<cActor*>& list, BOOL bOnScreenOnly);

// Off screen beyond one of the margin record's sides, or at the map's edge.
BOOL IsObjOutsideMargin(const cObj& o, const cEdStageMargin& m);

// The player character with the id, else the character with it, else null.
cActor* FindObjectById(int nId);
BOOL SameLink(const cActorRef& p, const cActorRef& q);

// The range of a distance condition in pixels: 16 x its half blocks plus its
// dots, kept within +-INT_MAX / 2.
int DistanceCondRange(const cCond& c);
// The band of distance shapes 0..5 (横, 前, 後, 縦, 前Y, 後Y) for a facing:
// its reach before and after the actor, whether it is whole, and its axis;
// FALSE for another shape.
struct cDistanceBand {
    int nBefore = 0, nAfter = 0;
    BOOL bWhole = FALSE, bVertical = FALSE;
};
BOOL DistanceCondBand(int nShape, BOOL bRight, int r, cDistanceBand* lpBand);
// The range display of the distance conditions of every live, on-screen
// character of the faction lists: their appearance conditions, then their
// flows' start conditions, each in fill batches. bPaletteAnim: the 8-bit
// screen animates the range colours through its palette, so the colours do
// not step here. lpWork: DirectDraw's work surface for large circles (null:
// drawn directly).
void DrawDistanceRanges(DDSURFACEDATA* lpTarget, BOOL bPaletteAnim, DDSURFACEDATA* lpWork);
// The blink counter of the range display (0..31), one for the program.
int& DistanceRangeBlink();

// The movement direction code of a key direction entry (0-9).
int KeyDirToMoveDir(int nKey, BOOL bMode, BOOL bFacingRight);
double PerFrameToStep(double v);
double WaveVelocity(double a, double b, double& dPhase, double dStep, double c);
double WaveAcceleration(double a, double b, double& dPhase, double dStep, double c);
// Installs the handlers and set-ups of the movement command kinds.
void InstallMovementCommands();
int CmdLinearMove(cActor& actor, cFlowCmdRun& r);
int CmdCircleMove(cActor& actor, cFlowCmdRun& r);
int CmdChargeMove(cActor& actor, cFlowCmdRun& r);
int CmdHomingMove(cActor& actor, cFlowCmdRun& r);
int CmdCancelMove(cActor& actor, cFlowCmdRun& r);
int CmdGroundTurnMove(cActor& actor, cFlowCmdRun& r);
int CmdStayOnScreenMove(cActor& actor, cFlowCmdRun& r);
int CmdChangeDirection(cActor& actor, cFlowCmdRun& r);
int CmdJump(cActor& actor, cFlowCmdRun& r);
void SetupCircleMove(cFlowCmdRun& r, cActor& actor);
void SetupHomingMove(cFlowCmdRun& r, cActor& actor);
void SetupJump(cFlowCmdRun& r, cActor& actor);

// Expands every loop command of a command vector into its repeated block,
// the first loop first, until none is left. A count below 1 counts as 1; a
// flow cannot grow past MAX_EXPANDED_COMMANDS (the repetition is cut, with a
// log line): as many as the editor's longest list (999 commands) repeated
// its most times (99), a guard against runaway nesting that cuts no loop the
// editor lets one write without nesting.
const int MAX_EXPANDED_COMMANDS = 99 * 999;
void ExpandLoops(cVector<cEdFlowCmd>& cmds);
BOOL IsLoopCommand(const cEdFlowCmd& cmd);
