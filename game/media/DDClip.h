// Rectangle preparation of the copies: mirrored frames and clipping. The
// surface-free forms here take the sizes they need, so the effect blitters and
// the copies share one rule.
#pragma once
#include "framework/Base.h"

// A rectangle inside one frame of a frame-wise mirrored sheet becomes the
// mirror-image rectangle of the same frame of the linked sheet, addressed from
// its right (bottom) edge with a negative size. A frame size of 0 leaves that
// axis alone.
void DDMirrorRectInFrames(int nMirrorWidth, int nMirrorHeight, int* lpSrcX, int* lpSrcY, int* lpSrcW,
                          int* lpSrcH);

// Clips a copy against the destination and source sizes. Returns false when
// nothing is to be drawn. Under Direct3D the destination of a scaled copy is
// left to the device; under DirectDraw it is clipped here.
bool DDClipRects(bool bDirect3D, int nDstWidth, int nDstHeight, int nSrcWidth, int nSrcHeight, int* lpDstX,
                 int* lpDstY, int* lpDstW, int* lpDstH, int* lpSrcX, int* lpSrcY, int* lpSrcW, int* lpSrcH);
