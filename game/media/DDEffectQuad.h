// The texture path of the effect blitters: one quad written into the source's
// own vertex buffer and drawn onto the destination as a strip.
#pragma once
#include "framework/Base.h"
#include "game/media/DDBatch.h"
#include "game/media/DDContext.h"

#include <functional>

// Corners top-left, bottom-left, top-right, bottom-right. Setup sets texture
// stage 0 once the destination is the render target. False when the buffer,
// the scene or the render target failed (nothing drawn).
bool DDDrawEffectQuad(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, const DDQUADVERTEX* lpQuad,
                      const std::function<void(IDirect3DDevice9*)>& setup);
// Whether the texture path serves this pair (render-target destination, a
// source not in system memory).
bool DDHasTexturePath(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc);
// The axis-aligned quad of a copy from (srcX, srcY, srcW, srcH) to (x, y, w, h).
void DDEffectRectQuad(DDQUADVERTEX* lpQuad, DDSURFACEDATA* lpSrc, int x, int y, int w, int h, int nSrcX, int nSrcY,
                      int nSrcW, int nSrcH, DWORD dwDiffuse);
