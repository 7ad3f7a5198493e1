#include "framework/Base.h"
#include "tests/programs/vox/VoxCapture.h"

namespace {

void PumpOnce()
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
}

} // namespace

cVoxCapture::cVoxCapture()
{
    if (HMODULE h = GetModuleHandleW(L"Vox.dll")) {
        m_lpSetTap = (void(WINAPI*)(void*, void*))GetProcAddress(h, "VoxSetTap");
    }
    if (m_lpSetTap) {
        m_lpSetTap((void*)OnTap, this);
    }
}

cVoxCapture::~cVoxCapture()
{
    if (m_lpSetTap && GetModuleHandleW(L"Vox.dll")) {
        m_lpSetTap(nullptr, nullptr);
    }
}

void WINAPI cVoxCapture::OnTap(void* lpContext, const void* lpData, DWORD nBytes, const WAVEFORMATEX* lpFormat)
{
    cVoxCapture& c = *static_cast<cVoxCapture*>(lpContext);
    std::lock_guard<std::mutex> g(c.m_Lock);
    c.m_nRate = (int)lpFormat->nSamplesPerSec;
    c.m_nChannels = lpFormat->nChannels;
    c.m_nBits = lpFormat->wBitsPerSample;
    const short* p = static_cast<const short*>(lpData);
    const int nFrames = (int)(nBytes / lpFormat->nBlockAlign);
    for (int i = 0; i < nFrames; i++) {
        c.m_vLeft.push_back(p[i * lpFormat->nChannels]);
    }
}

size_t cVoxCapture::Size()
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_vLeft.size();
}

std::vector<short> cVoxCapture::Copy()
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_vLeft;
}

void cVoxCapture::Clear()
{
    std::lock_guard<std::mutex> g(m_Lock);
    m_vLeft.clear();
}

int cVoxCapture::Rate()
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_nRate;
}

int cVoxCapture::Channels()
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_nChannels;
}

int cVoxCapture::Bits()
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_nBits;
}

bool cVoxCapture::WaitForFrames(size_t n, DWORD nLimitMs)
{
    const DWORD nStart = GetTickCount();
    while (Size() < n) {
        if (GetTickCount() - nStart > nLimitMs) {
            return false;
        }
        PumpOnce();
    }
    return true;
}

void PumpFor(DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < nMs) {
        PumpOnce();
    }
}
