#include "framework/Base.h"
#include "editor/flow/CmdSummary.h"

#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/Database.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/WordingTables.h"

#include <cstdarg>

namespace {

// A parameter the vector does not hold reads as 0; the details that need it
// are left out (HasParams), so a short vector is never read past.
int P(const cEdFlowCmd& cmd, int n)
{
    return (n >= 0 && n < (int)cmd.m_vecParam.size()) ? cmd.m_vecParam[n] : 0;
}

BOOL HasParams(const cEdFlowCmd& cmd, int nCount)
{
    return (int)cmd.m_vecParam.size() >= nCount;
}

const char* Word(const cTextTable& table, int n) { return table.Get(n).c_str(); }

const char* FlowIdWord(int n)
{
    static const char* const s_Ids[] = { "-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z" };
    return (n >= 0 && n < (int)(sizeof(s_Ids) / sizeof(s_Ids[0]))) ? s_Ids[n] : "";
}

// --- names of database records, palette entries and variables -------------

// An index outside the list prints an empty name: a summary only shows the
// command, and must not take the editor down over a stale number.
template <class T>
const T* DbEntry(cVector<T> cEdDatabase::*lpList, int n)
{
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    if (!lpDb) {
        return nullptr;
    }
    const cVector<T>& v = lpDb->*lpList;
    return (n >= 0 && n < (int)v.size()) ? &v[n] : nullptr;
}

template <class T>
const char* DbName(cVector<T> cEdDatabase::*lpList, int n)
{
    const T* lpEntry = DbEntry(lpList, n);
    return lpEntry ? lpEntry->m_strName.c_str() : "";
}

template <class T>
const char* PaletteName(int nPalette, int n)
{
    if (nPalette != 0 && nPalette != 1) {
        return "";
    }
    const cEdPaletteLists& lists = GetPaletteLists(nPalette == 0 ? SRC_COMMON : SRC_STAGE);
    const cVector<T>* lpList = lists.GetList((const T*)nullptr);
    if (!lpList || n < 0 || n >= (int)lpList->size()) {
        return "";
    }
    return (*lpList)[n].m_strName.c_str();
}

const cVector<cEdVarName>* VarList(int nScope)
{
    const cFlowProject& project = GetFlowProject();
    return nScope == 0 ? project.m_lpCommonVars : nScope == 1 ? project.m_lpStageVars : nullptr;
}

// --- shared pieces ----------------------------------------------------------

void TimePrefix(cString& s, const cEdFlowCmd& cmd, int v)
{
    s.AppendFormat(cmd.m_bParallel == 1 ? "P-%d" : "%d", v);
}

// The text is formatted into 256 bytes first, as the row's pieces are.
void TextPrefix(cString& s, const cEdFlowCmd& cmd, const char* lpFormat, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, lpFormat);
    FormatIntoV(buf, sizeof(buf), lpFormat, ap);
    va_end(ap);
    s.AppendFormat(cmd.m_bParallel == 1 ? "P-%s" : "%s", buf);
}

void PairPrefix(cString& s, const cEdFlowCmd& cmd, int a, int b)
{
    s.AppendFormat(cmd.m_bParallel == 1 ? "P-%d(%d)" : "%d(%d)", (int)(short)a, (int)(short)b);
}

void NamePart(cString& s, const cEdFlowCmd& cmd)
{
    const cCmdKindInfo* lpTable = cmd.m_nFamily == 0 ? g_CmdKindTable : g_FlowCmdKindTable;
    const int nCount = cmd.m_nFamily == 0 ? CMD_KIND_COUNT : FLOW_CMD_KIND_COUNT;
    const int k = cmd.m_nKind;
    s.AppendFormat(" ◆ %s ◆", (k >= 0 && k < nCount) ? lpTable[k].m_strName.c_str() : "");
}

void Number3Name(cString& s, int n, const char* lpName) { s.AppendFormat(" 「%03d %s」", n, lpName); }

