// Effects of the DD graphics layer: palette steps, the fades of the whole
// screen, the blend table of the 8-bit loops and the disc copy.
#pragma once
#include "framework/Base.h"
#include "game/media/DDContext.h"

// Entries first … last of source blended toward (red, green, blue) by level
// (256: the source, 0: the colour) into palette; the rest is not touched.
// first, last and level are clamped to the palette and to 0 … 256.
void DDBlendPalette(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nLevel, int nRed, int nGreen, int nBlue,
                    const PALETTEENTRY* lpSource);
// The whole source into palette with entries first … last turned by count:
// direction 0 up (the last count wrap to first), 1 down; another direction
// only copies. first, last and count are clamped to the run.
void DDRotatePalette(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nCount, int nDirection,
                     const PALETTEENTRY* lpSource);

// One step of the fade of the screen to (out) or from (in) the colour, dStep
// degrees of a quarter sine a call; true when this call completed the fade.
// bFinish completes it at once.
bool DDFadeOut(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
               const PALETTEENTRY* lpSource, BYTE bFinish);
bool DDFadeIn(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
              const PALETTEENTRY* lpSource, BYTE bFinish);

// DirectDraw 16 and 32 bits: dst = src blended toward the colour by level
// (0 … 256, clamped). 1 when done, 0 when a lock failed; Direct3D: 1, nothing done.
int DDFade_UnPal(DDSURFACEDATA* lpDst, int nLevel, int nRed, int nGreen, int nBlue, DDSURFACEDATA* lpSrc);
// The pixel loop of DDFade_UnPal over plain memory: nWidth × nHeight pixels of
// nBytes bytes (2 or 4), rows nDstPitch and nSrcPitch pixels apart; 16-bit
// pixels in format f.
void DDFadeKernel(BYTE* lpDst, int nDstPitch, const BYTE* lpSrc, int nSrcPitch, int nWidth, int nHeight, int nBytes,
                  const DDPIXELFORMAT_INFO& f, int nLevel, int nRed, int nGreen, int nBlue);

// The colour blend table of the 8-bit loops: 256 rows of 256 palette indices.
const int DD_BLEND_TABLE_SIZE = 65536;
// Reads the table from a file of exactly 65,536 bytes (another size, or a
// failed read, leaves the table as it was and gives false). Direct3D: true,
// nothing read.
bool DDReadBlendTable(BYTE* lpTable, const char* lpPath);

// A decimal number from a strip of ten digit cells (no sign, no leading
// zeros; minDigits pads on the left, halved when centred).
void DDDrawNumber(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpDigits, int nSheetX,
                  int nSheetY, int nKeyFlag, int nValue, int nMinDigits, int bCentre);
// Single-byte text from a 16-cell-wide character sheet; the batch result.
int DDDrawSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                    const char* lpText);
int DDDrawSheetTextF(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                     const char* lpFormat, ...) __attribute__((format(printf, 7, 8)));
// The picture in strips offset along a sine (columns up and down when
// vertical, rows left and right otherwise); a strip of 0 or less draws nothing.
void DDWaveBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nFrequency, double dAmplitude, int nPhase,
               int nStrip, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nKeyFlag, int bVertical);
// The picture in strips moving apart in alternate directions by nOffset.
int DDSplitBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nStrip, int nOffset, DDSURFACEDATA* lpSrc,
               int nSrcX, int nSrcY, int nKeyFlag, int bVertical);
// A card turning about its vertical (mode 0) or horizontal (mode 1) axis,
// showing srcA and srcB in turn; another mode draws nothing and gives mode − 1.
int DDFlipBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrcA, int nSrcAX, int nSrcAY,
              DDSURFACEDATA* lpSrcB, int nSrcBX, int nSrcBY, int nSrcW, int nSrcH, int nKeyFlag, int nFrame,
              int nMode);
// The four quarters of the picture moved apart diagonally by nSpread.
void DDQuarterBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY,
                  int nSpread, int nKeyFlag);

// The source copied tinted toward palette colour (colour AND 255) by a
// strength (Direct3D: 1 strongest … 4, others the plain colour; DirectDraw:
// halved toward the colour strength times). True unless a lock failed.
bool DDTintBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
               int nSrcY, int nKeyFlag, const PALETTEENTRY* lpPalette, const BYTE* lpBlendTable, int nColour,
               int nStrength, const int* lpColorPair);

// The source copied half-transparent over the destination: alpha (0-255)
// weighs the texture path; the software loops mix half and half (8 bits
// through the blend table). False when a lock failed.
bool DDAlphaBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nKeyFlag, const BYTE* lpBlendTable, int nAlpha);
bool DDHalfBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
               int nSrcY, int nKeyFlag, const BYTE* lpBlendTable);
// Direct3D: a quad of the translucent colour over the whole destination
// (DirectDraw: traced, nothing drawn). Returns 1.
int DDChangeColor(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nAlpha,
                  BYTE bRed, BYTE bGreen, BYTE bBlue);
int DDChangeColor(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nAlpha, BYTE bRed, BYTE bGreen,
                  BYTE bBlue);
// The palette of the non-palettized modes from the 16 × 16 block of a palette
// picture at (0, 8). Returns 1.
int DDSetPalette_UnPal(PALETTEENTRY* lpPalette, DDSURFACEDATA* lpSD);

// Copies the source rectangle (srcX, srcY, w, h) turned by nAngle degrees
// (clockwise on screen) about its point (pivotX, pivotY), which lands on (x, y).
bool DDRotateBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nPivotX, int nPivotY, int nAngle,
                 DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nKeyFlag);
// The Direct3D texture path of DDRotateBlt (surfaces already redirected).
void DDRotateQuadDirect3D(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nPivotX, int nPivotY,
                          int nAngle, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nSrcW, int nSrcH);
// The w × h rectangle at (srcX, srcY) blurred onto (x, y); a radius of 0
// draws nothing. True unless a lock failed.
bool DDBlurBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nRadiusX, int nRadiusY, DDSURFACEDATA* lpSrc,
               int nSrcX, int nSrcY, int nKeyFlag, const int* lpColorPair);
// The rectangle drawn as cells of nCell × nCell pixels; a cell size of 0 or
// less draws nothing. True unless a lock failed.
bool DDMosaicBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nCell, DDSURFACEDATA* lpSrc, int nSrcX,
                 int nSrcY, int nKeyFlag, const int* lpColorPair);

// Copies a disc of radius around (srcCx, srcCy) magnified like a convex lens
// (a smaller depth magnifies more); false when radius and depth give no lens.
bool DDLensBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nRadius, int nDepth, DDSURFACEDATA* lpSrc, int nSrcCx,
               int nSrcCy, int nKeyFlag, int bClearOutside, const int* lpColorPair);

// Copies a disc of radius around (srcCx, srcCy) to (cx, cy) in bands of
// nBandHeight rows, within nHalfWidth × nHalfHeight of the centre. 0 when
// nothing can be drawn, else the result of closing its draw batch.
int DDCircleBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nHalfWidth, int nHalfHeight, int nRadius, int nBandHeight,
                DDSURFACEDATA* lpSrc, int nSrcCx, int nSrcCy, int nKeyFlag);
