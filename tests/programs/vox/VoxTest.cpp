// Vox.dll itself: a generated tone (441 Hz, half of full scale, one second of
// whole cycles, 44100 Hz stereo) decoded and streamed into DirectSound, checked
// from what the library read back out of its secondary buffer.
#include "framework/Base.h"
#include "framework/BgmEntries.h"
#include "framework/MusicLibs.h"
#include "tests/programs/vox/VoxCapture.h"
#include "tests/support/TestEnv.h"

#include <mmsystem.h>
#include <gtest/gtest.h>
#include <cmath>
#include <fstream>

namespace {

const int TONE_RATE = 44100;
const int TONE_FRAMES = 44100;  // one second
const double TONE_HZ = 441.0;
const double TONE_PEAK = 0.5 * 32767.0;
const double PI = 3.14159265358979323846;

std::string TonePath() { return std::string(ZT_TONE_DIR) + "\\tone.ogg"; }
std::wstring VoxFolder()
{
    std::string s = std::string(ZT_VOX_DIR) + "\\";
    return std::wstring(s.begin(), s.end());
}

// The library loaded from the build, its factory, its operations and its tap.
class cVoxLib {
public:
    cVoxLib()
    {
        m_h = LoadLibraryW((VoxFolder() + L"Vox.dll").c_str());
        if (m_h) {
            m_lpCreate = (void*(WINAPI*)())GetProcAddress(m_h, "CreateVox");
        }
    }
    ~cVoxLib()
    {
        if (m_h) FreeLibrary(m_h);
    }
    bool IsReady() const { return m_lpCreate != nullptr; }
    void* Create() { return m_lpCreate(); }

private:
    HMODULE m_h = nullptr;
    void*(WINAPI* m_lpCreate)() = nullptr;
};

void** Ops(void* p) { return *static_cast<void***>(p); }
BYTE Load(void* p, const char* lpPath) { return ((BYTE(WINAPI*)(void*, const char*))Ops(p)[0])(p, lpPath); }
void Call(void* p, int nSlot) { ((void(WINAPI*)(void*))Ops(p)[nSlot])(p); }
void Play(void* p) { Call(p, 1); }
void Stop(void* p) { Call(p, 2); }
void Reset(void* p) { Call(p, 3); }
void SetLoop(void* p, int n) { ((void(WINAPI*)(void*, int))Ops(p)[4])(p, n); }
void SetVolume(void* p, float f) { ((void(WINAPI*)(void*, float))Ops(p)[6])(p, f); }
void Release(void* p) { Call(p, 9); }

double Rms(const std::vector<short>& v, size_t nFrom, size_t nCount)
{
    double d = 0;
    for (size_t i = nFrom; i < nFrom + nCount; i++) d += (double)v[i] * v[i];
    return sqrt(d / nCount);
}

// The frequency from the rising zero crossings, first to last.
double Frequency(const std::vector<short>& v, size_t nFrom, size_t nCount, int nRate)
{
    long nFirst = -1, nLast = -1, nRises = 0;
    for (size_t i = nFrom + 1; i < nFrom + nCount; i++) {
        if (v[i - 1] < 0 && v[i] >= 0) {
            if (nFirst < 0) nFirst = (long)i;
            nLast = (long)i;
            nRises++;
        }
    }
    return nRises < 2 ? 0.0 : (double)(nRises - 1) * nRate / (double)(nLast - nFirst);
}

// The largest step between neighbouring samples of [nFrom, nFrom + nCount).
int LargestStep(const std::vector<short>& v, size_t nFrom, size_t nCount)
{
    int n = 0;
    for (size_t i = nFrom + 1; i < nFrom + nCount; i++) n = std::max(n, abs(v[i] - v[i - 1]));
    return n;
}
// A sine's largest step is 2 pi f A / rate; the coding noise adds a little.
const int SINE_STEP_LIMIT = (int)(2.0 * PI * TONE_HZ * TONE_PEAK / TONE_RATE * 1.25) + 64;

// The level of every 10 ms window against the whole: a gap or a dropout
// shows as a window far below it.
void ExpectSteadyLevel(const std::vector<short>& v, size_t nFrom, size_t nCount)
{
    const double dAll = Rms(v, nFrom, nCount);
    const size_t nWin = TONE_RATE / 100;
    for (size_t i = nFrom; i + nWin <= nFrom + nCount; i += nWin) {
        const double d = Rms(v, i, nWin);
        ASSERT_NEAR(d, dAll, dAll * 0.1) << "window at frame " << i;
    }
    EXPECT_LE(LargestStep(v, nFrom, nCount), SINE_STEP_LIMIT);
}

class cVoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ASSERT_TRUE(m_Lib.IsReady()) << "Vox.dll of the build";
        ASSERT_TRUE(m_Capture.IsTapped());
    }
    void TearDown() override
    {
        for (void* p : m_Players) Release(p);
        SetMusicLibraryFolder(nullptr);
        ResetFrameworkState();
    }
    void* NewPlayer()
    {
        void* p = m_Lib.Create();
        if (p) m_Players.push_back(p);
        return p;
    }
    void ReleasePlayer(void* p)
    {
        Release(p);
        m_Players.erase(std::find(m_Players.begin(), m_Players.end(), p));
    }

    cVoxLib m_Lib;
    cVoxCapture m_Capture;
    std::vector<void*> m_Players;
};

