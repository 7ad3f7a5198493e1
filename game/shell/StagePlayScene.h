// The stage-play scene: loads the play screen's pictures, sets the stage up
// from the loaded play stage, feeds it the first player's input each frame,
// draws its states (fade in, banners, play, pause menu, clear, game over, fade
// out) and goes where each way out of a play leads.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/SystemItems.h"
#include "game/shell/Scene.h"
#include "game/stage/OverlaySurfaces.h"
#include "game/stage/PlayScreenDraw.h"

#include <memory>

class cStagePlay;
class cEdStage;

// Sets the play up from the stage; on success the stage's frame rate becomes
// the scene manager's, so the frame timer runs at it (leaving the scene puts
// 60 back). FALSE with lpWhy when the stage cannot be played.
BOOL SetUpStagePlay(cStagePlay& play, const cEdStage& stage, cString* lpWhy, BOOL bMusicRestart = TRUE);
// The handlers of the actors' flow commands, installed once per process.
void InstallActorCommands();

class cStagePlayScene : public cScene {
public:
    cStagePlayScene();
    ~cStagePlayScene() override;
    void Enter() override;
    int Update() override;
    int FadeIn() override;
    int FadeOut() override;
    // The effects' strips, the shown pictures and the objects' own bitmaps.
    bool RestoreSurfaces() override;

    cStagePlay* Play() { return m_lpPlay.get(); }
    // A play set up elsewhere becomes the scene's (what follows its clear
    // is decided from it).
    void TakePlay(std::unique_ptr<cStagePlay> lpPlay);
    const cPlayScreenSurfaces& Surfaces() const { return m_Surfaces; }

    // The scene that follows a clear: 0 title, 1 world map, 3 stage select,
    // 6 a stage again (the next numbered file of a series when one was asked
    // for and found, loaded as the play stage). Stores the stock first when
    // the stage asks for it.
    int AfterClear();
    // The file of the series' next stage (number nNumber, or the file the
    // clear asked for): TRUE with its newest "_NNN" file when one exists;
    // else FALSE, and strOut the name as built with bKeep, empty without.
    static BOOL BuildStageFileName(cString& strOut, int nNumber, BOOL bKeep);
    // A story save made as a clear led to the next stage of a series
    // resumes in that stage: its file (the progress's stage number of the
    // series) is loaded as the play stage. FALSE, said in a box with the name
    // as built, when it cannot be (the game then closes).
    static BOOL LoadResumedStoryStage();
    // A stage entered from a menu (not the next stage of a series, not a
    // story resumed in it): the variation's variable, the coming lives,
    // scores and totals from nothing; a single stage is stage 1.
    static void ResetForNewStage(cStagePlay& play);
    // A free-play stage outside a series, or a single stage, starts from its
    // file again as it is left: a fresh progress and the mode's lives.
    static BOOL RestartStageFile();
    // No file follows stage nNumber of the series (or no series is played).
    static BOOL IsLastStage(int nNumber);
    // Replay playback: the next (nStep 1) or the previous (-1) replay of the
    // replay list is loaded to be played; bExplicit 0 takes the step from the
    // player's playback order. Without a list (or with the old file dialog,
    // or a step of 0) the same replay runs again. FALSE when nothing could
    // be loaded (the game then closes).
    BOOL NextReplay(BOOL bExplicit, int nStep);

private:
    void MissMenu();
    // The menu's cursor row, logged when it changes ("stage play: pause menu
    // on row 0"): the trace a menu can be followed by.
    void LogMenuRow(const char* lpMenu);
    int m_nLoggedRow = -1;
    // The player's status into the stock, when the stage asks for it.
    void StoreStock();
    // The play screen's backgrounds of the play stage loaded again (a new
    // replay's stage); FALSE (the game closes) when one cannot be loaded.
    BOOL ReloadBackgrounds();
    // The stage set up again from its start, then its banners.
    void SetUpAgain(BOOL bMusicRestart);
    void Banner();
    void PlayStep();
    void PauseMenu();
    void StageClear();
    void GameOver();
    // The pause key: the Space key, while pausing is allowed.
    bool CheckPauseKey();
    void BuildPauseCommands();
    void BackToSavedState();
    void Draw(BOOL bFrozen, BOOL bTime, BOOL bHint);
    void DrawWord(int nSrcX, int nSrcY, int nWidth, int x, int y);
    void SetState(int nState);
    void LogHero();

    // The effects' strips and the pictures' loader (outlive the play).
    cOverlaySurfaces m_OverlaySurfaces;
    std::unique_ptr<cStagePlay> m_lpPlay;
    cPlayScreenSurfaces m_Surfaces;
    cVector<cCmd> m_PauseCmds;
    int m_nPhase = 0;
    int m_nPauseState = 0;
    int m_nPausePhase = 0;
    int m_nLoggedState = -1;
    int m_nLoggedX = -1;
    int m_nFrames = 0;
};
