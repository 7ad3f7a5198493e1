#include "framework/Base.h"
#include "game/stage/StagePlay.h"
#include "editor/data/EdStage.h"
#include "game/data/Progress.h"

void cStagePlay::RequestBgm(int nId, int nOption)
{
    if (m_pfnRequestBgm) {
        m_pfnRequestBgm(nId, nOption);
    }
}

// The set-up's music: a replay always asks for the stage's music; a restart
// of the music asks for it unless the stage keeps the same music playing
// (music 0 is asked for again, so silence stays silence); any other set-up
// asks only for a music that differs from the one playing.
void cStagePlay::RequestStageMusic(const cEdStage& st, BOOL bMusicRestart)
{
    const int nId = st.m_nBgm;
    const BOOL bDiffers = nId != g_Progress.m_nBgm;
    BOOL bRequest;
    if (m_bReplayPlayback) {
        bRequest = TRUE;
    } else if (bMusicRestart) {
        bRequest = !st.m_nKeepSameBgm || bDiffers || nId == 0;
    } else {
        bRequest = bDiffers;
    }
    if (bRequest) {
        RequestBgm(nId, st.m_nBgmLoop);
    }
}
