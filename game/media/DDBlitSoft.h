// The software copy of Direct3D mode, for destinations that are not render
// targets and sources in system memory: per-pixel through locked surfaces.
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

void DDSoftwareBlt(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc,
                   int nSrcX, int nSrcY, int nSrcW, int nSrcH, int nKeyFlag);
