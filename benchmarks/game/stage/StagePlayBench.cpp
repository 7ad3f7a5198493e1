// The logic of a play frame on a stage of the sample's settings (speed level
// 10: ten sub-steps a frame): 100 to 4,000 characters with ten 常時 flows each
// (moves, waits, turns and jumps) walking over a floor, the player among
// them; plain, with every tenth acting as a block, and with every character
// firing. Median and 99th percentile of each count, the growth exponent
// between counts, and the targets.
#include "framework/Base.h"
#include "framework/Log.h"
#include "benchmarks/BenchFlows.h"
#include "benchmarks/game/stage/BenchStage.h"
#include "game/stage/StagePlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int g_nFlows = 10;
const int WARMUP = 30;
int g_nFrames = 300;

enum { MODE_PLAIN, MODE_SOLID, MODE_SHOTS };
const char* const MODE_NAMES[] = { "plain", "solid", "shots" };
// Every n-th character of the solid runs acts as a block.
const int SOLID_EVERY = 10;

struct cFigures {
    double m_dMedian = 0, m_dP99 = 0;
    size_t m_nAttacks = 0;
};

cFigures Run(int nCharas, int nMode)
{
    cFigures fig;
    cEdStage st = bench::MakeStage(nCharas, g_nFlows, nMode == MODE_SHOTS);
    for (size_t i = 1; nMode == MODE_SOLID && i < st.m_vCharaCell.size(); i += (size_t)SOLID_EVERY) {
        st.m_vCharaCell[i].m_cBlockChara = 1;
        st.m_vCharaCell[i].m_cFlight = 2; // platforms in the air that the walkers land on
    }
    cStagePlay play;
    InstallMovementCommands();
    InstallAttackCommands();
    cString why;
    if (!play.SetupStage(st, &why)) {
        printf("set-up failed: %s\n", why.c_str());
        return fig;
    }
    play.m_nState = STAGE_STATE_PLAY;
    std::vector<double> vMs;
    size_t nAttacks = 0;
    for (int n = 0; n < WARMUP + g_nFrames; n++) {
        const double t0 = BenchNowMs();
        play.PlayFrame(bench::HeroInput(n), 0);
        const double t1 = BenchNowMs();
        if (n >= WARMUP) {
            vMs.push_back(t1 - t0);
            nAttacks += play.m_Attacks.Size();
        }
    }
    BenchPercentiles(vMs, &fig.m_dMedian, &fig.m_dP99);
    fig.m_nAttacks = nAttacks / vMs.size();
    int nRiders = 0;
    for (const cChara& c : play.m_Charas) {
        nRiders += c.m_nRiding;
    }
    printf("logic, %-5s %4d characters x %d flows, %d sub-steps   median %8.3f ms   p99 %8.3f ms   %d left, "
           "%u live attacks on average, %d riding, the hero %s\n",
           MODE_NAMES[nMode], nCharas, g_nFlows, play.m_Constants.m_nSteps, fig.m_dMedian, fig.m_dP99,
           (int)play.m_Charas.size(), (unsigned)fig.m_nAttacks, nRiders,
           play.m_Players.front().m_nDead ? "dead (the frames after do little)" : "alive");
    return fig;
}

// The targets: at a count, the median may take at most this long.
struct cTarget {
    int m_nMode;
    int m_nCharas;
    double m_dMs;
    const char* m_lpWhat;
};
const cTarget TARGETS[] = {
    { MODE_PLAIN, 4000, 8.0, "4,000 characters with flows" },
    { MODE_SOLID, 2000, 6.0, "2,000 characters, every tenth solid" },
    { MODE_SHOTS, 2000, 8.0, "2,000 characters with shots (about 20,000 live attacks)" },
};
const double MAX_EXPONENT = 1.1;

void Series(int nMode, const std::vector<int>& counts)
{
    std::vector<cFigures> figs;
    for (int n : counts) {
        figs.push_back(Run(n, nMode));
    }
    for (size_t i = 1; i < counts.size(); i++) {
        const double e = std::log(figs[i].m_dMedian / figs[i - 1].m_dMedian) / std::log((double)counts[i] / counts[i - 1]);
        printf("  %s growth %4d -> %4d characters: exponent %.2f (target %.2f, ratio %.2f)\n", MODE_NAMES[nMode],
               counts[i - 1], counts[i], e, MAX_EXPONENT, e / MAX_EXPONENT);
    }
    for (const cTarget& t : TARGETS) {
        for (size_t i = 0; i < counts.size(); i++) {
            if (t.m_nMode == nMode && counts[i] == t.m_nCharas) {
                printf("  target %s: median %.3f ms (target %.1f ms, ratio %.2f), p99 %.3f ms (ratio %.2f)\n",
                       t.m_lpWhat, figs[i].m_dMedian, t.m_dMs, figs[i].m_dMedian / t.m_dMs, figs[i].m_dP99,
                       figs[i].m_dP99 / t.m_dMs);
            }
        }
    }
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    if (getenv("ZT_BENCH_NO_FLOWS")) {
        g_nFlows = 0;
    }
    if (const char* lpFrames = getenv("ZT_BENCH_FRAMES")) {
        g_nFrames = std::max(10, atoi(lpFrames));
    }
    // ZT_BENCH_CHARAS=N (with ZT_BENCH_MODE=plain, solid or shots) runs only
    // N characters of one mode (for profiling).
    int nOnlyMode = -1;
    if (const char* lpMode = getenv("ZT_BENCH_MODE")) {
        for (int m = 0; m < 3; m++) {
            if (strcmp(lpMode, MODE_NAMES[m]) == 0) {
                nOnlyMode = m;
            }
        }
    }
    if (const char* lpCount = getenv("ZT_BENCH_CHARAS")) {
        Run(atoi(lpCount), nOnlyMode < 0 ? MODE_PLAIN : nOnlyMode);
        return 0;
    }
    const std::vector<int> counts = { 100, 500, 1000, 2000, 4000 };
    for (int m = 0; m < 3; m++) {
        if (nOnlyMode < 0 || nOnlyMode == m) {
            Series(m, counts);
        }
    }
    return 0;
}
