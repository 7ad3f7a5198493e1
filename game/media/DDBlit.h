// The copies of the DD graphics layer, in both drawing modes.
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

int DDStretchBlt(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc, int nSrcX,
                 int nSrcY, int nSrcW, int nSrcH, int nKeyFlag);
int DDBltFast(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
              int nSrcY, int nKeyFlag);
// Copies with an object's colour pair {draw colour, colour operation}; the draw
// colour and colour operation are reset afterwards.
void DDBltWithState(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc,
                    int nSrcX, int nSrcY, int nSrcW, int nSrcH, int nKeyFlag, const int* lpColorPair);
void DDBltFastEx(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                 int nSrcY, int nKeyFlag, const int* lpColorPair);

// Whether copies outside a batch go through the layer's quad stream (the
// default) or through their source's own vertex buffer (for comparison).
void DDSetSingleCopyStream(BOOL bStream);

// Rectangle preparation, shared with the effect blitters.
void DDAdjustMirrorRect(DDSURFACEDATA* lpSrc, int* lpSrcX, int* lpSrcY, int* lpSrcW, int* lpSrcH);
bool DDClipBlt(DDSURFACEDATA* lpDst, int* lpDstX, int* lpDstY, int* lpDstW, int* lpDstH, DDSURFACEDATA* lpSrc,
               int* lpSrcX, int* lpSrcY, int* lpSrcW, int* lpSrcH);
// The Direct3D 16-bit full-screen back buffer, whose pixels have their own format.
bool DDIsFullScreenBackBuffer(DDSURFACEDATA* lpSD);
