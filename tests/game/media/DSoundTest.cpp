#include "framework/Base.h"
#include "game/media/DSound.h"
#include "game/media/WaveFile.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const LOAD_FAILED = " の読み込みに失敗しました！";
const char* const NOT_WAVE = " の読み込みに失敗しました…\n不正なファイルです。";
const char* const UNSUPPORTED = " の読み込みに失敗しました…。対応していない形式か、不正なwavファイルです。"
                                "本ソフトではWave拡張フォーマットが無効かつ非圧縮のPCM形式のみ再生できます。";

std::string TestWav(const char* lpName)
{
    return std::string(ZT_TESTDATA_DIR) + "/wav/" + lpName;
}

std::string ReadText(const char* lpPath)
{
    std::vector<unsigned char> v = ReadWholeFile(lpPath);
    return std::string(v.begin(), v.end());
}

// A RIFF WAVE file: a format chunk of the given bytes, then a data chunk.
cByteBuilder MakeWave(const cByteBuilder& fmt, const std::vector<unsigned char>& samples)
{
    cByteBuilder body;
    body.Raw("WAVE", 4).Raw("fmt ", 4).I32((int)fmt.Size()).Raw(fmt.Data().data(), fmt.Size());
    if (fmt.Size() % 2) {
        body.I8(0);
    }
    body.Raw("data", 4).I32((int)samples.size()).Raw(samples.data(), samples.size());
    cByteBuilder file;
    file.Raw("RIFF", 4).I32((int)body.Size()).Raw(body.Data().data(), body.Size());
    return file;
}

// The 16 bytes of a PCM format.
cByteBuilder PcmFormat(int nTag, int nChannels, int nRate, int nBits)
{
    int nAlign = nChannels * nBits / 8;
    cByteBuilder fmt;
    fmt.I16(nTag).I16(nChannels).I32(nRate).I32(nRate * nAlign).I16(nAlign).I16(nBits);
    return fmt;
}

// Two seconds of a 22050 Hz, 8-bit mono ramp: long enough to be still playing
// while a test looks.
std::vector<unsigned char> LongSamples()
{
    std::vector<unsigned char> v(44100);
    for (size_t i = 0; i < v.size(); i++) {
        v[i] = (unsigned char)(0x60 + (i % 64));
    }
    return v;
}

bool IsPlaying(LPDIRECTSOUNDBUFFER lpBuffer)
{
    DWORD dwStatus = 0;
    return lpBuffer && SUCCEEDED(lpBuffer->GetStatus(&dwStatus)) && (dwStatus & DSBSTATUS_PLAYING);
}

// DirectSound opened on the null audio device for a hidden window; the log of
// each test read from where it stood at the start.
class cDSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_hMainWnd = m_Window.Handle();
        m_nLogStart = ReadText(GetLogFile()).size();
        ASSERT_TRUE(DS_Init(m_Window.Handle(), 22050, 8, 1));
        cByteBuilder wave = MakeWave(PcmFormat(1, 1, 22050, 8), LongSamples());
        ASSERT_TRUE(wave.WriteTo("long.wav"));
    }
    void TearDown() override
    {
        DS_Release();
        g_DSContext = DSCONTEXT();
        SetDSDeviceApi(nullptr);
        ResetFrameworkState();
    }
    std::string NewLog() { return ReadText(GetLogFile()).substr(m_nLogStart); }

    cTestMainWindow m_Window;
    size_t m_nLogStart = 0;
};

TEST_F(cDSoundTest, InitOpensDeviceAndPrimaryBuffer)
{
    EXPECT_NE(nullptr, g_DSContext.lpDS);
    EXPECT_NE(nullptr, g_DSContext.lpPrimary);
    EXPECT_EQ(m_Window.Handle(), g_DSContext.hWnd);
    EXPECT_EQ(nullptr, g_DSContext.lpSounds);
}

struct WAVCASE {
    const char* lpName;
    DWORD dwBytes;  // of the data chunk
    WORD wChannels;
    WORD wBits;
};

