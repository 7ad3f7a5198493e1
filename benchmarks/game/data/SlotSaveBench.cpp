// Saving and loading a story slot and listing all 99 slots, with a large
// progress (500 stage records, 200 numbered-stage results, a carried player
// with 40 flows), against a floor of 100 ms for each step a player waits on.
#include "framework/Base.h"
#include "framework/Log.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int RUNS = 20;
const double FLOOR_MS = 100.0;

double Ms(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f)
{
    return (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);
    g_SystemData.m_nChallengeWorlds = 200;
    cProgress progress;
    progress.Reset(200);
    for (int i = 0; i < 500; i++) {
        char sz[64];
        snprintf(sz, sizeof(sz), "data\\stg4\\stage%03d.", i);
        progress.RecordStageResult(sz, sz, 0, 0, 0, i * 10);
    }
    progress.m_vPlayerSave.At(0).m_Chara.m_vFlow.resize(40);
    for (cEdFlow& flow : progress.m_vPlayerSave.At(0).m_Chara.m_vFlow) {
        flow.m_vecCmd.resize(10);
    }
    for (int i = 0; i < 10; i++) {
        progress.SaveToSlot(i);
    }
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    std::vector<double> vSave, vLoad, vList;
    for (int r = 0; r < RUNS; r++) {
        QueryPerformanceCounter(&t0);
        BOOL bSaved = progress.SaveToSlot(3);
        QueryPerformanceCounter(&t1);
        vSave.push_back(Ms(t0, t1, f));
        cProgress back;
        QueryPerformanceCounter(&t0);
        BOOL bLoaded = back.LoadFromSlot(3);
        QueryPerformanceCounter(&t1);
        vLoad.push_back(Ms(t0, t1, f));
        QueryPerformanceCounter(&t0);
        ReadSaveSlotInfos(g_vSaveSlots);
        QueryPerformanceCounter(&t1);
        vList.push_back(Ms(t0, t1, f));
        if (!bSaved || !bLoaded) {
            printf("slot save or load failed\n");
            return 1;
        }
    }
    // What a load costs apart from reading: the copy that keeps the record
    // as it was when the file is damaged.
    std::vector<double> vCopy;
    for (int r = 0; r < RUNS; r++) {
        QueryPerformanceCounter(&t0);
        cProgress copy(progress);
        QueryPerformanceCounter(&t1);
        vCopy.push_back(Ms(t0, t1, f));
    }
    printf("progress copy %.2f ms\n", Median(vCopy));
    double nSave = Median(vSave), nLoad = Median(vLoad), nList = Median(vList);
    printf("slot save   %.2f ms (floor %.0f ms, ratio %.3f)\n", nSave, FLOOR_MS, nSave / FLOOR_MS);
    printf("slot load   %.2f ms (floor %.0f ms, ratio %.3f)\n", nLoad, FLOOR_MS, nLoad / FLOOR_MS);
    printf("slot list   %.2f ms for 10 of 99 slots used (floor %.0f ms, ratio %.3f)\n", nList, FLOOR_MS,
           nList / FLOOR_MS);
    return 0;
}
