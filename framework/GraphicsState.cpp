#include "framework/Base.h"
#include "framework/GraphicsState.h"

DDLAYERSTATE g_DDLayerState = {};

namespace {
std::atomic<LPDDMESBOXFUNC> s_lpDDMesBox(nullptr);
std::atomic<LPDDBOXHOOK> s_lpBeforeBox(nullptr);
std::atomic<LPDDBOXHOOK> s_lpAfterBox(nullptr);
} // namespace

void SetDDMesBoxFunc(LPDDMESBOXFUNC lpFunc)
{
    s_lpDDMesBox = lpFunc;
}

LPDDMESBOXFUNC GetDDMesBoxFunc()
{
    return s_lpDDMesBox;
}

void SetDDBoxHooks(LPDDBOXHOOK lpBefore, LPDDBOXHOOK lpAfter)
{
    s_lpBeforeBox = lpBefore;
    s_lpAfterBox = lpAfter;
}

cDDBoxScope::cDDBoxScope() : m_lpAfter(nullptr)
{
    if (!g_DDLayerState.bInitialized || g_DDLayerState.bWindowed) {
        return;
    }
    LPDDBOXHOOK lpBefore = s_lpBeforeBox;
    if (lpBefore) {
        lpBefore();
    }
    m_lpAfter = s_lpAfterBox;
}

cDDBoxScope::~cDDBoxScope()
{
    if (m_lpAfter) {
        m_lpAfter();
    }
}