TEST_F(cDSoundTest, AcceptedTestFilesLoadAndPlay)
{
    const WAVCASE cases[] = {
        { "mono_pcm_8_44100.wav", 0x8C0, 1, 8 },
        { "mono_pcm_8_44100_with_padding_byte.wav", 0x8C1, 1, 8 },
        { "mono_pcm_16_44100.wav", 0x1180, 1, 16 },
        { "mono_pcm_16_44100_junk_chunk_with_padding_byte.wav", 0x1180, 1, 16 },
        { "stereo_pcm_8_44100.wav", 0x1180, 2, 8 },
        { "stereo_pcm_16_44100.wav", 0x2300, 2, 16 },
        { "with_smpl_chunk_before_data_chunk.wav", 0x2300, 2, 16 },
        { "format_chunk_with_extra_bytes.wav", 0x8C0, 1, 8 },
    };
    for (const WAVCASE& c : cases) {
        std::string strPath = TestWav(c.lpName);
        DSWAVEDATA wave;
        ASSERT_TRUE(DSReadWaveFile(strPath.c_str(), &wave)) << c.lpName;
        EXPECT_EQ(c.dwBytes, wave.dwSize) << c.lpName;
        EXPECT_EQ(c.wChannels, wave.wfx.nChannels) << c.lpName;
        EXPECT_EQ(c.wBits, wave.wfx.wBitsPerSample) << c.lpName;
        EXPECT_EQ(44100u, wave.wfx.nSamplesPerSec) << c.lpName;
        DSFreeWave(&wave);

        DSSOUNDDATA sound = {};
        ASSERT_TRUE(DSCreateSound(&sound, strPath.c_str(), 1, 0)) << c.lpName;
        EXPECT_EQ(1, sound.nBufferCount);
        EXPECT_STREQ(strPath.c_str(), sound.szFile);
        DSBCAPS caps = { sizeof(caps) };
        ASSERT_EQ(DS_OK, sound.lplpBuffers[0]->GetCaps(&caps));
        EXPECT_EQ(c.dwBytes, caps.dwBufferBytes) << c.lpName;
        DSPlaySound(&sound, 0);
        EXPECT_EQ(0, sound.nNext);
        DSReleaseSound(&sound);
        EXPECT_EQ(nullptr, sound.lplpBuffers);
    }
    EXPECT_EQ("", NewLog());
}

TEST_F(cDSoundTest, SamplesReachTheBufferUnchanged)
{
    DSSOUNDDATA sound = {};
    ASSERT_TRUE(DSCreateSound(&sound, "long.wav", 1, 0));
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    ASSERT_EQ(DS_OK, sound.lplpBuffers[0]->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER));
    std::vector<unsigned char> expect = LongSamples();
    ASSERT_EQ(expect.size(), n1);
    EXPECT_EQ(0, memcmp(expect.data(), p1, n1));
    sound.lplpBuffers[0]->Unlock(p1, n1, p2, n2);
    DSReleaseSound(&sound);
}

struct BADCASE {
    const char* lpName;
    const char* lpOwnText;  // the reader's own message, or null
};

TEST_F(cDSoundTest, RefusedFilesGiveTheirMessages)
{
    std::vector<unsigned char> samples = LongSamples();
    cByteBuilder fmt13;
    fmt13.Raw(PcmFormat(1, 1, 22050, 8).Data().data(), 13);
    cByteBuilder fmtExt = PcmFormat(1, 1, 22050, 8);
    fmtExt.I16(22).Raw(std::vector<unsigned char>(22).data(), 22);
    cByteBuilder notRiff;
    notRiff.Raw("RIFX", 4).I32(4).Raw("WAVE", 4);
    cByteBuilder noFmt;
    noFmt.Raw("RIFF", 4).I32(12).Raw("WAVE", 4).Raw("data", 4).I32(0);
    cByteBuilder full = MakeWave(PcmFormat(1, 1, 22050, 8), samples);

    ASSERT_TRUE(MakeWave(fmt13, samples).WriteTo("fmt13.wav"));
    ASSERT_TRUE(MakeWave(fmtExt, samples).WriteTo("extended.wav"));
    ASSERT_TRUE(notRiff.WriteTo("notriff.wav"));
    ASSERT_TRUE(noFmt.WriteTo("nofmt.wav"));
    // Cut inside the samples, and inside the format chunk.
    ASSERT_TRUE(WriteWholeFile("cut_data.wav", full.Head(full.Size() - 100)));
    ASSERT_TRUE(WriteWholeFile("cut_fmt.wav", full.Head(28)));
    std::string strNoSamples = TestWav("no_samples.wav");
    std::string strExtensible = TestWav("extensible_mono_pcm_16_44100.wav");

    const BADCASE cases[] = {
        { "fmt13.wav", UNSUPPORTED },
        { "extended.wav", UNSUPPORTED },
        { strExtensible.c_str(), UNSUPPORTED },
        { "notriff.wav", NOT_WAVE },
        { "cut_fmt.wav", UNSUPPORTED },
        { "nofmt.wav", nullptr },
        { "cut_data.wav", nullptr },
        { strNoSamples.c_str(), nullptr },
        { "missing.wav", nullptr },
    };
    for (const BADCASE& c : cases) {
        size_t nBefore = NewLog().size();
        DSSOUNDDATA sound = {};
        EXPECT_FALSE(DSCreateSound(&sound, c.lpName, 1, 0)) << c.lpName;
        EXPECT_EQ(nullptr, sound.lplpBuffers[0]) << c.lpName;
        DSPlaySound(&sound, 0);
        std::string strExpect;
        if (c.lpOwnText) {
            // The log ends every line, the one inside the text too, with CR LF.
            std::string strOwn = std::string(c.lpName) + c.lpOwnText + "\n";
            for (char ch : strOwn) {
                strExpect += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            }
        }
        strExpect += std::string(c.lpName) + LOAD_FAILED + "\r\n";
        EXPECT_EQ(strExpect, NewLog().substr(nBefore)) << c.lpName;
        DSReleaseSound(&sound);
    }
}

