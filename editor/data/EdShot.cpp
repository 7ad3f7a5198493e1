#include "framework/Base.h"
#include "editor/data/EdShot.h"

namespace {
std::atomic<cEdShot::EFFECTCOUNTFUNC> s_lpEffectCount{ nullptr };
} // namespace

void cEdShot::SetEffectCountFunc(EFFECTCOUNTFUNC lpFunc)
{
    s_lpEffectCount = lpFunc;
}

cEdShot::cEdShot()
{
    SetDefaults();
}

void cEdShot::SetDefaults()
{
    Clear();
    m_bForceOfUser = 1;
    m_bMirrorRotation = 1;
    m_bMirrorOffsetX = 1;
    m_bMirrorOffsetY = 0;
    m_nGiant = 1;
    m_nAimSlot = 0;
    m_nAimSlot2 = 0;
}

void cEdShot::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nCount);
    DeclareField(&m_nFormation);
    DeclareField(m_anFormationParam, 3);
    if (nVersion > 670) {
        DeclareField(&m_nDirRef);
    }
    DeclareField(&m_nDirection);
    DeclareField(&m_bAimTarget);
    if (nVersion > 766) {
        DeclareField(&m_nAimSlot);
    }
    DeclareField(&m_nAngleOffset);
    DeclareField(&m_nAngleOffsetPerClone);
    if (nVersion > 157) {
        DeclareField(&m_bMirrorRotation);
    }
    DeclareField(&m_nSpread);
    DeclareField(&m_bPosByAngle);
    DeclareField(&m_nClonesPerShot);
    for (short* p : { &m_nOffsetX, &m_nOffsetXPerClone, &m_nOffsetY, &m_nOffsetYPerClone }) {
        DeclareField(p);
    }
    DeclareField(&m_bMirrorOffsetX);
    DeclareField(&m_bMirrorOffsetY);
    DeclareField(&m_nGraphic);
    for (char* p : { &m_nZ, &m_bTransparent, &m_bForceOfUser, &m_nForce, &m_nSpare1, &m_nGiant,
                     &m_nSpare2, &m_nAim }) {
        DeclareField(p);
    }
    DeclareField(m_anAimParam, 3);
    if (nVersion > 766) {
        DeclareField(&m_nAimSlot2);
    }
    if (nVersion > 210) {
        DeclareField(&m_bSyncScroll);
    }
    DeclareField(&m_nSpeed);
    DeclareField(&m_nSpeedPerClone);
    if (nVersion > 212) {
        DeclareField(&m_bAccel);
        DeclareField(&m_nAccel);
        DeclareField(&m_nAccelPerClone);
    }
    // The range value comes before its switch.
    DeclareField(&m_nRange);
    DeclareField(&m_bRange);
    DeclareField(&m_nRangePerClone);
    DeclareField(&m_bKeepAtEnd);
    DeclareField(&m_bLifeTime);
    DeclareField(&m_nLifeTime);
    DeclareField(&m_nLifeTimePerClone);
    DeclareField(&m_bThroughBlock);
    DeclareField(&m_bThroughChara);
    if (nVersion > 635) {
        DeclareField(&m_bThroughBlockChara);
    }
    DeclareField(&m_bDieOnShot);
    DeclareField(&m_nVanish);
    DeclareField(&m_nPower);
    DeclareField(&m_nSpare3);
    DeclareField(&m_nImpact);
    DeclareField(&m_nEffect);
    DeclareField(&m_nItemPalette);
    DeclareField(&m_nItem);
    DeclareField(&m_nSummonType);
    DeclareField(&m_bFailIfHero);
    if (nVersion > 196) {
        DeclareField(&m_bFailIfEnemy);
    }
    DeclareField(&m_nSummonPalette);
    DeclareField(&m_nSummonNo);
    DeclareField(&m_nForceMode);
    DeclareField(&m_bZeroScore);
    DeclareField(&m_bReverseFacing);
    if (nVersion > 761) {
        DeclareField(&m_bAttack);
        DeclareField(&m_nValidFlow);
    }
}

void cEdShot::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (g_nFileVersion < DATA_VERSION) {
        FixVersion(g_nFileVersion);
    }
    Validate();
}

void cEdShot::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
}

void cEdShot::Validate()
{
    EFFECTCOUNTFUNC lpFunc = s_lpEffectCount;
    Validate(lpFunc ? lpFunc() : -1);
}

void cEdShot::Validate(int nEffectCount)
{
    if (m_nGiant <= 0) {
        m_nGiant = 1;
    }
    if (nEffectCount >= 0 && (m_nEffect < 0 || m_nEffect >= nEffectCount)) {
        m_nEffect = 0;
    }
}

void cEdShot::FixVersion(int nFileVersion)
{
    if (nFileVersion < 158) {
        m_bMirrorRotation = 0;
    }
    if (nFileVersion < 197) {
        m_bFailIfEnemy = m_bFailIfHero;
    }
    if (nFileVersion < 212) {
        // Recommended for the four homing movement types.
        m_bSyncScroll = (m_nAim >= 4 && m_nAim <= 7) ? 1 : 0;
    }
    if (nFileVersion < 213) {
        m_bAccel = 0;
        m_nAccel = 0;
        m_nAccelPerClone = 0;
    }
    if (nFileVersion < 636) {
        m_bThroughBlockChara = m_bThroughChara;
    }
    if (nFileVersion <= 670) {
        m_nDirRef = 0;
    }
}
