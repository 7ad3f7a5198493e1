#include "framework/Base.h"
#include "game/shell/StagePlayReplay.h"

#include "framework/Log.h"
#include "game/data/Progress.h"
#include "game/data/StageForPlay.h"
#include "game/shell/Ranking.h"
#include "game/shell/ReplayPlay.h"
#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameSystem.h"
#include "game/data/ShellState.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDSurface.h"
#include "game/shell/GameMusic.h"
#include "game/shell/ReplayListScene.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePlayScene.h"
#include "game/stage/StagePlay.h"

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

// The per-frame state trace: only when the environment names a file (the
// determinism test of the real game); one line per frame of play.
class cStateTrace {
public:
    cStateTrace()
    {
        char szPath[MAX_PATH] = "";
        DWORD n = GetEnvironmentVariableA("ZT_STATE_TRACE", szPath, sizeof(szPath));
        if (n > 0 && n < sizeof(szPath)) {
            m_fp = fopen(szPath, "ab");
        }
    }
    ~cStateTrace()
    {
        if (m_fp) {
            fclose(m_fp);
        }
    }
    void SetUp(BOOL bPlayback, int nSeed)
    {
        if (m_fp) {
            fprintf(m_fp, "setup %s %d\n", bPlayback ? "playback" : "record", nSeed);
            fflush(m_fp);
        }
    }
    void Frame(int nFrame, unsigned long long nHash)
    {
        if (m_fp) {
            fprintf(m_fp, "%d %016llx\n", nFrame, nHash);
            if (nFrame % 60 == 0) {
                fflush(m_fp);
            }
        }
    }

private:
    FILE* m_fp = nullptr;
};

// A replay of the list was chosen to be loaded before the next set-up.
std::atomic<BOOL> s_bNewReplay{ FALSE };

cStateTrace& Trace()
{
    static cStateTrace s_Trace;
    return s_Trace;
}

void BeforeSetup(cStagePlay& play)
{
    // A restart ends the play that ran: it is saved by the player's option.
    if (play.m_nPlayFrames > 0) {
        AutoSaveCurrentReplay();
    }
    // The stage's rankings, which the clear's results are measured against.
    if (g_SceneManager.m_bRanking) {
        g_Ranking.Load(g_SceneManager.m_nPlayMode, g_Progress.m_strStagePath.GetStr(), g_Progress.m_nCmdValue1,
                       g_Progress.m_nCmdValue2, g_Progress.m_nCmdValue3);
    }
    const unsigned int nSeed = BeginReplayPlay();
    play.m_Random.Seed(nSeed);
    // The rules that changed between data versions follow the played file's.
    play.m_Status.m_nReplayVersion = IsReplayPlayback() ? g_Replays.current.m_nVersion : 0;
    Trace().SetUp(IsReplayPlayback(), (int)nSeed);
}

} // namespace

void AttachReplay(cStagePlay& play)
{
    // A replay chosen after a clear is loaded before its first set-up.
    if (IsReplayPlayback() && IsNewReplayMarked() && !LoadMarkedReplay()) {
        return;
    }
    // A new stage: outside playback both plays start empty and the stage's
    // path names the replays.
    if (!IsReplayPlayback()) {
        EmptyReplays();
        g_Replays.strPlayPath = g_strStagePath.c_str();
    }
    play.m_lpBeforeSetup = BeforeSetup;
}

int ReplayFrame(cStagePlay& play, WORD* lpDirection, WORD* lpButtons)
{
    if (CheckReplaySaveKeys()) {
        return 1;
    }
    // The replay records the words the play uses: the held-button filter
    // comes first. In playback the recorded words are played unfiltered.
    if (!IsReplayPlayback()) {
        *lpButtons = play.TakeHeldButtons(*lpButtons);
    }
    if (!TakeReplayFrame(lpDirection, lpButtons)) {
        return 0;
    }
    // Played to its end: the next replay of the list, or this one again.
    WriteLog("replay: played to its end");
    PlayNextReplay(play, FALSE, 0);
    return 1;
}