// The reader takes any format tag without an extension: the format goes to
// DirectSound as the file gives it, and DirectSound decides whether it plays.
TEST_F(cDSoundTest, TheFormatTagGoesToDirectSoundAsRead)
{
    std::vector<unsigned char> samples(4000, 0);
    ASSERT_TRUE(MakeWave(PcmFormat(3, 1, 22050, 32), samples).WriteTo("float.wav"));
    DSWAVEDATA wave;
    ASSERT_TRUE(DSReadWaveFile("float.wav", &wave));
    EXPECT_EQ(3, wave.wfx.wFormatTag);
    EXPECT_EQ(32, wave.wfx.wBitsPerSample);
    EXPECT_EQ(4000u, wave.dwSize);
    DSFreeWave(&wave);
    DSSOUNDDATA sound = {};
    DSCreateSound(&sound, "float.wav", 1, 0);
    EXPECT_EQ(std::string::npos, NewLog().find(UNSUPPORTED)) << "the reader refused the format itself";
    DSReleaseSound(&sound);
}

TEST_F(cDSoundTest, SixteenByteFormatWithoutExtraSizeIsTaken)
{
    ASSERT_TRUE(MakeWave(PcmFormat(1, 1, 22050, 8), { 0x80, 0x90, 0xA0 }).WriteTo("short.wav"));
    DSWAVEDATA wave;
    ASSERT_TRUE(DSReadWaveFile("short.wav", &wave));
    EXPECT_EQ(3u, wave.dwSize);
    EXPECT_EQ(0xA0, wave.lpData[2]);
    EXPECT_EQ(0, wave.wfx.cbSize);
    EXPECT_EQ(22050u, wave.wfx.nAvgBytesPerSec);
    DSFreeWave(&wave);
    EXPECT_EQ(nullptr, wave.lpData);
}

TEST_F(cDSoundTest, ThreeBuffersPlayInTurn)
{
    DSSOUNDDATA sound = {};
    ASSERT_TRUE(DSCreateSound(&sound, "long.wav", 3, 0));
    ASSERT_EQ(3, sound.nBufferCount);
    for (int expect : { 0, 1, 2, 0 }) {
        for (int j = 0; j < 3; j++) {
            sound.lplpBuffers[j]->Stop();
        }
        DSPlaySound(&sound, 0);
        for (int j = 0; j < 3; j++) {
            EXPECT_EQ(j == expect, IsPlaying(sound.lplpBuffers[j])) << "buffer " << j << " after playing " << expect;
        }
        EXPECT_EQ((expect + 1) % 3, sound.nNext);
    }
    DSReleaseSound(&sound);
}

