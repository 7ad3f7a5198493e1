#include "framework/Base.h"
#include "editor/data/EdMove.h"

cEdMove::cEdMove()
{
    SetDefaults();
}

void cEdMove::SetDefaults()
{
    Clear();
    m_bMirrorRotation = 1;
    m_bTargetX = 1;
    m_bTargetY = 1;
    m_bUntilTarget = 1;
    m_bMirrorX = 1;
    m_bReverseOnTurn = 1;
    m_nSpeed = 10;
    m_dTurnFactor = 1.0;
}

void cEdMove::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nDesignation);
    DeclareField(&m_nDirection);
    DeclareField(&m_nAngle);
    DeclareField(&m_nAnglePerClone);
    if (nVersion > 157) {
        DeclareField(&m_bMirrorRotation);
    }
    DeclareField(&m_bTargetX);
    DeclareField(&m_bTargetY);
    DeclareField(&m_nTargetX);
    DeclareField(&m_nTargetY);
    DeclareField(&m_nTargetDotX);
    DeclareField(&m_nTargetDotY);
    DeclareField(&m_nTargetType);
    if (nVersion > 890) {
        DeclareField(&m_nTargetUnit);
    }
    if (nVersion > 891) {
        DeclareField(&m_nGiantRef);
    }
    for (char* p : { &m_bUntilTarget, &m_bNoMoveX, &m_bNoMoveY, &m_bMirrorX, &m_bMirrorY,
                     &m_bReverseOnTurn, &m_bNoJitter }) {
        DeclareField(p);
    }
    if (nVersion > 161) {
        DeclareField(&m_bKeepFacing);
    }
    DeclareField(&m_nTimeMode);
    DeclareField(&m_nSpeed);
    DeclareField(&m_nSpeedPerClone);
    DeclareField(&m_nDistance);
    DeclareField(&m_nDistancePerClone);
    if (nVersion > 158) {
        DeclareField(&m_nDistanceUnit);
    }
    DeclareField(&m_nHoming);
    DeclareField(&m_nHomingPerClone);
    DeclareField(&m_bInertia);
    DeclareField(&m_nMaxSpeed);
    DeclareField(&m_dTurnFactor);
    if (nVersion > 161) {
        DeclareField(&m_nAnimeKind);
    }
    if (nVersion > 766) {
        DeclareField(&m_nTargetSlot);
    }
}

void cEdMove::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (g_nFileVersion < DATA_VERSION) {
        FixVersion(g_nFileVersion);
    }
    Validate();
}

void cEdMove::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
}

void cEdMove::FixVersion(int nFileVersion)
{
    if (nFileVersion < 158) {
        m_bMirrorRotation = 0;
    }
    if (nFileVersion < 159) {
        m_nDistanceUnit = 0;
    }
    if (nFileVersion < 162) {
        m_bKeepFacing = 0;
        m_nAnimeKind = 0;
    }
    // "静止アニメ" was inserted as row 1.
    if (nFileVersion < 830 && m_nAnimeKind == 1) {
        m_nAnimeKind = 2;
    }
}
