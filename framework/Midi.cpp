#include "framework/Base.h"
#include "framework/Midi.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"

#include <algorithm>
#include <functional>

namespace {

// A file larger than this is no music file.
const DWORD MIDI_MAX_FILE = 16 * 1024 * 1024;

// Where one track chunk is being read: the next event, parsed, and what
// follows it. Events are taken from the chunk one at a time, so that no
// list of every event is ever kept.
struct TRACKCURSOR {
    const BYTE* p = nullptr;     // the byte after the next event
    const BYTE* lpEnd = nullptr; // the chunk's end
    unsigned long long nTime = 0;
    BYTE byRunning = 0;
    // The next event: its status and the bytes after it.
    BYTE byStatus = 0;
    const BYTE* lpData = nullptr;
    unsigned nSize = 0;
    bool bEnded = false; // no event is next: the track has reached its end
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

// Moves the cursor to the track's next event; at its end (FF 2F 00, or the
// chunk's end) bEnded is set and nTime is the track's end time. FALSE (with
// the reason) when the track is damaged.
BOOL NextEvent(TRACKCURSOR& c, const char** lpWhy)
{
    const BYTE* p = c.p;
    const BYTE* lpEnd = c.lpEnd;
    if (p >= lpEnd) {
        // A track without its end event ends where its chunk ends.
        c.bEnded = true;
        return TRUE;
    }
    unsigned nDelta = 0;
    int n = ReadVarLen(p, lpEnd, &nDelta);
    if (!n) {
        *lpWhy = "デルタタイムが読めない";
        return FALSE;
    }
    p += n;
    c.nTime += nDelta;
    if (p >= lpEnd) {
        c.p = p;
        c.bEnded = true;
        return TRUE;
    }
    BYTE byStatus = c.byRunning;
    if (*p & 0x80) {
        byStatus = *p++;
    } else if (c.byRunning == 0) {
        *lpWhy = "ステータスがない";
        return FALSE;
    }
    // Only channel messages set the running status: a meta or system
    // event between notes leaves it, as the players of these files expect.
    if (byStatus < 0xF0) {
        c.byRunning = byStatus;
    }
    unsigned nSize = 0;
    if (!MeasureEvent(byStatus, p, lpEnd, &nSize)) {
        *lpWhy = "イベントがトラックの外へ出る";
        return FALSE;
    }
    if (byStatus == 0xFF && p[0] == 0x2F) {
        c.p = p + nSize;
        c.bEnded = true;
        return TRUE;
    }
    c.byStatus = byStatus;
    c.lpData = p;
    c.nSize = nSize;
    c.p = p + nSize;
    return TRUE;
}

// The track chunks of the file, as many as its header declares: a cursor
// at each one's start. Chunks of other kinds are skipped. FALSE (with a log
// line) when a chunk runs past the file or a declared track is missing.
BOOL FindTracks(const BYTE* lpFile, size_t nSize, const char* lpName, std::vector<TRACKCURSOR>& vTracks)
{
    const unsigned nTracks = Be16(lpFile + 10);
    const BYTE* lpEnd = lpFile + nSize;
    const BYTE* p = lpFile + 14;
    // Each chunk is at least its 8 bytes of head: a count that cannot fit
    // in the file makes no cursors.
    vTracks.reserve(std::min<size_t>(nTracks, (size_t)(lpEnd - p) / 8));
    while (vTracks.size() < nTracks && lpEnd - p >= 8) {
        unsigned nLen = Be32(p + 4);
        if (nLen > (size_t)(lpEnd - p - 8)) {
            WriteLogAndTrace("Midi %s Init チャンクがファイルの外へ出る", lpName);
            return FALSE;
        }
        const BYTE* lpChunk = p + 8;
        p = lpChunk + nLen;
        if (memcmp(lpChunk - 8, "MTrk", 4) != 0) {
            continue;
        }
        TRACKCURSOR c;
        c.p = lpChunk;
        c.lpEnd = lpChunk + nLen;
        vTracks.push_back(c);
    }
    if (vTracks.empty()) {
        WriteLogAndTrace("Midi %s Init 標準MIDIでない(4)", lpName);
        return FALSE;
    }
    if (vTracks.size() < nTracks) {
        WriteLogAndTrace("Midi %s Init トラックが足りない(%u/%u)", lpName, (unsigned)vTracks.size(), nTracks);
        return FALSE;
    }
    return TRUE;
}

// The tracks waiting in the merge, by the time of their next event: the
// tracks at the time being merged in a heap by track number (the lower
// track gives first on equal times); those due within the next WINDOW ticks
// in one bucket a tick, found through a bitmap; later ones in a heap by
// time and track. Taking the next track costs a few word operations while
// events come close together in time, whatever the number of tracks.
class cMergeQueue {
public:
    explicit cMergeQueue(size_t nTracks) : m_vLink(nTracks, NONE)
    {
        while (m_nWindow < MAX_WINDOW && m_nWindow < 2 * nTracks) {
            m_nWindow *= 2;
        }
        m_vHead.assign(m_nWindow, NONE);
        m_vBits.assign(m_nWindow / 32, 0);
        m_vSummary.assign(m_nWindow / 1024, 0);
    }

