#include "framework/Base.h"
#include "game/media/DDBatchDraw.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/media/DDContext.h"
#include "game/media/DDScene.h"

namespace {

int s_nFailStep = DDRUNFAIL_NONE;
std::atomic<int> s_nRunDraw(DDRUNDRAW_LIST);

// Indices of a run's quads: a triangle list of two triangles a quad, or the
// quads' own strips one after another. The list takes each triangle with the
// corners in the order the device takes the strip's (its second one starts
// at corner 1), since the texture coordinates are interpolated from the first
// corner: any other order picks other texels on some edges.
int IndicesPerQuad()
{
    return s_nRunDraw == DDRUNDRAW_LIST ? 6 : 4;
}
int s_nFailTimes = 0;
std::atomic<int> s_nCopyDraws(0);

bool Forced(int nStep, HRESULT hr)
{
    if (FAILED(hr) || s_nFailStep != nStep || s_nFailTimes <= 0) {
        return FAILED(hr);
    }
    s_nFailTimes--;
    return true;
}

enum eRunStep { RUN_READY, RUN_RETRY, RUN_DROP };

// A run's buffers live for the run alone. Dynamic buffers written whole
// (discarded) are filled without waiting for the device to finish the draws
// queued before; a managed buffer's lock waits for them, every run.
const DWORD RUN_BUFFER_USAGE = D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC;

// The vertex buffer of a run whose vertex data is written. One that cannot be
// created is retried with a shorter run; one that cannot be filled drops it.
eRunStep FillVertexBuffer(DDRUNBUFFERS& Buf, int nQuads)
{
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    const UINT nBytes = (UINT)nQuads * DD_QUAD_BYTES;
    HRESULT hr = lpDevice->CreateVertexBuffer(nBytes, RUN_BUFFER_USAGE, DD_QUAD_FVF, D3DPOOL_DEFAULT,
                                              Buf.lpVertexBuffer.Receive(), nullptr);
    if (Forced(DDRUNFAIL_CREATE_VERTEX, hr)) {
        Buf.lpVertexBuffer.Reset();
        WriteLogAndTrace("CreateVertexBuffer Err");
        return RUN_RETRY;
    }
    void* lpData = nullptr;
    hr = Buf.lpVertexBuffer->Lock(0, 0, &lpData, D3DLOCK_DISCARD);
    if (SUCCEEDED(hr) && Forced(DDRUNFAIL_LOCK_VERTEX, hr)) {
        Buf.lpVertexBuffer->Unlock();
        hr = E_FAIL;
    }
    if (FAILED(hr) || !lpData) {
        WriteLogAndTrace("VertexBuffer Lock Err");
        return RUN_DROP;
    }
    memcpy(lpData, Buf.lpVertexData, nBytes);
    Buf.lpVertexBuffer->Unlock();
    return RUN_READY;
}

// The indices of the run's quads; a run whose index buffer fails is dropped.
eRunStep FillIndexBuffer(DDRUNBUFFERS& Buf, int nQuads)
{
    const int nPerQuad = IndicesPerQuad();
    HRESULT hr = g_DD.lpDevice->CreateIndexBuffer((UINT)(nQuads * nPerQuad) * sizeof(WORD), RUN_BUFFER_USAGE,
                                                  D3DFMT_INDEX16, D3DPOOL_DEFAULT, Buf.lpIndexBuffer.Receive(),
                                                  nullptr);
    if (Forced(DDRUNFAIL_CREATE_INDEX, hr)) {
        Buf.lpIndexBuffer.Reset();
        WriteLogAndTrace("CreateIndexBuffer Err");
        return RUN_DROP;
    }
    void* lpIndices = nullptr;
    hr = Buf.lpIndexBuffer->Lock(0, 0, &lpIndices, D3DLOCK_DISCARD);
    if (SUCCEEDED(hr) && Forced(DDRUNFAIL_LOCK_INDEX, hr)) {
        Buf.lpIndexBuffer->Unlock();
        hr = E_FAIL;
    }
    if (FAILED(hr) || !lpIndices) {
        WriteLogAndTrace("IndexBuffer Lock Err");
        return RUN_DROP;
    }
    WORD* lpIndex = static_cast<WORD*>(lpIndices);
    static const WORD LIST_CORNERS[6] = { 0, 1, 2, 1, 3, 2 };
    for (int k = 0; k < nQuads; k++) {
        for (int j = 0; j < nPerQuad; j++) {
            lpIndex[k * nPerQuad + j] = (WORD)(4 * k + (nPerQuad == 6 ? LIST_CORNERS[j] : j));
        }
    }
    Buf.lpIndexBuffer->Unlock();
    return RUN_READY;
}

eRunStep FillRunBuffers(DDRUNBUFFERS& Buf, int nQuads)
{
    eRunStep nStep = FillVertexBuffer(Buf, nQuads);
    return nStep == RUN_READY ? FillIndexBuffer(Buf, nQuads) : nStep;
}

void DrawRunQuads(const DDRUNBUFFERS& Buf, int nQuads)
{
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    lpDevice->SetStreamSource(0, Buf.lpVertexBuffer, 0, sizeof(DDQUADVERTEX));
    lpDevice->SetIndices(Buf.lpIndexBuffer);
    lpDevice->SetFVF(DD_QUAD_FVF);
    if (IndicesPerQuad() == 6) {
        lpDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4 * nQuads, 0, 2 * nQuads);
        DDCountCopyDraw();
        return;
    }
    for (int k = 0; k < nQuads; k++) {
        lpDevice->DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 0, 4 * k, 4, 4 * k, 2);
        DDCountCopyDraw();
    }
}

