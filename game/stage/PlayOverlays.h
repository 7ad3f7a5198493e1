// What the stage play shows over its layers and what it waits on: the
// running effects, the shown pictures, the message windows, the screen
// colour and the screen transition, and the nested pause loop's wait.
#pragma once
#include "framework/Base.h"
#include "game/actors/EffectInst.h"
#include "game/actors/MessageWin.h"
#include "game/actors/PictureView.h"
#include "game/data/EffectRuns.h"
#include "game/stage/PauseLoop.h"
#include "game/stage/ScreenEffects.h"

#include <functional>
#include <list>
#include <memory>

class Font;
struct DDSURFACEDATA;

struct cShownPicture {
    cPictureView m_View;
    int m_nKey = 0;
    int m_nPicture = 0;
    // Its bitmap, released with the last picture that shows it.
    std::shared_ptr<DDSURFACEDATA> m_pSurface;
};

struct cPlayOverlays {
    std::list<cEffectInst> m_Effects;
    std::list<cShownPicture> m_Pictures;
    std::list<cMessageWin> m_Messages;
    cScreenColor m_ScreenColor;
    cScreenEffectRun m_ScreenEffect;
    cMessageWait m_Wait;
    int m_nPictureKeys = 0;
    int m_nFrames = 0; // drawn frames, for the windows' refresh
    WORD m_wLastButtons = 0; // the first player's buttons of the last play frame

    // What the scene gives them to draw with (each may be unset: nothing
    // is drawn, the timing still runs).
    cPauseHost* m_pPauseHost = nullptr;
    Font* m_pMessageFont = nullptr;
    // Effect n's strip (bStretch: the one stretched copies are made from).
    std::function<DDSURFACEDATA*(int nEffect, BOOL bStretch)> m_fnEffectSheet;
    // Picture n's bitmap, loaded anew (null: it cannot be, the picture is
    // not shown).
    std::function<std::shared_ptr<DDSURFACEDATA>(int nPicture)> m_fnPictureSurface;
    // The accessory sheet: the extra-life pop-up's icon is its 16 x 16 at (0, 48).
    DDSURFACEDATA* m_pLifeIcons = nullptr;
    // The transition's work surfaces and the background drawing of the blink.
    DDSURFACEDATA* m_pWork = nullptr;
    DDSURFACEDATA* m_pWork2 = nullptr;
    std::function<void()> m_fnBackgrounds;
    // The last transition step's drawing.
    cTransitionDraw m_LastTransition;

    // A new stage: nothing shown, no colour, no transition.
    void Clear();
    // A play frame's buttons: the decide button pressed now (not in the
    // frame before) ends the pictures and the message windows shown until
    // the decide key. Those shown until the stage ends go with Clear.
    void TakeButtons(WORD wButtons);
};
