#include "framework/Base.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/CmdFixes.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/ReadRules.h"

namespace {
// A parameter slot that must lie inside a database list, and what it becomes
// when it does not (family-0 kinds; family-1 kinds 15 lower).
struct cSlotRefRule {
    int nKind;
    int nList;
    int nReset;
};
const cSlotRefRule s_aSlotRefRules[] = {
    { CMD_ANIME_SET, DBLIST_ANIMESET, 0 },
    { CMD_ANIME, DBLIST_ANIME, 1 },
    { CMD_EFFECT, DBLIST_EFFECT, 1 },
    { CMD_CHARA_EFFECT, DBLIST_CHARAEFFECT, 1 },
    { CMD_SCR_EFFECT, DBLIST_SCREFFECT, 1 },
    { CMD_PICTURE, DBLIST_PICTURE, 1 },
    { CMD_SOUND, DBLIST_SOUND, 1 },
    { CMD_BGM, DBLIST_BGM, 1 },
};

// Graphic source 4 of "グラフィックの変更" is the character-bitmap list.
const int GRAPHIC_SOURCE_CHARA_BMP = 4;

// The palette list that a summon kind's number indexes.
int SummonListOf(int nKind)
{
    switch (nKind) {
    case CMD_SUMMON_BLOCK: return PALETTE_BLOCK;
    case CMD_SUMMON_CHARA: return PALETTE_CHARA;
    default: return PALETTE_ITEM;
    }
}
} // namespace

cEdFlowCmd::cEdFlowCmd()
{
    ApplyDefaults();
}

void cEdFlowCmd::ApplyDefaults()
{
    Clear();
    m_move.Reset();
    m_shot.Reset();
    m_condList.Reset();
    m_bMuteOffScreen = 1;
}

void cEdFlowCmd::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nFamily);
    DeclareField(&m_nKind);
    DeclareField(&m_nTime);
    DeclareField(&m_nTimePerClone);
    DeclareField(&m_bParallel);
    DeclareField(&m_nSound);
    DeclareField(&m_bMuteOffScreen);
    DeclareField(&m_nAnime);
    DeclareField(&m_strText);
}

void cEdFlowCmd::Read(FILE* fp)
{
    int nFileVersion = DataFileVersion(fp);
    cRecord::Read(fp);
    m_move.Read(fp);
    m_shot.Read(fp);
    // Files up to 763 have no condition set in their commands.
    if (nFileVersion > 763) {
        m_condList.Read(fp);
    }
    ReadVector(m_vecFlow, fp);
    m_vecParam.Read(fp);
    if (nFileVersion < DATA_VERSION) {
        ApplyCmdVersionFixes(*this, nFileVersion);
    }
    ApplyReadRulesToFlows(m_vecFlow, fp);
    Validate();
}

void cEdFlowCmd::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    m_move.Write(fp);
    m_shot.Write(fp);
    m_condList.Write(fp);
    WriteVector(m_vecFlow, fp);
    m_vecParam.Write(fp);
}

int cEdFlowCmd::Validate()
{
    ValidateFamilyAndKind();
    const cCmdRefSource* lpSrc = GetCmdRefSource();
    if (lpSrc) {
        if (!IsInList(*lpSrc, DBLIST_ANIME, m_nAnime)) {
            m_nAnime = 0;
        }
        if (!IsInList(*lpSrc, DBLIST_SOUND, m_nSound)) {
            m_nSound = 0;
        }
    }
    m_vecParam.resize(GetKindInfo()->m_nParamCount, 0);
    if (lpSrc) {
        ValidateReferences();
    }
    for (auto& flow : m_vecFlow) {
        flow.Validate();
    }
    return (int)m_vecFlow.size();
}

// A family or kind outside the tables cannot be a command: it becomes the
// empty command of family 0 rather than an index past a table.
void cEdFlowCmd::ValidateFamilyAndKind()
{
    if (m_nFamily != CMD_FAMILY_FLOW && m_nFamily != CMD_FAMILY_ITEM) {
        m_nFamily = CMD_FAMILY_FLOW;
        m_nKind = CMD_NONE;
    }
    if (!GetKindInfo()) {
        m_nKind = CMD_NONE;
    }
}

