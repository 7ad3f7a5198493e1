// A condition that the game evaluates, and the condition set of the
// flow-operation command.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"

// Condition kinds (m_cKind).
enum {
    COND_COMMON_VAR = 1,
    COND_STAGE_VAR = 2,
    COND_CHARA_VAR = 3,
    COND_STATUS = 4,
    COND_STATE = 5,
    COND_SITUATION = 6,
    COND_DISTANCE = 7,
};

class cCond : public cRecord {
public:
    char m_cKind;
    char m_cLeftType;
    char m_cLeftScope;
    char m_cLeftSubject;
    char m_cLeftStatus;
    short m_sVarNo;
    char m_cRightType;
    int m_nValue;
    int m_nRandMin;
    int m_nRandMax;
    char m_cRightSubject;
    char m_cRightStatus;
    char m_cRightScope;
    short m_sRightVarNo;
    char m_cCompare;
    char m_cPercent;
    char m_cLeftCoord;
    char m_cRightCoord;
    char m_cLeftGiantPos;
    char m_cRightGiantPos;
    char m_cDirection;

    cCond();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    void Validate() {}
    BOOL operator==(const cCond& other) const { return IsEqual(*this, other); }
    BOOL operator!=(const cCond& other) const { return !(*this == other); }

private:
    void Renumber(int nFileVersion);
    void RenumberStatusSides(int nThreshold, int nSystemSubject, int nStep);

    // Files before 110 hold two int16 values here that nothing uses.
    short m_sScratch = 0;
};

class cCondList : public cRecord {
public:
    char m_cEnabled; // "条件あり"
    char m_cJudge;   // 0 all conditions, 1 at least one
    cVector<cCond> m_vCond;

    cCondList();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    void Validate() {}
    BOOL operator==(const cCondList& other) const;
    BOOL operator!=(const cCondList& other) const { return !(*this == other); }
};
