// The draw batches of Direct3D mode: open, pause, register, draw and close.
// In DirectDraw mode they do nothing and every copy and fill is drawn at once.
#pragma once
#include "framework/Base.h"
#include "game/media/DDBatch.h"

#include <d3d9.h>

void DDBeginBatch(int bSortByTexture);
void DDPauseBatch();
void DDResumeBatch();
void DDRegisterBatchTexture(DDSURFACEDATA* lpSD);
void DDRegisterBatchCell(DDSURFACEDATA* lpSD, int nCellX, int nCellY);
// Draws and closes the current batch; the result is 1 when every run was drawn.
int DDEndBatch();

void DDBeginFillBatch();
int DDEndFillBatch();
// Queues a fill of a render target (already clipped) while the fill batch is
// open; false when it is not, and the caller draws the fill itself.
bool DDQueueFill(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DWORD dwColor);

// For tests: the next nTimes run buffers fail at the given step, as a device
// without memory would make them.
enum eDDRunFailure {
    DDRUNFAIL_NONE = 0,
    DDRUNFAIL_CREATE_VERTEX = 1,
    DDRUNFAIL_LOCK_VERTEX = 2,
    DDRUNFAIL_CREATE_INDEX = 3,
    DDRUNFAIL_LOCK_INDEX = 4,
};
void DDForceRunBufferFailure(int nStep, int nTimes);

// How a run is drawn: one indexed triangle list for all its quads (the
// default), or one strip call per quad (for comparison and benchmarks).
enum eDDRunDraw {
    DDRUNDRAW_LIST = 0,
    DDRUNDRAW_STRIPS = 1,
};
void DDSetRunDrawMode(int nMode);

// The draw calls that textured copies gave the device: counted by each one,
// read by tests.
void DDCountCopyDraw();
int DDCopyDrawCalls();

// The colour a keyed texture's transparent pixels are cleared to when it is
// copied without its key, as a device colour; false in depths without one.
bool DDKeyClearColor(DDSURFACEDATA* lpDst, D3DCOLOR* lpColor);
// Clears one rectangle of the current render target to that colour.
void DDClearKeyRect(D3DCOLOR dwColor, int x, int y, int nWidth, int nHeight);
// Sets texture stage 0 for a copy: colour and alpha from texture and diffuse.
void DDSetCopyStage(DWORD dwColorOp, DWORD dwAlphaOp);