TEST_F(cDSoundTest, OneBufferRestartsOnEveryPlay)
{
    DSSOUNDDATA sound = {};
    ASSERT_TRUE(DSCreateSound(&sound, "long.wav", 1, 0));
    DSPlaySound(&sound, 0);
    // Played a fifth of a second in (the sound lasts two).
    DWORD dwBefore = 0, dwAfter = 0, dwWrite = 0;
    for (const DWORD nStart = GetTickCount(); dwBefore < 4410 && GetTickCount() - nStart < 1500; Sleep(5)) {
        sound.lplpBuffers[0]->GetCurrentPosition(&dwBefore, &dwWrite);
    }
    ASSERT_GE(dwBefore, 4410u) << "the sound did not play on";
    DSPlaySound(&sound, 0);
    sound.lplpBuffers[0]->GetCurrentPosition(&dwAfter, &dwWrite);
    EXPECT_TRUE(IsPlaying(sound.lplpBuffers[0]));
    EXPECT_EQ(0, sound.nNext);
    EXPECT_LT(dwAfter, dwBefore);
    DSReleaseSound(&sound);
}

TEST_F(cDSoundTest, VolumesClamp)
{
    DSSOUNDDATA sound = {};
    ASSERT_TRUE(DSCreateSound(&sound, "long.wav", 2, 0));
    EXPECT_EQ(-10000, DSSetVolume(&sound, 0, -12000, 0));
    EXPECT_EQ(-10000, DSGetVolume(&sound, 0));
    EXPECT_EQ(0, DSGetVolume(&sound, 1));
    EXPECT_EQ(-300, DSSetVolume(&sound, 1, -300, 0));
    EXPECT_EQ(0, DSSetVolume(&sound, 1, 500, 1));
    EXPECT_EQ(0, DSGetVolume(&sound, 1));
    DSSetVolume(&sound, 1, -300, 0);
    EXPECT_EQ(-10000, DSSetVolume(&sound, 1, -9900, 1));
    EXPECT_EQ(-10000, DSGetVolume(&sound, 0));
    // No such buffer: nothing done.
    EXPECT_EQ(0, DSSetVolume(&sound, 2, -500, 0));
    EXPECT_EQ(0, DSGetVolume(&sound, 2));
    EXPECT_EQ(0, DSSetVolume(&sound, -1, -500, 0));
    DSSOUNDDATA empty = {};
    EXPECT_EQ(0, DSSetVolume(&empty, 0, -500, 0));
    DSReleaseSound(&sound);
}

TEST_F(cDSoundTest, CreateSoundsUsesTheGivenVolumeOverTheDefinitions)
{
    cVector<DSSOUNDINFO> infos(3);
    for (DSSOUNDINFO& info : infos) {
        strcpy(info.szFile, "long.wav");
        info.nBufferCount = 1;
        info.nVolume = -800;
        info.nFlag = 1;
    }
    infos[2].nBufferCount = 2;
    cVector<DSSOUNDDATA> sounds(2);
    EXPECT_EQ(1, DSCreateSounds(&sounds, &infos, 0));
    EXPECT_EQ(&sounds, g_DSContext.lpSounds);
    EXPECT_EQ(&infos, g_DSContext.lpInfos);
    EXPECT_EQ(-800, DSGetVolume(&sounds[1], 0));

    // A slot added later is built with the call's volume; built slots stay.
    sounds.resize(3);
    EXPECT_EQ(1, DSCreateSounds(&sounds, &infos, -3000));
    EXPECT_EQ(-800, DSGetVolume(&sounds[0], 0));
    EXPECT_EQ(2, sounds[2].nBufferCount);
    EXPECT_EQ(-3000, DSGetVolume(&sounds[2], 0));
    EXPECT_EQ(-3000, DSGetVolume(&sounds[2], 1));

    DS_Release();
    for (DSSOUNDDATA& sound : sounds) {
        EXPECT_EQ(nullptr, sound.lplpBuffers);
    }
    EXPECT_EQ(nullptr, g_DSContext.lpDS);
}

TEST_F(cDSoundTest, CursorSoundPlaysOncePerAskedAxis)
{
    cVector<DSSOUNDINFO> infos(1);
    strcpy(infos[0].szFile, "long.wav");
    infos[0].nBufferCount = 3;
    cVector<DSSOUNDDATA> sounds(1);
    DSCreateSounds(&sounds, &infos, 0);
    struct { WORD wInput; int nAxes; int nPlays; } cases[] = {
        { 0x1, 1, 1 }, { 0x2, 1, 1 }, { 0x4, 1, 0 }, { 0x8, 2, 1 }, { 0x1, 2, 0 },
        { 0x5, 3, 2 }, { 0xA, 3, 2 }, { 0x5, 2, 1 }, { 0x0, 3, 0 }, { 0x3, 0, 0 },
    };
    for (const auto& c : cases) {
        int nBefore = sounds[0].nNext;
        PlayCursorSound(&c.wInput, c.nAxes, 0);
        EXPECT_EQ((nBefore + c.nPlays) % 3, sounds[0].nNext) << c.wInput << " axes " << c.nAxes;
    }
}

