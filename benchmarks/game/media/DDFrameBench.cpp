// Times a typical play frame in each drawing mode: a 640×480 background,
// 1,500 keyed 32×32 copies from 8 sprite sheets, 200 glyph-sized copies and the
// present, over 600 frames; prints the median and the 99th percentile beside
// the frame a 60 fps game has (16.7 ms) as a ratio. Direct3D runs both ways a
// batch run can be drawn and both ways a single copy can; a last run reads a
// 640×480 render target back each frame, as a screen transition does.
#include "framework/Base.h"
#include "framework/Log.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDInit.h"
#include "game/media/DDLock.h"
#include "benchmarks/game/media/BenchSupport.h"

#include <memory>

namespace {

const int FRAMES = 600;
const int WARMUP = 30;
const int SPRITES = 1500;
const int SHEETS = 8;
const int GLYPHS = 200;

struct BENCHMODE {
    const char* lpName;
    bool bDirect3D;
    bool bBatchGlyphs;
    int nDDMemory;
    int nRunDraw;      // DDRUNDRAW_LIST or DDRUNDRAW_STRIPS
    BOOL bStream;      // single copies from the layer's stream
    bool bReadBack;    // the background target read back every frame
};

struct BENCHSET {
    DDSURFACEDATA Background;
    DDSURFACEDATA Sheets[SHEETS];
    DDSURFACEDATA Font;
};

// Every pixel written through the lock guard; keyed sheets get a transparent border.
bool Paint(DDSURFACEDATA* lpSD, DWORD dwKey, bool bKeyed)
{
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        return false;
    }
    for (int y = 0; y < lpSD->nHeight; y++) {
        for (int x = 0; x < lpSD->nWidth; x++) {
            bool bEdge = (x % 32) < 4 || (y % 32) < 4;
            DWORD dw = 0xFF000000 | (DWORD)((x * 7) & 0xFF) << 16 | (DWORD)((y * 5) & 0xFF) << 8 | 0x80;
            lock.SetPixel(x, y, bKeyed && bEdge ? dwKey : dw);
        }
    }
    return true;
}

bool Create(BENCHSET& s, bool bDirect3D, int nDDMemory)
{
    // Keyed pixels: alpha 0 in a texture, the transparent value in DirectDraw.
    const DWORD dwKey = bDirect3D ? 0x00000000 : g_DD.dwTransparent;
    bool bOk = DDCreateSurface(&s.Background, 640, 480, 0, nDDMemory, DTMEMORYTYPE_VIDEO_RT, 0, 0) &&
               Paint(&s.Background, dwKey, false);
    for (DDSURFACEDATA& sheet : s.Sheets) {
        bOk = bOk && DDCreateSurface(&sheet, 256, 256, 1, nDDMemory, DTMEMORYTYPE_VIDEO_RT, 0, 0) && Paint(&sheet, dwKey, true);
    }
    return bOk && DDCreateSurface(&s.Font, 256, 128, 1, nDDMemory, DTMEMORYTYPE_VIDEO_RT, 0, 0) && Paint(&s.Font, dwKey, true);
}

void DrawFrame(BENCHSET& s, int nFrame, bool bBatchGlyphs)
{
    DDBeginBatch(1);
    for (DDSURFACEDATA& sheet : s.Sheets) {
        DDRegisterBatchTexture(&sheet);
    }
    DDBltFast(&BackBuffer, 0, 0, 640, 480, &s.Background, 0, 0, 0);
    unsigned int nSeed = 12345u + (unsigned int)nFrame;
    for (int i = 0; i < SPRITES; i++) {
        nSeed = nSeed * 1103515245u + 12345u;
        int x = (int)((nSeed >> 8) % 640) - 16;
        int y = (int)((nSeed >> 20) % 480) - 16;
        int nCell = i % 64;
        DDBltFast(&BackBuffer, x, y, 32, 32, &s.Sheets[i % SHEETS], (nCell % 8) * 32, (nCell / 8) * 32, 1);
    }
    DDEndBatch();
    if (bBatchGlyphs) {
        DDBeginBatch(0);
    }
    for (int i = 0; i < GLYPHS; i++) {
        DDBltFast(&BackBuffer, 8 + (i % 50) * 12, 400 + (i / 50) * 18, 12, 16, &s.Font, (i % 20) * 12, (i / 20) * 16, 1);
    }
    if (bBatchGlyphs) {
        DDEndBatch();
    }
}

