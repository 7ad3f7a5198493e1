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

class cStagePlayScene : public cScene {
public:
    cStagePlayScene();
    ~cStagePlayScene() override;
    void Enter() override;
    int Update() override;
    int FadeIn() override;
    int FadeOut() override;

    cStagePlay* Play() { return m_lpPlay.get(); }
    const cPlayScreenSurfaces& Surfaces() const { return m_Surfaces; }

    // The scene that follows a clear: 0 title, 1 world map, 3 stage select,
    // 6 this stage again.
    static int AfterClear(int nPlayType, int bSingleStage, int bNumbered);

private:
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
    int m_bCleared = 0; // the play leaves through a clear
    int m_nPauseState = 0;
    int m_nPausePhase = 0;
    int m_nLoggedState = -1;
    int m_nLoggedX = -1;
    int m_nFrames = 0;
};
