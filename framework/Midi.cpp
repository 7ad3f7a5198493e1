#include "framework/Base.h"
#include "framework/Midi.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"

namespace {

// A file larger than this is no music file.
const DWORD MIDI_MAX_FILE = 16 * 1024 * 1024;

struct MIDIEVENTREC {
    unsigned long long nTime;
    BYTE byStatus;
    const BYTE* lpData;  // the bytes after the status
    unsigned nSize;
};

unsigned Be32(const BYTE* p)
{
    return ((unsigned)p[0] << 24) | ((unsigned)p[1] << 16) | ((unsigned)p[2] << 8) | p[3];
}

unsigned Be16(const BYTE* p)
{
    return ((unsigned)p[0] << 8) | p[1];
}

// The bytes of an event after its status (and, for system-exclusive and
// meta events, the total with their length fields); 0 when it would run
// past lpEnd.
BOOL MeasureEvent(BYTE byStatus, const BYTE* p, const BYTE* lpEnd, unsigned* lpSize)
{
    unsigned nLen = 0;
    int n = 0;
    if (byStatus == 0xFF) {
        if (p >= lpEnd || !(n = ReadVarLen(p + 1, lpEnd, &nLen))) return FALSE;
        *lpSize = 1 + n + nLen;
    } else if (byStatus == 0xF0 || byStatus == 0xF7) {
        if (!(n = ReadVarLen(p, lpEnd, &nLen))) return FALSE;
        *lpSize = n + nLen;
    } else if (byStatus >= 0xC0 && byStatus <= 0xDF) {
        *lpSize = 1;
    } else {
        *lpSize = 2;
    }
    return *lpSize <= (size_t)(lpEnd - p);
}

// One track chunk's events; FALSE (with the reason) when it is damaged.
BOOL ReadTrack(const BYTE* p, const BYTE* lpEnd, std::vector<MIDIEVENTREC>& vEvents,
               unsigned long long* lpEndTime, const char** lpWhy)
{
    unsigned long long nTime = 0;
    BYTE byRunning = 0;
    while (p < lpEnd) {
        unsigned nDelta = 0;
        int n = ReadVarLen(p, lpEnd, &nDelta);
        if (!n) {
            *lpWhy = "デルタタイムが読めない";
            return FALSE;
        }
        p += n;
        nTime += nDelta;
        if (p >= lpEnd) break;
        BYTE byStatus = byRunning;
        if (*p & 0x80) {
            byStatus = *p++;
        } else if (byRunning == 0) {
            *lpWhy = "ステータスがない";
            return FALSE;
        }
        // Only channel messages set the running status: a meta or system
        // event between notes leaves it, as the players of these files expect.
        if (byStatus < 0xF0) {
            byRunning = byStatus;
        }
        unsigned nSize = 0;
        if (!MeasureEvent(byStatus, p, lpEnd, &nSize)) {
            *lpWhy = "イベントがトラックの外へ出る";
            return FALSE;
        }
        if (byStatus == 0xFF && p[0] == 0x2F) {
            *lpEndTime = nTime;
            return TRUE;
        }
        vEvents.push_back(MIDIEVENTREC{ nTime, byStatus, p, nSize });
        p += nSize;
    }
    // A track without its end event ends where its chunk ends.
    *lpEndTime = nTime;
    return TRUE;
}

void PutBe32(std::vector<BYTE>& v, size_t nAt, unsigned n)
{
    v[nAt] = (BYTE)(n >> 24);
    v[nAt + 1] = (BYTE)(n >> 16);
    v[nAt + 2] = (BYTE)(n >> 8);
    v[nAt + 3] = (BYTE)n;
}

void AppendVarLen(std::vector<BYTE>& v, unsigned n)
{
    BYTE buf[4];
    int nLen = WriteVarLen(buf, n);
    v.insert(v.end(), buf, buf + nLen);
}

} // namespace

int ReadVarLen(const BYTE* p, unsigned* lpValue)
{
    return ReadVarLen(p, p + 4, lpValue);
}

int ReadVarLen(const BYTE* p, const BYTE* lpEnd, unsigned* lpValue)
{
    unsigned nValue = 0;
    for (int i = 0; i < 4; i++) {
        if (p + i >= lpEnd) {
            return 0;
        }
        nValue = (nValue << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) {
            *lpValue = nValue;
            return i + 1;
        }
    }
    return 0;
}

int WriteVarLen(BYTE* lpOut, unsigned nValue)
{
    if (nValue > 0x0FFFFFFF) {
        return 0;
    }
    BYTE buf[4];
    int n = 0;
    do {
        buf[n++] = (BYTE)(nValue & 0x7F);
        nValue >>= 7;
    } while (nValue);
    for (int i = 0; i < n; i++) {
        lpOut[i] = buf[n - 1 - i] | (i < n - 1 ? 0x80 : 0);
    }
    return n;
}

cMidi::cMidi(const char* lpPath)
{
    Create(lpPath);
}

