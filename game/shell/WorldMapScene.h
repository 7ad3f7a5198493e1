// The world map of the story game (scene 1): the walker moves cell by cell
// over the project's world map; an event's first command whose conditions
// hold is its active one, and a stage command opens the menu that starts its
// stage. Cancel opens the system menu.
#pragma once
#include "framework/Base.h"
#include "framework/PosStack.h"
#include "editor/data/WorldMap.h"
#include "game/data/Progress.h"
#include "game/shell/MenuScene.h"

class cWorldMapScene : public cMenuScene {
public:
    enum { STEP_FADE_IN = 0, STEP_WALK = 1, STEP_STAGE_MENU = 2, STEP_FADE_OUT = 3, STEP_COUNT = 4 };
    enum { FACE_DOWN = 0, FACE_UP = 1, FACE_LEFT = 2, FACE_RIGHT = 3 };

    cWorldMapScene();
    ~cWorldMapScene() override;
    void Enter() override;
    int FadeIn() override;
    int FadeOut() override;

    int m_nViewX;
    int m_nViewY;
    cEdWorldEvent* m_lpEvent;
    const cEdWorldEventCmd* m_lpCmd;
    int m_nFacing;
    CURSORPOS m_SavedCursor;
    CURSORPOS m_InfoPos;
    int m_nStageScore;
    // Whether the stage menu's stage loaded.
    int m_bStageLoaded;

protected:
    void DrawScreen() override { Draw(true); }
    void RenderList() override {}
    int FadeOutStep() const override { return STEP_FADE_OUT; }

private:
    static int WalkStep(cScene* lpScene);
    static int StageMenuStep(cScene* lpScene);
    void Draw(bool bEventTexts);
    void RenderMap();
    void FindEventAtCursor();
    void MoveCursor(int nDirection);
    void LoadStageInfo();
    // The shown ranking table into the ranking surface.
    void RenderRanking();
    void PrepareStageStart();
    void OpenStageMenu();
    void LeaveStageMenu();
    void RankingButtons(int nButtons);
    bool IsStageCmd() const;
    bool NeedsDecide() const;
    bool IsCleared() const;
    int m_nRenderedViewX;
    int m_nRenderedViewY;
};

// The comparison of an event command's condition: operator 0 d = e, 1 d != e,
// 2 e >= d, 3 e <= d, 4 e > d, 5 e < d, 6 |e| divisible by d (true for d 0),
// 7 |e| not divisible by d (false for d 0); any other operator fails.
bool CompareWorldCondition(int nOperator, int e, int d);
// The first command of the event whose conditions hold (required cleared
// stage, compared variable, required total score); null when none or no event.
const cEdWorldEventCmd* FindActiveEventCmd(const cEdWorldEvent* lpEvent, const cProgress& progress);
// Whether the walker may not step onto the cell: an active wall command, or,
// without an active command, a chip that blocks movement.
bool IsWorldCellClosed(const cEdWorldMap& map, const cEdWorldEventCmd* lpActive, int nColumn, int nRow);
// The remaining lives as the world map shows them: "∞" for unlimited, else
// the number; *lpDigits gets the box width in characters.
cString WorldLivesText(int nLives, int* lpDigits);

// Where the game goes when a stage play has ended, by the play kind (story,
// challenge, free play): bCleared after a clear (the story records the
// stage's clear, its result and the event's after-clear kind), else after a
// game over or an ended play. Sets the scene manager's requested and current
// scene and returns the new scene id.
int GoToSceneAfterPlay(int bCleared);
// A clear that leaves the stage: the story's cleared flag and stage record
// (then the after-clear kind of its event) or the challenge's result and
// file; the scene that follows.
int RecordClearResults();
