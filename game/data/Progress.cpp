#include "framework/Base.h"
#include "game/data/Progress.h"
#include "framework/Log.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/media/DDFont.h"

const char* const g_lpStorySlotPrefix = "user_data\\story\\Story";
const char* const g_lpChallengeDataPath = "user_data\\challenge\\Challenge.dat";

cVector<cSaveSlotInfo> g_vSaveSlots(SAVE_SLOT_COUNT);
cProgress g_Progress;

namespace {

// The upgrades of older files, walked in order: below the version, the
// fields listed take the value.
struct PROGRESSFIX {
    int nBelow;
    int cProgress::*lpField;
    int nValue;
};
const PROGRESSFIX s_Fixes[] = {
    { 166, &cProgress::m_nBgmOption, 1 },
    { 169, &cProgress::m_bAutoSave, 0 },
    { 182, &cProgress::m_nTotalRestHp, 0 },
    { 182, &cProgress::m_nTotalRestSp, 0 },
    { 190, &cProgress::m_bMapStepBack, 0 },
    { 191, &cProgress::m_nPrevMapX, 0 },
    { 191, &cProgress::m_nPrevMapY, 0 },
    { 194, &cProgress::m_nMapDir, 0 },
};

const int CARRY_LIST_VERSION = 501;     // the carry flags are stored from here
const int COMMON_VAR_1001_VERSION = 754;
const int MAP_FLAG0_VERSION = 804;
const int STAGE_START_VARS_VERSION = 915;

template <class T>
void ResizeWith(cVector<T>& v, int n, const T& value)
{
    v.resize(n > 0 ? n : 0, value);
}

int Clamp(int n, int nMin, int nMax)
{
    return n < nMin ? nMin : (n > nMax ? nMax : n);
}

} // namespace

cProgress::cProgress()
{
    // Not among the fields of the current version, so Clear leaves it.
    m_nLegacy = 0;
    memset(&m_stSaveTime, 0, sizeof(m_stSaveTime));
    // The stage-start copy of the common variables stays empty until a
    // stage starts (SaveStageStart).
    DeclareFields(DATA_VERSION);
    Reset(0);
}

void cProgress::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bPlayerSaved);
    DeclareField(&m_nMapX);
    DeclareField(&m_nMapY);
    DeclareField(nVersion < 916 ? &m_nLegacy : &m_nAfterClear);
    DeclareField(&m_nMapRound);
    if (nVersion >= 915) DeclareField(&m_bInStage);
    if (nVersion >= 758) {
        DeclareField(&m_nCmdValue1);
        DeclareField(&m_nCmdValue2);
        DeclareField(&m_nCmdValue3);
    }
    DeclareField(&m_nStageNo);
    DeclareField(&m_nSubStage);
    DeclareField(&m_nLivesOnContinue);
    DeclareField(&m_nLives);
    DeclareField(&m_nScore);
    DeclareField(&m_nTotalScore);
    DeclareField(&m_nBestTotal);
    DeclareField(&m_nTotalRestTime);
    DeclareField(&m_nTotalClearTime);
    if (nVersion >= 182) {
        DeclareField(&m_nTotalRestHp);
        DeclareField(&m_nTotalRestSp);
    }
    DeclareField(&m_bNumbered);
    if (nVersion >= 915) DeclareField(&m_nNextSubStage);
    DeclareField(&m_nBgm);
    if (nVersion >= 166) DeclareField(&m_nBgmOption);
    if (nVersion >= 194) DeclareField(&m_nMapDir);
    if (nVersion >= 190) DeclareField(&m_bMapStepBack);
    if (nVersion >= 191) {
        DeclareField(&m_nPrevMapX);
        DeclareField(&m_nPrevMapY);
    }
    DeclareField(&m_nOpenStages);
    if (nVersion >= 915) {
        DeclareField(&m_nLivesStart);
        DeclareField(&m_nTotalScoreStart);
    }
    DeclareField(&m_nSlot);
    if (nVersion >= 169) DeclareField(&m_bAutoSave);
    DeclareField(&m_bRankingShown);
    DeclareField(&m_nRankingTable);
    if (nVersion >= 678) {
        DeclareField(&m_bStartPos);
        DeclareField(&m_nStartX);
        DeclareField(&m_nStartY);
    }
    if (nVersion >= 679) DeclareField(&m_nStartDir);
    if (nVersion >= 944) DeclareField(&m_bClearFlag);

    DeclareField(&m_strStagePath);
    if (nVersion >= 724) DeclareField(&m_strRecordName);
    if (nVersion >= 915) DeclareField(&m_strNextStage);
    DeclareField(&m_strRankingName);
}

