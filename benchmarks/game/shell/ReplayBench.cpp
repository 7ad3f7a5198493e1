// Saving and loading the replay of one hour of play (216000 frames, the
// direction changing every frame and the buttons every second frame, the
// worst input a player can give), and saving and loading a full ranking set,
// against a floor of 100 ms for each step a player waits on.
#include "framework/Base.h"
#include "framework/Log.h"
#include "game/data/GameRules.h"
#include "game/data/PlayStage.h"
#include "game/data/StageForPlay.h"
#include "game/data/Progress.h"
#include "game/shell/Ranking.h"
#include "game/shell/Replay.h"
#include "game/shell/ReplayPlay.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int RUNS = 10;
const int FRAMES = 60 * 60 * 60;
const double FLOOR_MS = 100.0;
const char* const REPLAY = "bench_replay.rpl4_962";

double Ms(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f)
{
    return (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Print(const char* lpWhat, double nMs)
{
    printf("%-14s %.2f ms (floor %.0f ms, ratio %.3f)\n", lpWhat, nMs, FLOOR_MS, nMs / FLOOR_MS);
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    UseGameDataRules();
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\free", nullptr);
    cReplay replay;
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < FRAMES; i++) {
        replay.Record((WORD)(i & 15), (WORD)((i >> 1) & 1));
    }
    QueryPerformanceCounter(&t1);
    printf("record         %.3f us per frame\n", Ms(t0, t1, f) * 1000.0 / FRAMES);
    cPlayStage stage;
    stage.Reset();
    cProgress progress;
    std::vector<double> vSave, vLoad;
    for (int r = 0; r < RUNS; r++) {
        SetFileAttributesA(REPLAY, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(REPLAY);
        QueryPerformanceCounter(&t0);
        BOOL bSaved = replay.SaveFile(REPLAY, stage, progress);
        QueryPerformanceCounter(&t1);
        vSave.push_back(Ms(t0, t1, f));
        cReplay back;
        cPlayStage stageBack;
        cProgress progressBack;
        QueryPerformanceCounter(&t0);
        BOOL bLoaded = back.LoadFile(REPLAY, stageBack, progressBack);
        QueryPerformanceCounter(&t1);
        vLoad.push_back(Ms(t0, t1, f));
        if (!bSaved || !bLoaded || back.m_vDirections.size() != (size_t)FRAMES) {
            printf("replay save or load failed\n");
            return 1;
        }
    }
    SetFileAttributesA(REPLAY, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(REPLAY);
    Print("replay save", Median(vSave));
    Print("replay load", Median(vLoad));

    // Loading a replay for playback: the hour's replay with a large stage
    // (300 x 60 cells, a block in every cell, 200 characters).
    g_Replays.current.Assign(replay);
    g_Replays.currentStart = progress;
    g_PlayStage.Reset();
    g_PlayStage.RebuildLayers(300, 60);
    g_PlayStage.m_vBlockCell.clear();
    g_PlayStage.m_vCharaCell.clear();
    g_PlayStage.m_vItemCell.clear();
    for (int y = 0; y < 60; y++) {
        for (int x = 0; x < 300; x++) {
            cEdBlock b;
            b.m_sCellX = (short)x;
            b.m_sCellY = (short)y;
            b.m_sGraphic = 1;
            g_PlayStage.m_vBlockCell.push_back(b);
        }
    }
    for (int i = 0; i < 200; i++) {
        cEdChara c;
        c.m_sCellX = (short)(i % 300);
        c.m_sCellY = (short)(i / 300);
        c.m_sGraphic = 1;
        c.m_cControl = (char)(i == 0 ? CONTROL_PLAYER : 0);
        c.m_nCarryItem = -1;
        g_PlayStage.m_vCharaCell.push_back(c);
    }
    std::vector<double> vPlay;
    for (int r = 0; r < RUNS; r++) {
        SetFileAttributesA(REPLAY, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(REPLAY);
        if (!SaveChosenReplay(0, REPLAY)) {
            printf("large replay save failed\n");
            return 1;
        }
        std::string strWhy;
        QueryPerformanceCounter(&t0);
        BOOL bLoaded = LoadReplayForPlay(REPLAY, &strWhy);
        QueryPerformanceCounter(&t1);
        vPlay.push_back(Ms(t0, t1, f));
        if (!bLoaded || g_PlayStage.m_vBlockCell.size() != 300u * 60u) {
            printf("large replay load failed: %s\n", strWhy.c_str());
            return 1;
        }
    }
    SetFileAttributesA(REPLAY, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(REPLAY);
    Print("replay to play", Median(vPlay));

    cRanking ranking;
    for (cRankingTable& table : ranking.m_vTables) {
        for (int i = 0; i < RANKING_ENTRIES; i++) {
            table.Insert("ABC", 1000 + i);
        }
    }
    std::vector<double> vRankSave, vRankLoad;
    for (int r = 0; r < RUNS; r++) {
        QueryPerformanceCounter(&t0);
        BOOL bSaved = ranking.Save(2, "bench.", 0, 0, 0);
        QueryPerformanceCounter(&t1);
        vRankSave.push_back(Ms(t0, t1, f));
        cRanking back;
        QueryPerformanceCounter(&t0);
        BOOL bLoaded = back.Load(2, "bench.", 0, 0, 0);
        QueryPerformanceCounter(&t1);
        vRankLoad.push_back(Ms(t0, t1, f));
        if (!bSaved || !bLoaded) {
            printf("ranking save or load failed\n");
            return 1;
        }
    }
    Print("ranking save", Median(vRankSave));
    Print("ranking load", Median(vRankLoad));
    return 0;
}
