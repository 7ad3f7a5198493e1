#include "framework/Base.h"
#include "game/shell/Replay.h"

#include "framework/DataFile.h"
#include "framework/Dbcs.h"
#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/PathUtil.h"
#include "framework/String.h"
#include "game/data/Progress.h"

#include <memory>

const char* const g_lpReplayNoSpaceText =
    "リプレイファイルの保存に失敗しました...ストレージを100MB以上空けてください。";
const char* const g_lpReplaySaveFailedText = "リプレイファイルの保存に失敗しました。\n%s";

cReplay::cReplay()
{
    m_nSeed = 0;
    m_nCleared = 0;
    Rewind();
    DeclareFields(DATA_VERSION);
}

void cReplay::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nSeed);
    if (nVersion >= REPLAY_CLEARED_FROM) {
        DeclareField(&m_nCleared);
    }
}

void cReplay::Rewind()
{
    m_nDirectionIndex = 0;
    m_nButtonIndex = 0;
    m_nDirectionFrames = 0;
    m_nButtonFrames = 0;
}

void cReplay::Reset(int nSeed)
{
    m_vDirections.clear();
    m_vButtons.clear();
    m_vDirectionRuns.clear();
    m_vButtonRuns.clear();
    m_nSeed = nSeed;
    m_nCleared = 0;
    m_nVersion = 0;
    Rewind();
}

void cReplay::Assign(const cReplay& src)
{
    m_vDirections = src.m_vDirections;
    m_vButtons = src.m_vButtons;
    m_vDirectionRuns = src.m_vDirectionRuns;
    m_vButtonRuns = src.m_vButtonRuns;
    m_nSeed = src.m_nSeed;
    m_nCleared = src.m_nCleared;
    m_nVersion = src.m_nVersion;
}

static void RecordWord(std::vector<short>& vValues, std::vector<int>& vRuns, WORD w)
{
    if (!vValues.empty() && vValues.back() == (short)w && vRuns.back() < INT_MAX) {
        vRuns.back()++;
        return;
    }
    vValues.push_back((short)w);
    vRuns.push_back(1);
}

void cReplay::Record(WORD wDirection, WORD wButtons)
{
    RecordWord(m_vDirections, m_vDirectionRuns, wDirection);
    RecordWord(m_vButtons, m_vButtonRuns, wButtons);
}

static void PlayWord(const std::vector<short>& vValues, const std::vector<int>& vRuns, int& nIndex, int& nFrames,
    WORD* lpWord)
{
    *lpWord = (WORD)vValues[nIndex];
    if (++nFrames >= vRuns[nIndex]) {
        nFrames = 0;
        nIndex++;
    }
}

int cReplay::Play(WORD* lpDirection, WORD* lpButtons)
{
    // The run streams are as long as their value streams (the reader refuses
    // any other file), so the index checks cover both.
    if (m_nDirectionIndex < 0 || m_nDirectionIndex >= (int)m_vDirections.size() || m_nButtonIndex < 0 ||
        m_nButtonIndex >= (int)m_vButtons.size() || m_vDirectionRuns.size() != m_vDirections.size() ||
        m_vButtonRuns.size() != m_vButtons.size()) {
        return 1;
    }
    PlayWord(m_vDirections, m_vDirectionRuns, m_nDirectionIndex, m_nDirectionFrames, lpDirection);
    PlayWord(m_vButtons, m_vButtonRuns, m_nButtonIndex, m_nButtonFrames, lpButtons);
    return 0;
}

// One stream: its int32 count, then that many elements. A count of 0 or
// less reads nothing and leaves the stream as it was; one that cannot fit in
// the rest of the file marks the file damaged.
template <class T>
static void ReadStream(FILE* fp, std::vector<T>& v)
{
    int n = 0;
    if (!DataReadCount(fp, &n, sizeof(T), TRUE) || n <= 0) {
        return;
    }
    std::vector<T> vRead(n);
    if (DataRead(fp, vRead.data(), n * sizeof(T))) {
        v.swap(vRead);
    }
}

template <class T>
static void WriteStream(FILE* fp, const std::vector<T>& v)
{
    DataWriteInt(fp, (int)v.size());
    if (!v.empty()) {
        DataWrite(fp, v.data(), v.size() * sizeof(T));
    }
}

static BOOL RunsArePlayable(const std::vector<short>& vValues, const std::vector<int>& vRuns)
{
    if (vValues.size() != vRuns.size()) {
        return FALSE;
    }
    for (int n : vRuns) {
        if (n < 1) {
            return FALSE;
        }
    }
    return TRUE;
}

void cReplay::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadStream(fp, m_vDirections);
    ReadStream(fp, m_vButtons);
    ReadStream(fp, m_vDirectionRuns);
    ReadStream(fp, m_vButtonRuns);
    if (DataIsFailed(fp)) {
        return;
    }
    // Each value needs its run, and every run at least one frame.
    if (!RunsArePlayable(m_vDirections, m_vDirectionRuns) || !RunsArePlayable(m_vButtons, m_vButtonRuns)) {
        DataMarkDamaged(fp, "replay runs");
    }
}

void cReplay::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteStream(fp, m_vDirections);
    WriteStream(fp, m_vButtons);
    WriteStream(fp, m_vDirectionRuns);
    WriteStream(fp, m_vButtonRuns);
}