    // Track t waits with its next event at nTime (never before the time
    // being merged).
    void Push(unsigned t, unsigned long long nTime)
    {
        if (m_bMerging && m_vNow.empty() && m_nInWindow == 0 && m_vLater.empty()) {
            // The only track waiting: the merge moves on to its time at once.
            m_nNow = nTime;
        }
        if (nTime == m_nNow) {
            m_vNow.push_back(t);
            std::push_heap(m_vNow.begin(), m_vNow.end(), std::greater<unsigned>());
        } else if (nTime - m_nNow < m_nWindow) {
            const size_t nSlot = (size_t)(nTime & (m_nWindow - 1));
            m_vLink[t] = m_vHead[nSlot];
            m_vHead[nSlot] = t;
            m_vBits[nSlot >> 5] |= 1u << (nSlot & 31);
            m_vSummary[nSlot >> 10] |= 1u << ((nSlot >> 5) & 31);
            m_nInWindow++;
        } else {
            m_vLater.push_back(LATER{ nTime, t });
            std::push_heap(m_vLater.begin(), m_vLater.end(), LaterAfter);
        }
    }

    // The track whose next event gives next, taken out; FALSE when none waits.
    BOOL Pop(unsigned* lpTrack)
    {
        // From the first taking on, every track that has events left waits.
        m_bMerging = true;
        if (m_vNow.empty() && !Advance()) {
            return FALSE;
        }
        std::pop_heap(m_vNow.begin(), m_vNow.end(), std::greater<unsigned>());
        *lpTrack = m_vNow.back();
        m_vNow.pop_back();
        return TRUE;
    }

private:
    static constexpr unsigned NONE = 0xFFFFFFFFu;
    static constexpr size_t MAX_WINDOW = 1u << 17;
    struct LATER {
        unsigned long long nTime;
        unsigned nTrack;
    };
    static bool LaterAfter(const LATER& a, const LATER& b)
    {
        return a.nTime > b.nTime || (a.nTime == b.nTime && a.nTrack > b.nTrack);
    }

    // Moves on to the next time a track waits for, and gathers its tracks.
    BOOL Advance()
    {
        if (m_nInWindow == 0 && m_vLater.empty()) {
            return FALSE;
        }
        unsigned long long nNext = ~0ULL;
        if (m_nInWindow > 0) {
            const size_t nFrom = (size_t)((m_nNow + 1) & (m_nWindow - 1));
            const size_t nSlot = NextSlot(nFrom);
            nNext = m_nNow + 1 + ((nSlot - nFrom) & (m_nWindow - 1));
        }
        if (!m_vLater.empty()) {
            nNext = std::min(nNext, m_vLater.front().nTime);
        }
        m_nNow = nNext;
        const size_t nSlot = (size_t)(m_nNow & (m_nWindow - 1));
        if (m_vBits[nSlot >> 5] & (1u << (nSlot & 31))) {
            for (unsigned t = m_vHead[nSlot]; t != NONE; t = m_vLink[t]) {
                m_vNow.push_back(t);
                m_nInWindow--;
            }
            m_vHead[nSlot] = NONE;
            if (!(m_vBits[nSlot >> 5] &= ~(1u << (nSlot & 31)))) {
                m_vSummary[nSlot >> 10] &= ~(1u << ((nSlot >> 5) & 31));
            }
        }
        while (!m_vLater.empty() && m_vLater.front().nTime == m_nNow) {
            m_vNow.push_back(m_vLater.front().nTrack);
            std::pop_heap(m_vLater.begin(), m_vLater.end(), LaterAfter);
            m_vLater.pop_back();
        }
        std::make_heap(m_vNow.begin(), m_vNow.end(), std::greater<unsigned>());
        return TRUE;
    }

    // The first slot from nFrom on, going round, whose bucket holds a track
    // (one does).
    size_t NextSlot(size_t nFrom) const
    {
        size_t n = FirstSet(nFrom, m_nWindow);
        return n < m_nWindow ? n : FirstSet(0, nFrom);
    }
    // The first slot in [nFrom, nTo) whose bucket holds a track; nWindow if none.
    size_t FirstSet(size_t nFrom, size_t nTo) const
    {
        size_t w = nFrom >> 5;
        if (nFrom < nTo) {
            const unsigned m = m_vBits[w] & (~0u << (nFrom & 31));
            if (m) {
                const size_t n = (w << 5) | (size_t)__builtin_ctz(m);
                return n < nTo ? n : m_nWindow;
            }
        }
        for (size_t nWord = w + 1; (nWord << 5) < nTo;) {
            const unsigned sm = m_vSummary[nWord >> 5] & (~0u << (nWord & 31));
            if (!sm) {
                nWord = ((nWord >> 5) + 1) << 5;
                continue;
            }
            const size_t nFound = ((nWord >> 5) << 5) | (size_t)__builtin_ctz(sm);
            const size_t n = (nFound << 5) | (size_t)__builtin_ctz(m_vBits[nFound]);
            return n < nTo ? n : m_nWindow;
        }
        return m_nWindow;
    }

