// The two full-screen effects over the finished play frame: the screen
// colour (a tint fading in, holding, flashing or fading back) and the screen
// transitions of the ScrEffect database (move, shake, split, wave, blink,
// rotate, circle, zoom, lens, mosaic).
#pragma once
#include "framework/Base.h"
#include "game/data/EffectRuns.h"

#include <functional>

struct DDSURFACEDATA;
struct cScreenColorChange;

class cScreenColor {
public:
    // A change of the screen-colour command; a restore while no tint shows
    // changes nothing.
    void Set(const cScreenColorChange& c);
    // The alpha of the frame over the colour for this frame (255 untinted),
    // and the counters' step (not while frozen); the colour ends by its rule.
    int Step(BOOL bFrozen);
    // Step, drawn over the target (Direct3D); DirectDraw modes other than
    // 8 bits switch the colour off, as the tint is not supported there.
    void Draw(DDSURFACEDATA* lpTarget, BOOL bFrozen);

    int m_bNewTint = 0;
    BYTE m_byRed = 0, m_byGreen = 0, m_byBlue = 0;
    int m_nStrength = 0;
    int m_bRestore = 0;
    int m_nDuration = 0; // frames
    int m_bFlash = 0;
    int m_nFlashes = 0;
    int m_bActive = 0;
    int m_nCounter = 0;
    int m_nFlashesDone = 0;
    int m_nAlpha = 255;
    BYTE m_byPrevRed = 0, m_byPrevGreen = 0, m_byPrevBlue = 0;
    int m_nPrevStrength = 0;
    int m_nPrevAlpha = 255;
};

// 256-colour DirectDraw: the palette as loaded again, undoing any tint or
// fade (nothing in other modes).
void ResetScreenPalette();

// Where a transition step drew the frame: the position, the value it drew
// with and, for the blink, whether the play field was hidden.
struct cTransitionDraw {
    int m_nKind = -1;
    int m_nX = 0, m_nY = 0;
    int m_nValue = 0;
    int m_nStrip = 0;
    int m_nSrcX = 0, m_nSrcY = 0, m_nSrcW = 0, m_nSrcH = 0;
    int m_bHidden = 0;
};

// What a transition step draws with: the back buffer, the two 640 x 480 work
// surfaces, the first player's screen centre, and the drawing of both
// background layers (the blink). Null surfaces draw nothing.
struct cTransitionContext {
    DDSURFACEDATA* m_pScreen = nullptr;
    DDSURFACEDATA* m_pWork = nullptr;  // 68
    DDSURFACEDATA* m_pWork2 = nullptr; // 69
    int m_nCentreX = 320, m_nCentreY = 240;
    std::function<void()> m_fnBackgrounds;
    cTransitionDraw* m_pTrace = nullptr;
};

// One step of the transition of the run's kind: drawn, then (unless frozen)
// advanced; 1 when it has ended. Kind 0 draws nothing and never ends; a kind
// outside 0..13 ends at once.
int StepScreenTransition(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c);