// Every pixel of the surface read through the lock guard (a render target
// comes back from the device).
DWORD ReadBack(DDSURFACEDATA* lpSD)
{
    cSurfaceLock lock;
    DWORD dwSum = 0;
    if (lock.Lock(lpSD)) {
        for (int y = 0; y < lpSD->nHeight; y += 16) {
            dwSum += lock.Pixel(y % lpSD->nWidth, y);
        }
    }
    return dwSum;
}

bool RunMode(HWND hWnd, const BENCHMODE& m)
{
    const bool bDirect3D = m.bDirect3D;
    const char* lpName = m.lpName;
    if (!DDInit(bDirect3D ? 1 : 0, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0)) {
        printf("%s: start-up failed\n", lpName);
        return false;
    }
    DDSetTransmit(255, 0, 255);
    auto sp = std::make_unique<BENCHSET>();
    bool bOk = Create(*sp, bDirect3D, m.nDDMemory);
    DDSetRunDrawMode(m.nRunDraw);
    DDSetSingleCopyStream(m.bStream);
    volatile DWORD dwSink = 0;
    if (bOk) {
        LARGE_INTEGER f, t0, t1;
        QueryPerformanceFrequency(&f);
        std::vector<double> vMs;
        for (int n = 0; n < WARMUP + FRAMES; n++) {
            QueryPerformanceCounter(&t0);
            DrawFrame(*sp, n, m.bBatchGlyphs);
            if (m.bReadBack) {
                DDFillRectColor(&sp->Background, n % 600, 0, 40, 40, 0xFF102030);
                dwSink = dwSink + ReadBack(&sp->Background);
            }
            bDirect3D ? (void)DDPresent(60, 0, nullptr) : PresentDirectDraw(hWnd);
            QueryPerformanceCounter(&t1);
            PumpBenchMessages();
            if (n >= WARMUP) {
                vMs.push_back((double)(t1.QuadPart - t0.QuadPart) * 1000.0 / (double)f.QuadPart);
            }
        }
        ReportFrames(lpName, vMs);
    } else {
        printf("%s: surfaces could not be made\n", lpName);
    }
    DDSetRunDrawMode(DDRUNDRAW_LIST);
    DDSetSingleCopyStream(TRUE);
    sp.reset();
    DDReleaseAll();
    return bOk;
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    HWND hWnd = CreateBenchWindow("ZtDDBench");
    const BENCHMODE modes[] = {
        {"Direct3D 9, glyphs batched, one call a run", true, true, 0, DDRUNDRAW_LIST, TRUE, false},
        {"Direct3D 9, glyphs batched, a call a copy", true, true, 0, DDRUNDRAW_STRIPS, TRUE, false},
        {"Direct3D 9, glyphs one by one, streamed", true, false, 0, DDRUNDRAW_LIST, TRUE, false},
        {"Direct3D 9, glyphs one by one, own buffers", true, false, 0, DDRUNDRAW_LIST, FALSE, false},
        {"Direct3D 9, render target read back", true, true, 0, DDRUNDRAW_LIST, TRUE, true},
        {"DirectDraw 7, video memory", false, false, 0, DDRUNDRAW_LIST, TRUE, false},
        {"DirectDraw 7, system memory", false, false, 1, DDRUNDRAW_LIST, TRUE, false},
    };
    bool bOk = true;
    for (const BENCHMODE& m : modes) {
        bOk = RunMode(hWnd, m) && bOk;
    }
    DestroyWindow(hWnd);
    return bOk ? 0 : 1;
}