// Draws the run [nStart, nEnd) whose vertex data is in Buf; SetupFn sets the
// states of the run once its target is set. Returns where the walk goes on:
// after the run, or one item on when the run failed; *lpDrawn tells whether
// it was drawn.
template <class SetupFn>
size_t DrawRun(DDRUNBUFFERS& Buf, size_t nStart, size_t nEnd, DDSURFACEDATA* lpDst, SetupFn Setup, bool* lpDrawn)
{
    *lpDrawn = false;
    const int nQuads = (int)(nEnd - nStart);
    eRunStep nStep = FillRunBuffers(Buf, nQuads);
    if (nStep == RUN_RETRY) {
        Buf.Release();
        return nStart + 1;
    }
    if (nStep == RUN_READY) {
        if (!DDBeginScene() || !DDSetRenderTarget(lpDst)) {
            Buf.Release();
            return nStart + 1;
        }
        Setup();
        DrawRunQuads(Buf, nQuads);
        *lpDrawn = true;
    }
    bool bRestored = DDSetRenderTarget(lpDTCon->lpTarget) != 0;
    Buf.Release();
    *lpDrawn = *lpDrawn && bRestored;
    return bRestored ? nEnd : nStart + 1;
}

bool AllocVertexData(DDRUNBUFFERS& Buf, size_t nQuads)
{
    Buf.lpVertexData = new (std::nothrow) DDQUADVERTEX[nQuads * 4];
    if (!Buf.lpVertexData) {
        WriteLogAndTrace("CreateVertexBuffer Err");
        return false;
    }
    return true;
}

void SetupCopyRun(const std::vector<DDDRAWITEM>& vItems, size_t nStart, size_t nEnd)
{
    const DDDRAWITEM& First = vItems[nStart];
    DTDATA* lpSrcDT = First.lpSrc->lpDT;
    D3DCOLOR dwClear = 0;
    if (First.nKeyFlag == 0 && lpSrcDT->bColorKey && DDKeyClearColor(First.lpDst, &dwClear)) {
        for (size_t i = nStart; i < nEnd; i++) {
            const DDDRAWITEM& It = vItems[i];
            DDClearKeyRect(dwClear, It.nDstX, It.nDstY, It.nDstW, It.nDstH);
        }
    }
    DDSetCopyStage((DWORD)First.dwColorOp, (DWORD)First.dwAlphaOp);
    g_DD.lpDevice->SetTexture(0, lpSrcDT->lpTexture);
}

