#include "framework/Base.h"
#include "editor/flow/CondLine.h"

#include "editor/data/Cond.h"
#include "editor/data/CondTables.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/WordingTables.h"

namespace {

const int SUBJECT_SYSTEM = 5;
// Status items whose value is a coordinate of some kind.
const int STATUS_X = 6;
const int STATUS_Y = 7;

const char* VarName(int nScope, int nVar)
{
    const cFlowProject& project = GetFlowProject();
    if (nScope == 0) {
        return VarNameAt(project.m_lpCommonVars, nVar);
    }
    if (nScope == 1) {
        return VarNameAt(project.m_lpStageVars, nVar);
    }
    return "";
}

const char* At(const cVector<cString>& v, int n) { return (n >= 0 && n < (int)v.size()) ? v[n].CStr() : ""; }

// One side of a status comparison that names a character or the system; the
// left side ends each shape with "が", the right side's system shape without.
void AppendStatusSide(cString& s, const cVector<cString>& vSubjects, int nSubject, int nItem, int nVar, int nCoord,
                      BOOL bLeft)
{
    if (nSubject >= 0 && nSubject < SUBJECT_SYSTEM) {
        const char* lpSubject = At(vSubjects, nSubject);
        if (nItem == 0) {
            s.AppendFormat(" %s の 「%s」 が", lpSubject, WordAt(CharaVarWords(), nVar - CHARA_VAR_FIRST).CStr());
        } else if (nItem == STATUS_X || nItem == STATUS_Y) {
            s.AppendFormat(" %s の %s (%s) が", lpSubject, g_CharaStatusTable[nItem].m_strName.CStr(),
                           g_CoordKindTable[nCoord].CStr());
        } else {
            s.AppendFormat(" %s の %s が", lpSubject, g_CharaStatusTable[nItem].m_strName.CStr());
        }
    } else if (nSubject == SUBJECT_SYSTEM) {
        s.AppendFormat(bLeft ? " %s が" : " %s", g_SystemStatusTable[nItem].m_strName.CStr());
    }
}

void AppendStatus(cString& s, const cCond& c, const cVector<cString>& vSubjects)
{
    s += " ：";
    if (c.m_cLeftType == 1) {
        if (c.m_cLeftScope == 0 || c.m_cLeftScope == 1) {
            s.AppendFormat(" 「%03d %s」が", c.m_sVarNo, VarName(c.m_cLeftScope, c.m_sVarNo));
        }
    } else if (c.m_cLeftType == 0) {
        AppendStatusSide(s, vSubjects, c.m_cLeftSubject, c.m_cLeftStatus, c.m_sVarNo, c.m_cLeftCoord, TRUE);
    }
    switch (c.m_cRightType) {
    case 0: s.AppendFormat(" %d", c.m_nValue); break;
    case 1: s.AppendFormat(" %d～%d", c.m_nRandMin, c.m_nRandMax); break;
    case 2:
        AppendStatusSide(s, vSubjects, c.m_cRightSubject, c.m_cRightStatus, c.m_sRightVarNo, c.m_cRightCoord, FALSE);
        break;
    case 3:
        if (c.m_cRightScope == 0 || c.m_cRightScope == 1) {
            s.AppendFormat(" 「%03d %s」", c.m_sRightVarNo, VarName(c.m_cRightScope, c.m_sRightVarNo));
        }
        break;
    default: break;
    }
    if (c.m_cPercent) {
        s += "%";
    }
    s.AppendFormat(" %s", WordAt(ComparisonWords(), c.m_cCompare).CStr());
}

// A state's names start at its first value, so 巨大化 (1..10) names value v
// by entry v - 1.
const char* StateValue(const cStateInfo& state, int nValue)
{
    return At(state.m_vLabels, nValue - state.m_nMin);
}

void AppendState(cString& s, const cCond& c, const cVector<cString>& vSubjects)
{
    // The character states' value names are the character definition's lists.
    if (g_CharaStateTable.Get(1).m_vLabels.empty()) {
        InstallCharaStateLabels();
    }
    s += " ：";
    const int nSubject = c.m_cLeftSubject;
    if (nSubject >= 0 && nSubject < SUBJECT_SYSTEM) {
        const cStateInfo& state = g_CharaStateTable[c.m_cLeftStatus];
        s.AppendFormat(" %s の %s が %s", At(vSubjects, nSubject), state.m_strName.CStr(),
                       StateValue(state, c.m_sVarNo));
    } else if (nSubject == SUBJECT_SYSTEM) {
        const cStateInfo& state = g_SystemStateTable[c.m_cLeftStatus];
        s.AppendFormat(" %s が %s", state.m_strName.CStr(), StateValue(state, c.m_sVarNo));
    }
    s.AppendFormat(" %s", WordAt(ComparisonWords(), c.m_cCompare).CStr());
}

} // namespace

void FormatCondLine(cString& strText, int nRow, const cCond* lpCond)
{
    (void)nRow;
    if (!lpCond) {
        return;
    }
    const cCond& c = *lpCond;
    strText += g_CondKindTable[c.m_cKind];
    cVector<cString> vSubjects;
    FillSubjectNames(vSubjects, TRUE);
    switch (c.m_cKind) {
    case COND_COMMON_VAR:
    case COND_STAGE_VAR:
        strText.AppendFormat(" ： 「%03d %s」 が %d %s", c.m_sVarNo,
                             VarName(c.m_cKind == COND_COMMON_VAR ? 0 : 1, c.m_sVarNo), c.m_nValue,
                             WordAt(ComparisonWords(), c.m_cCompare).CStr());
        break;
    case COND_CHARA_VAR:
        strText.AppendFormat(" ： キャラ変数 「%s」が %d %s", WordAt(CharaVarWords(), c.m_sVarNo - CHARA_VAR_FIRST).CStr(),
                             c.m_nValue, WordAt(ComparisonWords(), c.m_cCompare).CStr());
        break;
    case COND_STATUS: AppendStatus(strText, c, vSubjects); break;
    case COND_STATE: AppendState(strText, c, vSubjects); break;
    case COND_SITUATION:
        strText.AppendFormat(" ： %s が %s %s", At(vSubjects, c.m_cLeftSubject),
                             g_CharaSituationTable[c.m_cLeftStatus].CStr(), WordAt(TruthWords(), c.m_cCompare).CStr());
        break;
    case COND_DISTANCE:
        strText.AppendFormat(" ： %s が %s %d %s", g_HeroSubjectTable[c.m_cLeftSubject].CStr(),
                             g_DistDirectionTable[c.m_cDirection].CStr(), c.m_nValue,
                             g_DistInsideTable[c.m_cCompare].CStr());
        break;
    default: break;
    }
}

void CondRowText(cString& strText, int nRow, cCond* lpCond) { FormatCondLine(strText, nRow, lpCond); }