double Seconds(int nSpeed, int nDistance, int nUnit)
{
    if (nSpeed == 0) {
        return 0.0;
    }
    const double d = nUnit == 1 ? nDistance : nDistance * 16.0;
    return d / (nSpeed / 10.0) / 6.0;
}

double CircleSeconds(int nStart, int nEnd, int nSpeed)
{
    return nSpeed == 0 ? 0.0 : (double)(nEnd - nStart) / nSpeed * 10.0 / 6.0;
}

void Tsd(cString& s, const cEdFlowCmd& cmd, const cEdMove& m)
{
    switch (m.m_nTimeMode) {
    case 0: s.AppendFormat(" 時%d 速%d", cmd.m_nTime, m.m_nSpeed); break;
    case 1: s.AppendFormat(" 時%d 距%d", cmd.m_nTime, m.m_nDistance); break;
    case 2: s.AppendFormat(" 速%d 距%d", m.m_nSpeed, m.m_nDistance); break;
    default: return;
    }
    if (m.m_nTimeMode != 0 && m.m_nDistanceUnit == 1) {
        s += "dot";
    }
}

void MovePrefix(cString& s, const cEdFlowCmd& cmd)
{
    const cEdMove* m = cmd.m_move.Get();
    if (m && m->m_nTimeMode == 2) {
        TextPrefix(s, cmd, "%0.1lf?", Seconds(m->m_nSpeed, m->m_nDistance, m->m_nDistanceUnit));
    } else {
        TimePrefix(s, cmd, cmd.m_nTime);
    }
}

void Coords(cString& s, const char* lpLead, BOOL bX, int x, BOOL bY, int y)
{
    s += lpLead;
    s += "(";
    s.AppendFormat(bX ? "%d" : "-", x);
    s += ",";
    s.AppendFormat(bY ? "%d" : "-", y);
    s += ")";
}

void TargetPart(cString& s, const cEdMove& m)
{
    Coords(s, " 目標", m.m_bTargetX, m.m_nTargetX, m.m_bTargetY, m.m_nTargetY);
}

void AngleAfter(cString& s, int nAngle)
{
    if (nAngle != 0) {
        s.AppendFormat("%d", nAngle);
    }
}

void DirectionPart(cString& s, const cEdMove& m)
{
    if (m.m_nDesignation == 0) {
        s.AppendFormat(" %s", Word(g_DirectionTable, m.m_nDirection));
        AngleAfter(s, m.m_nAngle);
    } else if (m.m_nDesignation == 1) {
        TargetPart(s, m);
    }
}

// --- the kinds -------------------------------------------------------------

void SumTimeOnly(cString& s, const cEdFlowCmd& cmd)
{
    TimePrefix(s, cmd, cmd.m_nTime);
    NamePart(s, cmd);
}

void SumZeroOnly(cString& s, const cEdFlowCmd& cmd)
{
    TimePrefix(s, cmd, 0);
    NamePart(s, cmd);
}

void SumMoveLine(cString& s, const cEdFlowCmd& cmd)
{
    MovePrefix(s, cmd);
    NamePart(s, cmd);
    if (const cEdMove* m = cmd.m_move.Get()) {
        DirectionPart(s, *m);
        Tsd(s, cmd, *m);
    }
}

void SumMoveGround(cString& s, const cEdFlowCmd& cmd)
{
    MovePrefix(s, cmd);
    NamePart(s, cmd);
    if (const cEdMove* m = cmd.m_move.Get()) {
        Tsd(s, cmd, *m);
    }
}

void SumMoveCircle(cString& s, const cEdFlowCmd& cmd)
{
    const cEdMove* m = cmd.m_move.Get();
    if (m && m->m_nTimeMode == 1) {
        TextPrefix(s, cmd, "%0.1lf?", CircleSeconds(m->m_nAngle, m->m_nDistance, m->m_nSpeed));
    } else {
        TimePrefix(s, cmd, cmd.m_nTime);
    }
    NamePart(s, cmd);
    if (!m) {
        return;
    }
    if (m->m_nTimeMode == 0) {
        s.AppendFormat(" 時%d", cmd.m_nTime);
    } else if (m->m_nTimeMode == 1) {
        s.AppendFormat(" 速%d", m->m_nSpeed);
    }
    s.AppendFormat(" 角%d～%d", m->m_nAngle, m->m_nDistance);
}

