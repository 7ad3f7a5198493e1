// Opening the world map (the scene's first frame: its pictures loaded, the
// map rendered, the screen drawn) and one frame of walking (a step that
// renders the map again), on the largest map an author can make (200 x 150
// cells) with an event on every tenth cell, against a floor of 100 ms for
// the opening and the 60 fps frame for a step.
#include "framework/Base.h"
#include "framework/Log.h"
#include "game/data/GameRules.h"
#include "game/data/GameWorldMap.h"
#include "game/data/Progress.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDInit.h"
#include "game/shell/InputState.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WorldMapScene.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int RUNS = 20;
const double OPEN_FLOOR_MS = 100.0;
const double FRAME_FLOOR_MS = 1000.0 / 60.0;

double Ms(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f)
{
    return (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A plain 24-bit picture of one colour.
bool WritePicture(const char* lpPath, int nWidth, int nHeight)
{
    int nStride = (nWidth * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof(ih);
    ih.biWidth = nWidth;
    ih.biHeight = nHeight;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + nStride * nHeight;
    FILE* fp = fopen(lpPath, "wb");
    if (!fp) {
        return false;
    }
    std::vector<unsigned char> row(nStride, 0x60);
    bool bOk = fwrite(&fh, sizeof(fh), 1, fp) == 1 && fwrite(&ih, sizeof(ih), 1, fp) == 1;
    for (int y = 0; y < nHeight && bOk; y++) {
        bOk = fwrite(row.data(), 1, row.size(), fp) == row.size();
    }
    return fclose(fp) == 0 && bOk;
}

HWND CreateWindow640()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "WorldMapBench";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                           wc.hInstance, nullptr);
}

void BuildLargeMap()
{
    cEdWorldMap& map = g_WorldMap;
    map.Reset();
    map.SetSize(200, 150);
    map.m_vChip.Reset(10);
    for (int i = 0; i < 10; i++) {
        map.m_vChip[i].m_nGraphic = i;
        map.m_vChip[i].m_nImpassable = 0;
    }
    for (int y = 0; y < 150; y++) {
        for (int x = 0; x < 200; x++) {
            map.m_vGrid[map.GetCellIndex(x, y)] = (x + y) % 10;
        }
    }
    // 3000 events, each with a road command that fails its condition and
    // one that holds: the active-command search does real work.
    cEdWorldEvent event;
    event.m_vPage.Reset(2);
    event.m_vPage[0].m_nType = WORLD_EVENT_ROAD;
    event.m_vPage[0].m_nRequiredWorld = 5;
    event.m_vPage[1].m_nType = WORLD_EVENT_ROAD;
    for (int i = 0; i < 200 * 150; i += 10) {
        event.m_nX = i % 200;
        event.m_nY = i / 200;
        map.m_vEvent.push_back(event);
    }
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    UseGameDataRules();
    CreateDirectoryA("bmp", nullptr);
    if (!WritePicture("bmp\\WorldMapChip.bmp", 160, 64) || !WritePicture("bmp\\WorldEvent.bmp", 64, 256) ||
        !WritePicture("bmp\\Accessory.bmp", 128, 128) || !WritePicture("bmp\\Window.bmp", 64, 64)) {
        printf("world map bench: the pictures could not be written\n");
        return 1;
    }
    HWND hWnd = CreateWindow640();
    if (!DDInit(0, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, g_BuiltinSurfaces, g_BuiltinSurfaceTable,
                BUILTIN_SURFACE_COUNT)) {
        printf("world map bench: no graphics layer\n");
        return 1;
    }
    BuildLargeMap();
    g_Progress.Reset(40);
    g_Progress.m_nMapX = 100;
    g_Progress.m_nMapY = 75;
    g_vInputStates.assign(1, cInputState());
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    std::vector<double> vOpen, vStep;
    for (int r = 0; r < RUNS; r++) {
        QueryPerformanceCounter(&t0);
        cWorldMapScene* lpScene = new cWorldMapScene();
        lpScene->Update();
        QueryPerformanceCounter(&t1);
        vOpen.push_back(Ms(t0, t1, f));
        lpScene->m_nState = cWorldMapScene::STEP_WALK;
        for (int i = 0; i < 10; i++) {
            g_vInputStates[0].m_wDirection = (i & 1) ? INPUT_LEFT : INPUT_RIGHT;
            QueryPerformanceCounter(&t0);
            lpScene->Update();
            QueryPerformanceCounter(&t1);
            vStep.push_back(Ms(t0, t1, f));
        }
        delete lpScene;
    }
    double dOpen = Median(vOpen);
    double dStep = Median(vStep);
    printf("world map open %.2f ms (floor %.0f ms, ratio %.3f)\n", dOpen, OPEN_FLOOR_MS, dOpen / OPEN_FLOOR_MS);
    printf("world map step %.2f ms (floor %.1f ms, ratio %.3f)\n", dStep, FRAME_FLOOR_MS, dStep / FRAME_FLOOR_MS);
    DDReleaseAll();
    DestroyWindow(hWnd);
    return 0;
}
