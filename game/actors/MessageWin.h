// What the stage-play scene shows as a text or a small rising icon over the
// play screen: the message command's windows, the pictures that pop up over
// the player, the extra-life icon and the invisible timers of the game wait.
#pragma once
#include "framework/Base.h"
#include <string>

class Font;
struct DDSURFACEDATA;

enum {
    MESSAGE_TIMER = 0,
    MESSAGE_TEXT = 1,
    MESSAGE_POPUP = 2,
    MESSAGE_EXTRA_LIFE = 3,
};

// The window's settings as the message command (or a pop-up) gives them.
struct cMessageSettings {
    int m_nKind = MESSAGE_TIMER;
    std::string m_strText;
    int m_nGraphicKind = 0, m_nGraphicNumber = 0, m_nGraphicFrame = 0;
    int m_nPlace = 0;        // 0-10
    int m_nUnit = 0;         // 0 cells, 1 pixels
    int m_nX = 0, m_nY = 0, m_nOffX = 0, m_nOffY = 0;
    int m_bKeepOnScreen = 0;
    int m_bFixed = 0;
    int m_nMode = 0;         // 0 until the decide key, 1 until the stage ends, 2 for a time
    int m_nFrames = 0;
    int m_bCountWhileStopped = 0;
    int m_nCharaId = 0;
    int m_bNoZoom = 0;
    int m_bExpand = 0;
    int m_bRefresh = 0;
    int m_nRefreshInterval = 0;
    int m_bWindow = 0;
    int m_bById = 0;
    int m_nId = 0;
};

// The size of a text of several lines in the font, plus 2 each way (2 x 2
// without a font).
void GetMessageTextSize(const Font* lpFont, const std::string& text, int* lpWidth, int* lpHeight);

class cMessageWin {
public:
    // Takes the settings; expands and measures a text window's text (kinds
    // 2 and 3 are 16 x 16) and sets up the opening zoom.
    void Init(const cMessageSettings& s, const Font* lpFont);
    // The screen position of this frame's draw; FALSE when the followed
    // character is gone (a text window then ends).
    BOOL Position(int* lpX, int* lpY);
    // One frame: the display time, the refresh, the place and the drawing
    // (a null target or font draws nothing); 1 when the entry has ended and
    // must be removed. nFrame is the scene's frame counter.
    int Draw(DDSURFACEDATA* lpDst, BOOL bStopped, int nFrame, Font* lpFont);

    cMessageSettings m_Set;
    unsigned int m_nSerial = 0; // who put it in the list finds it again by this
    std::string m_strShown; // the expanded text
    int m_nWidth = 0, m_nHeight = 0;
    int m_nFramesLeft = 0;
    int m_bZoomPending = 0;
    double m_dZoom = 0;
    int m_bRemembered = 0;
    int m_nRememberedX = 0, m_nRememberedY = 0;
    int m_nDrawX = 0, m_nDrawY = 0; // where the last draw put it
    // What the last draw showed: 0 nothing, 1 the growing frame, 2 the text
    // or icon.
    int m_nDrawn = 0;

private:
    void Measure(const Font* lpFont);
};
