#include "framework/Base.h"
#include "game/shell/ReplayPlay.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/SystemReport.h"
#include "game/data/GameSystem.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/shell/GameMusic.h"
#include "game/data/GameErrorBox.h"
#include "game/shell/SceneManager.h"
#include "game/shell/GameSounds.h"
#include "game/stage/StagePlay.h"

GAMEREPLAYS g_Replays;

namespace {

const int REFUSAL_COOL_DOWN = 60; // frames a refused key stays silent
const int SOUND_DECIDE = 1;
const int SOUND_REFUSAL = 3;

cReplay& ChosenReplay(int nPrevious)
{
    return nPrevious ? g_Replays.previous : g_Replays.current;
}

cProgress& ChosenStart(int nPrevious)
{
    return nPrevious ? g_Replays.previousStart : g_Replays.currentStart;
}

REPLAYNAMESOURCE NameSource()
{
    REPLAYNAMESOURCE src = {};
    GetLocalTime(&src.time);
    src.bUseStageName = g_SystemData.m_nReplayNameStyle == 1;
    src.strStageName = g_PlayStage.m_strName.c_str();
    src.nVariation[0] = g_Progress.m_nCmdValue1;
    src.nVariation[1] = g_Progress.m_nCmdValue2;
    src.nVariation[2] = g_Progress.m_nCmdValue3;
    src.lpFolder = nullptr;
    return src;
}

DWORD FreeSpace()
{
    return GetDiskFree(nullptr);
}

// The automatic save runs on the game thread: the window thread shows its box.
void ShowError(const char* lpText)
{
    GameErrorBox("%s", lpText);
}

BOOL SaveCurrent(void*, const char* lpPath)
{
    return g_Replays.current.SaveFile(lpPath, g_PlayStage, g_Replays.currentStart);
}

} // namespace

BOOL IsReplayPlayback()
{
    return g_SceneManager.m_nPlayType == PLAYTYPE_REPLAY;
}

BOOL IsReplayRecording()
{
    return !IsReplayPlayback() && g_SystemData.m_bAllowReplaySave;
}

unsigned int BeginReplayPlay()
{
    g_Replays.bAutoSaved = FALSE;
    if (IsReplayPlayback()) {
        // Every pass starts from the progress the play was recorded from.
        g_Progress = g_Replays.currentStart;
        g_Replays.current.Rewind();
        return (unsigned int)g_Replays.current.m_nSeed;
    }
    const unsigned int nSeed = timeGetTime();
    if (g_SystemData.m_bAllowReplaySave) {
        // The play before stays reachable by F2.
        g_Replays.previous.Assign(g_Replays.current);
        g_Replays.previousStart = g_Replays.currentStart;
        g_Replays.current.Reset((int)nSeed);
        g_Replays.currentStart = g_Progress;
    }
    return nSeed;
}

void EmptyReplays()
{
    g_Replays.current.Reset(0);
    g_Replays.previous.Reset(0);
}

int TakeReplayFrame(WORD* lpDirection, WORD* lpButtons)
{
    if (IsReplayPlayback()) {
        *lpDirection = 0;
        *lpButtons = 0;
        return g_Replays.current.Play(lpDirection, lpButtons);
    }
    if (g_SystemData.m_bAllowReplaySave) {
        g_Replays.current.Record(*lpDirection, *lpButtons);
    }
    return 0;
}

int CheckReplaySaveKeys()
{
    if (!IsReplayRecording() || !g_SystemData.m_bAllowManualReplaySave) {
        return 0;
    }
    if (g_Replays.nKeyCoolDown > 0) {
        g_Replays.nKeyCoolDown--;
    }
    int nPrevious;
    if (GetAsyncKeyState(VK_F1) & 0x8000) {
        nPrevious = 0;
    } else if (GetAsyncKeyState(VK_F2) & 0x8000) {
        nPrevious = 1;
    } else {
        return 0;
    }
    if (!ChosenReplay(nPrevious).HasRecord()) {
        if (g_Replays.nKeyCoolDown <= 0) {
            PlaySystemSe(SOUND_REFUSAL);
            g_Replays.nKeyCoolDown = REFUSAL_COOL_DOWN;
        }
        return 0;
    }
    PlaySystemSe(SOUND_DECIDE);
    if (g_SystemData.m_bOldFileDialog) {
        AskWindowThread(g_Requests.bSaveReplay, nPrevious);
    } else {
        g_Requests.bReplayQuestionDone = 0;
        SendToWindowThread(WM_GAME_REPLAY_QUESTION, (WPARAM)nPrevious, 0);
    }
    return 1;
}

int AutoSaveCurrentReplay()
{
    std::string strName;
    ProposedReplayName(strName, g_Replays.current.m_nCleared);
    REPLAYAUTOSAVE state = {};
    state.bPlayback = IsReplayPlayback();
    state.bRecordingOn = g_SystemData.m_bAllowReplaySave;
    state.bOpening = g_bOpeningStage.load();
    state.bTestPlay = g_bTestPlay.load();
    state.lpSavedThisPlay = &g_Replays.bAutoSaved;
    state.nAutoSaveOption = g_Option.m_nReplayAutoSave;
    state.lpGetFree = FreeSpace;
    state.lpShowError = ShowError;
    state.lpSave = SaveCurrent;
    return AutoSaveReplay(g_Replays.current, strName.c_str(), state);
}

