// What Vox.dll wrote into its secondary buffers, read back through its tap:
// the left channel in write order. Shared by the tests that play through the
// real library.
#pragma once
#include "framework/Base.h"

#include <mmsystem.h>
#include <mutex>

class cVoxCapture {
public:
    // Taps the Vox.dll loaded in this process (none: IsTapped is false).
    cVoxCapture();
    ~cVoxCapture();
    bool IsTapped() const { return m_lpSetTap != nullptr; }
    size_t Size();
    std::vector<short> Copy();
    void Clear();
    int Rate();
    int Channels();
    int Bits();
    // Pumps this thread's messages until n frames are held; bounded.
    bool WaitForFrames(size_t n, DWORD nLimitMs = 30000);

private:
    static void WINAPI OnTap(void* lpContext, const void* lpData, DWORD nBytes, const WAVEFORMATEX* lpFormat);

    std::mutex m_Lock;
    std::vector<short> m_vLeft;
    int m_nRate = 0;
    int m_nChannels = 0;
    int m_nBits = 0;
    void(WINAPI* m_lpSetTap)(void*, void*) = nullptr;
};

// Pumps this thread's messages for a while (a check that nothing happens).
void PumpFor(DWORD nMs);
