// Converting one standard MIDI file of the same 1,002,001 note events held in
// 1, 200, 2,000 and 65,535 tracks: the merge of the tracks against a target
// of twice the time of the single track.
#include "framework/Base.h"
#include "framework/Log.h"
#include "framework/Midi.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int EVENTS = 1002001;
const int RUNS = 5;
const double TARGET_RATIO = 2.0;

void PutBe(std::vector<BYTE>& v, unsigned n, int nBytes)
{
    for (int i = nBytes - 1; i >= 0; i--) {
        v.push_back((BYTE)(n >> (8 * i)));
    }
}

void PutVarLen(std::vector<BYTE>& v, unsigned n)
{
    BYTE buf[4];
    int nLen = WriteVarLen(buf, n);
    v.insert(v.end(), buf, buf + nLen);
}

// Event i (at tick i) goes to track i mod nTracks, so the tracks interleave
// at every tick; notes under running status after each track's first.
std::vector<BYTE> MakeFile(int nTracks)
{
    std::vector<BYTE> v = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1 };
    PutBe(v, (unsigned)nTracks, 2);
    PutBe(v, 480, 2);
    for (int t = 0; t < nTracks; t++) {
        std::vector<BYTE> track;
        int nLast = 0;
        for (int i = t; i < EVENTS; i += nTracks) {
            PutVarLen(track, (unsigned)(i - nLast));
            if (i == t) {
                track.push_back(0x90);
            }
            track.push_back((BYTE)(i & 0x7F));
            track.push_back(0x40);
            nLast = i;
        }
        track.insert(track.end(), { 0x00, 0xFF, 0x2F, 0x00 });
        v.insert(v.end(), { 'M', 'T', 'r', 'k' });
        PutBe(v, (unsigned)track.size(), 4);
        v.insert(v.end(), track.begin(), track.end());
    }
    return v;
}

double ConvertMs(const std::vector<BYTE>& file, size_t* lpImage)
{
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    std::vector<double> vMs;
    for (int r = 0; r < RUNS; r++) {
        QueryPerformanceCounter(&t0);
        std::vector<BYTE> img = cMidi::Convert(file.data(), file.size(), "bench.mid");
        QueryPerformanceCounter(&t1);
        *lpImage = img.size();
        vMs.push_back((t1.QuadPart - t0.QuadPart) * 1000.0 / f.QuadPart);
    }
    std::sort(vMs.begin(), vMs.end());
    return vMs[vMs.size() / 2];
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    double nSingle = 0;
    int rc = 0;
    for (int nTracks : { 1, 200, 2000, 65535 }) {
        std::vector<BYTE> file = MakeFile(nTracks);
        size_t nImage = 0;
        const double nMs = ConvertMs(file, &nImage);
        if (nTracks == 1) {
            nSingle = nMs;
        }
        const double nTarget = nSingle * TARGET_RATIO;
        printf("%6d tracks  %8.1f ms  (target %.1f ms = %.0fx one track, ratio %.2f)  file %u bytes, image %u bytes\n",
               nTracks, nMs, nTarget, TARGET_RATIO, nMs / nTarget, (unsigned)file.size(), (unsigned)nImage);
        if (nImage == 0) {
            printf("  the file was refused\n");
            rc = 1;
        }
    }
    return rc;
}