void ProposedReplayName(std::string& strOut, BOOL bCleared)
{
    BuildReplayFileName(strOut, g_Replays.strPlayPath.c_str(), bCleared, NameSource());
}

BOOL SaveChosenReplay(int nPrevious, const char* lpPath)
{
    if (ChosenReplay(nPrevious).SaveFile(lpPath, g_PlayStage, ChosenStart(nPrevious))) {
        return TRUE;
    }
    cString strText;
    strText.Format(g_lpReplaySaveFailedText, lpPath ? lpPath : "");
    WriteLog("%s", strText.c_str());
    ErrorBoxText(strText.c_str());
    return FALSE;
}

BOOL LoadReplayForPlay(const char* lpPath, std::string* lpWhy)
{
    cReplay loaded;
    cPlayStage stage;
    cProgress progress(g_Progress);
    cString strWhy;
    if (!loaded.LoadFile(lpPath, stage, progress)) {
        strWhy.Format("リプレイファイル %s の読み込みに失敗しました！", lpPath ? lpPath : "");
    } else if (stage.FindPlayer() < 0) {
        strWhy = "主人公が配置されていないのでプレイできません！";
    }
    if (!strWhy.empty()) {
        WriteLog("%s", strWhy.c_str());
        if (lpWhy) {
            *lpWhy = strWhy.c_str();
        }
        return FALSE;
    }
    const int nPlayer = stage.FindPlayer();
    g_PlayStage = std::move(stage);
    g_StageHeader.AssignHeader(g_PlayStage);
    g_PlayerRecord = g_PlayStage.m_vCharaCell.At(nPlayer);
    g_Progress = progress;
    g_Replays.current.Assign(loaded);
    g_Replays.current.Rewind();
    g_Replays.currentStart = progress;
    g_Replays.strPlayPath = lpPath;
    WriteLog("Replay to play: %s", lpPath);
    return TRUE;
}

unsigned long long StagePlayStateHash(const cStagePlay& play)
{
    // FNV-1a over the bytes of every value that the logic carries from frame to frame.
    unsigned long long h = 14695981039346656037ull;
    auto add = [&](const void* lpData, size_t nSize) {
        const unsigned char* p = (const unsigned char*)lpData;
        for (size_t i = 0; i < nSize; i++) {
            h = (h ^ p[i]) * 1099511628211ull;
        }
    };
    auto addObj = [&](const cActor& a) {
        add(&a.m_dX, sizeof(a.m_dX));
        add(&a.m_dY, sizeof(a.m_dY));
        add(&a.m_dSpeedX, sizeof(a.m_dSpeedX));
        add(&a.m_dSpeedY, sizeof(a.m_dSpeedY));
        add(&a.m_nHp, sizeof(a.m_nHp));
        add(&a.m_nSp, sizeof(a.m_nSp));
        add(&a.m_nDead, sizeof(a.m_nDead));
        add(&a.m_nLife, sizeof(a.m_nLife));
    };
    const unsigned int nRandom = play.m_Random.GetState();
    add(&nRandom, sizeof(nRandom));
    add(&play.m_nPlayFrames, sizeof(play.m_nPlayFrames));
    add(&play.m_nSubStepCount, sizeof(play.m_nSubStepCount));
    add(&play.m_nTime, sizeof(play.m_nTime));
    add(&play.m_ScrollX.m_dPos, sizeof(double));
    add(&play.m_ScrollY.m_dPos, sizeof(double));
    for (const cPlayer& p : play.m_Players) {
        addObj(p);
    }
    const int nCharas = (int)play.m_Charas.size();
    add(&nCharas, sizeof(nCharas));
    for (const cChara& c : play.m_Charas) {
        addObj(c);
    }
    const int nItems = (int)play.m_Items.size();
    add(&nItems, sizeof(nItems));
    for (const cItem& it : play.m_Items) {
        add(&it.m_dX, sizeof(it.m_dX));
        add(&it.m_dY, sizeof(it.m_dY));
    }
    const int nAttacks = (int)play.m_Attacks.Size();
    add(&nAttacks, sizeof(nAttacks));
    add(&play.m_Attacks.m_nCounter, sizeof(int));
    for (const cAttack& a : play.m_Attacks.m_List) {
        add(&a.m_dX, sizeof(a.m_dX));
        add(&a.m_dY, sizeof(a.m_dY));
    }
    // The play's common variables are the progress's.
    add(g_Progress.m_vnCommonVar.data(), g_Progress.m_vnCommonVar.size() * sizeof(int));
    add(play.m_StageVars.data(), play.m_StageVars.size() * sizeof(int));
    return h;
}
