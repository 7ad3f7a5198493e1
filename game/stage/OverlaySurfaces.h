// The bitmaps the stage's effects and pictures draw from: two strips per
// Effect entry, loaded when the play screen is entered, and one bitmap per
// shown picture, loaded when the picture is shown and released with it.
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include <memory>
#include <vector>

struct cPlayOverlays;

class cOverlaySurfaces {
public:
    cOverlaySurfaces() = default;
    cOverlaySurfaces(const cOverlaySurfaces&) = delete;
    cOverlaySurfaces& operator=(const cOverlaySurfaces&) = delete;

    // The strips of every Effect entry from 1 (entry 0 stands for none): the
    // plain one and the one scaled copies are made from. A strip that cannot
    // be loaded is logged and its effect draws nothing.
    void LoadEffects();
    // Effect n's strip; bStretch: the one a scaled copy is made from (the
    // plain one under DirectDraw with video-memory stretching). Null when
    // the effect has none.
    DDSURFACEDATA* EffectSheet(int nEffect, BOOL bStretch) const;
    // Picture n's bitmap (a bad number: entry 0). A file that cannot be
    // loaded is shown in a box and logged, and the game closes: null.
    std::shared_ptr<DDSURFACEDATA> LoadPicture(int nPicture) const;
    // Hands the overlays the two look-ups.
    void Attach(cPlayOverlays& overlays) const;
    void Release();
    // DirectDraw, after a lost primary: every strip and every picture still
    // shown is restored with its bitmap. False when one cannot be.
    bool RestoreLost();

    // The system setting "DD_VideoStretch".
    BOOL m_bVideoStretch = FALSE;
    // Effect n's records are entries 2n - 2 and 2n - 1.
    cSurfaceVector m_vEffects;

private:
    // The bitmaps handed out to shown pictures (those still shown are
    // restored with the strips).
    mutable std::vector<std::weak_ptr<DDSURFACEDATA>> m_vPictures;
};
