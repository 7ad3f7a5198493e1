// The system menu of the story game (scene 2), opened from the world map:
// saving to a slot, the automatic save after each stage, back to the map or
// back to the title.
#pragma once
#include "framework/Base.h"
#include "game/shell/MenuScene.h"

class cSystemMenuScene : public cMenuScene {
public:
    enum {
        STEP_FADE_IN = 0,
        STEP_COMMANDS = 1,
        STEP_SAVE = 2,
        STEP_AUTO_SAVE = 3,
        STEP_TO_MAP = 4,
        STEP_TO_TITLE = 5,
        STEP_FADE_OUT = 6,
        STEP_COUNT = 7
    };

    cSystemMenuScene();
    ~cSystemMenuScene() override;
    void Enter() override;
    int FadeIn() override;
    int FadeOut() override;

    int m_nShownCount;
    unsigned int m_nShown[4];
    int m_nSlotTop;
    int m_nSlotRows;

protected:
    void DrawScreen() override;
    int FadeOutStep() const override { return STEP_FADE_OUT; }

private:
    static int CommandStep(cScene* lpScene);
    static int SaveStep(cScene* lpScene);
    static int AutoSaveStep(cScene* lpScene);
    static int ToMapStep(cScene* lpScene);
    static int ToTitleStep(cScene* lpScene);
    void BackToCommands();
    // Cancel (sound 2) goes back to the commands; otherwise the two-row text
    // menu of system texts nFirst and nFirst + 1 on a cleared screen, with
    // the small cursor.
    void CancelOrDrawChoice(int nButtons, int x, int y, int nFirst);
    void DrawSlots();
};
