#include "framework/Base.h"
#include "game/data/UserOptions.h"

const char* const g_lpOptionPath = "user_data\\Option.dat";
const char* const g_lpFreeListPath = "user_data\\Free.dat";
const char* const g_lpReplayListPath = "user_data\\Replay.dat";

const char* const g_lpReplayMsgTexts[REPLAY_MSG_TEXT_COUNT] = {
    "0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
    "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0", "OFF",
};

namespace {

const int GAMEPAD_VERSION = 952;
const int REPLAY_MODES_VERSION = 932;
const int REPLAY_MSG_VERSION = 934;

int ClampOption(int n, int nMax)
{
    return n < 0 ? 0 : (n > nMax ? nMax : n);
}

} // namespace

const char* GetReplayMsgText(int nValue)
{
    return g_lpReplayMsgTexts[ClampOption(nValue, OPTION_REPLAY_MSG_MAX)];
}

cOption::cOption()
{
    DeclareFields(DATA_VERSION);
    SetDefaults();
}

void cOption::SetDefaults()
{
    Clear();
    m_nGamepad = 1;
    m_nColor = 0;
    m_nBgm = 1;
    m_nSeVolume = 7;
    m_nRankingMode = 0;
    m_strRankingName = "aaa";
    m_nReplayAutoSave = 0;
    m_nReplayOrder = 0;
    m_nReplayMsgSeconds = OPTION_REPLAY_MSG_MAX;
}

void cOption::DeclareFields(int nVersion)
{
    ClearFieldTables();
    if (nVersion >= GAMEPAD_VERSION) {
        DeclareField(&m_nGamepad);
    }
    DeclareField(&m_nColor);
    DeclareField(&m_nBgm);
    DeclareField(&m_nSeVolume);
    DeclareField(&m_nRankingMode);
    if (nVersion >= REPLAY_MODES_VERSION) {
        DeclareField(&m_nReplayAutoSave);
        DeclareField(&m_nReplayOrder);
    }
    if (nVersion >= REPLAY_MSG_VERSION) {
        DeclareField(&m_nReplayMsgSeconds);
    }
    DeclareField(&m_strRankingName);
}

void cOption::Read(FILE* fp)
{
    int nVersion = g_nFileVersion;
    cRecord::Read(fp);
    if (nVersion < REPLAY_MODES_VERSION) {
        m_nReplayAutoSave = 0;
        m_nReplayOrder = 2;
    }
    if (nVersion < REPLAY_MSG_VERSION) {
        m_nReplayMsgSeconds = OPTION_REPLAY_MSG_MAX;
    }
    // The scenes index tables with these.
    m_nGamepad = ClampOption(m_nGamepad, OPTION_GAMEPAD_MAX);
    m_nColor = ClampOption(m_nColor, OPTION_COLOR_MAX);
    m_nBgm = ClampOption(m_nBgm, OPTION_BGM_MAX);
    m_nSeVolume = ClampOption(m_nSeVolume, OPTION_SE_VOLUME_MAX);
    m_nRankingMode = ClampOption(m_nRankingMode, OPTION_RANKING_MODE_MAX);
    m_nReplayAutoSave = ClampOption(m_nReplayAutoSave, OPTION_REPLAY_SAVE_MAX);
    m_nReplayOrder = ClampOption(m_nReplayOrder, OPTION_REPLAY_ORDER_MAX);
    m_nReplayMsgSeconds = ClampOption(m_nReplayMsgSeconds, OPTION_REPLAY_MSG_MAX);
}

BOOL cOption::LoadFile(const char* lpPath)
{
    // All or nothing, as every record loads.
    return Load(lpPath);
}

cFreeListState::cFreeListState()
{
    DeclareFields(DATA_VERSION);
    Clear();
}

void cFreeListState::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nIndex);
    DeclareField(&m_nReserved);
    DeclareField(&m_strFile);
}

BOOL cFreeListState::LoadFile(const char* lpPath)
{
    // All or nothing, as every record loads.
    return Load(lpPath);
}

cReplayListState::cReplayListState()
{
    DeclareFields(DATA_VERSION);
    Clear();
}

void cReplayListState::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nIndex);
    DeclareField(&m_nSort);
    DeclareField(&m_strFile);
}

void cReplayListState::Read(FILE* fp)
{
    cRecord::Read(fp);
    m_nSort = ClampOption(m_nSort, REPLAY_SORT_MAX);
}

BOOL cReplayListState::LoadFile(const char* lpPath)
{
    // All or nothing, as every record loads.
    return Load(lpPath);
}

int RestoreListCursor(int& nIndex, std::string& strFile, const std::vector<std::string>& vNames, int nVisible,
                      int* lpTop)
{
    int nCount = (int)vNames.size();
    if (nIndex < 0 || nIndex >= nCount || vNames[nIndex] != strFile) {
        nIndex = 0;
        strFile = "";
        *lpTop = 0;
        return 0;
    }
    int nTop = std::min(nIndex, nCount - nVisible);
    *lpTop = nTop < 0 ? 0 : nTop;
    return nIndex;
}

int StepOptionValue(int nValue, int nStep, int nMax)
{
    int n = nValue + nStep;
    if (n > nMax) {
        return 0;
    }
    if (n < 0) {
        return nMax;
    }
    return n;
}
