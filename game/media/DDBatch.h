// Direct3D draw batches: copies and fills gathered into queues and drawn in
// runs through shared vertex and index buffers. This header holds the queues
// as plain data (stack, order keys, registrations, runs, quads); the drawing
// entries are in DDBatchDraw.h.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

#include <d3d9.h>

struct DDSURFACEDATA;

// Flexible vertex format of every quad: position with rhw, diffuse, one
// texture coordinate set.
const DWORD DD_QUAD_FVF = 0x144;
// The stack holds at most this many batches; deeper begins are ignored.
const int DD_MAX_BATCH_DEPTH = 100;
// Keys of registered textures are multiples of this, above the counter of
// first appearances.
const int DD_BATCH_REGISTER_STEP = 100000;
// 16-bit indices address 65,536 vertices: longer runs are split.
const int DD_MAX_QUADS_PER_RUN = 65536 / 4;

struct DDQUADVERTEX {
    float x, y, z, rhw;
    DWORD dwDiffuse;
    float u, v;
};
static_assert(sizeof(DDQUADVERTEX) == 28, "quad vertex stride");
const int DD_QUAD_BYTES = 4 * (int)sizeof(DDQUADVERTEX);

struct DDDRAWITEM {
    int nSeq;
    int nKey;
    DDSURFACEDATA* lpDst;
    DDSURFACEDATA* lpSrc;
    int nDstX, nDstY, nDstW, nDstH;
    int nSrcX, nSrcY, nSrcW, nSrcH;
    int nKeyFlag;
    DWORD dwDrawColor;
    int dwColorOp;
    int dwAlphaOp;
    int bCellMatched;
};

struct DDBATCHTEXTURE {
    DDSURFACEDATA* lpSurface;
    int bCell;
    int nCellX, nCellY;
    int nKey;
};

// The buffers of the run being drawn; released after every run.
struct DDRUNBUFFERS {
    DDQUADVERTEX* lpVertexData = nullptr;
    cComPtr<IDirect3DVertexBuffer9> lpVertexBuffer;
    cComPtr<IDirect3DIndexBuffer9> lpIndexBuffer;
    void Release();
    ~DDRUNBUFFERS() { Release(); }
};

struct DDDRAWBATCH {
    int bActive = 0;
    std::vector<DDDRAWITEM> vecItems;
    DDRUNBUFFERS Buffers;
    int nNextKey = 0;
    int bSortByTexture = 0;
    std::vector<DDBATCHTEXTURE> vecTextures;
};

// The copy to be queued, after redirection and clipping.
struct DDCOPYREQUEST {
    DDSURFACEDATA* lpDst;
    DDSURFACEDATA* lpSrc;
    int nDstX, nDstY, nDstW, nDstH;
    int nSrcX, nSrcY, nSrcW, nSrcH;
    int nKeyFlag;
    DWORD dwDrawColor;
    int dwColorOp;
    int dwAlphaOp;
};

struct DDBATCHSTACK {
    std::list<DDDRAWBATCH> lstBatches;
    int nCurrent = 0;
    DDDRAWBATCH* lpCurrent = nullptr;
};
extern DDBATCHSTACK g_DDBatchStack;

struct DDFILLITEM {
    DDSURFACEDATA* lpDst;
    int nX, nY, nW, nH;
    DWORD dwColor;
};

struct DDFILLBATCH {
    int bActive = 0;
    std::vector<DDFILLITEM> vecItems;
    DDRUNBUFFERS Buffers;
};
extern DDFILLBATCH g_DDFillBatch;

// Stack operations without a device: push (false at the depth limit) and pop.
bool DDPushBatch(int bSortByTexture);
void DDPopBatch();
// The current batch when copies are to be queued in it (open and active).
DDDRAWBATCH* DDActiveBatch();

// A registration of a sorting batch; lpSurface has its mirror link followed.
void DDAddBatchRegistration(DDDRAWBATCH* lpBatch, DDSURFACEDATA* lpSurface, int bCell, int nCellX, int nCellY);
// Gives the copy its order key and appends it.
void DDQueueBatchCopy(DDDRAWBATCH* lpBatch, const DDCOPYREQUEST& Copy);
// Orders a sorting batch by key, then queue position.
void DDSortBatchItems(std::vector<DDDRAWITEM>* lpItems);
// One past the last item of the run that starts at nStart: consecutive items
// drawn with the same states, at most DD_MAX_QUADS_PER_RUN of them.
size_t DDBatchRunEnd(const std::vector<DDDRAWITEM>& vItems, size_t nStart);
size_t DDFillRunEnd(const std::vector<DDFILLITEM>& vItems, size_t nStart);

// The quad of a copy (top-left, bottom-left, top-right, bottom-right), texture
// coordinates over the allocated texture size; negative source sizes mirror.
void DDWriteCopyQuad(DDQUADVERTEX* lpQuad, int nDstX, int nDstY, int nDstW, int nDstH, int nSrcX, int nSrcY,
                     int nSrcW, int nSrcH, int nAllocWidth, int nAllocHeight, DWORD dwDiffuse);
void DDWriteFillQuad(DDQUADVERTEX* lpQuad, const DDFILLITEM& Fill);