int StartPlayFrame(cStagePlay& play, BOOL (*lpPauseKey)(void* lpContext), void* lpContext, WORD* lpDirection,
                   WORD* lpButtons)
{
    if (play.TakeCloseRequest()) {
        return 1;
    }
    if (lpPauseKey && lpPauseKey(lpContext)) {
        return 1;
    }
    return ReplayFrame(play, lpDirection, lpButtons);
}

int NextReplay(BOOL bExplicit, int nStep)
{
    if (!bExplicit) {
        nStep = g_Option.m_nReplayOrder == 2 ? 0 : 1;
    }
    const int nCount = (int)g_vReplays.size();
    if (g_SystemData.m_bOldFileDialog || nCount == 0 || nStep == 0) {
        g_Progress.RestoreStageStart(TRUE, g_SceneManager.m_nPlayMode);
        return 0;
    }
    int k = g_ReplayChoice.nIndex;
    for (int i = 0; i < nCount; i++) {
        k = ((k + nStep) % nCount + nCount) % nCount;
        const cReplayEntry& entry = g_vReplays[(size_t)k];
        if (FileExists(entry.strPath.c_str())) {
            g_ReplayChoice.nIndex = k;
            g_ReplayChoice.strName = entry.strName;
            g_strStagePath = entry.strPath.c_str();
            s_bNewReplay = TRUE;
            WriteLog("replay: next in the list: %s", entry.strPath.c_str());
            return 1;
        }
    }
    WriteLog("replay: no file of the replay list exists any more");
    FailAndPostClose();
    return -1;
}

BOOL IsNewReplayMarked()
{
    return s_bNewReplay;
}

void ForgetMarkedReplay()
{
    s_bNewReplay = FALSE;
}

BOOL LoadMarkedReplay()
{
    s_bNewReplay = FALSE;
    std::string strWhy;
    if (!LoadReplayForPlay(g_strStagePath.GetStr(), &strWhy)) {
        GameErrorBox("%s", strWhy.c_str());
        FailAndPostClose();
        return FALSE;
    }
    g_ListedReplay.Assign(g_Replays.current);
    SetBackgroundFiles(g_PlayStage);
    const SURFACELIST& list = g_BackgroundSurfaceList;
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, list.lpIndices, list.nCount)) {
        WriteLog("replay: the next replay's backgrounds cannot be loaded");
        FailAndPostClose();
        return FALSE;
    }
    return TRUE;
}

BOOL PlayNextReplay(cStagePlay& play, BOOL bExplicit, int nStep)
{
    const int nNext = NextReplay(bExplicit, nStep);
    if (nNext < 0 || (nNext > 0 && !LoadMarkedReplay())) {
        return FALSE;
    }
    cString strWhy;
    const cEdStage* lpStage = nNext > 0 ? &g_PlayStage : play.m_lpStage;
    if (lpStage && SetUpStagePlay(play, *lpStage, &strWhy)) {
        play.SetState(STAGE_STATE_BANNER);
    } else {
        WriteLog("replay: the stage cannot be set up again: %s", strWhy.c_str());
        play.SetState(STAGE_STATE_GAME_OVER);
    }
    return TRUE;
}

void ReplayAfterFrame(cStagePlay& play, int nOldState, BOOL bPlayed)
{
    if (bPlayed) {
        Trace().Frame(play.m_nPlayFrames, StagePlayStateHash(play));
    }
    if (play.m_nState == nOldState) {
        return;
    }
    if (play.m_nState == STAGE_STATE_CLEAR && g_Progress.m_bClearFlag) {
        g_Replays.current.m_nCleared = 1;
    }
    if (play.m_nState == STAGE_STATE_CLEAR || play.m_nState == STAGE_STATE_GAME_OVER) {
        AutoSaveCurrentReplay();
    }
}
