#include "framework/Base.h"
#include "framework/Bgm.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MciSound.h"
#include "framework/Midi.h"
#include "framework/MidiStream.h"
#include "framework/MusicLibs.h"
#include "tests/support/AllocMeter.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// Big-endian builders of standard MIDI files.
struct cSmf {
    std::vector<BYTE> v;
    cSmf& B(std::initializer_list<int> bytes)
    {
        for (int b : bytes) v.push_back((BYTE)b);
        return *this;
    }
    cSmf& Be32(unsigned n) { return B({ (int)(n >> 24) & 255, (int)(n >> 16) & 255, (int)(n >> 8) & 255, (int)n & 255 }); }
    cSmf& Header(int nFormat, int nTracks, int nDivision = 96)
    {
        B({ 'M', 'T', 'h', 'd' }).Be32(6);
        return B({ 0, nFormat, 0, nTracks, nDivision >> 8, nDivision & 255 });
    }
    cSmf& Chunk(const char* lpId, const std::vector<BYTE>& body)
    {
        for (int i = 0; i < 4; i++) v.push_back((BYTE)lpId[i]);
        Be32((unsigned)body.size());
        v.insert(v.end(), body.begin(), body.end());
        return *this;
    }
};

std::vector<BYTE> Image(const std::vector<BYTE>& file)
{
    return cMidi::Convert(file.data(), file.size(), "test.mid");
}

std::vector<BYTE> ImageHeader(unsigned nLength, int nDivision = 96)
{
    return { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, (BYTE)(nDivision >> 8), (BYTE)nDivision, 'M', 'T', 'r', 'k',
             (BYTE)(nLength >> 24), (BYTE)(nLength >> 16), (BYTE)(nLength >> 8), (BYTE)nLength };
}

class cMusicTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override
    {
        SetMidiDevice(nullptr);
        SetMusicLibraryFolder(nullptr);
        ResetFrameworkState();
    }
};

TEST_F(cMusicTest, VariableLengthQuantities)
{
    struct CASE {
        std::vector<BYTE> bytes;
        int nTaken;
        unsigned nValue;
    };
    const CASE cases[] = {
        { { 0x00 }, 1, 0 }, { { 0x7F }, 1, 127 }, { { 0x81, 0x00 }, 2, 128 }, { { 0xC0, 0x00 }, 2, 0x2000 },
        { { 0xFF, 0xFF, 0x7F }, 3, 0x1FFFFF }, { { 0xFF, 0xFF, 0xFF, 0x7F }, 4, 0x0FFFFFFF },
        { { 0xFF, 0xFF, 0xFF, 0xFF }, 0, 0 },
    };
    for (const CASE& c : cases) {
        unsigned n = 12345;
        EXPECT_EQ(c.nTaken, ReadVarLen(c.bytes.data(), c.bytes.data() + c.bytes.size(), &n));
        if (c.nTaken) {
            EXPECT_EQ(c.nValue, n);
            BYTE out[4] = {};
            ASSERT_EQ(c.nTaken, WriteVarLen(out, c.nValue));
            EXPECT_EQ(c.bytes, std::vector<BYTE>(out, out + c.nTaken));
        }
    }
    BYTE out[4] = { 9, 9, 9, 9 };
    EXPECT_EQ(0, WriteVarLen(out, 0x10000000));
    const BYTE cut[] = { 0x81 };
    unsigned n = 0;
    EXPECT_EQ(0, ReadVarLen(cut, cut + 1, &n)) << "never past the end";
}

