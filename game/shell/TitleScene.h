// The title screen (scene 0): the title picture, the menu of the title
// commands and the save-slot lists of a new and a continued story game.
// It decides the play mode of what follows and starts plays.
#pragma once
#include "framework/Base.h"
#include "game/shell/MenuScene.h"

class cTitleScene : public cMenuScene {
public:
    enum { STEP_FADE_IN = 0, STEP_MENU = 1, STEP_NEW_GAME = 2, STEP_CONTINUE = 3, STEP_FADE_OUT = 4, STEP_COUNT = 5 };

    cTitleScene();
    ~cTitleScene() override;
    void Enter() override;

    int m_nShownCount;
    unsigned int m_nShown[7];
    int m_nSlotTop;
    int m_nSlotRows;

protected:
    void DrawScreen() override;
    void RenderList() override;
    int FadeOutStep() const override { return STEP_FADE_OUT; }

private:
    static int MenuStep(cScene* lpScene);
    static int NewGameStep(cScene* lpScene);
    static int ContinueStep(cScene* lpScene);
    void Decide(int nCommand);
    int SlotStep(bool bNewGame);
    void OpenSlotList(bool bNewGame);
    bool BuildMenuSurface();
    DDSURFACEDATA* MenuSurface() const;

};

// The title screen's layout: the menu at (192, 240) unless the picture menu
// moves it; the slot lists at (160, 160).
extern int g_nTitleMenuX;
extern int g_nTitleMenuY;

// Starts a play from a stage file: a fresh progress, the stage loaded (with
// bSearch, the highest-numbered "stg4" file of the name), stage 1-1, lives
// of free play. 1 when started, 0 when the stage failed to load.
int StartStageFile(const char* lpPath, int bSearch);
// The progress of a new story game.
void StartNewGame();
// Lives of a play mode: both unlimited (999999) when bUnlimited or the mode
// has unlimited lives, else the mode's lives coming and one less left.
void SetPlayModeLives(int nMode, bool bUnlimited);
