// What a command creates: the shots of "ショット", the swing of "ソード" and
// the blocks, characters or items that the summon commands place. One layout
// serves the five kinds; some members mean different things per kind.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "editor/data/CloneOffset.h"

class cEdShot : public cRecord {
public:
    char m_nCount;
    char m_nFormation;          // g_FormationTable
    short m_anFormationParam[3]; // g_FormationParamTable
    char m_nDirRef;             // g_DirRefTable
    char m_nDirection;          // g_DirectionTable
    char m_bAimTarget;
    char m_nAimSlot;            // g_TargetSlotTable
    short m_nAngleOffset;
    short m_nAngleOffsetPerClone;
    char m_bMirrorRotation;
    short m_nSpread;
    char m_bPosByAngle;
    char m_nClonesPerShot;
    short m_nOffsetX;
    short m_nOffsetXPerClone;
    short m_nOffsetY;
    short m_nOffsetYPerClone;
    char m_bMirrorOffsetX;
    char m_bMirrorOffsetY;
    short m_nGraphic;
    char m_nZ;
    char m_bTransparent;
    char m_bForceOfUser;
    char m_nForce;
    char m_nSpare1;             // stored and copied only
    char m_nGiant;              // 1 to 10
    char m_nSpare2;             // stored and copied only
    char m_nAim;                // shot: g_AimTable; sword: the sword-type list
    short m_anAimParam[3];      // g_AimParamTable
    char m_nAimSlot2;           // g_TargetSlotTable
    char m_bSyncScroll;
    short m_nSpeed;
    short m_nSpeedPerClone;
    char m_bAccel;
    short m_nAccel;
    short m_nAccelPerClone;
    char m_bRange;
    short m_nRange;             // shot: distance in hbl; summons: lifetime in 1/10 s
    short m_nRangePerClone;
    char m_bKeepAtEnd;
    char m_bLifeTime;
    short m_nLifeTime;
    short m_nLifeTimePerClone;
    char m_bThroughBlock;
    char m_bThroughChara;
    char m_bThroughBlockChara;
    char m_bDieOnShot;
    char m_nVanish;
    int m_nPower;
    short m_nSpare3;            // stored and copied only
    char m_nImpact;
    short m_nEffect;            // effect list of the database, 0 = none
    char m_nItemPalette;        // 0 none, 1 common, 2 stage palette
    short m_nItem;
    char m_nSummonType;         // g_BlockSummonTable
    char m_nSummonPalette;      // g_SummonPaletteTable
    short m_nSummonNo;
    char m_nForceMode;          // g_ForceModeTable
    char m_bFailIfHero;
    char m_bFailIfEnemy;
    char m_bZeroScore;
    char m_bReverseFacing;
    char m_bAttack;
    char m_nValidFlow;          // 0 all, 1-26 the flow with ID "A"-"Z"

    // The length of the database's effect list, or -1 while none is known.
    typedef int (*EFFECTCOUNTFUNC)();
    // Read and Write check m_nEffect against the list this function gives;
    // the owner of the database sets it.
    static void SetEffectCountFunc(EFFECTCOUNTFUNC lpFunc);

    cEdShot();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    // A giant factor below 1 becomes 1; an effect outside a list of
    // nEffectCount entries becomes 0 (not checked when nEffectCount < 0).
    void Validate(int nEffectCount);
    void Validate();
    // Where clone nClone starts relative to its shooter.
    double GetOffsetX(int nClone, int nFacing) const
    {
        return GetCloneOffset(m_nOffsetX, m_nOffsetXPerClone, m_bMirrorOffsetX, nClone, nFacing);
    }
    double GetOffsetY(int nClone, int nFacing) const
    {
        return GetCloneOffset(m_nOffsetY, m_nOffsetYPerClone, m_bMirrorOffsetY, nClone, nFacing);
    }
    BOOL operator==(const cEdShot& other) const { return IsEqual(*this, other); }
    BOOL operator!=(const cEdShot& other) const { return !(*this == other); }

private:
    void FixVersion(int nFileVersion);
};