TEST_F(cDSoundTest, CursorSoundOnABadSlotTakesTheFailurePath)
{
    cVector<DSSOUNDINFO> infos(1);
    strcpy(infos[0].szFile, "long.wav");
    infos[0].nBufferCount = 2;
    cVector<DSSOUNDDATA> sounds(1);
    DSCreateSounds(&sounds, &infos, 0);
    WORD wLeft = 0x1;
    PlayCursorSound(&wLeft, 1, 5);
    m_Window.Pump();
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ(1, m_Window.CloseCount());
    EXPECT_NE(std::string::npos, NewLog().find("err V[5] ( 1 , " + std::to_string(sizeof(DSSOUNDDATA)) + " )"));
}

// ---- Devices acted out: missing, failing, short of duplicates.

HRESULT WINAPI EnumerateDefaultOnly(LPDSENUMCALLBACKA lpCallback, LPVOID lpContext)
{
    char szDesc[] = "Primary Sound Driver";
    char szModule[] = "";
    lpCallback(nullptr, szDesc, szModule, lpContext);
    return DS_OK;
}

HRESULT WINAPI CreateFails(LPCGUID, LPDIRECTSOUND8* lplpDS, LPUNKNOWN)
{
    *lplpDS = nullptr;
    return DSERR_NODRIVER;
}

class cDSoundDeviceSeamTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_nLogStart = ReadText(GetLogFile()).size();
        cByteBuilder wave = MakeWave(PcmFormat(1, 1, 22050, 8), LongSamples());
        ASSERT_TRUE(wave.WriteTo("long.wav"));
    }
    void TearDown() override
    {
        DS_Release();
        g_DSContext = DSCONTEXT();
        SetDSDeviceApi(nullptr);
        SetTraceFile(0, "trace.txt");
        ResetFrameworkState();
    }
    std::string NewLog() { return ReadText(GetLogFile()).substr(m_nLogStart); }

    cTestMainWindow m_Window;
    size_t m_nLogStart = 0;
};

TEST_F(cDSoundDeviceSeamTest, WithoutADeviceEverythingIsQuietlyNothing)
{
    DSDEVICEAPI api = { EnumerateDefaultOnly, nullptr };
    SetDSDeviceApi(&api);
    EXPECT_FALSE(DS_Init(m_Window.Handle(), 22050, 8, 1));
    EXPECT_EQ(nullptr, g_DSContext.lpDS);

    cVector<DSSOUNDINFO> infos(2);
    strcpy(infos[0].szFile, "long.wav");
    strcpy(infos[1].szFile, "missing.wav");
    infos[0].nBufferCount = infos[1].nBufferCount = 1;
    cVector<DSSOUNDDATA> sounds(2);
    EXPECT_EQ(1, DSCreateSounds(&sounds, &infos, -500));
    EXPECT_EQ(nullptr, sounds[0].lplpBuffers);
    DSPlaySound(&sounds[0], 0);
    WORD wUp = 0x4;
    PlayCursorSound(&wUp, 3, 0);
    EXPECT_EQ(0, DSSetVolume(&sounds[0], 0, -100, 0));
    DS_Release();
    // Nothing reported: the layer has no message box of its own to show.
    EXPECT_EQ("", NewLog());
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cDSoundDeviceSeamTest, FailedCreationIsTracedAndLeavesTheLayerClosed)
{
    SetTraceFile(1, "ds_trace.txt");
    DSDEVICEAPI api = { nullptr, CreateFails };
    SetDSDeviceApi(&api);
    EXPECT_FALSE(DS_Init(m_Window.Handle(), 22050, 8, 1));
    EXPECT_EQ(nullptr, g_DSContext.lpDS);
    SetTraceFile(0, "trace.txt");
    EXPECT_NE(std::string::npos, ReadText("ds_trace.txt").find("DIRECTSOUNDCREATE_ERR!"));
    DSSOUNDDATA sound = {};
    EXPECT_TRUE(DSCreateSound(&sound, "long.wav", 1, 0));
    EXPECT_EQ(nullptr, sound.lplpBuffers);
}

