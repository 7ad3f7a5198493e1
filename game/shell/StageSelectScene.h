// The stage select of the challenge play (scene 3): the numbered challenge
// stages with their cleared marks and best results; decide starts one.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "game/shell/ListScene.h"

class cStageSelectScene : public cListScene {
public:

    cStageSelectScene();
    void Enter() override;

protected:
    void RenderRows(DDSURFACEDATA* lpList) override;
    int CountEntries() const override;

private:
    static int ListStep(cScene* lpScene);
    void SelectStageInfo(int nStage);
};

// The file name of challenge stage n (from 1): "data\\stg4\\c%02d-1.stg4".
cString ChallengeStageName(int nStage);
// How many challenge stages the list shows: every one when the system data
// opens them all, else the progress's opened stages.
int CountSelectableStages();
