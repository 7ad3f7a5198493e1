#include "framework/Base.h"
#include "game/shell/StagePauseHost.h"
#include "framework/Failure.h"
#include "game/data/ShellState.h"
#include "game/media/DDContext.h"
#include "game/media/DDSurface.h"
#include "game/shell/GameMusic.h"
#include "game/shell/InputState.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/GameSounds.h"
#include "game/stage/PlayScreenDraw.h"

namespace {

// The first player's input state as it was when the loop began.
cInputState s_SavedInput;

cInputState* FirstInput()
{
    return g_vInputStates.empty() ? nullptr : &g_vInputStates[0];
}

const int DECIDE_BUTTON = 1;

} // namespace

cStagePauseHost& StagePauseHost()
{
    static cStagePauseHost s_Host;
    return s_Host;
}

BOOL cStagePauseHost::AppActive()
{
    return g_bAppActive.load();
}

void cStagePauseHost::WaitNextFrame()
{
    ::WaitNextFrame();
}

BOOL cStagePauseHost::RestoreSurfaces()
{
    return g_SceneManager.RestoreLostSurfaces();
}

void cStagePauseHost::ReportLostSurfaces()
{
    g_bFatalError = 1;
    if (g_DD.hWnd) {
        PostMessageA(g_DD.hWnd, WM_CLOSE, 0, 0);
    }
}

void cStagePauseHost::UpdateInput(BOOL* lpDecideNow, BOOL* lpDecideBefore)
{
    g_SceneManager.UpdateInput(g_vInputStates);
    cInputState* lpInput = FirstInput();
    if (!lpInput) {
        *lpDecideNow = *lpDecideBefore = FALSE;
        return;
    }
    lpInput->RecordHistory();
    lpInput->FilterButtons(0);
    *lpDecideNow = (lpInput->m_wButtons & DECIDE_BUTTON) != 0;
    *lpDecideBefore = (lpInput->GetHistory(1, 1) & DECIDE_BUTTON) != 0;
}

void cStagePauseHost::SaveInput()
{
    cInputState* lpInput = FirstInput();
    if (!lpInput) {
        return;
    }
    lpInput->SaveTo(s_SavedInput);
    lpInput->ClearHistory();
    lpInput->ResetEdgeLists();
    lpInput->ClearDirection();
    lpInput->ClearButtons();
}

void cStagePauseHost::RestoreInput()
{
    if (cInputState* lpInput = FirstInput()) {
        lpInput->RestoreFrom(s_SavedInput);
    }
}

int cStagePauseHost::AutoProgress()
{
    return IsReplayPlayback() ? g_Option.m_nReplayMsgSeconds : -1;
}

int cStagePauseHost::FrameRate()
{
    return g_SceneManager.m_nFrameRate > 0 ? g_SceneManager.m_nFrameRate : 60;
}

void cStagePauseHost::DrawFrozen()
{
    if (m_fnDrawFrozen) {
        m_fnDrawFrozen();
    } else {
        DDFillSurface(&BackBuffer, PLAY_SCREEN_EMPTY_COLOUR);
    }
}

void cStagePauseHost::Present()
{
    g_SceneManager.Present();
}

void cStagePauseHost::PlaySe(int nSound)
{
    PlaySystemSe(nSound);
}
