#include "framework/Base.h"
#include "editor/data/DatabaseRecords.h"

const cString g_SwordDirectionTable[5] = { "前", "後", "上", "下", "" };

namespace {

// Files before 153 held no trustworthy same-as-file-name flag.
void FixSameAsFile(BOOL& bSameAsFile)
{
    if (g_nFileVersion < 153) {
        bSameAsFile = FALSE;
    }
}

const char* const ANIMESET_SLOT_NAMES[ANIMESET_SLOT_COUNT] = { "立ち", "立ち移動", "飛行", "飛行移動" };

} // namespace

// --- cEdAnimeFrame

cEdAnimeFrame::cEdAnimeFrame()
{
    SetDefaults();
}

void cEdAnimeFrame::SetDefaults()
{
    Clear();
    m_nTime = 1;
}

void cEdAnimeFrame::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nFrame);
    DeclareField(&m_nTime);
    DeclareField(&m_bRunCommand);
}

// --- cEdAnime

cEdAnime::cEdAnime()
{
    SetDefaults();
}

void cEdAnime::SetDefaults()
{
    Clear();
    m_nSampleKind = 1;
    m_vFrames.clear();
    m_vFrames.resize(1);
}

void cEdAnime::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion >= 55) {
        DeclareField(&m_nSampleNum);
        DeclareField(&m_nSampleKind);
        DeclareField(&m_nSampleStart);
    }
}

void cEdAnime::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vFrames, fp);
}

void cEdAnime::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vFrames, fp);
}

// --- cEdAnimeSet

cEdAnimeSet::cEdAnimeSet()
{
    SetDefaults();
}

void cEdAnimeSet::SetDefaults()
{
    Clear();
    m_nInvincibleShift = 4;
    m_nBlockShift = 8;
    m_vAnimes.clear();
    m_vAnimes.resize(ANIMESET_SLOT_COUNT);
    for (int i = 0; i < ANIMESET_SLOT_COUNT; i++) {
        m_vAnimes[i].m_strName = ANIMESET_SLOT_NAMES[i];
    }
}

void cEdAnimeSet::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    DeclareField(&m_nInvincibleShift);
    DeclareField(&m_nBlockShift);
    if (nVersion > 118) {
        DeclareField(&m_nFlightShift);
    }
}

void cEdAnimeSet::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vAnimes, fp);
    // Sets before 119 had no flying animations; before 128 they had other names.
    if (g_nFileVersion < 119) {
        m_vAnimes.resize(ANIMESET_SLOT_COUNT);
    }
    if (g_nFileVersion < 128) {
        m_vAnimes.resize(ANIMESET_SLOT_COUNT);
        m_vAnimes[ANIMESET_FLY].m_strName = ANIMESET_SLOT_NAMES[ANIMESET_FLY];
        m_vAnimes[ANIMESET_FLY_MOVE].m_strName = ANIMESET_SLOT_NAMES[ANIMESET_FLY_MOVE];
    }
}

void cEdAnimeSet::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vAnimes, fp);
}

// --- cEdBmpCharaExc

cEdBmpCharaExc::cEdBmpCharaExc()
{
    SetDefaults();
}

void cEdBmpCharaExc::SetDefaults()
{
    Clear();
    m_nGiantSize = 2;
}

void cEdBmpCharaExc::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion > 151) {
        DeclareField(&m_bSameAsFile);
    }
    DeclareField(&m_strPath);
    if (nVersion > 171) {
        DeclareField(&m_bGiant);
        DeclareField(&m_nGiantSize);
    }
}

void cEdBmpCharaExc::Read(FILE* fp)
{
    cRecord::Read(fp);
    FixSameAsFile(m_bSameAsFile);
}

// --- cEdSwordPos

cEdSwordPos::cEdSwordPos()
{
    SetDefaults();
}

void cEdSwordPos::SetDefaults()
{
    Clear();
    m_bMirrorX = TRUE;
}

void cEdSwordPos::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nOffsetX);
    DeclareField(&m_nOffsetY);
    if (nVersion > 137) {
        DeclareField(&m_bMirrorX);
        DeclareField(&m_bMirrorY);
    }
    DeclareField(&m_nDirection);
    DeclareField(&m_nSrcX);
    DeclareField(&m_nSrcY);
    DeclareField(&m_nWidth);
    DeclareField(&m_nHeight);
    DeclareField(&m_nTime);
}

// --- cEdSwordType

cEdSwordType::cEdSwordType()
{
    SetDefaults();
}

void cEdSwordType::SetDefaults()
{
    Clear();
    m_vPositions.clear();
    m_vPositions.resize(1);
    m_vPositions[0].m_nTime = 1;
}

void cEdSwordType::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion > 150) {
        DeclareField(&m_bSameAsFile);
    }
    DeclareField(&m_strBmpLeft);
    DeclareField(&m_strBmpRight);
}

void cEdSwordType::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vPositions, fp);
    FixSameAsFile(m_bSameAsFile);
}

