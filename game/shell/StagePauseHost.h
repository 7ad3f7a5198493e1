// The stage-play scene's side of the nested pause loop: the scene manager's
// frame timer, input and present, the frozen play screen, and the close
// request that the window passes on while the loop runs.
#pragma once
#include "framework/Base.h"
#include "game/data/ShellState.h"
#include "game/stage/PauseLoop.h"

#include <atomic>
#include <functional>

class cStagePauseHost : public cPauseHost {
public:
    // The window's close request (set while the loop runs) ends the loop too.
    BOOL CloseRequested() override { return m_bCloseRequested.load() || g_bStagePlayCloseRequest.load(); }
    BOOL AppActive() override;
    void WaitNextFrame() override;
    BOOL RestoreSurfaces() override;
    void ReportLostSurfaces() override;
    void UpdateInput(BOOL* lpDecideNow, BOOL* lpDecideBefore) override;
    void SaveInput() override;
    void RestoreInput() override;
    // A replay's playback ends a message waiting for the key by itself after
    // the player's option time (21 never); other plays answer -1.
    int AutoProgress() override;
    int FrameRate() override;
    void DrawFrozen() override;
    void Present() override;
    void PlaySe(int nSound) override;

    // The frozen draw of the play screen; unset, the screen shows colour 16.
    std::function<void()> m_fnDrawFrozen;
    // Set by the window when it is asked to close while the loop runs; the
    // scene ends the game at its next frame.
    std::atomic<BOOL> m_bCloseRequested{ FALSE };
    // The scene passed the close on to the window (once).
    std::atomic<BOOL> m_bClosePosted{ FALSE };
};

// The one host of the game's stage play.
cStagePauseHost& StagePauseHost();
