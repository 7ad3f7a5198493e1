// The stage-play scene: a thin shell over the running stage. It sets the stage
// up from the loaded play stage, feeds it the first player's input each frame
// and goes back to the title when the play ends.
#pragma once
#include "framework/Base.h"
#include "game/shell/Scene.h"

#include <memory>

class cStagePlay;

class cStagePlayScene : public cScene {
public:
    cStagePlayScene();
    ~cStagePlayScene() override;
    void Enter() override;
    int Update() override;

    cStagePlay* Play() { return m_lpPlay.get(); }

private:
    void BackToTitle();
    std::unique_ptr<cStagePlay> m_lpPlay;
    int m_nLoggedState = -1;
    int m_nLoggedX = -1;
    int m_nFrames = 0;
};