// ---- Duplicates that run out.

// Forwards to the real DirectSound object but lets only a given number of
// duplicates succeed.
class cDupLimitDS final : public IDirectSound8 {
public:
    cDupLimitDS(LPDIRECTSOUND8 lpReal, int nDups) : m_lpReal(lpReal), m_nDupsLeft(nDups) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override { return m_lpReal->QueryInterface(riid, ppv); }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_nRefs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        ULONG n = --m_nRefs;
        if (n == 0) {
            m_lpReal->Release();
            delete this;
        }
        return n;
    }
    HRESULT STDMETHODCALLTYPE CreateSoundBuffer(LPCDSBUFFERDESC d, LPDIRECTSOUNDBUFFER* b, LPUNKNOWN u) override
    {
        return m_lpReal->CreateSoundBuffer(d, b, u);
    }
    HRESULT STDMETHODCALLTYPE GetCaps(LPDSCAPS c) override { return m_lpReal->GetCaps(c); }
    HRESULT STDMETHODCALLTYPE DuplicateSoundBuffer(LPDIRECTSOUNDBUFFER s, LPDIRECTSOUNDBUFFER* d) override
    {
        if (m_nDupsLeft <= 0) {
            return DSERR_OUTOFMEMORY;
        }
        m_nDupsLeft--;
        return m_lpReal->DuplicateSoundBuffer(s, d);
    }
    HRESULT STDMETHODCALLTYPE SetCooperativeLevel(HWND h, DWORD l) override { return m_lpReal->SetCooperativeLevel(h, l); }
    HRESULT STDMETHODCALLTYPE Compact() override { return m_lpReal->Compact(); }
    HRESULT STDMETHODCALLTYPE GetSpeakerConfig(LPDWORD c) override { return m_lpReal->GetSpeakerConfig(c); }
    HRESULT STDMETHODCALLTYPE SetSpeakerConfig(DWORD c) override { return m_lpReal->SetSpeakerConfig(c); }
    HRESULT STDMETHODCALLTYPE Initialize(LPCGUID g) override { return m_lpReal->Initialize(g); }
    HRESULT STDMETHODCALLTYPE VerifyCertification(LPDWORD c) override { return m_lpReal->VerifyCertification(c); }

private:
    LPDIRECTSOUND8 m_lpReal;
    int m_nDupsLeft;
    ULONG m_nRefs = 1;
};

HRESULT WINAPI CreateWithOneDuplicate(LPCGUID lpGuid, LPDIRECTSOUND8* lplpDS, LPUNKNOWN lpOuter)
{
    LPDIRECTSOUND8 lpReal = nullptr;
    HRESULT hr = DirectSoundCreate8(lpGuid, &lpReal, lpOuter);
    if (FAILED(hr)) {
        return hr;
    }
    *lplpDS = new cDupLimitDS(lpReal, 1);
    return DS_OK;
}

TEST_F(cDSoundDeviceSeamTest, SlotWithTooFewDuplicatesPlaysRoundTheBuffersItHas)
{
    DSDEVICEAPI api = { nullptr, CreateWithOneDuplicate };
    SetDSDeviceApi(&api);
    ASSERT_TRUE(DS_Init(m_Window.Handle(), 22050, 8, 1));
    SetTraceFile(1, "dup_trace.txt");
    DSSOUNDDATA sound = {};
    EXPECT_FALSE(DSCreateSound(&sound, "long.wav", 3, -500));
    SetTraceFile(0, "trace.txt");
    EXPECT_NE(std::string::npos, ReadText("dup_trace.txt").find("long.wavのメモリ共用バッファの生成失敗！"));
    ASSERT_EQ(2, sound.nBufferCount);
    EXPECT_EQ(-500, DSGetVolume(&sound, 1));
    for (int expect : { 0, 1, 0, 1 }) {
        sound.lplpBuffers[0]->Stop();
        sound.lplpBuffers[1]->Stop();
        DSPlaySound(&sound, 0);
        EXPECT_TRUE(IsPlaying(sound.lplpBuffers[expect])) << expect;
        EXPECT_FALSE(IsPlaying(sound.lplpBuffers[1 - expect])) << expect;
    }
    DSReleaseSound(&sound);
}

} // namespace
