// The player's options ("user_data\\Option.dat") and the positions of the
// free-play and replay lists ("user_data\\Free.dat", "user_data\\Replay.dat").
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"

extern const char* const g_lpOptionPath;
extern const char* const g_lpFreeListPath;
extern const char* const g_lpReplayListPath;

// The highest value of each option the option scene edits (the lowest is 0).
enum {
    OPTION_GAMEPAD_MAX = 1,
    OPTION_COLOR_MAX = 23,
    OPTION_BGM_MAX = 1,
    OPTION_SE_VOLUME_MAX = 10,
    OPTION_RANKING_MODE_MAX = 3,
    OPTION_REPLAY_SAVE_MAX = 2,
    OPTION_REPLAY_ORDER_MAX = 2,
    OPTION_REPLAY_MSG_MAX = 21,  // 21: no automatic advance
    REPLAY_SORT_MAX = 3,
};

// "0.0", "0.5", ... "10.0", "OFF": the names of the message-advance values.
const int REPLAY_MSG_TEXT_COUNT = 22;
extern const char* const g_lpReplayMsgTexts[REPLAY_MSG_TEXT_COUNT];
// The text of a message-advance value; above 21 reads "OFF".
const char* GetReplayMsgText(int nValue);

class cOption : public cRecord {
public:
    RECORD_LOAD_COPY(cOption)
    int m_nGamepad;
    int m_nColor;
    int m_nBgm;
    int m_nSeVolume;
    int m_nRankingMode;
    cString m_strRankingName;
    int m_nReplayAutoSave;
    int m_nReplayOrder;
    int m_nReplayMsgSeconds;

    cOption();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    // Whole-file load: a missing, too-new or damaged file keeps the record.
    BOOL LoadFile(const char* lpPath);

private:
    void SetDefaults();
};

class cFreeListState : public cRecord {
public:
    RECORD_LOAD_COPY(cFreeListState)
    int m_nIndex;
    int m_nReserved;
    cString m_strFile;

    cFreeListState();
    void DeclareFields(int nVersion) override;
    BOOL LoadFile(const char* lpPath);
};

class cReplayListState : public cRecord {
public:
    RECORD_LOAD_COPY(cReplayListState)
    int m_nIndex;
    cString m_strFile;
    int m_nSort;

    cReplayListState();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    BOOL LoadFile(const char* lpPath);
};

// Where a file list opens: the stored index when it is inside the list and
// its entry has the stored name, else 0 (and the record forgets the name).
// *lpTop gets the first visible row for nVisible rows.
int RestoreListCursor(int& nIndex, std::string& strFile, const std::vector<std::string>& vNames, int nVisible,
                      int* lpTop);

// Wrap-around step of an option value inside 0..nMax.
int StepOptionValue(int nValue, int nStep, int nMax);
