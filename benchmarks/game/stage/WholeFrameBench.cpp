// The whole play frame as a player waits on it: the logic of the frame, the
// play screen drawn from the sample project's pictures (backgrounds, blocks,
// characters, status bar, time, hint) and the present, under Direct3D 9 and
// DirectDraw 7 in a window, with 100, 500 and 2,000 characters of ten 常時
// flows each. Median and 99th percentile of the whole frame beside the 60 fps
// frame, and the medians of its three parts (where the time goes). Runs in
// the sample project the build writes (build/project), reading only.
#include "framework/Base.h"
#include "framework/Log.h"
#include "benchmarks/BenchFlows.h"
#include "benchmarks/game/media/BenchSupport.h"
#include "benchmarks/game/stage/BenchStage.h"
#include "game/data/GameFonts.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDFont.h"
#include "game/media/DDInit.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace {

const int WARMUP = 30;
const int FRAMES = 300;

double Ms(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f)
{
    return (double)(b.QuadPart - a.QuadPart) * 1000.0 / (double)f.QuadPart;
}

// The sample's sky behind the stage, as its own stage has it.
void AddSky(cEdStage& st)
{
    cEdBackground& back = st.m_vBackground.At(0);
    back.m_nShowFromStart = 1;
    back.m_nByColor = 0;
    back.m_strPicture = "bmp\\back\\Sky.bmp";
    back.m_dScrollRateX = back.m_dScrollRateY = 0.5;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void ReleaseAll()
{
    for (Font& font : g_GameFonts) {
        font.~Font();
        new (&font) Font();
    }
    for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
        DDReleaseSurface(&sd);
    }
    DDReleaseAll();
}

// nDDCache: the DirectDraw fonts' cache mode ("DD_FontCache"), 1 by default.
bool StartMode(HWND hWnd, bool bDirect3D, const cEdStage& stage, int nDDCache = 1)
{
    if (!DDInit(bDirect3D ? 1 : 0, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, g_BuiltinSurfaces, g_BuiltinSurfaceTable,
                BUILTIN_SURFACE_COUNT)) {
        return false;
    }
    LinkBuiltinSurfaces();
    // Fonts of cache mode 2 follow the mode's option, at its default as a
    // new project has it: "D3D_FontCache" 0, "DD_FontCache" 1.
    static DDFONTINFO s_Original[BUILTIN_FONT_COUNT];
    static bool s_bSaved = false;
    if (!s_bSaved) {
        std::copy(g_FontInfoTable, g_FontInfoTable + BUILTIN_FONT_COUNT, s_Original);
        s_bSaved = true;
    }
    for (int i = 0; i < BUILTIN_FONT_COUNT; i++) {
        g_FontInfoTable[i] = s_Original[i];
        if (g_FontInfoTable[i].nCacheMode == 2) {
            g_FontInfoTable[i].nCacheMode = bDirect3D ? 0 : nDDCache;
        }
    }
    SetBackgroundFiles(stage);
    if (!CreateFonts(g_GameFonts, g_FontInfoTable, BUILTIN_FONT_COUNT) ||
        !DDLoadTableSurfaces(g_BuiltinSurfaces, g_StageSurfaceList.lpIndices, g_StageSurfaceList.nCount)) {
        return false;
    }
    BuildShotCells();
    return true;
}

void Run(HWND hWnd, bool bDirect3D, int nCharas, const cPlayScreenSurfaces& s, const char* lpNote = "")
{
    cEdStage st = bench::MakeStage(nCharas, 10);
    AddSky(st);
    st.m_nTimeLimitOn = 1;
    st.m_nTimeLimit = 999;
    cStagePlay play;
    play.m_bSingleStage = 1;
    cString why;
    if (!play.SetupStage(st, &why)) {
        printf("set-up failed: %s\n", why.c_str());
        return;
    }
    play.m_nState = STAGE_STATE_PLAY;
    LARGE_INTEGER f, t0, t1, t2, t3;
    QueryPerformanceFrequency(&f);
    std::vector<double> vFrame, vLogic, vDraw, vPresent;
    int nOnScreen = 0;
    for (int n = 0; n < WARMUP + FRAMES; n++) {
        QueryPerformanceCounter(&t0);
        play.PlayFrame(bench::HeroInput(n), 0);
        QueryPerformanceCounter(&t1);
        play.DrawScreen(&BackBuffer, s, FALSE, TRUE, TRUE);
        QueryPerformanceCounter(&t2);
        bDirect3D ? (void)DDPresent(60, 0, nullptr) : PresentDirectDraw(hWnd);
        QueryPerformanceCounter(&t3);
        PumpBenchMessages();
        if (n >= WARMUP) {
            vFrame.push_back(Ms(t0, t3, f));
            vLogic.push_back(Ms(t0, t1, f));
            vDraw.push_back(Ms(t1, t2, f));
            vPresent.push_back(Ms(t2, t3, f));
        }
    }
    for (cChara& c : play.m_Charas) {
        nOnScreen += !c.m_nDead && c.IsOnScreen() ? 1 : 0;
    }
    char szName[96];
    snprintf(szName, sizeof(szName), "whole frame, %s, %4d characters%s", bDirect3D ? "Direct3D 9" : "DirectDraw 7",
             nCharas, lpNote);
    printf("%-48s logic %.3f + drawing %.3f + present %.3f ms (medians; %d on screen)\n", szName, Median(vLogic),
           Median(vDraw), Median(vPresent), nOnScreen);
    ReportFrames(szName, vFrame);
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    char szLog[MAX_PATH];
    GetFullPathNameA("bench_log.txt", MAX_PATH, szLog, nullptr);
    SetLogFile(szLog);
    if (!SetCurrentDirectoryA("..\\..\\project") || GetFileAttributesA("bmp\\Block.bmp") == INVALID_FILE_ATTRIBUTES) {
        printf("no sample project beside the benchmark (build it first)\n");
        return 1;
    }
    InstallMovementCommands();
    HWND hWnd = CreateBenchWindow("ZtWholeFrameBench");
    cEdStage sky = bench::MakeStage(0, 0);
    AddSky(sky);
    bool bOk = true;
    for (bool bDirect3D : { true, false }) {
        if (!StartMode(hWnd, bDirect3D, sky)) {
            printf("%s: start-up failed\n", bDirect3D ? "Direct3D 9" : "DirectDraw 7");
            ReleaseAll();
            bOk = false;
            continue;
        }
        cPlayScreenSurfaces s;
        FillPlayScreenSurfaces(s);
        for (int n : { 100, 500, 2000 }) {
            Run(hWnd, bDirect3D, n, s);
        }
        ReleaseAll();
    }
    // A player who turns the DirectDraw glyph caches off ("DD_FontCache" 0):
    // every glyph goes through GDI.
    if (StartMode(hWnd, false, sky, 0)) {
        cPlayScreenSurfaces s;
        FillPlayScreenSurfaces(s);
        Run(hWnd, false, 500, s, ", no glyph caches");
    } else {
        printf("DirectDraw 7 without glyph caches: start-up failed\n");
        bOk = false;
    }
    ReleaseAll();
    DestroyWindow(hWnd);
    return bOk ? 0 : 1;
}