void cProgress::Reset(int nStageCount)
{
    Clear();
    m_vnCarrySaved.Reset(CARRY_ITEM_COUNT);
    m_vPlayerSave.Reset(1);
    m_vnMapCleared.Reset(MAP_FLAG_COUNT);
    m_vnMapCleared[0] = 1;
    m_vnCommonVar.Reset(COMMON_VAR_COUNT);
    m_vStageRecord.Free();
    m_vStageResult.Reset(nStageCount);
    m_nOpenStages = 1;
    m_nSlot = -1;
    m_strRankingName = "aaa";
}

void cProgress::Write(FILE* fp)
{
    Normalize();
    cRecord::Write(fp);
    DataWrite(fp, &m_stSaveTime, sizeof(m_stSaveTime));
    m_vnCarrySaved.Write(fp);
    WriteVector(m_vPlayerSave, fp);
    WriteVector(m_vStageRecord, fp);
    WriteVector(m_vStageResult, fp);
    m_vnMapCleared.Write(fp);
    m_vnCommonVar.Write(fp);
    m_vnCommonVarStart.Write(fp);
}

void cProgress::ReadIntList(FILE* fp, cVector<int>& v)
{
    // A count of 0 or less leaves the list as it was; new entries are 0.
    int n = 0;
    if (!DataReadCount(fp, &n, sizeof(int), TRUE) || n <= 0) {
        return;
    }
    v.resize(n, 0);
    DataRead(fp, v.data(), (size_t)n * sizeof(int));
}

void cProgress::Read(FILE* fp)
{
    int nVersion = g_nFileVersion;
    cRecord::Read(fp);
    DataRead(fp, &m_stSaveTime, sizeof(m_stSaveTime));
    if (nVersion >= CARRY_LIST_VERSION) {
        ReadIntList(fp, m_vnCarrySaved);
    }
    // The element records are read with the version of the file.
    ReadVector(m_vPlayerSave, fp, PROGRESS_MAX_PLAYERS);
    ReadVector(m_vStageRecord, fp, PROGRESS_MAX_STAGE_RECORDS);
    ReadVector(m_vStageResult, fp, std::max(PROGRESS_MAX_STAGE_RESULTS, g_SystemData.m_nChallengeWorlds));
    ReadIntList(fp, m_vnMapCleared);
    ReadIntList(fp, m_vnCommonVar);
    if (nVersion >= STAGE_START_VARS_VERSION) {
        ReadIntList(fp, m_vnCommonVarStart);
    }
    if (DataIsFailed(fp)) {
        return;
    }
    ApplyUpgrades(nVersion);
    BringIntoRange();
    Normalize();
}

void cProgress::ApplyUpgrades(int nVersion)
{
    for (const PROGRESSFIX& fix : s_Fixes) {
        if (nVersion < fix.nBelow) {
            this->*fix.lpField = fix.nValue;
        }
    }
    if (nVersion < CARRY_LIST_VERSION) {
        m_vnCarrySaved.assign(CARRY_ITEM_COUNT, 1);
    }
    if (nVersion < COMMON_VAR_1001_VERSION) {
        m_vnCommonVar.resize(OLD_COMMON_VAR_COUNT, 0);
        m_vnCommonVarStart.resize(OLD_COMMON_VAR_COUNT, 0);
    }
    if (nVersion < MAP_FLAG0_VERSION && !m_vnMapCleared.empty()) {
        m_vnMapCleared[0] = 1;
    }
}

// Values the game indexes with, brought into what the game can index: a
// damaged or hand-edited file can never take the failure path later.
void cProgress::BringIntoRange()
{
    if (m_nSlot < -1 || m_nSlot >= SAVE_SLOT_COUNT) {
        m_nSlot = -1;
    }
    if (m_nRankingTable < 0 || m_nRankingTable >= RANKING_TABLE_COUNT) {
        m_nRankingTable = 0;
    }
    ResizeWith(m_vnCarrySaved, CARRY_ITEM_COUNT, 0);
    if (m_vPlayerSave.empty()) {
        m_vPlayerSave.resize(1);
    }
    if ((int)m_vnMapCleared.size() < MAP_FLAG_COUNT) {
        ResizeWith(m_vnMapCleared, MAP_FLAG_COUNT, 0);
    }
    // The upgrade of files before 754 leaves 1000 variables; no file gives fewer.
    if ((int)m_vnCommonVar.size() < OLD_COMMON_VAR_COUNT) {
        ResizeWith(m_vnCommonVar, COMMON_VAR_COUNT, 0);
    }
    // A retry copies these back over the common variables.
    if (m_vnCommonVarStart.size() < m_vnCommonVar.size()) {
        ResizeWith(m_vnCommonVarStart, (int)m_vnCommonVar.size(), 0);
    }
    if (m_nOpenStages < 1) {
        m_nOpenStages = 1;
    }
}

