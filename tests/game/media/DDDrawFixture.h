// A started graphics layer with scratch surfaces, for the copy, batch and
// colour tests: surfaces are painted and read back through the lock guard.
#pragma once
#include "framework/Base.h"
#include "game/media/DDContext.h"
#include "tests/game/media/DDTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class cDDDrawFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The layer in a 640×480 window at 32 bits.
    bool Start(bool bDirect3D);
    // An empty surface: Direct3D kind 0 is a render-target texture, kind 1 a
    // system-memory texture; DirectDraw surfaces lie in system memory.
    DDSURFACEDATA* NewSurface(int nWidth, int nHeight, int bColorKey = 0, int nDTMemory = DTMEMORYTYPE_VIDEO_RT);
    // A record drawn through lpLink, with frames of nMirrorWidth mirrored.
    DDSURFACEDATA* NewMirrorLink(DDSURFACEDATA* lpLink, int nMirrorWidth);
    DDSURFACEDATA* Keep(std::unique_ptr<DDSURFACEDATA> sp);
    // Writes every pixel of the record.
    void Paint(DDSURFACEDATA* lpSD, const std::function<DWORD(int, int)>& pixel);
    // All pixels, row by row (the scene is ended first, as a present would).
    std::vector<DWORD> ReadAll(DDSURFACEDATA* lpSD);
    DWORD At(DDSURFACEDATA* lpSD, int x, int y);

    cDDTestWindow m_Window;
    std::vector<std::unique_ptr<DDSURFACEDATA>> m_vSurfaces;
};

// The colour part of a pixel (DirectDraw and X8R8G8B8 surfaces leave alpha undefined).
inline DWORD Rgb(DWORD dwPixel) { return dwPixel & 0xFFFFFF; }