void SumMoveToTarget(cString& s, const cEdFlowCmd& cmd)
{
    MovePrefix(s, cmd);
    NamePart(s, cmd);
    if (const cEdMove* m = cmd.m_move.Get()) {
        s.AppendFormat(" %s", Word(g_TargetSlotTable, m->m_nTargetSlot));
        Tsd(s, cmd, *m);
    }
}

void SumMoveDodge(cString& s, const cEdFlowCmd& cmd)
{
    MovePrefix(s, cmd);
    NamePart(s, cmd);
    const cEdMove* m = cmd.m_move.Get();
    if (!m) {
        return;
    }
    if (m->m_nDesignation == 0) {
        DirectionPart(s, *m);
    } else if (m->m_nDesignation == 1) {
        s.AppendFormat(" 目標(%d,%d)", m->m_nTargetX, m->m_nTargetY);
    }
    Tsd(s, cmd, *m);
}

void SumFacing(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    if (HasParams(cmd, 1)) {
        s.AppendFormat(" %s", Word(g_FacingTable, P(cmd, 0)));
    }
}

void SumJump(cString& s, const cEdFlowCmd& cmd)
{
    TextPrefix(s, cmd, "%s", "?");
    NamePart(s, cmd);
    if (!HasParams(cmd, 5)) {
        return;
    }
    if (P(cmd, 0) == 0 || P(cmd, 0) == 1) {
        s.AppendFormat(" 高さ%d", P(cmd, 2));
    } else if (P(cmd, 0) == 2) {
        s.AppendFormat(" 高さ%d～%d", P(cmd, 4), P(cmd, 2));
    }
}

void SumShot(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    const cEdShot* sh = cmd.m_shot.Get();
    if (!sh) {
        return;
    }
    s.AppendFormat(" %s 数%d(%d)", Word(g_FormationTable, sh->m_nFormation), sh->m_nCount, sh->m_nClonesPerShot);
    s.AppendFormat(" %s", Word(g_DirectionTable, sh->m_nDirection));
    AngleAfter(s, sh->m_nAngleOffset);
    s.AppendFormat(" 速%d 威%d %s", sh->m_nSpeed, sh->m_nPower, Word(g_AimTable, sh->m_nAim));
}

void SumSword(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    if (const cEdShot* sh = cmd.m_shot.Get()) {
        s.AppendFormat(" %s 威%d", DbName(&cEdDatabase::m_vSwordTypes, sh->m_nAim), sh->m_nPower);
    }
}

template <class T>
void SummonName(cString& s, const cEdShot& sh)
{
    Number3Name(s, sh.m_nSummonNo, PaletteName<T>(sh.m_nSummonPalette, sh.m_nSummonNo));
}

void SumSummonBlock(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    const cEdShot* sh = cmd.m_shot.Get();
    if (!sh) {
        return;
    }
    if (sh->m_nSummonType == 1) {
        s += " ブロックを消す";
    } else if (sh->m_nSummonType == 0 || sh->m_nSummonType == 2) {
        SummonName<cEdBlock>(s, *sh);
    }
}

void SumSummonChara(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    if (const cEdShot* sh = cmd.m_shot.Get()) {
        SummonName<cEdChara>(s, *sh);
    }
}

void SumSummonItem(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    if (const cEdShot* sh = cmd.m_shot.Get()) {
        SummonName<cEdItem>(s, *sh);
    }
}