    bool m_bMerging = false;
    size_t m_nWindow = 4096;
    unsigned long long m_nNow = 0;
    size_t m_nInWindow = 0;
    std::vector<unsigned> m_vNow;
    std::vector<unsigned> m_vHead;
    std::vector<unsigned> m_vLink;
    std::vector<unsigned> m_vBits;
    std::vector<unsigned> m_vSummary;
    std::vector<LATER> m_vLater;
};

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
    std::vector<BYTE> vFile;
    try {
        vFile.resize(nSize);
    } catch (const std::bad_alloc&) {
        WriteLogAndTrace("Midi %s Create メモリが足りません", m_strName.c_str());
        return;
    }
    DWORD nRead = 0;
    if (nSize && (!ReadFile(hFile.Get(), vFile.data(), nSize, &nRead, nullptr) || nRead != nSize)) {
        WriteLogAndTrace("Midi %s Create ファイルが読めません", m_strName.c_str());
        return;
    }
    m_vImage = Convert(vFile.data(), vFile.size(), m_strName.c_str());
}

namespace {

// The image's header, its event length still 0, with the file's division.
void PutImageHeader(std::vector<BYTE>& vImage, const BYTE* lpFile)
{
    vImage.assign(MIDI_IMAGE_EVENTS, 0);
    memcpy(&vImage[0], "MThd", 4);
    PutBe32(vImage, 4, 6);
    vImage[11] = 1;
    vImage[12] = lpFile[12];
    vImage[13] = lpFile[13];
    memcpy(&vImage[14], "MTrk", 4);
}

// The image of the tracks: the 22-byte header with the division of the
// file, then every event merged in time order, each with its status; empty
// (with a log line) when a track is damaged.
std::vector<BYTE> MergeTracks(std::vector<TRACKCURSOR>& vTracks, const BYTE* lpFile, const char* lpName)
{
    static const BYTE s_EndOfTrack[] = { 0xFF, 0x2F, 0x00 };
    // An event takes no more than its delta's bytes in the file, its status
    // and its bytes (no gap between two merged events is longer than a delta
    // of the later event's own track), and its bytes in the file are at
    // least two: the image is made once at its most and never grown.
    size_t nTrackBytes = 0;
    for (const TRACKCURSOR& c : vTracks) {
        nTrackBytes += (size_t)(c.lpEnd - c.p);
    }
    std::vector<BYTE> vImage;
    vImage.reserve(MIDI_IMAGE_EVENTS + nTrackBytes + nTrackBytes / 2 + 4 + sizeof(s_EndOfTrack));
    PutImageHeader(vImage, lpFile);
    // Each track waits once, so its events keep their order.
    cMergeQueue queue(vTracks.size());
    unsigned long long nEndTime = 0;
    const char* lpWhy = "";
    auto advance = [&](size_t t) {
        TRACKCURSOR& c = vTracks[t];
        if (!NextEvent(c, &lpWhy)) {
            WriteLogAndTrace("Midi %s Init %s", lpName, lpWhy);
            return false;
        }
        if (c.bEnded) {
            nEndTime = std::max(nEndTime, c.nTime);
        } else {
            queue.Push((unsigned)t, c.nTime);
        }
        return true;
    };
    for (size_t t = 0; t < vTracks.size(); t++) {
        if (!advance(t)) {
            return std::vector<BYTE>();
        }
    }
    unsigned long long nLast = 0;
    for (unsigned t = 0; queue.Pop(&t);) {
        const TRACKCURSOR& c = vTracks[t];
        AppendVarLen(vImage, (unsigned)(c.nTime - nLast));
        nLast = c.nTime;
        vImage.push_back(c.byStatus);
        vImage.insert(vImage.end(), c.lpData, c.lpData + c.nSize);
        if (!advance(t)) {
            return std::vector<BYTE>();
        }
    }
    // The end of the track, at the latest end of all tracks, after every
    // event (it belongs to the last track, which gives last on equal times).
    AppendVarLen(vImage, (unsigned)(nEndTime - nLast));
    vImage.insert(vImage.end(), s_EndOfTrack, s_EndOfTrack + sizeof(s_EndOfTrack));
    PutBe32(vImage, 18, (unsigned)(vImage.size() - MIDI_IMAGE_EVENTS));
    return vImage;
}

// cMidi::Convert, which may run out of memory.
std::vector<BYTE> ConvertFile(const BYTE* lpFile, size_t nSize, const char* lpName)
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
    std::vector<TRACKCURSOR> vTracks;
    if (!FindTracks(lpFile, nSize, lpName, vTracks)) {
        return vImage;
    }
    return MergeTracks(vTracks, lpFile, lpName);
}

} // namespace

std::vector<BYTE> cMidi::Convert(const BYTE* lpFile, size_t nSize, const char* lpName)
{
    try {
        return ConvertFile(lpFile, nSize, lpName);
    } catch (const std::bad_alloc&) {
        WriteLogAndTrace("Midi %s Init メモリが足りません", lpName);
        return std::vector<BYTE>();
    }
}
