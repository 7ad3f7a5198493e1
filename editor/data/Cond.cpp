#include "framework/Base.h"
#include "editor/data/Cond.h"

cCond::cCond()
{
    SetDefaults();
}

void cCond::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_cKind);
    DeclareField(&m_nValue);
    if (nVersion >= 110) {
        DeclareField(&m_nRandMin);
        DeclareField(&m_nRandMax);
        DeclareField(&m_cLeftSubject);
        DeclareField(&m_cLeftStatus);
        DeclareField(&m_cLeftType);
        DeclareField(&m_cLeftScope);
        DeclareField(&m_sVarNo);
        DeclareField(&m_cRightType);
        DeclareField(&m_cRightSubject);
        DeclareField(&m_cRightStatus);
        DeclareField(&m_cRightScope);
        DeclareField(&m_sRightVarNo);
    } else {
        DeclareField(&m_sScratch);
        DeclareField(&m_sScratch);
    }
    DeclareField(&m_cCompare);
    if (nVersion >= 43) {
        DeclareField(&m_cPercent);
    }
    if (nVersion >= 883) {
        DeclareField(&m_cLeftCoord);
        DeclareField(&m_cRightCoord);
    }
    if (nVersion >= 893) {
        DeclareField(&m_cLeftGiantPos);
        DeclareField(&m_cRightGiantPos);
    }
    DeclareField(&m_cDirection);
}

void cCond::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (g_nFileVersion < DATA_VERSION) {
        Renumber(g_nFileVersion);
    }
    Validate();
}

void cCond::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
}

// A status side of kind 4 whose status number lies at or above a row that a
// later version inserted moves up by nStep; the system subject's statuses are
// a table of their own and stay.
void cCond::RenumberStatusSides(int nThreshold, int nSystemSubject, int nStep)
{
    if (m_cLeftType == 0 && m_cLeftSubject != nSystemSubject && m_cLeftStatus >= nThreshold) {
        m_cLeftStatus += nStep;
    }
    if (m_cRightType == 2 && m_cRightSubject != nSystemSubject && m_cRightStatus >= nThreshold) {
        m_cRightStatus += nStep;
    }
}

void cCond::Renumber(int nFileVersion)
{
    if (nFileVersion < 160 && m_cKind >= 5) {
        m_cKind += 2; // the old kind 5 is the distance condition
    }
    if (nFileVersion <= 160 && m_cKind == COND_SITUATION && m_cLeftStatus == 2) {
        if (m_cCompare == 0 || m_cCompare == 1) {
            m_cCompare = (char)(1 - m_cCompare);
        }
    }
    if (nFileVersion < 168 && m_cKind == COND_STATUS) {
        RenumberStatusSides(10, 2, 1);
    }
    if (nFileVersion < 203 && m_cKind == COND_STATUS) {
        RenumberStatusSides(5, 2, 1);
    }
    if (nFileVersion < 210 && m_cKind == COND_STATE && m_cLeftSubject != 2 && m_cLeftStatus >= 6) {
        m_cLeftStatus += 1;
    }
    if (m_cKind == COND_DISTANCE) {
        if (nFileVersion < 657) {
            m_cLeftSubject = 0;
        }
        if (nFileVersion < 745) {
            m_cLeftType = 0;
        }
        if (nFileVersion < 746) {
            m_cRightType = 1;
            m_cRightSubject = 1;
        }
    }
    if (nFileVersion < 767 && (m_cKind == COND_STATUS || m_cKind == COND_STATE)) {
        // Four targets came before the system subject (2 in those files).
        if (m_cLeftSubject >= 2) {
            m_cLeftSubject += 3;
        }
        if (m_cRightSubject >= 2) {
            m_cRightSubject += 3;
        }
    }
    if (nFileVersion < 883 && m_cKind == COND_STATUS) {
        m_cLeftCoord = 0;
        m_cRightCoord = 0;
        RenumberStatusSides(6, 5, 2);
    }
    if (nFileVersion < 892 && m_cKind == COND_STATUS) {
        m_cLeftGiantPos = 0;
        m_cRightGiantPos = 0;
    }
}

cCondList::cCondList()
{
    SetDefaults();
}

void cCondList::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_cEnabled);
    DeclareField(&m_cJudge);
}

void cCondList::Read(FILE* fp)
{
    cRecord::Read(fp);
    // Lists of 765 and older hold no conditions.
    if (g_nFileVersion > 765) {
        ReadVector(m_vCond, fp);
    }
    Validate();
}

void cCondList::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    WriteVector(m_vCond, fp);
}

BOOL cCondList::operator==(const cCondList& other) const
{
    if (!IsEqual(*this, other) || m_vCond.size() != other.m_vCond.size()) {
        return FALSE;
    }
    for (size_t i = 0; i < m_vCond.size(); i++) {
        if (m_vCond[i] != other.m_vCond[i]) {
            return FALSE;
        }
    }
    return TRUE;
}
