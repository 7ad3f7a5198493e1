// Attacks: the shots that the shot command fires and the swings of the sword
// command, the stage's list of them, the formations that place shots and
// summoned objects, and the movement kinds of a flying shot.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdShot.h"
#include "game/actors/Actor.h"
#include "game/actors/Obj.h"

#include <list>
#include <vector>

class cEdSwordType;

enum {
    CMD_KIND_SHOT = 11,
    CMD_KIND_SUMMON_BLOCK = 13,
    CMD_KIND_SUMMON_CHARA = 14,
    CMD_KIND_SUMMON_ITEM = 15,
};

// The kinds of attack references an actor holds.
enum {
    ATTACK_REF_TARGET = 0,
    ATTACK_REF_OWNED = 4,
};

// The movement kinds of a flying shot.
enum {
    SHOT_MOVE_STRAIGHT = 0,
    SHOT_MOVE_AIM_PLAYER = 1,
    SHOT_MOVE_AIM_NEAREST = 2,
    SHOT_MOVE_AIM_TARGET = 3,
    SHOT_MOVE_HOME_PLAYER = 4,
    SHOT_MOVE_HOME_NEAREST = 5,
    SHOT_MOVE_HOME_TARGET = 6,
    SHOT_MOVE_HOME_NEAREST2 = 7,
    SHOT_MOVE_WAVE = 8,
    SHOT_MOVE_FALL = 9,
    SHOT_MOVE_KINDS = 10,
};

// The formations.
enum {
    FORMATION_STRAIGHT_A = 0,
    FORMATION_STRAIGHT_B = 1,
    FORMATION_SPREAD = 2,
    FORMATION_THUNDER = 3,
    FORMATION_BURST = 4,
    FORMATION_SURROUND = 5,
    FORMATION_COUNT = 6,
};

// The resolved direction codes.
enum {
    DIR_LEFT = 2,
    DIR_RIGHT = 3,
    DIR_UP = 6,
    DIR_DOWN = 7,
    DIR_UP_LEFT = 8,
    DIR_DOWN_LEFT = 9,
    DIR_UP_RIGHT = 10,
    DIR_DOWN_RIGHT = 11,
};

// Live attacks a stage may hold at once. Real stages stay far below it; a
// flow that fires every sub-step would otherwise take all memory.
const size_t MAX_LIVE_ATTACKS = 50000;

// What a command hands to a formation and a formation to the spawner, for
// one clone of the formation.
struct cSpawnRec {
    int m_nClone = 0;
    double m_dSpeed = 0;  // pixels per frame
    int m_nAngle = 0;     // degrees
    int m_nRange = 0;     // half blocks
    int m_nLife = 0;      // tenths of a second
    double m_dVx = 0, m_dVy = 0; // pixels per frame
    int m_nX = 0, m_nY = 0;
    int m_nBaseX = 0, m_nBaseY = 0;
    int m_nStepX = 0, m_nStepY = 0;
    int m_nColStepX = 0, m_nColStepY = 0;
    int m_nW = 0, m_nH = 0;
    int m_nOffX = 0, m_nOffY = 0;
    int m_nDir = 0;
};

class cAttack : public cObj {
public:
    cAttack() {}
    ~cAttack() override;

    void OnScale(int nNew) override;
    void AdjustForScale(int nNew, int nOld, BOOL bImage) override;
    void UpdateBoxesX() override { m_AttackBox.UpdateX((int)m_dX); }
    void UpdateBoxesY() override { m_AttackBox.UpdateY((int)m_dY); }

    // Set-up: command kind 12 a sword swing, any other a shot.
    void Init(int nNumber, cActor* lpOwner, int nKind, const cEdShot& def, const cSpawnRec& spawn);
    // One sub-step of behaviour; 1 when the attack ends.
    int Step();
    int SwordStep();
    int MoveX();
    int MoveY();
    // Keeps the attack inside the map (one narrower than the margin); 0 or 3.
    int ClampX();
    BOOL IsInBlock() const;
    // The acceleration vector along a velocity.
    void DirectionUnit(double vx, double vy);

