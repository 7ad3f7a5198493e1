// What the stage tests share: a small stage record built in memory.
#pragma once
#include "editor/data/EdStage.h"
#include "game/stage/StagePlay.h"

// A w x h stage at speed level S (1..10) with the hero at (hx, hy) and a
// floor of solid blocks along row nFloor (none when negative).
cEdStage MakeStage(int w, int h, int S, int hx, int hy, int nFloor);
cEdBlock MakeBlock(int x, int y, int nType = BLOCK_TYPE_SOLID);
cEdChara MakeChara(int x, int y, int nControl);
// A command of the flow family: kind, its first parameter (one parameter)
// and its time in tenths.
cEdFlowCmd MakeFlowCommand(int nKind, int nParam, int nTime);
// Gives the character a flow of the trigger that runs the one command.
void AddOneCommandFlow(cEdChara& c, int nTrigger, const cEdFlowCmd& cmd);
// One frame of the scene's play state without a screen and with no input:
// the play, then its unfrozen drawing unless the frame ended in a miss or a
// clear. Nothing is drawn without a target, but the death display runs as on
// the screen (with the effect list of lpSurfaces when given).
void PlayAndDraw(cStagePlay& play, const cPlayScreenSurfaces* lpSurfaces = nullptr);

// Death effect 1 of the database, for the holder's life: "拡大" from 32 to 38
// over a tenth, one step a draw at 60 frames a second, so its display takes
// seven draws. Attach gives a play screen's surfaces the effect list.
class cGrowDeathEffect {
public:
    cGrowDeathEffect();
    ~cGrowDeathEffect();
    void Attach(cPlayScreenSurfaces& s) const;
};
