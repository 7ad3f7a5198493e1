// The logic of a play frame on a stage of the sample's settings (speed level
// 10: ten sub-steps a frame): 100, 500 and 2,000 characters with ten 常時
// flows each (moves, waits, turns and jumps) walking over a floor, the
// player among them; median and 99th percentile against the frame budgets.
#include "framework/Base.h"
#include "framework/Log.h"
#include "benchmarks/BenchFlows.h"
#include "benchmarks/game/stage/BenchStage.h"
#include "game/stage/StagePlay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int g_nFlows = 10;
const int WARMUP = 30;
const int FRAMES = 300;
const double FRAME_MS = 1000.0 / 60;
const double LOGIC_MS = 4.0;

// With shots: each character also fires a ring of 4 shots every tenth of a
// second that fly 10 half blocks (about 2,700 live attacks at 100 characters).
BOOL g_bShots = FALSE;

void Run(int nCharas)
{
    cEdStage st = bench::MakeStage(nCharas, g_nFlows, g_bShots != FALSE);
    cStagePlay play;
    InstallMovementCommands();
    InstallAttackCommands();
    cString why;
    if (!play.SetupStage(st, &why)) {
        printf("set-up failed: %s\n", why.c_str());
        return;
    }
    play.m_nState = STAGE_STATE_PLAY;
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    std::vector<double> vMs;
    for (int n = 0; n < WARMUP + FRAMES; n++) {
        QueryPerformanceCounter(&t0);
        play.PlayFrame(bench::HeroInput(n), 0);
        QueryPerformanceCounter(&t1);
        if (n >= WARMUP) {
            vMs.push_back((double)(t1.QuadPart - t0.QuadPart) * 1000.0 / (double)f.QuadPart);
        }
    }
    double dMedian = 0, dP99 = 0;
    BenchPercentiles(vMs, &dMedian, &dP99);
    if (g_bShots) {
        printf("  with shots: %u live attacks at the end, %d made\n", (unsigned)play.m_Attacks.Size(), play.m_Attacks.m_nCounter);
    }
    printf("logic, %4d characters x 10 flows, %d sub-steps   median %8.3f ms (floor %.1f, ratio %.3f)   p99 %8.3f ms "
           "(floor %.2f, ratio %.3f)   %d left\n",
           nCharas, play.m_Constants.m_nSteps, dMedian, LOGIC_MS, dMedian / LOGIC_MS, dP99, FRAME_MS, dP99 / FRAME_MS,
           (int)play.m_Charas.size());
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    if (getenv("ZT_BENCH_NO_FLOWS")) {
        g_nFlows = 0;
    }
    for (int n : { 100, 500, 2000 }) {
        Run(n);
    }
    // The frame with many attacks: the same stage, every character firing.
    g_bShots = TRUE;
    for (int n : { 100, 500 }) {
        Run(n);
    }
    return 0;
}