void cMidi::Create(const char* lpPath)
{
    m_strName = lpPath ? lpPath : "";
    m_vImage.clear();
    // Others may read the file while it plays; nobody may write it.
    cHandle hFile(CreateFileA(m_strName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!hFile) {
        WriteLogAndTrace("Midi %s Create ファイルが開けません", m_strName.c_str());
        return;
    }
    DWORD nSize = GetFileSize(hFile.Get(), nullptr);
    if (nSize == INVALID_FILE_SIZE || nSize > MIDI_MAX_FILE) {
        WriteLogAndTrace("Midi %s Create ファイルが大きすぎます", m_strName.c_str());
        return;
    }
    std::vector<BYTE> vFile(nSize);
    DWORD nRead = 0;
    if (nSize && (!ReadFile(hFile.Get(), vFile.data(), nSize, &nRead, nullptr) || nRead != nSize)) {
        WriteLogAndTrace("Midi %s Create ファイルが読めません", m_strName.c_str());
        return;
    }
    m_vImage = Convert(vFile.data(), vFile.size(), m_strName.c_str());
}

std::vector<BYTE> cMidi::Convert(const BYTE* lpFile, size_t nSize, const char* lpName)
{
    std::vector<BYTE> vImage;
    if (nSize < 4 || memcmp(lpFile, "MThd", 4) != 0) {
        WriteLogAndTrace("Midi %s Init 標準MIDIでない(4)", lpName);
        return vImage;
    }
    if (nSize < 14 || Be32(lpFile + 4) != 6) {
        WriteLogAndTrace("Midi %s Init 標準MIDIでない(6)", lpName);
        return vImage;
    }
    unsigned nFormat = Be16(lpFile + 8);
    if (nFormat == 2) {
        WriteLogAndTrace("Midi %s Init 対応フォーマットが2でない", lpName);
        return vImage;
    }
    if (nFormat > 2) {
        WriteLogAndTrace("Midi %s Init 対応フォーマットが0または1でない", lpName);
        return vImage;
    }
    if (nSize < 18 || memcmp(lpFile + 14, "MTrk", 4) != 0) {
        WriteLogAndTrace("Midi %s Init 標準MIDIでない(4)", lpName);
        return vImage;
    }
    unsigned nTracks = Be16(lpFile + 10);
    std::vector<std::vector<MIDIEVENTREC>> vTracks;
    unsigned long long nEndTime = 0;
    const BYTE* lpEnd = lpFile + nSize;
    const BYTE* p = lpFile + 14;
    // Each chunk is bounded by its length and the file; unknown chunks are
    // skipped.
    while (vTracks.size() < nTracks && lpEnd - p >= 8) {
        unsigned nLen = Be32(p + 4);
        if (nLen > (size_t)(lpEnd - p - 8)) {
            WriteLogAndTrace("Midi %s Init チャンクがファイルの外へ出る", lpName);
            return vImage;
        }
        const BYTE* lpChunk = p + 8;
        p = lpChunk + nLen;
        if (memcmp(lpChunk - 8, "MTrk", 4) != 0) {
            continue;
        }
        vTracks.emplace_back();
        unsigned long long nTrackEnd = 0;
        const char* lpWhy = "";
        if (!ReadTrack(lpChunk, lpChunk + nLen, vTracks.back(), &nTrackEnd, &lpWhy)) {
            WriteLogAndTrace("Midi %s Init %s", lpName, lpWhy);
            return vImage;
        }
        nEndTime = std::max(nEndTime, nTrackEnd);
    }
    if (vTracks.empty()) {
        WriteLogAndTrace("Midi %s Init 標準MIDIでない(4)", lpName);
        return vImage;
    }
    static const BYTE s_EndOfTrack[] = { 0x2F, 0x00 };
    vTracks.back().push_back(MIDIEVENTREC{ nEndTime, 0xFF, s_EndOfTrack, 2 });

    vImage.assign(MIDI_IMAGE_EVENTS, 0);
    memcpy(&vImage[0], "MThd", 4);
    PutBe32(vImage, 4, 6);
    vImage[11] = 1;
    vImage[12] = lpFile[12];
    vImage[13] = lpFile[13];
    memcpy(&vImage[14], "MTrk", 4);
    // Merge: the smallest next time first, the lower track on equal times.
    std::vector<size_t> vNext(vTracks.size(), 0);
    unsigned long long nLast = 0;
    for (;;) {
        int nBest = -1;
        for (size_t t = 0; t < vTracks.size(); t++) {
            if (vNext[t] < vTracks[t].size()
                && (nBest < 0 || vTracks[t][vNext[t]].nTime < vTracks[nBest][vNext[nBest]].nTime)) {
                nBest = (int)t;
            }
        }
        if (nBest < 0) {
            break;
        }
        const MIDIEVENTREC& e = vTracks[nBest][vNext[nBest]++];
        // No gap between two merged events is longer than a delta of the
        // event's own track, so it always fits a variable-length quantity.
        AppendVarLen(vImage, (unsigned)(e.nTime - nLast));
        nLast = e.nTime;
        vImage.push_back(e.byStatus);
        vImage.insert(vImage.end(), e.lpData, e.lpData + e.nSize);
    }
    PutBe32(vImage, 18, (unsigned)(vImage.size() - MIDI_IMAGE_EVENTS));
    return vImage;
}
