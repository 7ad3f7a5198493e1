#include "framework/Base.h"
#include "framework/GraphicsState.h"

DDLAYERSTATE g_DDLayerState = {};

namespace {
std::atomic<LPDDMESBOXFUNC> s_lpDDMesBox(nullptr);
} // namespace

void SetDDMesBoxFunc(LPDDMESBOXFUNC lpFunc)
{
    s_lpDDMesBox = lpFunc;
}

LPDDMESBOXFUNC GetDDMesBoxFunc()
{
    return s_lpDDMesBox;
}
