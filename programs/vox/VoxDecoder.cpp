#include "framework/Base.h"
#include "programs/vox/VoxDecoder.h"
#include "framework/ScopedHandle.h"
#include "programs/vox/VoxStbConfig.h"
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

// Music files beyond this are refused rather than read into memory.
const LONGLONG MAX_FILE_BYTES = 256LL * 1024 * 1024;

BOOL ReadWholeFile(const char* lpPath, std::vector<unsigned char>& vOut)
{
    cHandle h(CreateFileA(lpPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h) {
        return FALSE;
    }
    LARGE_INTEGER size = {};
    BOOL bOk = GetFileSizeEx(h.Get(), &size) && size.QuadPart > 0 && size.QuadPart <= MAX_FILE_BYTES;
    if (bOk) {
        vOut.resize((size_t)size.QuadPart);
        DWORD nRead = 0;
        bOk = ReadFile(h.Get(), vOut.data(), (DWORD)vOut.size(), &nRead, nullptr) && nRead == vOut.size();
    }
    if (!bOk) {
        vOut.clear();
    }
    return bOk;
}

} // namespace

BOOL cVoxDecoder::Open(const char* lpPath)
{
    Close();
    if (!lpPath || !ReadWholeFile(lpPath, m_vFile)) {
        return FALSE;
    }
    int nError = 0;
    m_lpVorbis = stb_vorbis_open_memory(m_vFile.data(), (int)m_vFile.size(), &nError, nullptr);
    if (!m_lpVorbis) {
        Close();
        return FALSE;
    }
    stb_vorbis_info info = stb_vorbis_get_info(m_lpVorbis);
    if (info.channels < 1 || info.sample_rate < 8000 || info.sample_rate > 192000) {
        Close();
        return FALSE;
    }
    // More than two channels are mixed down to two by the decoder.
    m_nChannels = info.channels == 1 ? 1 : 2;
    m_nRate = (int)info.sample_rate;
    // A file whose audio does not even begin to decode is damaged.
    short probe[2 * 64];
    if (Read(probe, 64) <= 0 || !Rewind()) {
        Close();
        return FALSE;
    }
    return TRUE;
}

void cVoxDecoder::Close()
{
    if (m_lpVorbis) {
        stb_vorbis_close(m_lpVorbis);
        m_lpVorbis = nullptr;
    }
    m_vFile.clear();
    m_vFile.shrink_to_fit();
    m_nChannels = m_nRate = 0;
}

int cVoxDecoder::Read(short* lpOut, int nFrames)
{
    if (!m_lpVorbis || nFrames <= 0) {
        return 0;
    }
    int n = stb_vorbis_get_samples_short_interleaved(m_lpVorbis, m_nChannels, lpOut, nFrames * m_nChannels);
    return n > 0 ? n : 0;
}

BOOL cVoxDecoder::Rewind()
{
    return m_lpVorbis && stb_vorbis_seek_start(m_lpVorbis);
}