void SumFlowOp(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (!HasParams(cmd, 4)) {
        return;
    }
    s.AppendFormat(" %s の %s を %s", Word(g_FlowSubjectTable, P(cmd, 3)), Word(g_FlowSelectionTable, P(cmd, 1)),
                   Word(g_FlowOperationTable, P(cmd, 0)));
    if (P(cmd, 1) == 2) {
        s.AppendFormat(" (ID:%s)", FlowIdWord(P(cmd, 2)));
    }
    if (const cCondList* c = cmd.m_condList.Get()) {
        if (c->m_cEnabled) {
            s += "  ★条件あり★";
        }
    }
}

void SumGameWait(cString& s, const cEdFlowCmd& cmd)
{
    TimePrefix(s, cmd, (short)P(cmd, 0));
    NamePart(s, cmd);
}

// The prefix of a display that lasts until a key ("?"), until the stage ends
// ("P-0(∞)") or for a time (the pair of 0 and that time).
void DurationPrefix(cString& s, const cEdFlowCmd& cmd, int nMode, int nTime)
{
    switch (nMode) {
    case 0: s += "?"; break;
    case 1: s += "P-0(∞)"; break;
    case 2: PairPrefix(s, cmd, 0, nTime); break;
    default: break;
    }
}

void SumMessage(cString& s, const cEdFlowCmd& cmd)
{
    const BOOL bErase = P(cmd, 15) != 0;
    if (bErase) {
        s += "P-0";
    } else {
        DurationPrefix(s, cmd, P(cmd, 6), P(cmd, 7));
    }
    NamePart(s, cmd);
    if (!HasParams(cmd, 16)) {
        return;
    }
    if (bErase) {
        s += " メッセージの消去";
    } else {
        s.AppendFormat(" %s", cmd.m_strText.c_str());
    }
}

void SumWarp(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    const cEdMove* m = cmd.m_move.Get();
    if (!m) {
        return;
    }
    s.AppendFormat(" %s", Word(g_WarpDesignationTable, m->m_nDesignation));
    if (m->m_nDesignation >= 0 && m->m_nDesignation <= 4) {
        s.AppendFormat(" %s 距%d", Word(g_DirectionTable, m->m_nDirection), m->m_nDistance);
    } else if (m->m_nDesignation == 5) {
        s.AppendFormat(" %s", Word(g_WarpCoordTable, m->m_nTargetType));
        Coords(s, " ", m->m_bTargetX, m->m_nTargetX, m->m_bTargetY, m->m_nTargetY);
    }
}

void SumTarget(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (HasParams(cmd, 2)) {
        s.AppendFormat(" %s を %s にする", Word(g_TargetSlotTable, P(cmd, 0)), Word(g_TargetChoiceTable, P(cmd, 1)));
    }
}

// A status (or character variable) of an object on one side of a status
// operation; the left side ends in "を".
void StatusSide(cString& s, int nObject, int nStatus, int nVar, int nCoord, BOOL bLeft)
{
    const char* lpTail = bLeft ? " を" : "";
    if (nObject >= 0 && nObject <= 4) {
        if (nStatus == 0) {
            s.AppendFormat(" %s の 「%s」%s", Word(g_StatusSubjectTable, nObject),
                           WordAt(CharaVarWords(), nVar - CHARA_VAR_FIRST).c_str(), bLeft ? "を" : "");
            return;
        }
        s.AppendFormat(" %s の %s", Word(g_StatusSubjectSysTable, nObject), g_CharaStatusTable.Get(nStatus).m_strName.c_str());
        if (nStatus == 6 || nStatus == 7) {
            s.AppendFormat(" (%s)", Word(g_CoordKindTable, nCoord));
        }
        s += lpTail;
    } else if (nObject == 5) {
        s.AppendFormat(" %s%s", g_SystemStatusTable.Get(nStatus).m_strName.c_str(), lpTail);
    }
}

void VarSide(cString& s, int nScope, int nVar, const char* lpTail)
{
    if (nScope == 0 || nScope == 1) {
        s.AppendFormat(" 「%03d %s」%s", nVar, VarNameAt(VarList(nScope), nVar), lpTail);
    }
}

