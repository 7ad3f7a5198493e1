#include "framework/Base.h"
#include "editor/data/EdChara.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/EdObjectTables.h"

namespace {
typedef cEdChara C;

void CopyFlowGroup(C& to, const C& from)
{
    to.m_vFlow = from.m_vFlow;
    // A character that takes its flows always has one.
    if (to.m_vFlow.empty()) {
        to.m_vFlow.push_back(cEdFlow());
    }
}

void (*const s_CharaGroups[CHARA_GROUP_COUNT])(C&, const C&) = {
    CopyNameGroup<C>,
    CopyMembers<C, &C::m_cControl, &C::m_cPlayerNo>,
    CopyMembers<C, &C::m_cForce>,
    CopyMembers<C, &C::m_cCharaId>,
    CopyAppearanceGroup<C>,
    CopyMembers<C, &C::m_cFaceRight>,
    CopyMembers<C, &C::m_cClones>,
    CopyMembers<C, &C::m_sStartX, &C::m_sCloneX, &C::m_cInvertX>,
    CopyMembers<C, &C::m_sStartY, &C::m_sCloneY, &C::m_cInvertY>,
    CopyMembers<C, &C::m_cSheet, &C::m_sGraphic, &C::m_sGraphicOffset>,
    CopyMembers<C, &C::m_sAnimeSet>,
    CopyMembers<C, &C::m_cZ>,
    CopyMembers<C, &C::m_cTransparent>,
    CopyMembers<C, &C::m_sInitEffect, &C::m_cInitEffectType, &C::m_cInitEffectLoop>,
    CopyMembers<C, &C::m_sDeathEffect, &C::m_cDeathEffectType>,
    CopyMembers<C, &C::m_cMark, &C::m_sMarkNo>,
    CopyMembers<C, &C::m_cFixedDir>,
    CopyMembers<C, &C::m_cFlight>,
    CopyMembers<C, &C::m_cInvincible, &C::m_cInvincibleEffect>,
    CopyMembers<C, &C::m_cBlockChara>,
    CopyMembers<C, &C::m_cGiant>,
    CopyMembers<C, &C::m_cAutoScrollSync>,
    CopyMembers<C, &C::m_cSight, &C::m_cSightRange>,
    CopyMembers<C, &C::m_nHp>,
    CopyMembers<C, &C::m_nSp>,
    CopyMembers<C, &C::m_cBodyHitRange>,
    CopyMembers<C, &C::m_nBodyHitPower>,
    CopyMembers<C, &C::m_cBodyHitImpact>,
    CopyMembers<C, &C::m_sBodyHitEffect>,
    CopyMembers<C, &C::m_nDefence>,
    CopyMembers<C, &C::m_cImpactResist>,
    CopyMembers<C, &C::m_sStopEase>,
    CopyMembers<C, &C::m_cActionRange, &C::m_cActionJudge>,
    CopyMembers<C, &C::m_sGroupNo, &C::m_cHasGroup>,
    CopyMembers<C, &C::m_nScore>,
    CopyMembers<C, &C::m_cCarrySameCell>,
    CopyFlowGroup,
};
} // namespace

cEdChara::cEdChara()
{
    SetDefaults();
}

void cEdChara::SetDefaults()
{
    m_nCarryItem = 0;
    ClearHead(CHARA_GROUP_COUNT);
    m_cControl = CONTROL_COMPUTER;
    m_cForce = 1;
    m_cZ = 3;
    m_cInitEffectLoop = 1;
    m_nHp = 10;
    m_nDefence = 0;
    m_cSheet = GRAPHIC_KIND_CHARA;
    m_sGraphic = 0;
    m_cGiant = 1;
    m_sStopEase = 10;
    m_cFixedDir = 1;
    m_cCarrySameCell = 1;
}

void cEdChara::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareHeadFields();
    DeclareField(&m_cFaceRight);
    DeclareField(&m_cClones);
    DeclareField(&m_sStartX);
    DeclareField(&m_sCloneX);
    DeclareField(&m_sStartY);
    DeclareField(&m_sCloneY);
    DeclareField(&m_cInvertX);
    DeclareField(&m_cInvertY);
    DeclareField(&m_sGraphic);
    DeclareField(&m_cSheet);
    DeclareField(&m_sGraphicOffset);
    DeclareField(&m_sAnimeSet);
    DeclareField(&m_cZ);
    DeclareField(&m_cTransparent);
    DeclareField(&m_sInitEffect);
    if (nVersion >= 196) {
        DeclareField(&m_cInitEffectType);
    }
    DeclareField(&m_cInitEffectLoop);
    DeclareField(&m_sDeathEffect);
    if (nVersion >= 196) {
        DeclareField(&m_cDeathEffectType);
    }
    DeclareField(&m_cMark);
    DeclareField(&m_sMarkNo);
    DeclareStateFields(nVersion);
}

