#include "framework/Base.h"
#include "game/shell/StagePlayReplay.h"

#include "framework/Log.h"
#include "game/data/Progress.h"
#include "game/data/StageForPlay.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/stage/StagePlay.h"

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
    const unsigned int nSeed = BeginReplayPlay();
    play.m_Random.Seed(nSeed);
    Trace().SetUp(IsReplayPlayback(), (int)nSeed);
}

} // namespace

void AttachReplay(cStagePlay& play)
{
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
    if (!TakeReplayFrame(lpDirection, lpButtons)) {
        return 0;
    }
    // Played to its end: the same replay runs again from its start.
    WriteLog("replay: played to its end");
    g_Progress.RestoreStageStart(TRUE, g_SceneManager.m_nPlayMode);
    cString strWhy;
    if (play.m_lpStage && play.SetupStage(*play.m_lpStage, &strWhy)) {
        play.SetState(STAGE_STATE_BANNER);
    } else {
        WriteLog("replay: the stage cannot be set up again: %s", strWhy.c_str());
        play.SetState(STAGE_STATE_GAME_OVER);
    }
    return 1;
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
