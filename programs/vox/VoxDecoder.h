// An Ogg Vorbis file decoded to 16-bit samples, one or two channels.
#pragma once
#include "framework/Base.h"

struct stb_vorbis;

class cVoxDecoder {
public:
    cVoxDecoder() = default;
    cVoxDecoder(const cVoxDecoder&) = delete;
    cVoxDecoder& operator=(const cVoxDecoder&) = delete;
    ~cVoxDecoder() { Close(); }

    // Reads the whole file and checks that its headers and first audio
    // decode; FALSE (and nothing open) for a missing, empty, oversized or
    // damaged file.
    BOOL Open(const char* lpPath);
    void Close();
    BOOL IsOpen() const { return m_lpVorbis != nullptr; }
    int Channels() const { return m_nChannels; }
    int Rate() const { return m_nRate; }
    // Up to nFrames interleaved frames into lpOut; 0 at the end of the
    // stream or at damage found while playing.
    int Read(short* lpOut, int nFrames);
    BOOL Rewind();

private:
    std::vector<unsigned char> m_vFile;
    stb_vorbis* m_lpVorbis = nullptr;
    int m_nChannels = 0;
    int m_nRate = 0;
};