void SumStatus(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (!HasParams(cmd, 20)) {
        return;
    }
    if (P(cmd, 0) == 0) {
        StatusSide(s, P(cmd, 3), P(cmd, 4), P(cmd, 2), P(cmd, 18), TRUE);
    } else if (P(cmd, 0) == 1) {
        VarSide(s, P(cmd, 1), P(cmd, 2), "を");
    }
    s.AppendFormat(" %s", WordAt(OperationWords(), P(cmd, 5)).c_str());
    switch (P(cmd, 6)) {
    case 0: s.AppendFormat(" %d", P(cmd, 7)); break;
    case 1: s.AppendFormat(" %d～%d", P(cmd, 8), P(cmd, 9)); break;
    case 2: StatusSide(s, P(cmd, 12), P(cmd, 13), P(cmd, 11), P(cmd, 19), FALSE); break;
    case 3: VarSide(s, P(cmd, 10), P(cmd, 11), ""); break;
    default: break;
    }
    if (P(cmd, 14) != 0) {
        s += "%";
    }
}

const char* StateValueName(const cOptionTable<cStateInfo>& table, int nState, int nValue)
{
    const cVector<cString>& v = table.Get(nState).m_vLabels;
    return (nValue >= 0 && nValue < (int)v.size()) ? v[nValue].c_str() : "";
}

void SumStatus2(cString& s, const cEdFlowCmd& cmd)
{
    // The character states' value names are the character definition's lists.
    if (g_CharaStateTable.Get(1).m_vLabels.empty()) {
        InstallCharaStateLabels();
    }
    SumZeroOnly(s, cmd);
    if (!HasParams(cmd, 3)) {
        return;
    }
    const int nObject = P(cmd, 0), nState = P(cmd, 1), nValue = P(cmd, 2);
    if (nObject >= 0 && nObject <= 4) {
        s.AppendFormat(" %s の %s を", Word(g_StatusSubjectSysTable, nObject), g_CharaStateTable.Get(nState).m_strName.c_str());
        s.AppendFormat(" %s にする", StateValueName(g_CharaStateTable, nState, nState == 5 ? nValue - 1 : nValue));
    } else if (nObject == 5) {
        s.AppendFormat(" %s を %s にする", g_SystemStateTable.Get(nState).m_strName.c_str(),
                       StateValueName(g_SystemStateTable, nState, nValue));
    }
}

void SumVanish(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (!HasParams(cmd, 3)) {
        return;
    }
    if (P(cmd, 0) == 0 || P(cmd, 0) == 1) {
        s.AppendFormat(" %s %s 対象勢力%d", Word(g_VanishSubjectTable, P(cmd, 0)), Word(g_VanishRangeTable, P(cmd, 2)),
                       P(cmd, 1));
    } else {
        s.AppendFormat(" %s", Word(g_VanishSubjectTable, P(cmd, 0)));
    }
}

void SumGetItem(cString& s, const cEdFlowCmd& cmd)
{
    SumTimeOnly(s, cmd);
    if (HasParams(cmd, 2)) {
        Number3Name(s, P(cmd, 1), PaletteName<cEdItem>(P(cmd, 0), P(cmd, 1)));
    }
}

void SumAnimeSet(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (HasParams(cmd, 1)) {
        s.AppendFormat(" %s", DbName(&cEdDatabase::m_vAnimeSets, P(cmd, 0)));
    }
}

void SumAnime(cString& s, const cEdFlowCmd& cmd)
{
    const BOOL bEnd = P(cmd, 1) != 0;
    if (bEnd) {
        s += "P-0";
    } else {
        int nTotal = 0;
        if (const cEdAnime* a = DbEntry(&cEdDatabase::m_vAnimes, P(cmd, 0))) {
            for (const cEdAnimeFrame& f : a->m_vFrames) {
                const long long n = (long long)nTotal + f.m_nTime;
                nTotal = n > 9999 ? 9999 : (int)n;
            }
        }
        PairPrefix(s, cmd, 0, nTotal);
    }
    NamePart(s, cmd);
    if (HasParams(cmd, 2)) {
        s.AppendFormat(bEnd ? " %s を 終了" : " %s", DbName(&cEdDatabase::m_vAnimes, P(cmd, 0)));
    }
}

