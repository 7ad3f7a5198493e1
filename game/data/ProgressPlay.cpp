// The operations that change the progress record while the game is played.
#include "framework/Base.h"
#include "game/data/Progress.h"
#include "framework/Log.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/StageForPlay.h"

namespace {

// Carry-over items kept in plain numbers rather than in the definition.
enum {
    CARRY_HP = 11,
    CARRY_SP = 12,
    CARRY_FLOWS = 21,
    CARRY_TIME = 22,
    CARRY_LIVES = 23,
    CARRY_BGM = 24,
};

// Copies the definition values of one carry-over item (0..10, 13..21) from
// one definition to another; item 4 is handled by the caller.
void CopyCharaItem(int nItem, const cEdChara& from, cEdChara& to)
{
    switch (nItem) {
    case 0:
        to.m_sGraphic = from.m_sGraphic;
        to.m_cSheet = from.m_cSheet;
        to.m_sGraphicOffset = from.m_sGraphicOffset;
        break;
    case 1: to.m_sAnimeSet = from.m_sAnimeSet; break;
    case 2: to.m_cZ = from.m_cZ; break;
    case 3: to.m_cTransparent = from.m_cTransparent; break;
    case 4:
        to.m_sInitEffect = from.m_sInitEffect;
        to.m_cInitEffectType = from.m_cInitEffectType;
        to.m_cInitEffectLoop = from.m_cInitEffectLoop;
        break;
    case 5: to.m_cFixedDir = from.m_cFixedDir; break;
    case 6: to.m_cFlight = from.m_cFlight; break;
    case 7: to.m_cInvincible = from.m_cInvincible; break;
    case 8: to.m_cGiant = from.m_cGiant; break;
    case 9: to.m_cAutoScrollSync = from.m_cAutoScrollSync; break;
    case 10:
        to.m_cSight = from.m_cSight;
        to.m_cSightRange = from.m_cSightRange;
        break;
    case 13: to.m_nHp = from.m_nHp; break;
    case 14: to.m_nSp = from.m_nSp; break;
    case 15: to.m_cBodyHitRange = from.m_cBodyHitRange; break;
    case 16: to.m_nBodyHitPower = from.m_nBodyHitPower; break;
    case 17: to.m_cBodyHitImpact = from.m_cBodyHitImpact; break;
    case 18: to.m_nDefence = from.m_nDefence; break;
    case 19: to.m_cImpactResist = from.m_cImpactResist; break;
    case 20: to.m_sStopEase = from.m_sStopEase; break;
    case CARRY_FLOWS: to.m_vFlow = from.m_vFlow; break;
    }
}

BOOL IsCarryOn(int nItem)
{
    const cVector<BYTE>& v = g_SystemData.m_bbStock;
    return nItem < (int)v.size() && v[nItem] != 0;
}

// Whether a world-map page starts this stage with this variation.
BOOL IsStartedBy(const cEdWorldEventCmd& cmd, const cStageRecord& record)
{
    if (cmd.m_nType != WORLD_EVENT_WORLD) {
        return FALSE;
    }
    int nNumbered = 0;
    if (MakeStageKey(cmd.m_strStartStage.c_str(), &nNumbered) != record.m_strStagePath) {
        return FALSE;
    }
    BOOL bCmdVaries = cmd.m_nVariationOn != 0;
    BOOL bRecordVaries = record.m_nCmdValue1 != 0;
    if (bCmdVaries != bRecordVaries) {
        return FALSE;
    }
    return !bCmdVaries
        || (cmd.m_nVariationVar == record.m_nCmdValue2 && cmd.m_nVariationValue == record.m_nCmdValue3);
}

BOOL IsOnWorldMap(const cStageRecord& record)
{
    for (const cEdWorldEvent& event : g_WorldMap.m_vEvent) {
        for (const cEdWorldEventCmd& cmd : event.m_vPage) {
            if (IsStartedBy(cmd, record)) {
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL IsRankingTableOn(const cModeRanking& ranking, int nTable)
{
    return nTable >= 0 && nTable < GetRankingTableEnd(ranking) && ranking.m_bbItems[nTable] != 0;
}

int WrapTable(int nTable)
{
    return nTable < 0 ? RANKING_TABLE_COUNT - 1 : (nTable >= RANKING_TABLE_COUNT ? 0 : nTable);
}

} // namespace

cString MakeStageKey(const char* lpPath, int* lpNumbered)
{
    cString str(lpPath);
    *lpNumbered = 0;
    // The last "-1" of the path marks a numbered file.
    for (size_t i = str.size(); i >= 2; i--) {
        if (str[i - 2] == '-' && str[i - 1] == '1') {
            *lpNumbered = 1;
            str[i - 2] = '.';
            str.resize(i - 1);
            return str;
        }
    }
    size_t nDot = str.rfind('.');
    if (nDot == string::npos) {
        return cString();
    }
    str.resize(nDot + 1);
    return str;
}

void AppendVariation(cString& strName, int nValue1, int nValue2, int nValue3)
{
    if (nValue1 == 0) {
        return;
    }
    BOOL bDot = !strName.empty() && strName.back() == '.';
    if (bDot) {
        strName.pop_back();
    }
    strName.AppendFormat("_c%03d_%d", nValue2, nValue3);
    if (bDot) {
        strName.push_back('.');
    }
}

void cProgress::SetStage(const char* lpPath, int nValue1, int nValue2, int nValue3)
{
    m_nCmdValue1 = nValue1;
    m_nCmdValue2 = nValue2;
    m_nCmdValue3 = nValue3;
    m_strStagePath = MakeStageKey(lpPath, &m_bNumbered);
    m_strRecordName = m_strStagePath;
    AppendVariation(m_strRecordName, nValue1, nValue2, nValue3);
}

void cProgress::RecordStageResult(const char* lpStagePath, const char* lpRecordName, int nValue1, int nValue2,
                                  int nValue3, int nScore)
{
    for (cStageRecord& record : m_vStageRecord) {
        if (lstrcmpA(record.m_strRecordName.c_str(), lpRecordName ? lpRecordName : "") == 0) {
            if (record.m_nBestScore < nScore) {
                m_nBestTotal += nScore - record.m_nBestScore;
                record.m_nBestScore = nScore;
            }
            return;
        }
    }
    // A list at its bound takes no new name, so the save stays loadable.
    if ((int)m_vStageRecord.size() >= PROGRESS_MAX_STAGE_RECORDS) {
        WriteLog("Stage records full: %s is not kept", lpRecordName ? lpRecordName : "");
        return;
    }
    cStageRecord record;
    record.m_nBestScore = nScore;
    record.m_strStagePath = lpStagePath;
    record.m_strRecordName = lpRecordName;
    record.m_nCmdValue1 = nValue1;
    record.m_nCmdValue2 = nValue2;
    record.m_nCmdValue3 = nValue3;
    m_vStageRecord.push_back(record);
    m_nBestTotal += nScore;
}

int cProgress::GetBestScore(const char* lpRecordName) const
{
    for (const cStageRecord& record : m_vStageRecord) {
        if (lstrcmpA(record.m_strRecordName.c_str(), lpRecordName ? lpRecordName : "") == 0) {
            return record.m_nBestScore;
        }
    }
    return 0;
}

void cProgress::RecountBestTotal()
{
    m_nBestTotal = 0;
    for (const cStageRecord& record : m_vStageRecord) {
        if (IsOnWorldMap(record)) {
            m_nBestTotal += record.m_nBestScore;
        }
    }
}

void cProgress::ClearStageTotals()
{
    m_nTotalScore = 0;
    m_nTotalRestTime = 0;
    m_nTotalClearTime = 0;
    m_nTotalRestHp = 0;
    m_nTotalRestSp = 0;
}

void cProgress::SaveStageStart()
{
    m_vnCommonVarStart = m_vnCommonVar;
    m_nLivesStart = m_nLives;
    m_nTotalScoreStart = m_nTotalScore;
}

int cProgress::RestoreStageStart(BOOL bFull, int nPlayMode)
{
    BOOL bVars = TRUE;
    if (!bFull) {
        switch (nPlayMode) {
        case PLAY_STORY: bVars = g_SystemData.m_bStoryResetVars; break;
        case PLAY_CHALLENGE: bVars = g_SystemData.m_bChallengeResetVars; break;
        case PLAY_FREE: bVars = g_SystemData.m_bFreeResetVars; break;
        case PLAY_TEST: bVars = g_SystemData.m_bTestResetVars; break;
        }
    }
    // Before any stage has started there is no copy to give back.
    if (bVars && m_vnCommonVarStart.size() >= m_vnCommonVar.size()) {
        m_vnCommonVar = m_vnCommonVarStart;
    }
    m_nTotalScore = m_nTotalScoreStart;
    if (bFull) {
        m_nLives = m_nLivesStart;
    }
    return m_nTotalScore;
}

void cProgress::StorePlayerState(int nPlayer, const cEdChara& chara, int nHp, int nSp, int nValue4a,
                                 int nValue4b, int nValue4c, int nValue22, int nLives, int nBgm)
{
    m_bPlayerSaved = 1;
    cPlayerSave& save = m_vPlayerSave.At(nPlayer);
    for (int nItem = 0; nItem < CARRY_ITEM_COUNT; nItem++) {
        if (!IsCarryOn(nItem)) {
            continue;
        }
        switch (nItem) {
        case 4:
            // The effect in force is the running player's, not its definition's.
            save.m_Chara.m_sInitEffect = (short)nValue4a;
            save.m_Chara.m_cInitEffectType = (char)nValue4b;
            save.m_Chara.m_cInitEffectLoop = (char)nValue4c;
            break;
        case CARRY_HP: save.m_nCarry11 = nHp; break;
        case CARRY_SP: save.m_nCarry12 = nSp; break;
        case CARRY_TIME: save.m_nCarry22 = nValue22; break;
        case CARRY_LIVES: save.m_nCarry23 = nLives; break;
        case CARRY_BGM: save.m_nCarry24 = nBgm; break;
        default: CopyCharaItem(nItem, chara, save.m_Chara); break;
        }
        m_vnCarrySaved.At(nItem) = 1;
    }
}

void cProgress::RestorePlayerState(int nPlayer, cEdChara& hero)
{
    if (!m_bPlayerSaved) {
        return;
    }
    cPlayerSave& save = m_vPlayerSave.At(nPlayer);
    for (int nItem = 0; nItem < CARRY_ITEM_COUNT; nItem++) {
        if (nItem == CARRY_HP || nItem == CARRY_SP || !IsCarryOn(nItem) || m_vnCarrySaved.At(nItem) != 1) {
            continue;
        }
        switch (nItem) {
        case CARRY_TIME: g_PlayStage.m_nTimeLimit = save.m_nCarry22; break;
        case CARRY_LIVES: m_nLives = save.m_nCarry23; break;
        case CARRY_BGM: m_nBgm = save.m_nCarry24; break;
        default:
            CopyCharaItem(nItem, save.m_Chara, hero);
            if (nItem == 0 && hero.m_sGraphic == 0) {
                hero.m_sGraphic = 1;
            }
            break;
        }
    }
}

void cProgress::GetSavedHpSp(int nPlayer, int* lpHp, int* lpSp)
{
    if (m_bPlayerSaved != 1) {
        return;
    }
    cPlayerSave& save = m_vPlayerSave.At(nPlayer);
    if (IsCarryOn(CARRY_HP) && m_vnCarrySaved.At(CARRY_HP) == 1) {
        *lpHp = save.m_nCarry11;
    }
    if (IsCarryOn(CARRY_SP) && m_vnCarrySaved.At(CARRY_SP) == 1) {
        *lpSp = save.m_nCarry12;
    }
}

void cProgress::GetSavedTimeLives(int nPlayer, int* lpTime, int* lpLives)
{
    if (m_bPlayerSaved != 1) {
        return;
    }
    cPlayerSave& save = m_vPlayerSave.At(nPlayer);
    if (IsCarryOn(CARRY_TIME) && m_vnCarrySaved.At(CARRY_TIME) == 1) {
        *lpTime = save.m_nCarry22;
    }
    if (IsCarryOn(CARRY_LIVES) && m_vnCarrySaved.At(CARRY_LIVES) == 1) {
        *lpLives = save.m_nCarry23;
    }
}

void cProgress::DropCarriedItems()
{
    const cVector<BYTE>& vDrop = g_SystemData.m_bbStockReset;
    for (int i = 0; i < (int)vDrop.size() && i < (int)m_vnCarrySaved.size(); i++) {
        if (vDrop[i]) {
            m_vnCarrySaved[i] = 0;
        }
    }
}

void cProgress::RestartWorldMap()
{
    m_nMapRound++;
    std::fill(m_vnMapCleared.begin(), m_vnMapCleared.end(), 0);
    if (!m_vnMapCleared.empty()) {
        m_vnMapCleared[0] = 1;
    }
    m_nMapX = g_WorldMap.m_nStartX;
    m_nMapY = g_WorldMap.m_nStartY;
}

void cProgress::SelectRankingTable(int nPlayMode, int nSteps)
{
    const cModeRanking& ranking = g_SystemData.m_vModeRankings.At(nPlayMode);
    BOOL bAny = FALSE;
    for (int i = 0; i < RANKING_TABLE_COUNT; i++) {
        bAny = bAny || IsRankingTableOn(ranking, i);
    }
    if (!bAny) {
        return;
    }
    // With one table on, each walk below ends within five steps.
    int nTable = WrapTable(m_nRankingTable);
    if (nSteps == 0) {
        while (!IsRankingTableOn(ranking, nTable)) {
            nTable = WrapTable(nTable + 1);
        }
    }
    int nDir = nSteps > 0 ? 1 : -1;
    for (int n = 0; n < abs(nSteps); n++) {
        do {
            nTable = WrapTable(nTable + nDir);
        } while (!IsRankingTableOn(ranking, nTable));
    }
    m_nRankingTable = nTable;
}
