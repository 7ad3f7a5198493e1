#include "framework/Base.h"
#include "tests/game/media/DDDrawFixture.h"

#include "framework/Log.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDScene.h"
#include "tests/support/TestEnv.h"

void cDDDrawFixture::SetUp()
{
    ResetFrameworkState();
    SetTraceFile(1, "trace.txt");
}

void cDDDrawFixture::TearDown()
{
    g_bFatalError = FALSE;
    while (g_DDBatchStack.lpCurrent) {
        DDPopBatch();
    }
    DDEndFillBatch();
    m_vSurfaces.clear();
    DDReleaseAll();
    SetTraceFile(0, "trace.txt");
    ResetFrameworkState();
}

bool cDDDrawFixture::Start(bool bDirect3D)
{
    return StartWindowed(bDirect3D ? 1 : 0, m_Window.Handle());
}

DDSURFACEDATA* cDDDrawFixture::Keep(std::unique_ptr<DDSURFACEDATA> sp)
{
    m_vSurfaces.push_back(std::move(sp));
    return m_vSurfaces.back().get();
}

DDSURFACEDATA* cDDDrawFixture::NewSurface(int nWidth, int nHeight, int bColorKey, int nDTMemory)
{
    DDSURFACEDATA* lpSD = Keep(std::make_unique<DDSURFACEDATA>());
    EXPECT_TRUE(DDCreateSurface(lpSD, nWidth, nHeight, bColorKey, 1, nDTMemory, 0, 0));
    return lpSD;
}

DDSURFACEDATA* cDDDrawFixture::NewMirrorLink(DDSURFACEDATA* lpLink, int nMirrorWidth)
{
    DDSURFACEDATA* lpSD = Keep(std::make_unique<DDSURFACEDATA>());
    EXPECT_TRUE(DDCreateSurface(lpSD, lpLink->nWidth, lpLink->nHeight, 0, 1, DTMEMORYTYPE_VIDEO_RT, 1, 0));
    lpSD->lpLink = lpLink;
    lpSD->nMirrorWidth = nMirrorWidth;
    return lpSD;
}

void cDDDrawFixture::Paint(DDSURFACEDATA* lpSD, const std::function<DWORD(int, int)>& pixel)
{
    DDEndScene();
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(lpSD));
    for (int y = 0; y < lpSD->nHeight; y++) {
        for (int x = 0; x < lpSD->nWidth; x++) {
            lock.SetPixel(x, y, pixel(x, y));
        }
    }
}

std::vector<DWORD> cDDDrawFixture::ReadAll(DDSURFACEDATA* lpSD)
{
    DDEndScene();
    std::vector<DWORD> v;
    cSurfaceLock lock;
    EXPECT_TRUE(lock.Lock(lpSD));
    if (!lock.IsLocked()) {
        return v;
    }
    const DDSURFACEDATA* lpLocked = lock.Surface();
    for (int y = 0; y < lpLocked->nHeight; y++) {
        for (int x = 0; x < lpLocked->nWidth; x++) {
            v.push_back(lock.Pixel(x, y));
        }
    }
    return v;
}

DWORD cDDDrawFixture::At(DDSURFACEDATA* lpSD, int x, int y)
{
    DDEndScene();
    return ReadPixel(lpSD, x, y);
}