void SumEffect(cString& s, const cEdFlowCmd& cmd)
{
    if (P(cmd, 0) == 0) {
        s += "P-0 ◆";
    } else {
        unsigned nSum = 0;
        if (const cEdEffect* e = DbEntry(&cEdDatabase::m_vEffects, P(cmd, 0))) {
            for (const cEdEffectFrame& f : e->m_vFrames) {
                nSum += (unsigned)f.m_nTime;
            }
        }
        PairPrefix(s, cmd, 0, (int)nSum);
    }
    NamePart(s, cmd);
    if (HasParams(cmd, 1)) {
        s.AppendFormat(" %s", P(cmd, 0) == 0 ? "エフェクトの消去" : DbName(&cEdDatabase::m_vEffects, P(cmd, 0)));
    }
}

template <class T>
void SumKindEffect(cString& s, const cEdFlowCmd& cmd, cVector<T> cEdDatabase::*lpList)
{
    const T* e = DbEntry(lpList, P(cmd, 0));
    short d = e ? (short)e->m_anParam[0] : 0;
    if (P(cmd, 1) == 2) {
        d = (short)(d * 2);
    }
    PairPrefix(s, cmd, 0, d);
    NamePart(s, cmd);
    if (!HasParams(cmd, 3)) {
        return;
    }
    if (P(cmd, 0) == 0) {
        s += " なし";
        return;
    }
    s.AppendFormat(" %s", e ? e->m_strName.c_str() : "");
    if (P(cmd, 1) != 0) {
        s.AppendFormat(" %s", Word(g_PlaybackTable, P(cmd, 1)));
    }
    if (P(cmd, 2) != 0) {
        s += " ループ実行";
    }
}

void SumCharaEffect(cString& s, const cEdFlowCmd& cmd) { SumKindEffect(s, cmd, &cEdDatabase::m_vCharaEffects); }
void SumScrEffect(cString& s, const cEdFlowCmd& cmd) { SumKindEffect(s, cmd, &cEdDatabase::m_vScrEffects); }

void SumPicture(cString& s, const cEdFlowCmd& cmd)
{
    const BOOL bErase = P(cmd, 0) == 0;
    if (bErase) {
        s += "P-0";
    } else {
        DurationPrefix(s, cmd, P(cmd, 8), P(cmd, 9));
    }
    NamePart(s, cmd);
    if (HasParams(cmd, 10)) {
        s.AppendFormat(" %s", bErase ? "ピクチャーの消去" : DbName(&cEdDatabase::m_vPictures, P(cmd, 0)));
    }
}

void SumScreenColor(cString& s, const cEdFlowCmd& cmd)
{
    const int t = P(cmd, 6) != 0 ? (int)((unsigned)P(cmd, 5) * (unsigned)P(cmd, 7)) : P(cmd, 5);
    PairPrefix(s, cmd, 0, t);
    NamePart(s, cmd);
    if (!HasParams(cmd, 8)) {
        return;
    }
    if (P(cmd, 4) != 0) {
        s += " 元に戻す";
        return;
    }
    s.AppendFormat(" R%d G%d B%d %d%%", P(cmd, 0), P(cmd, 1), P(cmd, 2), P(cmd, 3));
    if (P(cmd, 6) != 0) {
        s.AppendFormat(" 瞬間表示 × %d", P(cmd, 7));
    }
}

void SumBackground(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (HasParams(cmd, 2)) {
        s.AppendFormat(" %d番 を %s", P(cmd, 0), Word(g_ShowHideTable, P(cmd, 1)));
    }
}

void SumSound(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (HasParams(cmd, 1)) {
        s.AppendFormat(" %s", DbName(&cEdDatabase::m_vSounds, P(cmd, 0)));
    }
}

