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

// System sound n (slot n) through the window thread's sound request
// (1 decide, 2 cancel, 3 refusal, ...); belongs with the stage play.
void PlaySystemSe(int n);

