#include "framework/Base.h"
#include "game/stage/OverlaySurfaces.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameErrorBox.h"
#include "game/media/DDContext.h"
#include "game/media/DDRestore.h"
#include "game/stage/PlayOverlays.h"

#include <algorithm>

namespace {

const int COLOR_KEY = 1;
const int VIDEO_MEMORY = 0, SYSTEM_MEMORY = 1;

int LoadFile(DDSURFACEDATA* lpSD, const char* lpPath, int nDDMemory, int bLinked)
{
    return DDCreateSurfaceFromFile(lpSD, lpPath, COLOR_KEY, g_DD.nBpp, nDDMemory, DTMEMORYTYPE_VIDEO_RT, bLinked,
                                   0, 0, 0, 0);
}

} // namespace

void cOverlaySurfaces::LoadEffects()
{
    Release();
    const int nCount = (int)g_Database.m_vEffects.size();
    for (int n = 1; n < nCount; n++) {
        std::unique_ptr<DDSURFACEDATA> spPlain(new DDSURFACEDATA());
        std::unique_ptr<DDSURFACEDATA> spStretch(new DDSURFACEDATA());
        const auto& strPath = g_Database.m_vEffects[n].m_strPath;
        if (!strPath.empty()) {
            // The stretch source is a second copy in system memory (software
            // stretching reads it); under Direct3D it draws the plain one's
            // texture.
            const bool bLinked = lpDTCon != nullptr;
            int nResult = LoadFile(spPlain.get(), strPath.c_str(), VIDEO_MEMORY, 0);
            if (nResult == DDLOAD_OK) {
                nResult = LoadFile(spStretch.get(), strPath.c_str(), SYSTEM_MEMORY, bLinked ? 1 : 0);
                if (bLinked) {
                    spStretch->lpLink = spPlain.get();
                }
            }
            if (nResult != DDLOAD_OK) {
                DDReportError(nResult);
                WriteLog("エフェクト %s 読み込み失敗！", strPath.c_str());
                DDReleaseSurface(spPlain.get());
                DDReleaseSurface(spStretch.get());
            }
        }
        m_vEffects.push_back(std::move(spPlain));
        m_vEffects.push_back(std::move(spStretch));
    }
}

DDSURFACEDATA* cOverlaySurfaces::EffectSheet(int nEffect, BOOL bStretch) const
{
    const int nPlain = 2 * nEffect - 2;
    if (nEffect < 1 || nPlain + 1 >= (int)m_vEffects.size()) {
        return nullptr;
    }
    const bool bVideo = !lpDTCon && m_bVideoStretch;
    DDSURFACEDATA* lpSD = m_vEffects[bStretch && !bVideo ? nPlain + 1 : nPlain].get();
    return lpSD->nWidth > 0 ? lpSD : nullptr;
}

std::shared_ptr<DDSURFACEDATA> cOverlaySurfaces::LoadPicture(int nPicture) const
{
    const auto& list = g_Database.m_vPictures;
    if (list.empty()) {
        return nullptr;
    }
    const int n = nPicture >= 0 && nPicture < (int)list.size() ? nPicture : 0;
    const auto& strPath = list[n].m_strPath;
    std::shared_ptr<DDSURFACEDATA> sp(new DDSURFACEDATA());
    const int nResult = LoadFile(sp.get(), strPath.c_str(), VIDEO_MEMORY, 0);
    if (nResult != DDLOAD_OK) {
        DDReportError(nResult);
        GameErrorBox("%s 読み込み失敗！", strPath.c_str());
        FailAndPostClose();
        return nullptr;
    }
    // Pictures that are no longer shown leave the list as new ones come.
    m_vPictures.erase(std::remove_if(m_vPictures.begin(), m_vPictures.end(),
                                     [](const std::weak_ptr<DDSURFACEDATA>& wp) { return wp.expired(); }),
                      m_vPictures.end());
    m_vPictures.push_back(sp);
    return sp;
}

bool cOverlaySurfaces::RestoreLost()
{
    bool bOk = true;
    for (auto& sp : m_vEffects) {
        bOk = DDRestoreLostSurface(sp.get()) && bOk;
    }
    for (auto& wp : m_vPictures) {
        if (std::shared_ptr<DDSURFACEDATA> sp = wp.lock()) {
            bOk = DDRestoreLostSurface(sp.get()) && bOk;
        }
    }
    return bOk;
}

void cOverlaySurfaces::Attach(cPlayOverlays& overlays) const
{
    overlays.m_fnEffectSheet = [this](int nEffect, BOOL bStretch) { return EffectSheet(nEffect, bStretch); };
    overlays.m_fnPictureSurface = [this](int nPicture) { return LoadPicture(nPicture); };
}

void cOverlaySurfaces::Release()
{
    // Stretch records may draw through their plain one: they go first.
    for (size_t i = 1; i < m_vEffects.size(); i += 2) {
        m_vEffects[i].reset();
    }
    m_vEffects.clear();
}