void SumBgm(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (HasParams(cmd, 1)) {
        s.AppendFormat(" %s", DbName(&cEdDatabase::m_vBgms, P(cmd, 0)));
    }
}

void SumCode(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    s.AppendFormat(" %s", cmd.m_strText.c_str());
}

void SumArrange(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (!HasParams(cmd, 5)) {
        return;
    }
    if (g_ArrangeCatalogue.empty()) {
        BuildArrangeCatalogue();
    }
    const int nKind = P(cmd, 0);
    if (nKind < 0 || nKind >= (int)g_ArrangeCatalogue.size() || nKind >= CMD_KIND_COUNT ||
        g_ArrangeCatalogue[nKind].empty()) {
        s += " ※不正です。設定を見直して下さい。";
        return;
    }
    const cVector<cArrangeParam>& params = g_ArrangeCatalogue[nKind];
    const int nParam = P(cmd, 1);
    s.AppendFormat(" 次の 「%s」 の %s %s", g_CmdKindTable[nKind].m_strName.c_str(),
                   (nParam >= 0 && nParam < (int)params.size()) ? params[nParam].m_strName.c_str() : "",
                   WordAt(OperationWords(), P(cmd, 2)).c_str());
    const int nScope = P(cmd, 3), nVar = P(cmd, 4);
    if (nScope == 0 || nScope == 1) {
        Number3Name(s, nVar, VarNameAt(VarList(nScope), nVar));
    } else if (nScope == 2) {
        Number3Name(s, nVar, WordAt(CharaVarWords(), nVar - CHARA_VAR_FIRST).c_str());
    }
}

void SumLoop(cString& s, const cEdFlowCmd& cmd)
{
    SumZeroOnly(s, cmd);
    if (HasParams(cmd, 2)) {
        s.AppendFormat(" 後続 %d 個のコマンドを %d 回繰り返す", P(cmd, 1), P(cmd, 0));
    }
}

} // namespace

const tCmdSummary g_CmdSummaryTable[CMD_KIND_COUNT] = {
    nullptr,        SumTimeOnly,    SumMoveLine,    SumMoveGround,  SumMoveCircle,   SumMoveToTarget, SumMoveToTarget,
    SumMoveDodge,   SumTimeOnly,    SumFacing,      SumJump,        SumShot,         SumSword,        SumSummonBlock,
    SumSummonChara, SumSummonItem,  SumFlowOp,      SumZeroOnly,    SumGameWait,     SumMessage,      SumWarp,
    SumTarget,      SumStatus,      SumStatus2,     SumVanish,      SumGetItem,      SumZeroOnly,     SumAnimeSet,
    SumAnime,       SumEffect,      SumCharaEffect, SumScrEffect,   SumPicture,      SumScreenColor,  SumBackground,
    SumSound,       SumBgm,         SumCode,        SumArrange,     SumLoop,
};

const tCmdSummary g_FlowCmdSummaryTable[FLOW_CMD_KIND_COUNT] = {
    nullptr,         SumZeroOnly,    SumZeroOnly,    SumGameWait,    SumMessage,      SumWarp,        SumTarget,
    SumStatus,       SumStatus2,     SumVanish,      SumGetItem,     SumZeroOnly,     SumAnimeSet,    SumAnime,
    SumEffect,       SumCharaEffect, SumScrEffect,   SumPicture,     SumScreenColor,  SumBackground,  SumSound,
    SumBgm,          SumCode,        SumArrange,     SumLoop,
};

cString FormatCmdSummary(const cEdFlowCmd& cmd)
{
    cString s;
    const int k = cmd.m_nKind;
    const BOOL bFlow = cmd.m_nFamily == 0;
    const int nCount = bFlow ? CMD_KIND_COUNT : FLOW_CMD_KIND_COUNT;
    if (k >= 0 && k < nCount) {
        if (tCmdSummary f = bFlow ? g_CmdSummaryTable[k] : g_FlowCmdSummaryTable[k]) {
            f(s, cmd);
        }
    }
    return s;
}
