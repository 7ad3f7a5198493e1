#include "framework/Base.h"
#include "game/media/DDBatch.h"

#include <d3d9.h>

DDBATCHSTACK g_DDBatchStack;
DDFILLBATCH g_DDFillBatch;

void DDRUNBUFFERS::Release()
{
    lpIndexBuffer.Reset();
    lpVertexBuffer.Reset();
    delete[] lpVertexData;
    lpVertexData = nullptr;
}

bool DDPushBatch(int bSortByTexture)
{
    DDBATCHSTACK& Stack = g_DDBatchStack;
    if ((int)Stack.lstBatches.size() >= DD_MAX_BATCH_DEPTH) {
        return false;
    }
    Stack.lstBatches.emplace_back();
    DDDRAWBATCH& Batch = Stack.lstBatches.back();
    Batch.bActive = 1;
    Batch.bSortByTexture = bSortByTexture;
    Stack.lpCurrent = &Batch;
    Stack.nCurrent = (int)Stack.lstBatches.size() - 1;
    return true;
}

void DDPopBatch()
{
    DDBATCHSTACK& Stack = g_DDBatchStack;
    if (Stack.lstBatches.empty()) {
        return;
    }
    Stack.lstBatches.pop_back();
    if (Stack.lstBatches.empty()) {
        Stack.nCurrent = 0;
        Stack.lpCurrent = nullptr;
    } else {
        Stack.nCurrent = (int)Stack.lstBatches.size() - 1;
        Stack.lpCurrent = &Stack.lstBatches.back();
    }
}

DDDRAWBATCH* DDActiveBatch()
{
    DDDRAWBATCH* lpBatch = g_DDBatchStack.lpCurrent;
    return (lpBatch && lpBatch->bActive) ? lpBatch : nullptr;
}

void DDAddBatchRegistration(DDDRAWBATCH* lpBatch, DDSURFACEDATA* lpSurface, int bCell, int nCellX, int nCellY)
{
    for (const DDBATCHTEXTURE& Reg : lpBatch->vecTextures) {
        if (Reg.lpSurface != lpSurface) {
            continue;
        }
        // A whole texture matches any registration of its surface; two cells
        // match only at the same position.
        if (!bCell || !Reg.bCell || (Reg.nCellX == nCellX && Reg.nCellY == nCellY)) {
            return;
        }
    }
    int nKey = ((int)lpBatch->vecTextures.size() + 1) * DD_BATCH_REGISTER_STEP;
    lpBatch->vecTextures.push_back({lpSurface, bCell ? 1 : 0, bCell ? nCellX : 0, bCell ? nCellY : 0, nKey});
}

namespace {

// The key of an earlier copy from the same source (and, for a copy that
// matched a cell, the same cell); -1 if there is none.
bool FindEarlierKey(const DDDRAWBATCH& Batch, const DDCOPYREQUEST& Copy, int* lpKey)
{
    for (const DDDRAWITEM& Item : Batch.vecItems) {
        if (Item.lpSrc != Copy.lpSrc) {
            continue;
        }
        if (Item.bCellMatched == 1 && (Item.nSrcX != Copy.nSrcX || Item.nSrcY != Copy.nSrcY)) {
            continue;
        }
        *lpKey = Item.nKey;
        return true;
    }
    return false;
}

int RegisteredKey(const DDDRAWBATCH& Batch, const DDCOPYREQUEST& Copy, int* lpCellMatched)
{
    int nAdd = 0;
    for (const DDBATCHTEXTURE& Reg : Batch.vecTextures) {
        if (Reg.lpSurface != Copy.lpSrc) {
            continue;
        }
        if (Reg.bCell) {
            if (Reg.nCellX == Copy.nSrcX && Reg.nCellY == Copy.nSrcY) {
                nAdd += Reg.nKey;
                *lpCellMatched = 1;
            }
        } else {
            nAdd += Reg.nKey;
        }
    }
    return nAdd;
}

} // namespace