void cProgress::Normalize()
{
    // A position off the map (also a negative one) goes to the start.
    if (m_nMapX < 0 || m_nMapX >= g_WorldMap.m_nWidth) {
        m_nMapX = g_WorldMap.m_nStartX;
    }
    if (m_nMapY < 0 || m_nMapY >= g_WorldMap.m_nHeight) {
        m_nMapY = g_WorldMap.m_nStartY;
    }
    int nCount = Clamp(g_SystemData.m_nChallengeWorlds, 0, INT_MAX);
    m_vStageResult.resize(nCount);
    if (m_nOpenStages > nCount) {
        m_nOpenStages = nCount;
    }
}

BOOL cProgress::LoadFile(const char* lpPath)
{
    // All or nothing, as every record loads.
    return Load(lpPath);
}

BOOL cProgress::SaveFile(const char* lpPath)
{
    return Save(lpPath);
}

void cProgress::ApplyLivesRule(int nPlayMode)
{
    if (g_SystemData.m_nnInfiniteLives.At(nPlayMode)) {
        m_nLivesOnContinue = UNLIMITED_LIVES;
        m_nLives = UNLIMITED_LIVES;
    } else if (m_nLives == UNLIMITED_LIVES) {
        m_nLives = g_SystemData.m_nnLives.At(nPlayMode);
    }
}

BOOL cProgress::SaveToSlot(int nSlot)
{
    char szPath[MAX_PATH];
    if (!GetSlotFileName(szPath, nSlot)) {
        return FALSE;
    }
    RecountBestTotal();
    SYSTEMTIME stOld = m_stSaveTime;
    GetLocalTime(&m_stSaveTime);
    if (!SaveFile(szPath)) {
        // Nothing was saved: the slot keeps its old time and summary.
        m_stSaveTime = stOld;
        WriteLog("Story slot %d : save failed", nSlot);
        return FALSE;
    }
    g_vSaveSlots.At(nSlot).FillFrom(*this);
    return TRUE;
}

BOOL cProgress::LoadFromSlot(int nSlot)
{
    char szPath[MAX_PATH];
    const BOOL bLoaded = GetSlotFileName(szPath, nSlot) && LoadFile(szPath);
    // The story's lives rule holds for the progress the story goes on with,
    // loaded or left as it was.
    ApplyLivesRule(PLAY_STORY);
    return bLoaded;
}

BOOL cProgress::LoadChallenge()
{
    if (!LoadFile(g_lpChallengeDataPath)) {
        return FALSE;
    }
    ApplyLivesRule(PLAY_CHALLENGE);
    return TRUE;
}

cSaveSlotInfo::cSaveSlotInfo()
{
    memset(&m_stSaveTime, 0, sizeof(m_stSaveTime));
    DeclareFields(DATA_VERSION);
    Clear();
}

void cSaveSlotInfo::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bUsed);
}

void cSaveSlotInfo::FillFrom(const cProgress& progress)
{
    m_bUsed = 1;
    m_stSaveTime = progress.m_stSaveTime;
}

cString cSaveSlotInfo::FormatTime() const
{
    cString str;
    if (m_bUsed) {
        str.Format("%04d/%02d/%02d %02d:%02d\n", m_stSaveTime.wYear, m_stSaveTime.wMonth, m_stSaveTime.wDay,
                   m_stSaveTime.wHour, m_stSaveTime.wMinute);
    }
    return str;
}

void cSaveSlotInfo::DrawTime(DDSURFACEDATA* lpDst, int x, int y, Font& font) const
{
    if (m_bUsed) {
        font.DrawText(lpDst, x, y, FormatTime().c_str(), 0);
    }
}

BOOL GetSlotFileName(char* lpBuffer, int nSlot)
{
    if (nSlot < 0 || nSlot >= SAVE_SLOT_COUNT) {
        return FALSE;
    }
    char szNumber[8];
    snprintf(szNumber, sizeof(szNumber), "%02d", nSlot + 1);
    snprintf(lpBuffer, MAX_PATH, "%s%s.dat", g_lpStorySlotPrefix, szNumber);
    return TRUE;
}

void ReadSaveSlotInfos(cVector<cSaveSlotInfo>& vSlots)
{
    cProgress temp;
    for (int i = 0; i < (int)vSlots.size(); i++) {
        cSaveSlotInfo& info = vSlots.At(i);
        char szPath[MAX_PATH];
        // A slot whose file cannot be read whole is shown empty, so it can
        // never be loaded into the game.
        if (GetSlotFileName(szPath, i) && temp.LoadFile(szPath)) {
            info.FillFrom(temp);
        } else {
            info.m_bUsed = 0;
        }
    }
}