void cEdSwordType::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vPositions, fp);
}

// --- cEdEffectFrame

cEdEffectFrame::cEdEffectFrame()
{
    SetDefaults();
}

void cEdEffectFrame::SetDefaults()
{
    Clear();
    m_nTime = 1;
}

void cEdEffectFrame::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nFrame);
    DeclareField(&m_nTime);
}

// --- cEdEffect

cEdEffect::cEdEffect()
{
    SetDefaults();
}

void cEdEffect::SetDefaults()
{
    Clear();
    m_nWidth = 32;
    m_nHeight = 32;
    m_vFrames.clear();
    m_vFrames.resize(1);
}

void cEdEffect::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion > 150) {
        DeclareField(&m_bSameAsFile);
    }
    DeclareField(&m_strPath);
    DeclareField(&m_nWidth);
    DeclareField(&m_nHeight);
    DeclareField(&m_bAllowEnlarge);
}

void cEdEffect::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vFrames, fp);
    FixSameAsFile(m_bSameAsFile);
}

void cEdEffect::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vFrames, fp);
}

// --- cEdKindEffect, cEdCharaEffect, cEdScrEffect

void cEdKindEffect::SetDefaults()
{
    Clear();
    m_nKind = 1;
}

void cEdKindEffect::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    DeclareField(&m_nKind);
    DeclareField(m_anParam, EFFECT_PARAM_COUNT);
}

BOOL cEdKindEffect::CheckKind(FILE* fp, int nKindCount)
{
    // The kind indexes the catalogue: one past its end cannot be right.
    if (m_nKind < 0 || m_nKind > nKindCount) {
        DataMarkDamaged(fp, "effect kind");
        m_nKind = 0;
        return FALSE;
    }
    return TRUE;
}

void cEdKindEffect::ApplyParamFixes(const EFFECTPARAMFIX* lpFixes, int nFixes,
                                    const cEffectParam (*lpCatalogue)[EFFECT_PARAM_COUNT])
{
    if (g_nFileVersion >= 511) {
        return;
    }
    for (int i = 0; i < nFixes; i++) {
        if (m_nKind == lpFixes[i].nKind) {
            m_anParam[lpFixes[i].nParam] = lpCatalogue[m_nKind][lpFixes[i].nParam].m_nDefault;
        }
    }
}

namespace {
// The wave and circle coarseness came with version 511 (parameter index 0-4).
const EFFECTPARAMFIX CHARA_EFFECT_FIXES[] = { { 4, 4 }, { 5, 4 }, { 10, 3 } };
const EFFECTPARAMFIX SCR_EFFECT_FIXES[] = { { 6, 4 }, { 7, 4 }, { 10, 3 } };
} // namespace

cEdCharaEffect::cEdCharaEffect()
{
    SetDefaults();
}

void cEdCharaEffect::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (!CheckKind(fp, CHARA_EFFECT_KIND_COUNT)) {
        return;
    }
    ApplyParamFixes(CHARA_EFFECT_FIXES, (int)(sizeof(CHARA_EFFECT_FIXES) / sizeof(CHARA_EFFECT_FIXES[0])),
                    g_CharaEffectParamTable);
}

cEdScrEffect::cEdScrEffect()
{
    SetDefaults();
}

void cEdScrEffect::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (!CheckKind(fp, SCR_EFFECT_KIND_COUNT)) {
        return;
    }
    ApplyParamFixes(SCR_EFFECT_FIXES, (int)(sizeof(SCR_EFFECT_FIXES) / sizeof(SCR_EFFECT_FIXES[0])),
                    g_ScrEffectParamTable);
}

// --- cEdPicture

cEdPicture::cEdPicture()
{
    SetDefaults();
}

void cEdPicture::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion > 150) {
        DeclareField(&m_bSameAsFile);
    }
    DeclareField(&m_strPath);
}

void cEdPicture::Read(FILE* fp)
{
    cRecord::Read(fp);
    FixSameAsFile(m_bSameAsFile);
}

// --- cEdSound

cEdSound::cEdSound()
{
    SetDefaults();
}

void cEdSound::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion > 150) {
        DeclareField(&m_bSameAsFile);
    }
    DeclareField(&m_strPath);
}

void cEdSound::Read(FILE* fp)
{
    cRecord::Read(fp);
    FixSameAsFile(m_bSameAsFile);
}

// --- cEdBgm

cEdBgm::cEdBgm()
{
    SetDefaults();
}

void cEdBgm::SetDefaults()
{
    Clear();
    m_nVolume = 100;
}

void cEdBgm::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    if (nVersion > 150) {
        DeclareField(&m_bSameAsFile);
    }
    DeclareField(&m_strPath);
    if (nVersion > 813) {
        DeclareField(&m_nVolume);
    }
}

void cEdBgm::Read(FILE* fp)
{
    cRecord::Read(fp);
    FixSameAsFile(m_bSameAsFile);
}
