// The movement settings of a command (movement kinds 2 to 7 and the warp,
// kind 20): direction or target, time, speed and distance, inertia and the
// animation while moving. Some members mean different things per kind.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

class cEdMove : public cRecord {
public:
    char m_nDesignation;    // g_MoveDesignationTable; kind 20 g_WarpDesignationTable
    char m_nDirection;      // g_DirectionTable; kind 4 g_RotationTable
    short m_nAngle;         // kind 4: start angle
    short m_nAnglePerClone;
    char m_bMirrorRotation; // reverse the rotation when placed facing right
    char m_bTargetX;
    char m_bTargetY;
    short m_nTargetX;       // in blocks (kinds 5 and 6: offset)
    short m_nTargetY;
    short m_nTargetDotX;
    short m_nTargetDotY;
    char m_nTargetType;     // g_TargetCoordTable; kind 20 g_WarpCoordTable
    char m_nTargetUnit;     // g_UnitTable
    char m_nGiantRef;       // g_RefPointTable
    char m_bUntilTarget;
    char m_bNoMoveX;
    char m_bNoMoveY;
    char m_bMirrorX;
    char m_bMirrorY;
    char m_bReverseOnTurn;
    char m_bNoJitter;
    char m_bKeepFacing;
    char m_nTimeMode;       // g_TimeModeTable; kind 4 g_CircleTimeModeTable
    short m_nSpeed;         // tenths of a dot per 1/60 s; kind 4: angle per step
    short m_nSpeedPerClone;
    short m_nDistance;      // kind 4: end angle
    short m_nDistancePerClone;
    char m_nDistanceUnit;   // g_DistanceUnitTable
    short m_nHoming;        // kind 6: homing error; kind 4: radius
    short m_nHomingPerClone;
    char m_bInertia;
    short m_nMaxSpeed;
    double m_dTurnFactor;   // speed correction on a turn under inertia
    char m_nAnimeKind;      // g_AnimeKindTable
    char m_nTargetSlot;     // g_TargetSlotTable

    cEdMove();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    void Validate() {}
    BOOL operator==(const cEdMove& other) const { return IsEqual(*this, other); }
    BOOL operator!=(const cEdMove& other) const { return !(*this == other); }

private:
    void FixVersion(int nFileVersion);
};
