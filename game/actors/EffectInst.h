// One effect of the Effect database playing at a place of the stage: its
// frames from the effect's strip, each for its time, until its end mark.
#pragma once
#include "framework/Base.h"
#include "framework/AnimPattern.h"

struct cRectD;
struct DDSURFACEDATA;

class cEffectInst {
public:
    // Effect nEffect with its top-left at (x, y) in map pixels, drawn w x h;
    // with bKeepRunning it also plays on while the play is stopped.
    void Init(int nEffect, double x, double y, int w, int h, int bKeepRunning);
    // Centred on the overlap of two boxes, displaced at random by up to 4
    // pixels (4 x nScale for an enlarged effect) each way.
    void InitAtContact(int nEffect, const cRectD& a, const cRectD& b, int nScale);
    // Takes the effect's frame pattern from its first row.
    void SetAnime(int nEffect);
    // Draws the current frame of lpSheet (the strip; lpStretchSheet when
    // scaled and not null) at the position less the scroll; 1 when the
    // effect has ended and must be removed. A null sheet draws nothing, the
    // frames still go on.
    int Draw(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSheet, DDSURFACEDATA* lpStretchSheet, double dScrollX,
             double dScrollY, BOOL bStopped);
    // The frame the last Draw showed (-1 none yet).
    int m_nShown = -1;

    short m_sEffect = 0;
    double m_dX = 0, m_dY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bScaled = 0;
    cAnimPattern m_Seq;
    int m_bKeepRunning = 0;
    int m_nFrameWidth = 0, m_nFrameHeight = 0;
    int m_nFrames = 0; // frames of the entry
};