void cEdFlowCmd::ValidateReferences()
{
    const cCmdRefSource& src = *GetCmdRefSource();
    int nKind = GetEquivalentKind();
    if (nKind == CMD_SWORD) {
        ValidateSword();
    }
    if (nKind == CMD_GRAPHIC && m_vecParam.At(0) == GRAPHIC_SOURCE_CHARA_BMP
        && !IsInList(src, DBLIST_BMP_CHARAEXC, m_vecParam.At(1))) {
        m_vecParam.At(1) = 1;
    }
    for (const auto& rule : s_aSlotRefRules) {
        if (rule.nKind == nKind && !IsInList(src, rule.nList, m_vecParam.At(0))) {
            m_vecParam.At(0) = rule.nReset;
        }
    }
}

// A sword command lasts as long as its sword type's positions together.
void cEdFlowCmd::ValidateSword()
{
    const cCmdRefSource& src = *GetCmdRefSource();
    cEdShot* lpShot = m_shot.Get();
    if (!lpShot) {
        return;
    }
    if (!IsInList(src, DBLIST_SWORDTYPE, lpShot->m_nAim)) {
        lpShot->m_nAim = 0;
    }
    if (!IsInList(src, DBLIST_SWORDTYPE, lpShot->m_nAim)) {
        return; // no sword type at all
    }
    long long nTime = src.GetSwordTypeTime(lpShot->m_nAim);
    m_nTime = (short)std::max(0LL, std::min(nTime, (long long)MAX_SWORD_TIME));
}

void cEdFlowCmd::CheckPaletteRefs()
{
    const cCmdRefSource* lpSrc = GetCmdRefSource();
    int nKind = GetEquivalentKind();
    cEdShot* lpShot = m_shot.Get();
    if (lpSrc && lpShot && m_nFamily == CMD_FAMILY_FLOW) {
        if (nKind == CMD_SHOT || nKind == CMD_SWORD) {
            // The acquired item's palette: 1 common, 2 stage.
            int nPalette = lpShot->m_nItemPalette - 1;
            if ((nPalette == PALETTE_COMMON || nPalette == PALETTE_STAGE)
                && !IsInPalette(*lpSrc, nPalette, PALETTE_ITEM, lpShot->m_nItem)) {
                lpShot->m_nItemPalette = 0;
                lpShot->m_nItem = 0;
            }
        }
        if (nKind >= CMD_SUMMON_BLOCK && nKind <= CMD_SUMMON_ITEM) {
            int nPalette = lpShot->m_nSummonPalette;
            if ((nPalette == PALETTE_COMMON || nPalette == PALETTE_STAGE)
                && !IsInPalette(*lpSrc, nPalette, SummonListOf(nKind), lpShot->m_nSummonNo)) {
                lpShot->m_nSummonNo = 1;
            }
        }
    }
    if (lpSrc && nKind == CMD_GET_ITEM && m_vecParam.size() >= 2) {
        int nPalette = m_vecParam.At(0);
        if ((nPalette == PALETTE_COMMON || nPalette == PALETTE_STAGE)
            && !IsInPalette(*lpSrc, nPalette, PALETTE_ITEM, m_vecParam.At(1))) {
            m_vecParam.At(1) = 1;
        }
    }
    for (auto& flow : m_vecFlow) {
        flow.CheckPaletteRefs();
    }
}

bool cEdFlowCmd::operator==(const cEdFlowCmd& other) const
{
    return cRecord::IsEqual(*this, other) && m_move.IsSame(other.m_move)
        && m_shot.IsSame(other.m_shot) && m_condList.IsSame(other.m_condList)
        && m_vecParam == other.m_vecParam && m_vecFlow == other.m_vecFlow;
}
