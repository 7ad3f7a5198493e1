// What the shell takes from parts of the game that are still being built.
// Each function here stands in for its owner's and is replaced by it (the
// callers stay as they are); each says what it does meanwhile.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"

// The options record's detect-every-frame switch (off).
int IsDetectEveryFrame();
// The start-up's blit-instead-of-flip switch of full-screen DirectDraw (off).
int IsBlitInsteadOfFlip();

// One step of the screen fade to and from black; true when it has finished
// (the fades are not built: they finish at once).
bool SceneFadeIn(int nStep);
bool SceneFadeOut(int nStep);

// DirectDraw: brings the screen surfaces (primary, back buffer, work
// surface) back; false when they cannot be restored.
bool RestoreDirectDrawSurfaces();

// System sound n (slot n) through the window thread's sound request
// (1 decide, 2 cancel, 3 refusal, ...); belongs with the stage play.
void PlaySystemSe(int n);

// The menu cursor movers of the cursor stack's top entry {column, row,
// screen x, screen y}.
void MoveCursorGrid(WORD wInput, int nOriginX, int nOriginY, int nStepX, int nStepY, int nColumns, int nRows);
void MoveCursorList(WORD wInput, int bVertical, int* lpTop, int nOrigin, int nStep, int nOther, int nVisible,
                    int nCount, int bPageJumps, int bWrap);

// The progress of a play: the stage being started, lives (999999 stands for
// unlimited), the world-map position, the save slot and auto-save.
struct GAMEPROGRESS {
    int nStage;
    int nSubStage;
    int nLives;
    int nLivesLeft;
    int nMapX;
    int nMapY;
    int nSaveSlot;
    int bAutoSave;
    int bStageInProgress;
    cString strStage;
};
extern GAMEPROGRESS g_Progress;
void ResetProgress(int nStageCount);
// Challenge progress and story slots: nothing is stored yet, so both fail.
int LoadChallengeProgress();
int LoadProgressSlot(int nSlot);

// One story save slot's summary: used, and when it was saved.
struct SAVESLOTSUMMARY {
    int bUsed;
    SYSTEMTIME Time;
};
// The 99 slots, all free until the slots are built.
void ReadSaveSlotSummaries(cVector<SAVESLOTSUMMARY>& vSlots);
