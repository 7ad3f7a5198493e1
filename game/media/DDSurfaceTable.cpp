#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "game/media/DDContext.h"
#include "game/media/DDMessages.h"

namespace {

bool LoadTableEntry(DDSURFACEDATA* lpSD, const DDSURFACEINFO& info)
{
    if (lstrcmpA(info.szFile, "E") == 0) {
        if (!DDCreateSurface(lpSD, info.nWidth, info.nHeight, info.bColorKey, info.nDDMemory, info.nDTMemory,
                             info.bLinked, 0) &&
            !info.bOptional) {
            OutOfMemory();
            return false;
        }
        return true;
    }
    int nResult = DDCreateSurfaceFromFile(lpSD, info.szFile, info.bColorKey, g_DD.nBpp, info.nDDMemory,
                                          info.nDTMemory, info.bLinked, info.bIndexMap, info.nMirrorWidth,
                                          info.nMirrorHeight, 0);
    if (!DDReportError(nResult) && !info.bOptional) {
        ErrorBox("%s の読み込みに失敗！", info.szFile);
        return false;
    }
    return true;
}

DDSURFACEINFO MakeInfo(int bColorKey, int nDDMemory, int nDTMemory, int bNoTexture)
{
    DDSURFACEINFO info = {};
    info.bColorKey = bColorKey;
    info.nDDMemory = nDDMemory;
    info.nDTMemory = nDTMemory;
    info.bLinked = bNoTexture;
    return info;
}

} // namespace

BOOL DDLoadTableSurfaces(DDSURFACEDATA* lpSDTable, const int* lpIndices, int nCount)
{
    if (!lpSDTable || !g_DD.lpTableInfo) {
        return FALSE;
    }
    for (int i = 0; i < nCount; i++) {
        int nIndex = lpIndices[i];
        // An index outside the table is a fault of the caller, never a crash.
        if (nIndex < 0 || nIndex >= g_DD.nTableCount) {
            WriteLogAndTrace("DDLoadTableSurfaces Err index %d", nIndex);
            return FALSE;
        }
        DDSURFACEDATA* lpSD = &lpSDTable[nIndex];
        DDReleaseSurface(lpSD);
        if (!LoadTableEntry(lpSD, g_DD.lpTableInfo[nIndex])) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL DDAppendSurface(cSurfaceVector& vSD, cSurfaceInfoVector& vInfo, int nWidth, int nHeight, int bColorKey,
                     int nDDMemory, int nDTMemory, int bNoTexture)
{
    vSD.push_back(std::unique_ptr<DDSURFACEDATA>(new DDSURFACEDATA()));
    vInfo.push_back(MakeInfo(bColorKey, nDDMemory, nDTMemory, bNoTexture));
    return DDCreateSurface(vSD.back().get(), nWidth, nHeight, bColorKey, nDDMemory, nDTMemory, bNoTexture, 0);
}

BOOL DDAppendSurfaceToList(cSurfaceList& lSD, cSurfaceInfoList& lInfo, int nWidth, int nHeight, int bColorKey,
                           int nDDMemory, int nDTMemory, int bNoTexture)
{
    lSD.emplace_back();
    lInfo.push_back(MakeInfo(bColorKey, nDDMemory, nDTMemory, bNoTexture));
    return DDCreateSurface(&lSD.back(), nWidth, nHeight, bColorKey, nDDMemory, nDTMemory, bNoTexture, 0);
}

BOOL DDInsertSurfaceToList(cSurfaceList& lSD, cSurfaceInfoList& lInfo, unsigned int nPos, int nWidth,
                           int nHeight, int bColorKey, int nDDMemory, int nDTMemory, int bNoTexture)
{
    if (nPos >= lSD.size()) {
        return DDAppendSurfaceToList(lSD, lInfo, nWidth, nHeight, bColorKey, nDDMemory, nDTMemory, bNoTexture);
    }
    auto itSD = lSD.begin();
    std::advance(itSD, nPos);
    lSD.emplace(itSD);
    auto itInfo = lInfo.begin();
    std::advance(itInfo, std::min<size_t>(nPos, lInfo.size()));
    lInfo.insert(itInfo, MakeInfo(bColorKey, nDDMemory, nDTMemory, bNoTexture));
    DDSURFACEDATA& sd = lSD.At((int)nPos);
    return DDCreateSurface(&sd, nWidth, nHeight, bColorKey, nDDMemory, nDTMemory, bNoTexture, 0);
}

BOOL DDRemoveSurfaceFromList(cSurfaceList& lSD, cSurfaceInfoList& lInfo, DDSURFACEDATA* lpSD)
{
    size_t nPos = 0;
    for (auto it = lSD.begin(); it != lSD.end(); ++it, ++nPos) {
        if (&*it != lpSD) {
            continue;
        }
        DDReleaseSurface(lpSD);
        lSD.erase(it);
        if (nPos < lInfo.size()) {
            auto itInfo = lInfo.begin();
            std::advance(itInfo, nPos);
            lInfo.erase(itInfo);
        }
        return TRUE;
    }
    return FALSE;
}
