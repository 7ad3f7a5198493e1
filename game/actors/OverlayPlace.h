// Where a shown picture or message window goes on the screen: the placements
// that need no character (the screen centre, screen and stage coordinates)
// and the fixing that keeps an overlay on the stage or on the screen.
#pragma once
#include "framework/Base.h"

enum eOverlayPlace {
    OVERLAY_SCREEN_CENTRE = 0,
    OVERLAY_SCREEN_TOP_LEFT = 1,
    OVERLAY_SCREEN_AT_CENTRE = 2,
    OVERLAY_STAGE_TOP_LEFT = 3,
    OVERLAY_STAGE_AT_CENTRE = 4,
};

// The screen position of a w x h overlay placed by ePlace; nUnit 0 counts X
// and Y in cells of 32 pixels, 1 in pixels; nOriginX/Y is the map margin in
// cells, dScrollX/Y the view's position.
void PlaceOverlay(int ePlace, int nUnit, int X, int Y, int nOffX, int nOffY, int w, int h, int nOriginX,
                  int nOriginY, double dScrollX, double dScrollY, int* lpX, int* lpY);

// What an overlay remembers of its first draw.
struct cOverlayMemory {
    int m_bRemembered = 0;
    int m_nX = 0, m_nY = 0;
    // A screen-based overlay scrolls with the stage unless fixed (it keeps
    // its first stage position); any other stays where it first appeared on
    // the screen when fixed.
    void Apply(BOOL bScreenBased, BOOL bFixed, double dScrollX, double dScrollY, int* lpX, int* lpY);
};