void DDQueueBatchCopy(DDDRAWBATCH* lpBatch, const DDCOPYREQUEST& Copy)
{
    int bCellMatched = 0;
    int nKey = 0;
    if (!lpBatch->bSortByTexture || !FindEarlierKey(*lpBatch, Copy, &nKey)) {
        nKey = lpBatch->nNextKey++;
        nKey += RegisteredKey(*lpBatch, Copy, &bCellMatched);
    }
    std::vector<DDDRAWITEM>& vItems = lpBatch->vecItems;
    if (vItems.size() == vItems.capacity()) {
        vItems.reserve(vItems.size() + std::max<size_t>(vItems.size(), 1));
    }
    DDDRAWITEM Item;
    Item.nSeq = (int)vItems.size();
    Item.nKey = nKey;
    Item.lpDst = Copy.lpDst;
    Item.lpSrc = Copy.lpSrc;
    Item.nDstX = Copy.nDstX;
    Item.nDstY = Copy.nDstY;
    Item.nDstW = Copy.nDstW;
    Item.nDstH = Copy.nDstH;
    Item.nSrcX = Copy.nSrcX;
    Item.nSrcY = Copy.nSrcY;
    Item.nSrcW = Copy.nSrcW;
    Item.nSrcH = Copy.nSrcH;
    Item.nKeyFlag = Copy.nKeyFlag;
    Item.dwDrawColor = Copy.dwDrawColor;
    Item.dwColorOp = Copy.dwColorOp;
    Item.dwAlphaOp = Copy.dwAlphaOp;
    Item.bCellMatched = bCellMatched;
    vItems.push_back(Item);
}

void DDSortBatchItems(std::vector<DDDRAWITEM>* lpItems)
{
    std::sort(lpItems->begin(), lpItems->end(), [](const DDDRAWITEM& a, const DDDRAWITEM& b) {
        return a.nKey != b.nKey ? a.nKey < b.nKey : a.nSeq < b.nSeq;
    });
}

size_t DDBatchRunEnd(const std::vector<DDDRAWITEM>& vItems, size_t nStart)
{
    const DDDRAWITEM& First = vItems[nStart];
    size_t nEnd = nStart + 1;
    while (nEnd < vItems.size() && nEnd - nStart < (size_t)DD_MAX_QUADS_PER_RUN) {
        const DDDRAWITEM& Item = vItems[nEnd];
        if (Item.lpSrc != First.lpSrc || Item.lpDst != First.lpDst || Item.dwDrawColor != First.dwDrawColor ||
            Item.nKeyFlag != First.nKeyFlag || Item.dwColorOp != First.dwColorOp ||
            Item.dwAlphaOp != First.dwAlphaOp) {
            break;
        }
        nEnd++;
    }
    return nEnd;
}

size_t DDFillRunEnd(const std::vector<DDFILLITEM>& vItems, size_t nStart)
{
    size_t nEnd = nStart + 1;
    while (nEnd < vItems.size() && nEnd - nStart < (size_t)DD_MAX_QUADS_PER_RUN &&
           vItems[nEnd].lpDst == vItems[nStart].lpDst) {
        nEnd++;
    }
    return nEnd;
}

namespace {

void WriteQuad(DDQUADVERTEX* lpQuad, int nX, int nY, int nW, int nH, DWORD dwDiffuse, float fU0, float fV0,
               float fU1, float fV1)
{
    const float fLeft = (float)nX - 0.5f;
    const float fTop = (float)nY - 0.5f;
    const float fRight = (float)(nX + nW) - 0.5f;
    const float fBottom = (float)(nY + nH) - 0.5f;
    lpQuad[0] = {fLeft, fTop, 0.0f, 1.0f, dwDiffuse, fU0, fV0};
    lpQuad[1] = {fLeft, fBottom, 0.0f, 1.0f, dwDiffuse, fU0, fV1};
    lpQuad[2] = {fRight, fTop, 0.0f, 1.0f, dwDiffuse, fU1, fV0};
    lpQuad[3] = {fRight, fBottom, 0.0f, 1.0f, dwDiffuse, fU1, fV1};
}

} // namespace

void DDWriteCopyQuad(DDQUADVERTEX* lpQuad, int nDstX, int nDstY, int nDstW, int nDstH, int nSrcX, int nSrcY,
                     int nSrcW, int nSrcH, int nAllocWidth, int nAllocHeight, DWORD dwDiffuse)
{
    const double dW = nAllocWidth > 0 ? (double)nAllocWidth : 1.0;
    const double dH = nAllocHeight > 0 ? (double)nAllocHeight : 1.0;
    WriteQuad(lpQuad, nDstX, nDstY, nDstW, nDstH, dwDiffuse, (float)(nSrcX / dW), (float)(nSrcY / dH),
              (float)((nSrcX + nSrcW) / dW), (float)((nSrcY + nSrcH) / dH));
}

void DDWriteFillQuad(DDQUADVERTEX* lpQuad, const DDFILLITEM& Fill)
{
    WriteQuad(lpQuad, Fill.nX, Fill.nY, Fill.nW, Fill.nH, Fill.dwColor, 0.0f, 0.0f, (float)Fill.nW,
              (float)Fill.nH);
}