void cEdChara::DeclareStateFields(int nVersion)
{
    DeclareField(&m_cControl);
    DeclareField(&m_cPlayerNo);
    DeclareField(&m_cForce);
    DeclareField(&m_cCharaId);
    DeclareField(&m_cFlight);
    DeclareField(&m_cFixedDir);
    DeclareField(&m_cInvincible);
    if (nVersion >= 285) {
        DeclareField(&m_cInvincibleEffect);
    }
    DeclareField(&m_cBlockChara);
    DeclareField(&m_cGiant);
    if (nVersion >= 210) {
        DeclareField(&m_cAutoScrollSync);
    }
    DeclareField(&m_cSight);
    DeclareField(&m_cSightRange);
    DeclareField(&m_nHp);
    DeclareField(&m_nSp);
    DeclareField(&m_sStopEase);
    if (nVersion >= 201) {
        DeclareField(&m_cBodyHitRange);
    }
    DeclareField(&m_nBodyHitPower);
    DeclareField(&m_cBodyHitImpact);
    DeclareField(&m_sBodyHitEffect);
    if (nVersion >= 168) {
        DeclareField(&m_nDefence);
    }
    DeclareField(&m_cImpactResist);
    DeclareField(&m_nScore);
    DeclareField(&m_cCarrySameCell);
    DeclareField(&m_cHasGroup);
    DeclareField(&m_sGroupNo);
    DeclareField(&m_cActionRange);
    DeclareField(&m_cActionJudge);
}

void cEdChara::ReadCellPos(cDataReader& reader)
{
    cEdObjectHead::ReadCellPos(reader);
    reader.Read(&m_nCarryItem, sizeof(m_nCarryItem));
}

void cEdChara::WriteCellPos(FILE* fp)
{
    cEdObjectHead::WriteCellPos(fp);
    DataWrite(fp, &m_nCarryItem, sizeof(m_nCarryItem));
}

void cEdChara::InsertInheritFlag(int nFlag)
{
    m_bbInherit.resize(CHARA_GROUP_COUNT, 0);
    m_bbInherit.ShiftUp(nFlag);
    m_bbInherit.At(nFlag) = 1;
}

void cEdChara::ApplyVersionFixes(int nFileVersion)
{
    if (nFileVersion < 168) {
        m_nDefence = 0;
        InsertInheritFlag(27);
    }
    if (nFileVersion < 196) {
        m_cInitEffectType = 0;
        m_cDeathEffectType = 0;
    }
    if (nFileVersion <= 200) {
        m_cBodyHitRange = 0;
        InsertInheritFlag(24);
    }
    // "32x32" moved from 2 to 3.
    if (nFileVersion < 206 && m_cBodyHitRange > 1) {
        m_cBodyHitRange++;
    }
    if (nFileVersion < 210) {
        m_cAutoScrollSync = 0;
        InsertInheritFlag(21);
    }
    FixShotSheetNumber(nFileVersion);
    if (nFileVersion < 285) {
        m_cInvincibleEffect = 1;
    }
}

void cEdChara::ApplyInheritance()
{
    InheritGroups(*this, s_CharaGroups);
}

void cEdChara::ValidateDatabaseRefs()
{
    int nBitmaps = GetDatabaseListLength(DBLIST_BMP_CHARAEXC);
    if (m_cSheet == GRAPHIC_KIND_SPECIAL && nBitmaps >= 0 && !IsListIndex(m_sGraphic, nBitmaps)) {
        m_sGraphic = 1;
    }
    ResetPastDatabaseList(m_sAnimeSet, DBLIST_ANIMESET);
    ResetPastDatabaseList(m_sInitEffect, DBLIST_CHARAEFFECT);
    ResetPastDatabaseList(m_sDeathEffect, DBLIST_CHARAEFFECT);
    ResetPastDatabaseList(m_sBodyHitEffect, DBLIST_EFFECT);
}

void cEdChara::Validate()
{
    ValidateHead();
    ValidateDatabaseRefs();
    if (m_cGiant <= 0) {
        m_cGiant = 1;
    }
    if (m_cControl == CONTROL_PLAYER) {
        m_cBlockChara = 0;
        m_cClones = 0;
    }
    for (size_t i = 0; i < m_vFlow.size();) {
        m_vFlow[i].Validate();
        if (IsBlankFlow(m_vFlow[i])) {
            m_vFlow.EraseAt((unsigned int)i);
        } else {
            i++;
        }
    }
}

void cEdChara::CheckPaletteRefs()
{
    for (auto& flow : m_vFlow) {
        flow.CheckPaletteRefs();
    }
}

bool cEdChara::operator==(const cEdChara& other) const
{
    if (IsEmpty() && other.IsEmpty()) {
        return true;
    }
    return IsHeadEqual(other) && m_vFlow == other.m_vFlow;
}

BOOL IsBlankFlow(const cEdFlow& flow)
{
    return (flow.m_strMemo.empty() || IsGameReadRules()) && flow.m_nId == 0 && flow.m_nGroup == 0 && flow.m_nTrigger == 0 &&
           flow.m_vecCond.empty() && flow.m_vecKeyCond.empty() && flow.m_vecCmd.empty();
}