TEST_F(cVoxTest, TheToneReachesTheBufferAtItsFrequencyAndLoopsWithoutASeam)
{
    void* p = NewPlayer();
    ASSERT_TRUE(p);
    ASSERT_EQ(1, Load(p, TonePath().c_str()));
    SetLoop(p, 0x7fffffff);
    Play(p);
    // Three passes: two loop points inside.
    ASSERT_TRUE(m_Capture.WaitForFrames(3 * TONE_FRAMES + TONE_RATE / 10));
    Stop(p);
    std::vector<short> v = m_Capture.Copy();
    EXPECT_EQ(TONE_RATE, m_Capture.Rate());
    EXPECT_EQ(2, m_Capture.Channels());
    EXPECT_EQ(16, m_Capture.Bits());
    EXPECT_NEAR(TONE_HZ, Frequency(v, 0, TONE_FRAMES, TONE_RATE), TONE_HZ * 0.01);
    EXPECT_NEAR(TONE_HZ, Frequency(v, TONE_FRAMES / 2, 2 * TONE_FRAMES, TONE_RATE), TONE_HZ * 0.01);
    // A full-scale sine at half amplitude: RMS = peak / sqrt 2.
    EXPECT_NEAR(TONE_PEAK / sqrt(2.0), Rms(v, 0, TONE_FRAMES), TONE_PEAK * 0.05);
    // Around both loop points and across the whole: no gap, no click.
    ExpectSteadyLevel(v, TONE_RATE / 100, 3 * TONE_FRAMES - TONE_RATE / 50);
    for (size_t nLoop : { (size_t)TONE_FRAMES, (size_t)2 * TONE_FRAMES }) {
        EXPECT_LE(LargestStep(v, nLoop - 200, 400), SINE_STEP_LIMIT) << "at the loop point " << nLoop;
    }
}

// Through the music manager's Ogg client: volume 50 is a factor of one half.
TEST_F(cVoxTest, VolumeFiftyHalvesTheLevelOfVolumeHundred)
{
    SetMusicLibraryFolder(VoxFolder().c_str());
    cVoxPlayer vox;
    ASSERT_TRUE(vox.Load());
    ASSERT_TRUE(vox.Create(1));
    BGMOGGENTRY entry = {};
    lstrcpynA(entry.szPath, TonePath().c_str(), MAX_PATH);
    double dLevel[2] = {};
    const int nVolumes[2] = { 100, 50 };
    for (int i = 0; i < 2; i++) {
        m_Capture.Clear();
        ASSERT_TRUE(vox.Play(0, &entry, TRUE, nVolumes[i]));
        ASSERT_TRUE(m_Capture.WaitForFrames(TONE_FRAMES));
        vox.Stop();
        dLevel[i] = Rms(m_Capture.Copy(), 0, TONE_FRAMES);
    }
    ASSERT_GT(dLevel[0], 1000.0);
    EXPECT_NEAR(0.5, dLevel[1] / dLevel[0], 0.5 * 0.02);
    vox.Release();

    // A factor above 1 is full volume.
    void* p = NewPlayer();
    ASSERT_EQ(1, Load(p, TonePath().c_str()));
    SetVolume(p, 2.0f);
    m_Capture.Clear();
    Play(p);
    ASSERT_TRUE(m_Capture.WaitForFrames(TONE_FRAMES));
    EXPECT_NEAR(1.0, Rms(m_Capture.Copy(), 0, TONE_FRAMES) / dLevel[0], 0.02);
}