int DrawBatchItems(DDDRAWBATCH& Batch)
{
    std::vector<DDDRAWITEM>& vItems = Batch.vecItems;
    int nResult = 1;
    size_t i = 0;
    while (i < vItems.size()) {
        size_t nEnd = DDBatchRunEnd(vItems, i);
        const DDDRAWITEM& First = vItems[i];
        if (!First.lpSrc->lpDT || !First.lpDst->lpDT || !AllocVertexData(Batch.Buffers, nEnd - i)) {
            Batch.Buffers.Release();
            nResult = 0;
            i = nEnd;
            continue;
        }
        const int nAllocW = First.lpSrc->nAllocWidth;
        const int nAllocH = First.lpSrc->nAllocHeight;
        for (size_t k = i; k < nEnd; k++) {
            const DDDRAWITEM& It = vItems[k];
            DDWriteCopyQuad(Batch.Buffers.lpVertexData + 4 * (k - i), It.nDstX, It.nDstY, It.nDstW, It.nDstH,
                            It.nSrcX, It.nSrcY, It.nSrcW, It.nSrcH, nAllocW, nAllocH, It.dwDrawColor);
        }
        bool bDrawn = false;
        i = DrawRun(Batch.Buffers, i, nEnd, First.lpDst, [&] { SetupCopyRun(vItems, i, nEnd); }, &bDrawn);
        nResult = bDrawn ? nResult : 0;
    }
    return nResult;
}

void SetupFillRun()
{
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    lpDevice->SetTexture(0, WorkSD.lpDT ? WorkSD.lpDT->lpTexture.Get() : nullptr);
}

int DrawFillItems(DDFILLBATCH& Fill)
{
    std::vector<DDFILLITEM>& vItems = Fill.vecItems;
    int nResult = 1;
    size_t i = 0;
    while (i < vItems.size()) {
        size_t nEnd = DDFillRunEnd(vItems, i);
        DDSURFACEDATA* lpDst = vItems[i].lpDst;
        if (!lpDst->lpDT || !AllocVertexData(Fill.Buffers, nEnd - i)) {
            Fill.Buffers.Release();
            nResult = 0;
            i = nEnd;
            continue;
        }
        for (size_t k = i; k < nEnd; k++) {
            DDWriteFillQuad(Fill.Buffers.lpVertexData + 4 * (k - i), vItems[k]);
        }
        bool bDrawn = false;
        i = DrawRun(Fill.Buffers, i, nEnd, lpDst, SetupFillRun, &bDrawn);
        nResult = bDrawn ? nResult : 0;
    }
    return nResult;
}

bool CanDraw()
{
    return lpDTCon && g_DD.lpDevice;
}

DWORD Widen(DWORD dwPixel, int nShift, int nMax)
{
    if (nMax <= 0) {
        return 0;
    }
    return ((dwPixel >> nShift) & (DWORD)nMax) * 255 / (DWORD)nMax;
}

} // namespace

void DDSetRunDrawMode(int nMode)
{
    s_nRunDraw = nMode;
}

void DDCountCopyDraw()
{
    s_nCopyDraws++;
}

int DDCopyDrawCalls()
{
    return s_nCopyDraws;
}

void DDForceRunBufferFailure(int nStep, int nTimes)
{
    s_nFailStep = nStep;
    s_nFailTimes = nTimes;
}

void DDBeginBatch(int bSortByTexture)
{
    if (lpDTCon) {
        DDPushBatch(bSortByTexture);
    }
}

void DDPauseBatch()
{
    if (lpDTCon && g_DDBatchStack.lpCurrent) {
        g_DDBatchStack.lpCurrent->bActive = 0;
    }
}

void DDResumeBatch()
{
    if (lpDTCon && g_DDBatchStack.lpCurrent) {
        g_DDBatchStack.lpCurrent->bActive = 1;
    }
}

