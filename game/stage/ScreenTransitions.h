// The screen transitions of the stage play: handlers that the scene runs once
// per drawn frame, after the stage's layers, objects and effects, while a
// screen effect is active.
#pragma once
#include "framework/Base.h"
#include "game/data/EffectRuns.h"

struct DDSURFACEDATA;

// The vertical wave ("波（縦）"): the frame drawn so far on lpScreen, copied
// to lpWork, comes back in columns moved up and down by the run's amplitude
// over colour 16. With nHold the wave stands still; otherwise its phase and
// amplitude advance. 1 when the effect has ended, else 0. A run without an
// entry draws nothing and ends.
int VerticalWaveEffect(cScreenEffectRun& run, int nHold, DDSURFACEDATA* lpScreen, DDSURFACEDATA* lpWork);
// Either wave: vertical moves columns, horizontal moves rows.
int WaveEffect(cScreenEffectRun& run, int nHold, DDSURFACEDATA* lpScreen, DDSURFACEDATA* lpWork, BOOL bVertical);
// The same on the back buffer with the built-in work record.
int VerticalWaveEffect(cScreenEffectRun& run, int nHold);