TEST_F(cMusicTest, EveryTestFileReads)
{
    WIN32_FIND_DATAA fd;
    std::string strDir = std::string(ZT_TESTDATA_DIR) + "/midi/";
    HANDLE h = FindFirstFileA((strDir + "*.mid").c_str(), &fd);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    int nFiles = 0;
    do {
        cMidi midi((strDir + fd.cFileName).c_str());
        EXPECT_TRUE(midi.HasImage()) << fd.cFileName;
        const std::vector<BYTE>& v = midi.GetImage();
        if (v.size() >= 25) {
            EXPECT_EQ(0, memcmp(v.data(), "MThd\0\0\0\6\0\0\0\1", 12)) << fd.cFileName;
            unsigned nLen = (v[18] << 24) | (v[19] << 16) | (v[20] << 8) | v[21];
            EXPECT_EQ(v.size() - 22, nLen) << fd.cFileName;
            EXPECT_EQ((std::vector<BYTE>{ 0xFF, 0x2F, 0x00 }), std::vector<BYTE>(v.end() - 3, v.end())) << fd.cFileName;
        }
        nFiles++;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    EXPECT_EQ(14, nFiles);
}

TEST_F(cMusicTest, AFormat1FileBecomesOneTrackInTimeOrder)
{
    cSmf f;
    f.Header(1, 2, 480);
    // Track 1: note on at 0, tempo, note off at 96 by running status, end at 960.
    f.Chunk("MTrk", { 0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x60, 0x3C, 0x00, 0x83, 0x60,
                      0xFF, 0x2F, 0x00 });
    f.Chunk("XYZW", { 1, 2, 3 });  // an unknown chunk is skipped
    // Track 2: program change at 0, note at 96 (ties with track 1), end at 1920.
    f.Chunk("MTrk", { 0x00, 0xC1, 0x05, 0x60, 0x91, 0x40, 0x50, 0x8E, 0x00, 0xFF, 0x2F, 0x00 });
    std::vector<BYTE> body = {
        0x00, 0x90, 0x3C, 0x40,                    // t0 track 1
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // t0 track 1
        0x00, 0xC1, 0x05,                          // t0 track 2
        0x60, 0x90, 0x3C, 0x00,                    // t96 track 1, status written out
        0x00, 0x91, 0x40, 0x50,                    // t96 track 2
        0x8E, 0x00, 0xFF, 0x2F, 0x00,              // t1920: end at the greatest end time
    };
    std::vector<BYTE> expect = ImageHeader((unsigned)body.size(), 480);
    expect.insert(expect.end(), body.begin(), body.end());
    EXPECT_EQ(expect, Image(f.v));
}

TEST_F(cMusicTest, RefusedFilesGiveTheirLogLines)
{
    cSmf fmt2;
    fmt2.Header(2, 1).Chunk("MTrk", { 0, 0xFF, 0x2F, 0 });
    cSmf fmt3;
    fmt3.Header(3, 1).Chunk("MTrk", { 0, 0xFF, 0x2F, 0 });
    cSmf len8;
    len8.B({ 'M', 'T', 'h', 'd' }).Be32(8).B({ 0, 0, 0, 1, 0, 96, 0, 0 });
    struct CASE {
        std::vector<BYTE> file;
        const char* lpLine;
    };
    const CASE cases[] = {
        { fmt2.v, "Midi test.mid Init 対応フォーマットが2でない" },
        { fmt3.v, "Midi test.mid Init 対応フォーマットが0または1でない" },
        { len8.v, "Midi test.mid Init 標準MIDIでない(6)" },
        { { 'R', 'I', 'F', 'F', 0, 0, 0, 0 }, "Midi test.mid Init 標準MIDIでない(4)" },
    };
    for (const CASE& c : cases) {
        EXPECT_TRUE(Image(c.file).empty());
        EXPECT_EQ(c.lpLine, ReadLines(GetLogFile()).back());
    }
    cMidi missing("nosuch.mid");
    EXPECT_FALSE(missing.HasImage());
    EXPECT_EQ("Midi nosuch.mid Create ファイルが開けません", ReadLines(GetLogFile()).back());
    // Open for writing elsewhere: not read. Open for reading only: read.
    cSmf ok;
    ok.Header(0, 1).Chunk("MTrk", { 0, 0x90, 0x3C, 0x40, 0, 0xFF, 0x2F, 0 });
    ASSERT_TRUE(WriteWholeFile("shared.mid", ok.v));
    HANDLE h = CreateFileA("shared.mid", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_TRUE(cMidi("shared.mid").HasImage());
    CloseHandle(h);
}

TEST_F(cMusicTest, DamagedFilesAreRefusedWithoutACrash)
{
    cSmf f;
    f.Header(1, 2).Chunk("MTrk", { 0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00, 0xF0, 0x03, 1, 2, 0xF7, 0x00, 0xFF, 0x2F, 0x00 });
    f.Chunk("MTrk", { 0x10, 0xFF, 0x01, 0x02, 'h', 'i', 0x00, 0xFF, 0x2F, 0x00 });
    ASSERT_FALSE(Image(f.v).empty());
    for (size_t n = 0; n < f.v.size(); n++) {
        std::vector<BYTE> cut(f.v.begin(), f.v.begin() + n);
        std::vector<BYTE> img = Image(cut);
        if (!img.empty()) {
            // A cut inside the last chunk's length is refused; a track cut at
            // an event boundary may end there.
            EXPECT_EQ((std::vector<BYTE>{ 0xFF, 0x2F, 0x00 }), std::vector<BYTE>(img.end() - 3, img.end()));
        }
    }
    cSmf huge;
    huge.Header(0, 1).B({ 'M', 'T', 'r', 'k' }).Be32(0x7FFFFFF0).B({ 0, 0x90, 1, 2 });
    EXPECT_TRUE(Image(huge.v).empty());
    cSmf noStatus;
    noStatus.Header(0, 1).Chunk("MTrk", { 0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00 });
    EXPECT_TRUE(Image(noStatus.v).empty());
    cSmf longMeta;
    longMeta.Header(0, 1).Chunk("MTrk", { 0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 'x' });
    EXPECT_TRUE(Image(longMeta.v).empty());
}

TEST_F(cMusicTest, AFileMissingDeclaredTracksIsRefused)
{
    const std::vector<BYTE> track = { 0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00 };
    cSmf twoOfThree;
    twoOfThree.Header(1, 3).Chunk("MTrk", track).Chunk("MTrk", track);
    cSmf oneAndAnother;
    oneAndAnother.Header(1, 2).Chunk("MTrk", track).Chunk("XYZW", track);
    struct CASE {
        std::vector<BYTE> file;
        const char* lpLine;
    };
    const CASE cases[] = {
        { twoOfThree.v, "Midi test.mid Init トラックが足りない(2/3)" },
        { oneAndAnother.v, "Midi test.mid Init トラックが足りない(1/2)" },
    };
    for (const CASE& c : cases) {
        EXPECT_TRUE(Image(c.file).empty());
        EXPECT_EQ(c.lpLine, ReadLines(GetLogFile()).back());
    }
    // All declared tracks there: read.
    twoOfThree.Chunk("MTrk", track);
    EXPECT_FALSE(Image(twoOfThree.v).empty());
}

// 2,000 tracks, track t with a note at tick t % 7 and one at tick 100:
// events come out by time, the lower track first on equal times, each with
// its status, and the end at the latest end time.
TEST_F(cMusicTest, ManyTracksMergeByTimeThenTrack)
{
    const int nTracks = 2000;
    cSmf f;
    f.Header(1, 0);
    f.v[10] = (BYTE)(nTracks >> 8);
    f.v[11] = (BYTE)nTracks;
    for (int t = 0; t < nTracks; t++) {
        const int nFirst = t % 7;
        const int bytes[] = { nFirst, 0x90, t & 0x7F, 0x40, 100 - nFirst, 0x3C, t >> 7, 5 + t % 2, 0xFF, 0x2F, 0x00 };
        f.Chunk("MTrk", std::vector<BYTE>(std::begin(bytes), std::end(bytes)));
    }
    std::vector<BYTE> body;
    int nLast = 0;
    for (int nTime = 0; nTime < 7; nTime++) {
        for (int t = nTime; t < nTracks; t += 7) {
            body.insert(body.end(), { (BYTE)(nTime - nLast), 0x90, (BYTE)(t & 0x7F), 0x40 });
            nLast = nTime;
        }
    }
    for (int t = 0; t < nTracks; t++) {
        body.insert(body.end(), { (BYTE)(100 - nLast), 0x90, 0x3C, (BYTE)(t >> 7) });
        nLast = 100;
    }
    body.insert(body.end(), { 6, 0xFF, 0x2F, 0x00 });
    std::vector<BYTE> expect = ImageHeader((unsigned)body.size());
    expect.insert(expect.end(), body.begin(), body.end());
    EXPECT_EQ(expect, Image(f.v));
}

// Events thousands of ticks apart, and a tick that three tracks reach from
// far and near, one of them twice: by time, then the lower track.
TEST_F(cMusicTest, FarApartEventsAndTiesKeepTheirOrder)
{
    cSmf f;
    f.Header(1, 3);
    f.Chunk("MTrk", { 0xA7, 0x08, 0x90, 0x3C, 0x01, 0x00, 0x90, 0x3C, 0x02, 0x00, 0xFF, 0x2F, 0x00 }); // 5000, 5000
    f.Chunk("MTrk", { 0x01, 0x91, 0x3C, 0x03, 0xA7, 0x07, 0x91, 0x3C, 0x04, 0x00, 0xFF, 0x2F, 0x00 }); // 1, 5000
    f.Chunk("MTrk", { 0x87, 0x68, 0x92, 0x3C, 0x05, 0x9F, 0x20, 0x92, 0x3C, 0x06, 0x00, 0xFF, 0x2F, 0x00 }); // 1000, 5000
    std::vector<BYTE> body = {
        0x01, 0x91, 0x3C, 0x03,        // t1 track 1
        0x87, 0x67, 0x92, 0x3C, 0x05,  // t1000 track 2
        0x9F, 0x20, 0x90, 0x3C, 0x01,  // t5000 track 0
        0x00, 0x90, 0x3C, 0x02,        // t5000 track 0 again
        0x00, 0x91, 0x3C, 0x04,        // t5000 track 1
        0x00, 0x92, 0x3C, 0x06,        // t5000 track 2
        0x00, 0xFF, 0x2F, 0x00,
    };
    std::vector<BYTE> expect = ImageHeader((unsigned)body.size());
    expect.insert(expect.end(), body.begin(), body.end());
    EXPECT_EQ(expect, Image(f.v));
}

// A million events of two bytes each (a delta and one data byte under
// running status): read in no more memory than the file's size and a little,
// the largest request the image itself.
TEST_F(cMusicTest, ManySmallEventsTakeLittleMoreMemoryThanTheFile)
{
    const int nEvents = 1000000;
    std::vector<BYTE> track = { 0x00, 0xC0, 0x01 };
    for (int i = 1; i < nEvents; i++) {
        track.push_back(0x01);
        track.push_back((BYTE)(i & 0x7F));
    }
    track.insert(track.end(), { 0x00, 0xFF, 0x2F, 0x00 });
    cSmf f;
    f.Header(0, 1).Chunk("MTrk", track);
    std::vector<BYTE> img;
    {
        cAllocMeter meter;
        img = Image(f.v);
        EXPECT_LE(meter.PeakAbove(), f.v.size() + LOAD_MEMORY_SLACK);
        meter.Print("MIDI file of a million events", f.v.size());
    }
    // Each event gains its status byte.
    EXPECT_EQ(22u + 3u * nEvents + 4u, img.size());
}

// A recording MIDI device: keeps every buffer given to it and lets the test
// finish a queued buffer, which reports its last event to the stream's thread.
struct cFakeDevice {
    std::mutex lock;
    DWORD nThread = 0;
    BOOL bFailOpen = FALSE;
    std::vector<std::vector<BYTE>> vBuffers;
    std::vector<MIDIHDR*> vQueued;
    std::vector<std::string> vCalls;
    void Call(const char* lp)
    {
        std::lock_guard<std::mutex> l(lock);
        vCalls.push_back(lp);
    }
};
cFakeDevice* s_lpFake = nullptr;

MMRESULT WINAPI FakeOpen(LPHMIDISTRM lph, LPUINT, DWORD, DWORD_PTR cb, DWORD_PTR, DWORD)
{
    s_lpFake->Call("open");
    if (s_lpFake->bFailOpen) return MMSYSERR_NODRIVER;
    s_lpFake->nThread = (DWORD)cb;
    *lph = (HMIDISTRM)0x1234;
    return 0;
}
DWORD s_nTimeDivision = 0;
MMRESULT WINAPI FakeProperty(HMIDISTRM, LPBYTE lpData, DWORD nFlags)
{
    if ((nFlags & MIDIPROP_SET) && (nFlags & MIDIPROP_TIMEDIV)) {
        s_nTimeDivision = ((MIDIPROPTIMEDIV*)lpData)->dwTimeDiv;
    }
    return 0;
}
MMRESULT WINAPI FakePrepare(HMIDIOUT, LPMIDIHDR h, UINT) { h->dwFlags |= MHDR_PREPARED; return 0; }
MMRESULT WINAPI FakeOut(HMIDISTRM, LPMIDIHDR h, UINT)
{
    std::lock_guard<std::mutex> l(s_lpFake->lock);
    h->dwFlags |= MHDR_INQUEUE;
    s_lpFake->vBuffers.emplace_back((BYTE*)h->lpData, (BYTE*)h->lpData + h->dwBytesRecorded);
    s_lpFake->vQueued.push_back(h);
    s_lpFake->vCalls.push_back("out");
    return 0;
}
MMRESULT WINAPI FakeRestart(HMIDISTRM) { s_lpFake->Call("restart"); return 0; }
// A stop or a reset gives every queued buffer back.
MMRESULT ReturnQueued(const char* lpCall)
{
    std::lock_guard<std::mutex> l(s_lpFake->lock);
    for (MIDIHDR* h : s_lpFake->vQueued) h->dwFlags &= ~MHDR_INQUEUE;
    s_lpFake->vQueued.clear();
    s_lpFake->vCalls.push_back(lpCall);
    return 0;
}
MMRESULT WINAPI FakeStop(HMIDISTRM) { return ReturnQueued("stop"); }
MMRESULT WINAPI FakePause(HMIDISTRM) { s_lpFake->Call("pause"); return 0; }
MMRESULT WINAPI FakeReset(HMIDIOUT) { return ReturnQueued("reset"); }
MMRESULT WINAPI FakeUnprepare(HMIDIOUT, LPMIDIHDR h, UINT) { h->dwFlags &= ~MHDR_PREPARED; return 0; }
MMRESULT WINAPI FakeClose(HMIDISTRM) { s_lpFake->Call("close"); return 0; }
const MIDIDEVICE s_FakeDevice = { FakeOpen, FakeProperty, FakePrepare, FakeOut, FakeRestart,
                                  FakeStop, FakePause, FakeReset, FakeUnprepare, FakeClose };

// Plays the oldest queued buffer to its end: its last event goes to the thread.
bool FinishOldest()
{
    MIDIHDR* h = nullptr;
    {
        std::lock_guard<std::mutex> l(s_lpFake->lock);
        if (s_lpFake->vQueued.empty()) return false;
        h = s_lpFake->vQueued.front();
        s_lpFake->vQueued.erase(s_lpFake->vQueued.begin());
        h->dwFlags &= ~MHDR_INQUEUE;
        h->dwFlags |= MHDR_DONE;
        // The last event of the buffer.
        DWORD nAt = 0, nLast = 0;
        while (nAt < h->dwBytesRecorded) {
            nLast = nAt;
            DWORD w = ((DWORD*)(h->lpData + nAt))[2];
            nAt += 12 + ((w & MEVT_F_LONG) ? ((w & 0xFFFFFF) + 3) & ~3u : 0);
        }
        h->dwOffset = nLast;
    }
    PostThreadMessageA(s_lpFake->nThread, MM_MOM_POSITIONCB, 0, (LPARAM)h);
    return true;
}

size_t BufferCount()
{
    std::lock_guard<std::mutex> l(s_lpFake->lock);
    return s_lpFake->vBuffers.size();
}

bool WaitForBuffers(size_t n)
{
    for (int i = 0; i < 2000 && BufferCount() < n; i++) Sleep(1);
    return BufferCount() >= n;
}

struct STREAMEVENT {
    DWORD nDelta;
    DWORD nWord;
    std::vector<BYTE> vLong;
};

std::vector<STREAMEVENT> Events(const std::vector<BYTE>& buf)
{
    std::vector<STREAMEVENT> v;
    size_t nAt = 0;
    while (nAt + 12 <= buf.size()) {
        const DWORD* p = (const DWORD*)&buf[nAt];
        STREAMEVENT e{ p[0], p[2], {} };
        nAt += 12;
        if (e.nWord & MEVT_F_LONG) {
            size_t n = e.nWord & 0xFFFFFF;
            e.vLong.assign(buf.begin() + nAt, buf.begin() + nAt + n);
            nAt += (n + 3) & ~size_t(3);
        }
        v.push_back(e);
    }
    return v;
}

class cMidiStreamTest : public cMusicTest {
protected:
    void SetUp() override
    {
        cMusicTest::SetUp();
        s_lpFake = &m_Fake;
        SetMidiDevice(&s_FakeDevice);
    }
    void TearDown() override
    {
        cMusicTest::TearDown();
        s_lpFake = nullptr;
    }
    cFakeDevice m_Fake;
};

TEST_F(cMidiStreamTest, EveryStatusArrivesAndDroppedMetaEventsKeepTheTiming)
{
    cSmf f;
    f.Header(0, 1, 96).Chunk("MTrk", {
        0x00, 0x90, 0x3C, 0x40,                    // note on
        0x10, 0x3E, 0x40,                          // running status
        0x20, 0xFF, 0x01, 0x02, 'h', 'i',          // text: dropped, its 0x20 goes on
        0x30, 0xC2, 0x07,                          // program change at 0x10+0x20+0x30
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo
        0x05, 0xF0, 0x02, 0x7E, 0xF7,              // system exclusive
        0x00, 0xFF, 0x2F, 0x00 });
    ASSERT_TRUE(WriteWholeFile("stream.mid", f.v));
    cMidiStream stream("stream.mid");
    ASSERT_TRUE(stream.IsOpen());
    ASSERT_TRUE(WaitForBuffers(1));
    std::vector<STREAMEVENT> v = Events(m_Fake.vBuffers[0]);
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ(0u, v[0].nDelta);
    EXPECT_EQ(0x00403C90u, v[0].nWord);
    EXPECT_EQ(0x10u, v[1].nDelta);
    EXPECT_EQ(0x00403E90u, v[1].nWord) << "running status written out";
    EXPECT_EQ(0x50u, v[2].nDelta) << "the text's delta went to the next event";
    EXPECT_EQ(0x000007C2u, v[2].nWord);
    EXPECT_EQ(((DWORD)MEVT_TEMPO << 24) | 0x07A120u, v[3].nWord);
    EXPECT_EQ(MEVT_F_LONG | 3u, v[4].nWord);
    EXPECT_EQ((std::vector<BYTE>{ 0xF0, 0x7E, 0xF7 }), v[4].vLong);
    EXPECT_EQ(MIDI_END_EVENT, v[5].nWord) << "a no-op with the callback flag, no reset byte";
    EXPECT_TRUE(v[5].nWord & MEVT_F_CALLBACK);
    EXPECT_EQ(0, stream.GetState());
}

// A format-1 file with a tempo track and a note track: the stream gets the
// file's division, and its events merged in time order, each delta counted
// from the event before, the tempo changes in their places (the tempo track
// first at a shared time) and the end at the later track end.
TEST_F(cMidiStreamTest, AFormatOneFileArrivesMergedWithItsTempoChanges)
{
    cSmf f;
    f.Header(1, 2, 480)
        .Chunk("MTrk", { 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 500000 at 0
                         0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // 250000 at 960
                         0x87, 0x40, 0xFF, 0x2F, 0x00 })                  // end at 1920
        .Chunk("MTrk", { 0x00, 0xC0, 0x05,                                // program at 0
                         0x00, 0x90, 0x3C, 0x64,                          // on at 0
                         0x83, 0x60, 0x80, 0x3C, 0x00,                    // off at 480
                         0x83, 0x60, 0x90, 0x40, 0x64,                    // on at 960
                         0x83, 0x60, 0x40, 0x00,                          // running status at 1440
                         0x81, 0x70, 0xFF, 0x2F, 0x00 });                 // end at 1680
    ASSERT_TRUE(WriteWholeFile("tempo.mid", f.v));
    s_nTimeDivision = 0;
    cMidiStream stream("tempo.mid");
    ASSERT_TRUE(stream.IsOpen());
    ASSERT_TRUE(WaitForBuffers(1));
    EXPECT_EQ(480u, s_nTimeDivision);
    const DWORD TEMPO = (DWORD)MEVT_TEMPO << 24;
    const std::vector<std::pair<DWORD, DWORD>> expected = {
        { 0, TEMPO | 500000 }, { 0, 0x000005C0 }, { 0, 0x00643C90 }, { 480, 0x00003C80 },
        { 480, TEMPO | 250000 }, { 0, 0x00644090 }, { 480, 0x00004090 }, { 480, MIDI_END_EVENT },
    };
    std::vector<std::pair<DWORD, DWORD>> actual;
    for (const STREAMEVENT& e : Events(m_Fake.vBuffers[0])) {
        actual.push_back({ e.nDelta, e.nWord });
    }
    EXPECT_EQ(expected, actual);
}

TEST_F(cMidiStreamTest, LongSongsGoOnBufferByBufferAndLoop)
{
    std::vector<BYTE> body;
    for (int i = 0; i < 3000; i++) {
        body.insert(body.end(), { 0x01, 0x90, (BYTE)(i % 128), 0x40 });
    }
    body.insert(body.end(), { 0x00, 0xFF, 0x2F, 0x00 });
    cSmf f;
    f.Header(0, 1).Chunk("MTrk", body);
    ASSERT_TRUE(WriteWholeFile("long.mid", f.v));
    cMidiStream stream("long.mid");
    ASSERT_TRUE(stream.IsOpen());
    ASSERT_TRUE(stream.Play(TRUE));
    ASSERT_TRUE(WaitForBuffers(2));
    EXPECT_EQ(1, stream.GetState());
    // 2000 events fill a buffer; each buffer ends with the callback flag.
    std::vector<STREAMEVENT> first = Events(m_Fake.vBuffers[0]);
    ASSERT_EQ(2000u, first.size());
    EXPECT_TRUE(first.back().nWord & MEVT_F_CALLBACK);
    EXPECT_FALSE(first[1998].nWord & MEVT_F_CALLBACK);
    std::vector<STREAMEVENT> second = Events(m_Fake.vBuffers[1]);
    ASSERT_EQ(1001u, second.size());
    EXPECT_EQ((BYTE)(2000 % 128), (second[0].nWord >> 8) & 0xFF);
    EXPECT_EQ(MIDI_END_EVENT, second.back().nWord);
    // The first buffer ends: nothing is left to queue. The second ends the
    // song: it stops, rewinds and, looping, starts from the beginning.
    ASSERT_TRUE(FinishOldest());
    ASSERT_TRUE(FinishOldest());
    ASSERT_TRUE(WaitForBuffers(4));
    std::vector<STREAMEVENT> again = Events(m_Fake.vBuffers[2]);
    ASSERT_EQ(2000u, again.size());
    EXPECT_EQ(0x00400090u, again[0].nWord);
    EXPECT_EQ(1, stream.GetState());
    // Pausing keeps the place; stopping rewinds.
    stream.Stop(TRUE);
    EXPECT_EQ(2, stream.GetState());
    stream.Stop(FALSE);
    EXPECT_EQ(0, stream.GetState());
}

TEST_F(cMidiStreamTest, StopAndDestroyFromAnotherThreadNeverHang)
{
    std::vector<BYTE> body;
    for (int i = 0; i < 5000; i++) body.insert(body.end(), { 0x00, 0x90, 0x40, 0x40 });
    body.insert(body.end(), { 0x00, 0xFF, 0x2F, 0x00 });
    cSmf f;
    f.Header(0, 1).Chunk("MTrk", body);
    ASSERT_TRUE(WriteWholeFile("busy.mid", f.v));
    for (int n = 0; n < 5; n++) {
        cMidiStream* lpStream = new cMidiStream("busy.mid");
        ASSERT_TRUE(lpStream->Play(TRUE));
        std::atomic<bool> bDone(false);
        std::thread other([&] {
            for (int i = 0; i < 50; i++) {
                lpStream->Stop(i % 2);
                lpStream->Play(TRUE);
            }
            bDone = true;
        });
        for (int i = 0; i < 50; i++) FinishOldest();
        other.join();
        EXPECT_TRUE(bDone);
        DWORD nStart = GetTickCount();
        delete lpStream;
        EXPECT_LT(GetTickCount() - nStart, 1000u);
    }
    EXPECT_EQ("close", m_Fake.vCalls.back());
}

TEST_F(cMidiStreamTest, PlayFailsWhenTheStreamCannotOpen)
{
    cSmf f;
    f.Header(0, 1).Chunk("MTrk", { 0, 0x90, 0x3C, 0x40, 0, 0xFF, 0x2F, 0 });
    ASSERT_TRUE(WriteWholeFile("x.mid", f.v));
    m_Fake.bFailOpen = TRUE;
    cMidiPlayer player;
    player.SetChannels(1);
    BGMMIDIENTRY entry = {};
    strcpy(entry.szPath, "x.mid");
    EXPECT_FALSE(player.Play(0, &entry, TRUE));
    EXPECT_EQ(0u, m_Fake.vBuffers.size());
    m_Fake.bFailOpen = FALSE;
    EXPECT_TRUE(player.Play(0, &entry, TRUE));
    strcpy(entry.szPath, "x.MID");
    EXPECT_FALSE(player.Play(0, &entry, TRUE)) << "only the extension mid";
    EXPECT_FALSE(player.Play(3, &entry, TRUE));
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cMusicTest, TheRealDeviceFailsQuietlyWithoutOne)
{
    cSmf f;
    f.Header(0, 1).Chunk("MTrk", { 0, 0x90, 0x3C, 0x40, 0, 0xFF, 0x2F, 0 });
    ASSERT_TRUE(WriteWholeFile("real.mid", f.v));
    cMidiStream stream("real.mid");
    if (midiOutGetNumDevs() == 0) {
        EXPECT_FALSE(stream.IsOpen());
        EXPECT_FALSE(stream.Play(TRUE));
        EXPECT_NE(std::string::npos, ReadLines(GetLogFile()).back().find("Midi real.mid Open"));
    }
}

// The stand-in libraries, built with the tests, record their calls.
std::wstring StandInFolder()
{
    std::string s = ZT_STANDIN_DIR;
    std::replace(s.begin(), s.end(), '/', '\\');
    return std::wstring(s.begin(), s.end()) + L"\\";
}

std::string StandInCalls(const wchar_t* lpName)
{
    HMODULE h = GetModuleHandleW(lpName);
    if (!h) return "";
    auto lpCalls = (const char*(WINAPI*)())GetProcAddress(h, "StandInCalls");
    return lpCalls ? lpCalls() : "";
}

void StandInClear(const wchar_t* lpName)
{
    HMODULE h = GetModuleHandleW(lpName);
    if (h) ((void(WINAPI*)())GetProcAddress(h, "StandInClear"))();
}

TEST_F(cMusicTest, OggThroughVoxCallsInOrder)
{
    SetMusicLibraryFolder(StandInFolder().c_str());
    ASSERT_TRUE(WriteWholeFile("song.ogg", { 'O', 'g', 'g', 'S' }));
    cVoxPlayer vox;
    ASSERT_TRUE(vox.Load());
    ASSERT_TRUE(vox.Create(2));
    StandInClear(L"Vox.dll");
    BGMOGGENTRY entry = {};
    strcpy(entry.szPath, "song.ogg");
    EXPECT_TRUE(vox.Play(0, &entry, TRUE, 50));
    EXPECT_EQ("0 reset\n0 load song.ogg 1\n0 volume 0.50\n0 loop 2147483647\n0 play\n", StandInCalls(L"Vox.dll"));
    StandInClear(L"Vox.dll");
    EXPECT_TRUE(vox.Play(0, &entry, FALSE, 100));
    EXPECT_EQ("0 stop\n0 reset\n0 load song.ogg 1\n0 loop 0\n0 play\n", StandInCalls(L"Vox.dll"));
    StandInClear(L"Vox.dll");
    strcpy(entry.szPath, "none.ogg");
    EXPECT_FALSE(vox.Play(1, &entry, FALSE, 150));
    EXPECT_EQ("0 stop\n1 reset\n1 load none.ogg 0\n", StandInCalls(L"Vox.dll"));
    EXPECT_TRUE(vox.Release());

    // A factory that gives no object: Ogg is unavailable, nothing is fatal.
    cVoxPlayer nulls;
    ASSERT_TRUE(nulls.Load());
    HMODULE h = GetModuleHandleW(L"Vox.dll");
    ((void(WINAPI*)(int))GetProcAddress(h, "StandInNullFactory"))(1);
    EXPECT_FALSE(nulls.Create(1));
    strcpy(entry.szPath, "song.ogg");
    EXPECT_FALSE(nulls.Play(0, &entry, TRUE, 100));
    ((void(WINAPI*)(int))GetProcAddress(h, "StandInNullFactory"))(0);
    nulls.Release();
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cMusicTest, Ggs4CallsAndVolumes)
{
    SetMusicLibraryFolder(StandInFolder().c_str());
    ASSERT_TRUE(WriteWholeFile("tune.mid", { 'M', 'T', 'h', 'd' }));
    cGgs4Player player;
    ASSERT_TRUE(player.Open(TRUE));
    EXPECT_EQ(0, cGgs4::GetInstance().Load()) << "a second load does nothing";
    EXPECT_EQ("OpenDevice -1100 00000000\n", StandInCalls(L"GuruGuruSMF4.dll"));
    struct CASE {
        int nVolume, nMaster;
    };
    for (CASE c : { CASE{ 100, 0 }, CASE{ 50, -64 }, CASE{ 0, -127 }, CASE{ 150, 0 }, CASE{ -20, -127 } }) {
        StandInClear(L"GuruGuruSMF4.dll");
        BGMMIDIENTRY entry = {};
        strcpy(entry.szPath, "tune.mid");
        ASSERT_TRUE(player.Play(2, &entry, TRUE, c.nVolume));
        EXPECT_EQ(c.nMaster, player.GetMasterVolume());
        char szExpect[256];
        snprintf(szExpect, sizeof(szExpect), "Pause\nAddListFromFileA tune.mid 0 2\nSetMasterVolume %d\nPlay 1 2 0 0 0\n",
                 c.nMaster);
        EXPECT_EQ(szExpect, StandInCalls(L"GuruGuruSMF4.dll")) << c.nVolume;
    }
    BGMMIDIENTRY ogg = {};
    strcpy(ogg.szPath, "tune.ogg");
    EXPECT_FALSE(player.Play(0, &ogg, TRUE, 100));
    cGgs4::GetInstance().Release();
    EXPECT_FALSE(GetModuleHandleW(L"GuruGuruSMF4.dll"));
    cGgs4::GetInstance().Pause();  // no call into a freed library
    EXPECT_EQ(15, cGgs4::GetInstance().OpenDevice(-1, nullptr));
    cGgs4Player plain;
    ASSERT_TRUE(plain.Open(FALSE));
    EXPECT_EQ("OpenDevice -1 00000000\n", StandInCalls(L"GuruGuruSMF4.dll"));
    cGgs4::GetInstance().Release();
}

TEST_F(cMusicTest, TheManagerWithoutTheLibraries)
{
    CreateDirectoryA("nolibs", nullptr);
    char szFull[MAX_PATH];
    GetFullPathNameA("nolibs\\", MAX_PATH, szFull, nullptr);
    std::string s(szFull);
    SetMusicLibraryFolder(std::wstring(s.begin(), s.end()).c_str());
    cTestMainWindow window;
    g_hMainWnd = window.Handle();
    cBoxAnswerer answerer;
    BGMOGGENTRY ogg[3] = {};
    BGMMIDIENTRY midi[3] = {};
    cBgm bgm;
    EXPECT_FALSE(bgm.Init(1, ogg, midi, 3, FALSE));
    EXPECT_TRUE(bgm.IsStarted());
    EXPECT_FALSE(bgm.IsGgs4InUse());
    EXPECT_TRUE(bgm.SetFile(0, "bgm\\Title.MID", 80));
    EXPECT_STREQ("bgm\\Title.mid", midi[0].szPath);
    EXPECT_EQ(BGM_KIND_MIDI, bgm.GetEntryKind(0));
    EXPECT_TRUE(bgm.SetFile(1, "bgm\\Title.ogg", 70));
    EXPECT_EQ(BGM_KIND_OGG, bgm.GetEntryKind(1));
    EXPECT_FALSE(bgm.SetFile(2, "a.wav", 60));
    EXPECT_STREQ("a.wav", ogg[2].szPath);
    EXPECT_STREQ("a.wav", midi[2].szPath);
    EXPECT_FALSE(bgm.Play(0, 1, TRUE, FALSE, FALSE));
    EXPECT_FALSE(bgm.Play(0, 2, TRUE, FALSE, FALSE));
    EXPECT_EQ(-1, bgm.GetCurrentEntry());
    EXPECT_FALSE(bgm.Play(5, 0, TRUE, FALSE, FALSE));
    EXPECT_FALSE(bgm.SetFile(9, "x.ogg", 1));
    bgm.Stop();
    bgm.Release();
    // The box came once, at the start; the later calls showed none.
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_EQ("oggの初期化に失敗！", seen[0].strText);
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cMusicTest, TheManagerPlaysOneEntryAtATime)
{
    SetMusicLibraryFolder(StandInFolder().c_str());
    ASSERT_TRUE(WriteWholeFile("a.ogg", { 'O' }));
    ASSERT_TRUE(WriteWholeFile("b.mid", { 'M' }));
    BGMOGGENTRY ogg[3] = {};
    BGMMIDIENTRY midi[3] = {};
    cBgm bgm;
    ASSERT_TRUE(bgm.Init(1, ogg, midi, 3, TRUE));
    EXPECT_TRUE(bgm.IsGgs4InUse());
    bgm.SetFile(0, "a.ogg", 100);
    bgm.SetFile(1, "b.mid", 50);
    StandInClear(L"GuruGuruSMF4.dll");
    EXPECT_TRUE(bgm.Play(0, 0, TRUE, FALSE, FALSE));
    EXPECT_EQ(BGM_KIND_OGG, bgm.GetChannelKind(0));
    EXPECT_EQ("Stop 0\n", StandInCalls(L"GuruGuruSMF4.dll"));
    StandInClear(L"Vox.dll");
    EXPECT_TRUE(bgm.Play(0, 0, TRUE, FALSE, FALSE));
    EXPECT_EQ("", StandInCalls(L"Vox.dll")) << "the same entry goes on";
    EXPECT_TRUE(bgm.Play(0, 0, TRUE, FALSE, TRUE));
    EXPECT_NE(std::string::npos, StandInCalls(L"Vox.dll").find("load a.ogg"));
    StandInClear(L"Vox.dll");
    EXPECT_TRUE(bgm.Play(0, 1, FALSE, FALSE, FALSE));
    EXPECT_EQ(BGM_KIND_MIDI, bgm.GetChannelKind(0));
    EXPECT_EQ("0 stop\n", StandInCalls(L"Vox.dll"));
    EXPECT_NE(std::string::npos, StandInCalls(L"GuruGuruSMF4.dll").find("AddListFromFileA b.mid 0 0\nSetMasterVolume -64\nPlay 0 0 0 0 0"));
    bgm.Release();
    EXPECT_FALSE(GetModuleHandleW(L"GuruGuruSMF4.dll"));
}

TEST_F(cMusicTest, TheSoundTableChecksItsIndexAndOwnsItsTexts)
{
    MCISOUNDDATA data;
    ASSERT_EQ(&data, InitSoundData(&data));
    std::string strName = "nosuch.wav";
    const char* names[] = { strName.c_str(), nullptr };
    EXPECT_TRUE(OpenSound(&data, "waveaudio", names));
    ASSERT_EQ(1, data.nCount);
    EXPECT_EQ(0u, data.vEntries[0].parms.wDeviceID) << "a file that does not open stays closed";
    strName = "changed";
    EXPECT_EQ("nosuch.wav", data.vEntries[0].strName) << "the entry keeps its own text";

    char szMid[MAX_PATH] = "song.MID";
    PlaySoundFile(nullptr, &data, 0, szMid, 0);
    EXPECT_STREQ("song.mid", szMid);
    char szOgg[MAX_PATH] = "song.ogg";
    EXPECT_FALSE(PlaySoundFile(nullptr, &data, 0, szOgg, 0));
    char szNone[MAX_PATH] = "noext";
    EXPECT_FALSE(PlaySoundFile(nullptr, &data, 0, szNone, 0));
    char szWav[MAX_PATH] = "nosuch.wav";
    EXPECT_FALSE(PlaySoundFile(nullptr, &data, 5, szWav, 0)) << "an index outside the table";
    EXPECT_FALSE(ChangeSound(&data, -1, "waveaudio", "x.wav"));
    StartSound(nullptr, &data, 7, FALSE, FALSE, 0);
    EXPECT_EQ(-1, data.nCurrent);

    std::string strWav = std::string(ZT_TESTDATA_DIR) + "/wav/extensible_mono_pcm_16_44100.wav";
    std::replace(strWav.begin(), strWav.end(), '/', '\\');
    char szReal[MAX_PATH];
    strcpy(szReal, strWav.c_str());
    if (PlaySoundFile(nullptr, &data, 0, szReal, 0)) {
        EXPECT_EQ(0, data.nCurrent);
        EXPECT_NE(0u, data.vEntries[0].parms.wDeviceID);
        StopSound(&data, TRUE);
        EXPECT_EQ(-1, data.nCurrent);
    }
    ReleaseSoundData(&data);
    EXPECT_FALSE(data.bEnabled);
    EXPECT_TRUE(data.vEntries.empty());
    EXPECT_FALSE(g_bFatalError);
}

} // namespace