namespace {

void Register(DDSURFACEDATA* lpSD, int bCell, int nCellX, int nCellY)
{
    DDDRAWBATCH* lpBatch = lpDTCon ? DDActiveBatch() : nullptr;
    if (!lpBatch || !lpBatch->bSortByTexture) {
        return;
    }
    DDFollowLink(&lpSD);
    DDAddBatchRegistration(lpBatch, lpSD, bCell, nCellX, nCellY);
}

} // namespace

void DDRegisterBatchTexture(DDSURFACEDATA* lpSD)
{
    Register(lpSD, 0, 0, 0);
}

void DDRegisterBatchCell(DDSURFACEDATA* lpSD, int nCellX, int nCellY)
{
    Register(lpSD, 1, nCellX, nCellY);
}

int DDEndBatch()
{
    if (g_bFatalError) {
        return 0;
    }
    DDDRAWBATCH* lpBatch = g_DDBatchStack.lpCurrent;
    if (!lpBatch) {
        return 0;
    }
    int nResult = 1;
    if (CanDraw() && !lpBatch->vecItems.empty()) {
        if (lpBatch->bSortByTexture) {
            DDSortBatchItems(&lpBatch->vecItems);
        }
        nResult = DrawBatchItems(*lpBatch);
    }
    DDPopBatch();
    return nResult;
}

void DDBeginFillBatch()
{
    if (!lpDTCon) {
        return;
    }
    g_DDFillBatch.bActive = 1;
    g_DDFillBatch.Buffers.Release();
    g_DDFillBatch.vecItems.clear();
}

int DDEndFillBatch()
{
    int nResult = 1;
    if (CanDraw() && !g_DDFillBatch.vecItems.empty()) {
        nResult = DrawFillItems(g_DDFillBatch);
    }
    g_DDFillBatch.Buffers.Release();
    g_DDFillBatch.vecItems.clear();
    g_DDFillBatch.bActive = 0;
    return nResult;
}

bool DDQueueFill(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DWORD dwColor)
{
    if (!lpDTCon || !g_DDFillBatch.bActive) {
        return false;
    }
    g_DDFillBatch.vecItems.push_back({lpDst, x, y, nWidth, nHeight, dwColor});
    return true;
}

// The back buffer is cleared to the transparent colour made opaque, a
// texture to its fully transparent key colour. The 16-bit values are pixels
// of the surface format: widened to the device colour that Clear takes.
bool DDKeyClearColor(DDSURFACEDATA* lpDst, D3DCOLOR* lpColor)
{
    if (!lpDTCon) {
        return false;
    }
    const bool bBack = lpDst == &BackBuffer;
    if (g_DD.nBpp == 32) {
        *lpColor = bBack ? lpDTCon->dwTransmitARGB : lpDTCon->dwKeyClear;
        return true;
    }
    if (g_DD.nBpp != 16) {
        return false;
    }
    const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
    const DWORD dwPixel = bBack ? lpDTCon->wTransmitBack_16 : lpDTCon->wTransmit_16;
    const DWORD dwAlpha = f.nAMax > 0 ? ((dwPixel >> f.nAShift) & (DWORD)f.nAMax ? 255u : 0u) : 255u;
    *lpColor = (dwAlpha << 24) | (Widen(dwPixel, f.nRShift, f.nRMax) << 16) |
               (Widen(dwPixel, f.nGShift, f.nGMax) << 8) | Widen(dwPixel, f.nBShift, f.nBMax);
    return true;
}

void DDClearKeyRect(D3DCOLOR dwColor, int x, int y, int nWidth, int nHeight)
{
    D3DRECT rc = {x, y, x + nWidth, y + nHeight};
    g_DD.lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, dwColor, 1.0f, 0);
}

void DDSetCopyStage(DWORD dwColorOp, DWORD dwAlphaOp)
{
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, dwColorOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, dwAlphaOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}