BOOL cReplay::SaveFile(const char* lpPath, cRecord& stage, cRecord& progress)
{
    if (g_bFatalError || !lpPath || !*lpPath) {
        return FALSE;
    }
    // A read-only target is a kept replay (the replace would not stop at
    // the attribute on every system).
    const DWORD nAttr = GetFileAttributesA(lpPath);
    if (nAttr != INVALID_FILE_ATTRIBUTES && (nAttr & FILE_ATTRIBUTE_READONLY)) {
        WriteLog("replay %s is read-only: not replaced", lpPath);
        return FALSE;
    }
    cSaveFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    stage.Write(file.Get());
    Write(file.Get());
    progress.Write(file.Get());
    if (!file.Commit()) {
        return FALSE;
    }
    // Replays are kept: read-only, so no later save replaces one.
    if (!SetFileAttributesA(lpPath, FILE_ATTRIBUTE_READONLY)) {
        WriteLog("replay %s saved, but not made read-only (%lu)", lpPath, GetLastError());
    }
    return TRUE;
}

BOOL cReplay::LoadFile(const char* lpPath, cRecord& stage, cRecord& progress)
{
    cLoadFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    // Each part is read into a copy that replaces it only when the whole file was read.
    std::unique_ptr<cRecord> spStage(stage.NewCopy());
    std::unique_ptr<cRecord> spProgress(progress.NewCopy());
    if (!spStage || !spProgress) {
        return FALSE;
    }
    cReplay loaded;
    FILE* fp = file.Get();
    const int nVersion = DataFileVersion(fp);
    DataReadGuarded(fp, [&] {
        spStage->Read(fp);
        loaded.Read(fp);
        if (nVersion >= REPLAY_PROGRESS_FROM) {
            spProgress->Read(fp);
        }
    });
    if (!file.Close()) {
        return FALSE;
    }
    stage.TakeLoaded(*spStage);
    if (nVersion >= REPLAY_PROGRESS_FROM) {
        progress.TakeLoaded(*spProgress);
    }
    Assign(loaded);
    m_nVersion = nVersion;
    if (nVersion < REPLAY_CLEARED_FROM) {
        m_nCleared = 0;
    }
    Rewind();
    return TRUE;
}

std::string ReplayExtension()
{
    cString str;
    str.Format("rpl4_%d", (int)g_nDataVersion);
    return str;
}

// A stage name of the author's as one file name: no folder separators,
// drive colons, wildcards or control characters; double-byte characters are
// kept whole (their second byte may be a backslash).
static void SanitiseFileNamePart(std::string& str)
{
    for (size_t i = 0; i < str.size(); i++) {
        if (IsDbcsPair(str.c_str() + i)) {
            i++;
            continue;
        }
        unsigned char c = (unsigned char)str[i];
        if (c < 0x20 || strchr("\\/:*?\"<>|", c)) {
            str[i] = '_';
        }
    }
}

void BuildReplayFileName(std::string& strOut, const char* lpStagePath, BOOL bCleared, const REPLAYNAMESOURCE& src)
{
    strOut.clear();
    const std::string strExt = ReplayExtension();
    if (!lpStagePath || !*lpStagePath) {
        return;
    }
    std::string strStage;
    if (src.bUseStageName) {
        strStage = src.strStageName;
    } else {
        strStage = lpStagePath;
        StripDirectoryStr(strStage);
        StripExtensionStr(strStage);
    }
    cString strPart(strStage.c_str());
    AppendVariation(strPart, src.nVariation[0], src.nVariation[1], src.nVariation[2]);
    std::string strSafe = strPart;
    SanitiseFileNamePart(strSafe);
    const SYSTEMTIME& t = src.time;
    cString strBase;
    strBase.Format("%s%04d_%02d%02d_%02d%02d%02d_%s%s", src.lpFolder ? src.lpFolder : "user_data\\rpl4\\", t.wYear,
        t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, strSafe.c_str(), bCleared ? "_CLEAR_" : "");
    cString strName;
    strName.Format("%s.%s", strBase.c_str(), strExt.c_str());
    // A file or folder of the name is a clash; after 999 the last name stands.
    for (int n = 2; n <= 999 && FileExists(strName.c_str()); n++) {
        strName.Format("%s (%d).%s", strBase.c_str(), n, strExt.c_str());
    }
    strOut = strName;
    MakeFullPathStr(strOut);
}

int AutoSaveReplay(cReplay& replay, const char* lpName, const REPLAYAUTOSAVE& state)
{
    if (state.bPlayback || !state.bRecordingOn || state.bOpening || state.bTestPlay ||
        (state.lpSavedThisPlay && *state.lpSavedThisPlay)) {
        return 0;
    }
    if (state.nAutoSaveOption == 0 || (state.nAutoSaveOption == 1 && !replay.m_nCleared)) {
        return 0;
    }
    if (state.lpSavedThisPlay) {
        *state.lpSavedThisPlay = TRUE;
    }
    if (state.lpGetFree() < REPLAY_MIN_FREE) {
        state.lpShowError(g_lpReplayNoSpaceText);
        WriteLog("%s", g_lpReplayNoSpaceText);
        return 0;
    }
    if (!replay.HasRecord()) {
        return 0;
    }
    if (!state.lpSave(state.lpContext, lpName)) {
        cString strText;
        strText.Format(g_lpReplaySaveFailedText, lpName ? lpName : "");
        state.lpShowError(strText.c_str());
        WriteLog("%s", strText.c_str());
    }
    return 1;
}
