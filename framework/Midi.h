// The standard MIDI file reader: a format 0 or 1 file becomes one format-0
// image in memory (header, one track, every event with its status byte, in
// time order), which the stream player plays.
#pragma once
#include "framework/Base.h"

// Offset of the first event of an image.
const int MIDI_IMAGE_EVENTS = 22;

class cMidi {
public:
    explicit cMidi(const char* lpPath);
    virtual ~cMidi() {}
    cMidi(const cMidi&) = delete;
    cMidi& operator=(const cMidi&) = delete;

    BOOL HasImage() const { return !m_vImage.empty(); }
    const std::vector<BYTE>& GetImage() const { return m_vImage; }
    const std::string& GetName() const { return m_strName; }

    // Converts a whole file; empty when it is refused (with a log line).
    static std::vector<BYTE> Convert(const BYTE* lpFile, size_t nSize, const char* lpName);

protected:
    std::vector<BYTE> m_vImage;
    std::string m_strName;

private:
    void Create(const char* lpPath);
};

// A variable-length quantity: the bytes taken (1..4), 0 when four bytes all
// have the high bit set. The bounded form also gives 0 past lpEnd.
int ReadVarLen(const BYTE* p, unsigned* lpValue);
int ReadVarLen(const BYTE* p, const BYTE* lpEnd, unsigned* lpValue);
// Encodes in 1..4 bytes; 0 (nothing written) above 0x0FFFFFFF.
int WriteVarLen(BYTE* lpOut, unsigned nValue);
