// One picture of the Picture database shown over the play screen: placed on
// the screen, on a character or at coordinates, scaled by a percentage, on
// the back or the front layer, until a key, the stage's end or for a time.
#pragma once
#include "framework/Base.h"

struct DDSURFACEDATA;

// The picture command's placements.
enum {
    PICTURE_SCREEN_CENTRE = 0,
    PICTURE_ON_SELF = 1,
    PICTURE_ON_HERO = 2,
    PICTURE_SCREEN_TOP_LEFT = 3,
    PICTURE_SCREEN_AT_CENTRE = 4,
    PICTURE_STAGE_TOP_LEFT = 5,
    PICTURE_STAGE_AT_CENTRE = 6,
};

// The display modes of pictures and message windows.
enum {
    SHOW_UNTIL_KEY = 0,
    SHOW_UNTIL_STAGE_END = 1,
    SHOW_FOR_FRAMES = 2,
};

// x rounded half away from zero.
int RoundHalfAway(double x);

class cPictureView {
public:
    // Stores the values, scales the bitmap's size by nPercent and forgets
    // any remembered place.
    void Init(int nSlot, int nPlace, int nUnit, int X, int Y, int nOffX, int nOffY, int nBitmapWidth,
              int nBitmapHeight, int bFixed, int nLayer, int nPercent, int nMode, int nFrames, int bCountWhileStopped,
              int nCharaId, int bById, int nPictureId);
    // The top-left in stage pixels that puts the picture's centre on the
    // followed character's centre (placements 1 and 2); that centre is
    // remembered, and used when the character is gone.
    void FollowCentre(int* lpX, int* lpY);
    // The screen position of this frame's draw.
    void Position(int* lpX, int* lpY);
    // Counts the display time and draws the picture (lpSurface, null: not
    // drawn); 1 when its time is over and it must be removed.
    int Draw(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSurface, BOOL bStopped);

    short m_sSlot = 0;
    int m_nPlace = 0;
    int m_nUnit = 0;
    int m_nX = 0, m_nY = 0;
    int m_nOffX = 0, m_nOffY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bScaled = 0;
    int m_nLayer = 0;
    int m_nMode = 0;
    int m_nCharaId = 0;
    int m_nFramesLeft = 0;
    int m_bCountWhileStopped = 0;
    int m_bFixed = 0;
    int m_bRemembered = 0;
    int m_nRememberedX = 0, m_nRememberedY = 0;
    int m_bById = 0;
    int m_nPictureId = 0;
    double m_dCentreX = 0, m_dCentreY = 0;
    int m_nDrawX = 0, m_nDrawY = 0; // where the last draw put it
};