TEST_F(cVoxTest, StopHoldsResetRewindsAndASecondPlayStartsAgain)
{
    void* p = NewPlayer();
    ASSERT_TRUE(p);
    ASSERT_EQ(1, Load(p, TonePath().c_str()));
    SetLoop(p, 0x7fffffff);
    Play(p);
    ASSERT_TRUE(m_Capture.WaitForFrames(TONE_FRAMES / 2));
    const std::vector<short> first = m_Capture.Copy();

    // Stopped, nothing more is written.
    Stop(p);
    const size_t nStopped = m_Capture.Size();
    // A span in which nothing may be written: no wait for anything.
    PumpFor(300);
    EXPECT_EQ(nStopped, m_Capture.Size());

    // Played again, it goes on from where it was, without a seam.
    Play(p);
    ASSERT_TRUE(m_Capture.WaitForFrames(nStopped + TONE_RATE / 10));
    std::vector<short> v = m_Capture.Copy();
    EXPECT_LE(LargestStep(v, nStopped - 200, 400), SINE_STEP_LIMIT);

    // Reset rewinds: what is written next is the beginning again.
    Reset(p);
    const size_t nReset = m_Capture.Size();
    // A span in which nothing may be written: no wait for anything.
    PumpFor(300);
    EXPECT_EQ(nReset, m_Capture.Size()) << "reset also stops";
    Play(p);
    ASSERT_TRUE(m_Capture.WaitForFrames(nReset + 4096));
    v = m_Capture.Copy();
    ASSERT_GE(first.size(), 4096u);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 4096, v.begin() + nReset));

    // Played once without a loop: the tone, then silence, then it stops.
    Reset(p);
    SetLoop(p, 0);
    m_Capture.Clear();
    Play(p);
    ASSERT_TRUE(m_Capture.WaitForFrames(TONE_FRAMES + TONE_RATE / 2));
    v = m_Capture.Copy();
    EXPECT_GT(Rms(v, TONE_FRAMES - 4410, 4000), 1000.0);
    EXPECT_EQ(0.0, Rms(v, TONE_FRAMES + 100, TONE_RATE / 4)) << "silence after the end";
    // Played out, it stops writing by itself (within a bound).
    const DWORD nStart = GetTickCount();
    size_t nLast = 0;
    do {
        nLast = m_Capture.Size();
        PumpFor(500);
    } while (m_Capture.Size() != nLast && GetTickCount() - nStart < 30000);
    EXPECT_EQ(nLast, m_Capture.Size()) << "still writing after the end";
    // As the music manager starts a piece: reset, then play from the beginning.
    Reset(p);
    m_Capture.Clear();
    Play(p);
    ASSERT_TRUE(m_Capture.WaitForFrames(4096));
    v = m_Capture.Copy();
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 4096, v.begin()));

    // A second player of the same file plays beside a released one.
    ReleasePlayer(p);
    void* q = NewPlayer();
    ASSERT_TRUE(q);
    ASSERT_EQ(1, Load(q, TonePath().c_str()));
    m_Capture.Clear();
    Play(q);
    ASSERT_TRUE(m_Capture.WaitForFrames(4096));
    v = m_Capture.Copy();
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 4096, v.begin()));
}

std::vector<char> ReadAll(const std::string& strPath)
{
    std::ifstream f(strPath, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& strPath, const std::vector<char>& v)
{
    std::ofstream f(strPath, std::ios::binary | std::ios::trunc);
    f.write(v.data(), (std::streamsize)v.size());
}

TEST_F(cVoxTest, DamagedAndMissingFilesAreRefused)
{
    const std::vector<char> good = ReadAll(TonePath());
    ASSERT_GT(good.size(), 4000u);
    // The identification header follows the first page's 28-byte header.
    const size_t nIdent = 28 + 7;
    struct CASE {
        const char* lpName;
        std::vector<char> bytes;
    };
    std::vector<CASE> cases;
    cases.push_back({ "empty", {} });
    cases.push_back({ "text", std::vector<char>(1000, 'x') });
    cases.push_back({ "only the first page, cut", std::vector<char>(good.begin(), good.begin() + 40) });
    cases.push_back({ "headers cut", std::vector<char>(good.begin(), good.begin() + 200) });
    CASE zeroRate = { "zero sample rate", good };
    for (int i = 0; i < 4; i++) zeroRate.bytes[nIdent + 5 + i] = 0;
    cases.push_back(zeroRate);
    CASE zeroChannels = { "no channels", good };
    zeroChannels.bytes[nIdent + 4] = 0;
    cases.push_back(zeroChannels);
    CASE noMagic = { "no vorbis mark", good };
    noMagic.bytes[28 + 1] = 'X';
    cases.push_back(noMagic);

    void* p = NewPlayer();
    ASSERT_TRUE(p);
    const std::string strDamaged = std::string(ZT_TONE_DIR) + "\\damaged.ogg";
    for (const CASE& c : cases) {
        WriteAll(strDamaged, c.bytes);
        EXPECT_EQ(0, Load(p, strDamaged.c_str())) << c.lpName;
        Play(p);  // nothing to play: nothing happens
        Stop(p);
    }
    EXPECT_EQ(0, Load(p, (std::string(ZT_TONE_DIR) + "\\none.ogg").c_str()));
    EXPECT_EQ(0, Load(p, ZT_TONE_DIR)) << "a folder";
    // A span in which nothing may be written: no wait for anything.
    PumpFor(100);
    EXPECT_EQ(0u, m_Capture.Size());
    DeleteFileA(strDamaged.c_str());
    // The player still plays a good file afterwards.
    ASSERT_EQ(1, Load(p, TonePath().c_str()));
    Play(p);
    EXPECT_TRUE(m_Capture.WaitForFrames(4096));
}

// Players made and released over and over while playing: each release ends
// its worker and frees its buffer, and the library unloads.
TEST_F(cVoxTest, ReleaseWhilePlayingFreesEverything)
{
    for (int i = 0; i < 10; i++) {
        void* p = NewPlayer();
        ASSERT_TRUE(p);
        ASSERT_EQ(1, Load(p, TonePath().c_str()));
        SetLoop(p, 0x7fffffff);
        Play(p);
        ReleasePlayer(p);
    }
    // Unused positions of the table are harmless.
    void* p = NewPlayer();
    Call(p, 5);
    Call(p, 7);
    Call(p, 8);
    ReleasePlayer(p);
}

} // namespace
