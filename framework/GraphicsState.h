// What the framework's message boxes need to know of the game's graphics
// layer, so that a box never opens behind the full-screen game. The graphics
// layer fills this in when it starts and stops; in the editor it stays all zero.
#pragma once
#include "framework/Base.h"

struct IDirectDrawPalette;

struct DDLAYERSTATE {
    BOOL bInitialized;
    BOOL bHasDirectDraw;
    BOOL bHasDirect3D;
    BOOL bWindowed;
    int nBpp;
    // The primary palette (8-bit full screen) and the value of its entry 0
    // as the layer saved it.
    IDirectDrawPalette* lpPrimaryPalette;
    PALETTEENTRY peSavedEntry0;
};

extern DDLAYERSTATE g_DDLayerState;

// The graphics layer's full-screen message box; null until the layer binds it.
typedef int (*LPDDMESBOXFUNC)(const char* lpText, const char* lpCaption, UINT uType);
void SetDDMesBoxFunc(LPDDMESBOXFUNC lpFunc);
LPDDMESBOXFUNC GetDDMesBoxFunc();