    // Links to the owner and the target with their back references.
    void SetOwner(cActor* lpOwner);
    void SetTarget(cActor* lpTarget);
    void Unlink();

    BOOL HasHit(int nId) const;
    // Power, impact or an item.
    BOOL HasEffect() const { return m_Def.m_nPower != 0 || m_Def.m_nImpact != 0 || m_Def.m_nItemPalette != 0; }
    int GiantScale() const { return m_Def.m_nGiant >= 1 ? m_Def.m_nGiant : 1; }

    int m_nOwnerNo = 0;
    int m_bShot = 1;
    int m_nRangeSteps = 0;
    int m_nLifeSteps = 0;
    int m_nStep = 0;
    int m_nSwordFrame = 0;
    double m_dAccel = 0;
    double m_dAimSpeed = 0;
    double m_dVx = 0, m_dVy = 0;
    int m_bAccel = 0;
    int m_nTurnStep = 0;
    int m_nEndStep = 0;
    int m_bTurned = 0;
    double m_dWavePhase = 0;
    double m_dWaveSin = 0, m_dWaveCos = 0;
    cRectD2 m_AttackBox;
    // Object numbers of the actors this attack has hit (numbers, never
    // pointers: a hit actor may be gone).
    std::vector<int> m_HitList;
    cEdShot m_Def;
    cActor* m_pTarget = nullptr;
    cActor* m_pOwner = nullptr;
    int m_bUsedUp = 0;
    int m_bAttackEvent = 0;
    int m_nAttackFlow = 0;
    std::list<cAttack>::iterator m_Self; // its node in the stage's list

private:
    void MoveStep();
    void AimAt(const cActor* lpTarget);
    void HomeOn(const cActor* lpTarget);
    void Wave();
    int DistanceSteps(int nParam) const;
};

// The stage's attacks: the list and one list of pointers per faction.
class cAttackList {
public:
    cAttackList() {}
    ~cAttackList() { Clear(); }
    cAttackList(const cAttackList&) = delete;
    cAttackList& operator=(const cAttackList&) = delete;

    // A fresh attack at the end of the list (not yet in a faction list), or
    // null once MAX_LIVE_ATTACKS are alive (logged once per stage).
    cAttack* Create();
    // Puts a set-up attack in its faction's list. FALSE (the attack erased)
    // when its faction is outside 0..7.
    BOOL Register(cAttack& a);
    // Erases an attack: out of its faction list, unlinked, destroyed.
    std::list<cAttack>::iterator Erase(std::list<cAttack>::iterator it);
    void Erase(cAttack& a) { Erase(a.m_Self); }
    void Clear();
    size_t Size() const { return m_List.size(); }

    std::list<cAttack> m_List;
    std::vector<cAttack*> m_Factions[FACTION_COUNT];
    int m_nCounter = 0;       // number of the next attack
    BOOL m_bCapLogged = FALSE;
};

// The direction code a record's 方向 gives for a user.
int ResolveShotDir(const cEdShot& def, const cActor& user);
// Angle in degrees of a resolved direction (0 left, 90 up).
int DirAngle(int nDir);

// The spawners of the commands.
void SpawnShots(cAttackList& list, cActor& owner, const cEdShot& def);
void SummonObjects(cActor& owner, int nKind, const cEdShot& def);
// A formation parameter clamped to its range in the formation table.
int FormationParam(const cEdShot& def, int nParam);
// Angle from a point (world) to the user's aim target.
int AimAngle(double x, double y, cActor& owner, const cEdShot& def, cSpawnRec& spawn);

// The sword type of a number, null when the database has none.
const cEdSwordType* SwordTypeOf(int nNumber);

// Installs the handlers of the shot, sword and summon commands.
void InstallAttackCommands();
int CmdShot(cActor& actor, cFlowCmdRun& r);
int CmdSword(cActor& actor, cFlowCmdRun& r);
int CmdSummonBlock(cActor& actor, cFlowCmdRun& r);
int CmdSummonChara(cActor& actor, cFlowCmdRun& r);
int CmdSummonItem(cActor& actor, cFlowCmdRun& r);
