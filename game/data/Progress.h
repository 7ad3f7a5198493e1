// The game-progress record: everything a player's run has achieved, stored
// whole in the 99 story save slots and in the challenge file; and the slot
// summaries of the slot lists.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "game/data/PlayRecords.h"

const int CARRY_ITEM_COUNT = 25;
const int MAP_FLAG_COUNT = 1000;
const int COMMON_VAR_COUNT = 1001;
// Files before 754 had one common variable fewer.
const int OLD_COMMON_VAR_COUNT = 1000;
const int SAVE_SLOT_COUNT = 99;
const int RANKING_TABLE_COUNT = 5;
const int UNLIMITED_LIVES = 999999;
// The longest lists a progress file holds; a file with more is damaged. The
// game keeps one player; a stage record is kept per stage played from the
// world map and a stage result per numbered stage (the editor offers 99).
// What the game saves stays within them: a project of more numbered stages
// raises the results' bound to its count, and a full list of stage records
// takes no new name.
const int PROGRESS_MAX_PLAYERS = 16;
const int PROGRESS_MAX_STAGE_RECORDS = 10000;
const int PROGRESS_MAX_STAGE_RESULTS = 10000;

extern const char* const g_lpStorySlotPrefix;   // "user_data\\story\\Story"
extern const char* const g_lpChallengeDataPath;  // "user_data\\challenge\\Challenge.dat"

class cEdChara;
class Font;
struct DDSURFACEDATA;

class cProgress : public cRecord {
public:
    RECORD_LOAD_COPY(cProgress)
    int m_bPlayerSaved;
    cVector<int> m_vnCarrySaved;
    cVector<cPlayerSave> m_vPlayerSave;
    int m_nMapX;
    int m_nMapY;
    int m_nLegacy;  // the fourth number of files before 916; never used
    int m_nAfterClear;
    cVector<int> m_vnMapCleared;
    int m_nMapRound;
    cVector<int> m_vnCommonVar;
    int m_bInStage;
    cString m_strStagePath;
    cString m_strRecordName;
    int m_nCmdValue1;
    int m_nCmdValue2;
    int m_nCmdValue3;
    int m_nStageNo;
    int m_nSubStage;
    int m_nLivesOnContinue;
    int m_nLives;
    int m_nScore;
    int m_nTotalScore;
    int m_nBestTotal;
    int m_nTotalRestTime;
    int m_nTotalClearTime;
    int m_nTotalRestHp;
    int m_nTotalRestSp;
    int m_bNumbered;
    int m_nNextSubStage;
    cString m_strNextStage;
    int m_nBgm;
    int m_nBgmOption;
    int m_nMapDir;
    int m_bMapStepBack;
    int m_nPrevMapX;
    int m_nPrevMapY;
    cVector<cStageRecord> m_vStageRecord;
    int m_nOpenStages;
    cVector<cStageResult> m_vStageResult;
    cVector<int> m_vnCommonVarStart;
    int m_nLivesStart;
    int m_nTotalScoreStart;
    int m_nSlot;
    int m_bAutoSave;
    SYSTEMTIME m_stSaveTime;
    cString m_strRankingName;
    int m_bRankingShown;
    int m_nRankingTable;
    int m_bStartPos;
    int m_nStartX;
    int m_nStartY;
    int m_nStartDir;
    int m_bClearFlag;

    cProgress();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    // A new game with nStageCount numbered-stage results.
    void Reset(int nStageCount);
    // Keeps the record within the loaded project's world map and system data.
    void Normalize();

    // Story slots 0..98. Both give whether the file was written or read; a
    // failed load leaves the progress as it was, a failed save the old file
    // and its summary.
    BOOL SaveToSlot(int nSlot);
    BOOL LoadFromSlot(int nSlot);
    // Whole-record load and save of any progress file; a damaged file leaves
    // the progress as it was.
    BOOL LoadFile(const char* lpPath);
    BOOL SaveFile(const char* lpPath);

    // Play operations.
    void SetStage(const char* lpPath, int nValue1, int nValue2, int nValue3);
    void RecordStageResult(const char* lpStagePath, const char* lpRecordName, int nValue1, int nValue2,
                           int nValue3, int nScore);
    int GetBestScore(const char* lpRecordName) const;
    void RecountBestTotal();
    void ClearStageTotals();
    void SaveStageStart();
    int RestoreStageStart(BOOL bFull, int nPlayMode);
    void StorePlayerState(int nPlayer, const cEdChara& chara, int nHp, int nSp, int nValue4a, int nValue4b,
                          int nValue4c, int nValue22, int nLives, int nBgm);
    void RestorePlayerState(int nPlayer, cEdChara& hero);
    void GetSavedHpSp(int nPlayer, int* lpHp, int* lpSp);
    // The stocked remaining time and lives, each left as it is when the stock
    // does not hold it.
    void GetSavedTimeLives(int nPlayer, int* lpTime, int* lpLives);
    void DropCarriedItems();
    void RestartWorldMap();
    void SelectRankingTable(int nPlayMode, int nSteps);
    BOOL LoadChallenge();

private:
    void ReadIntList(FILE* fp, cVector<int>& v);
    void ApplyUpgrades(int nVersion);
    void BringIntoRange();
    void ApplyLivesRule(int nPlayMode);
};

// "_c", the variable as three digits, "_" and the value, kept before a final
// dot; nothing when nValue1 is 0.
void AppendVariation(cString& strName, int nValue1, int nValue2, int nValue3);
// The stage key of a stage file path: cut after the dot of its extension, or
// for a numbered file before its "-1". *lpNumbered tells which.
cString MakeStageKey(const char* lpPath, int* lpNumbered);

class cSaveSlotInfo : public cRecord {
public:
    int m_bUsed;
    SYSTEMTIME m_stSaveTime;

    cSaveSlotInfo();
    void DeclareFields(int nVersion) override;
    void FillFrom(const cProgress& progress);
    // "%04d/%02d/%02d %02d:%02d\n" of the save time; empty for an empty slot.
    cString FormatTime() const;
    // Draws that text at (x, y) with the given font (the game's font 1).
    void DrawTime(DDSURFACEDATA* lpDst, int x, int y, Font& font) const;
};

// The progress of the play under way.
extern cProgress g_Progress;

// The slot summaries of the slot lists, one per slot.
extern cVector<cSaveSlotInfo> g_vSaveSlots;

// "user_data\\story\\StoryNN.dat" for slot 0..98 (NN = slot + 1). FALSE for
// a slot outside them.
BOOL GetSlotFileName(char* lpBuffer, int nSlot);
void ReadSaveSlotInfos(cVector<cSaveSlotInfo>& vSlots);
