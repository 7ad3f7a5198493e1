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

cEdFlow ShotFlow()
{
    cEdFlow flow;
    flow.m_nTrigger = 0;
    flow.m_nGroup = 5;
    cEdFlowCmd cmd = BenchCmd(11, 10, FALSE);
    cmd.m_shot.Create();
    cEdShot& d = *cmd.m_shot.Get();
    d.m_nCount = 4;
    d.m_nFormation = 4; // burst
    d.m_nSpeed = 40;
    d.m_nPower = 1;
    d.m_bRange = 1;
    d.m_nRange = 10;
    d.m_bThroughBlock = 1;
    flow.m_vecCmd.push_back(cmd);
    return flow;
}

cEdChara Walker(cLogicRandom& r, int x, int y)
{
    static const int s_Kinds[] = { 1, 2, 2, 9, 10 };
    cEdChara def;
    def.m_sCellX = (short)x;
    def.m_sCellY = (short)y;
    def.m_sGraphic = 1;
    def.m_cControl = CONTROL_COMPUTER;
    def.m_nCarryItem = -1;
    def.m_nHp = 10;
    def.m_cFixedDir = 0;
    def.m_cActionRange = 3; // acts wherever it is
    for (int f = 0; f < g_nFlows; f++) {
        cEdFlow flow;
        flow.m_nTrigger = 0;
        flow.m_nGroup = (char)(f % 3);
        for (int c = 0; c < 3; c++) {
            flow.m_vecCmd.push_back(BenchCmd(s_Kinds[r.Next() % 5], r.Next() % 4, FALSE));
        }
        def.m_vFlow.push_back(flow);
    }
    if (g_bShots) {
        // Two factions that shoot each other and live through it.
        def.m_vFlow.push_back(ShotFlow());
        def.m_cForce = (char)(1 + r.Next() % 2);
        def.m_nHp = 999999;
    }
    return def;
}

void Run(int nCharas)
{
    cEdStage st;
    st.Reset();
    const int W = 400, H = 15;
    st.RebuildLayers(W, H);
    st.m_vBlockCell.clear();
    st.m_vCharaCell.clear();
    st.m_vItemCell.clear();
    st.SetHitLevel(HIT_LEVEL_DEFAULT);
    if (g_bShots) {
        // Shots are kept beyond the view too, so that many are alive.
        for (int m : { MARGIN_HERO_SHOT, MARGIN_ENEMY_SHOT }) {
            st.m_Margin[m].m_nLeftOn = st.m_Margin[m].m_nRightOn = 0;
            st.m_Margin[m].m_nTopOn = st.m_Margin[m].m_nBottomOn = 0;
        }
    }
    for (int x = 0; x < W; x++) {
        cEdBlock b;
        b.m_sCellX = (short)x;
        b.m_sCellY = H - 2;
        b.m_sGraphic = 1;
        b.m_cBlockType = BLOCK_TYPE_SOLID;
        b.m_cDisabledForce = BLOCK_NO_FORCE;
        st.m_vBlockCell.push_back(b);
    }
    cEdChara hero;
    hero.m_sCellX = 2;
    hero.m_sCellY = H - 3;
    hero.m_sGraphic = 1;
    hero.m_cControl = CONTROL_PLAYER;
    hero.m_cForce = 0;
    hero.m_nHp = g_bShots ? 999999 : 10;
    st.m_vCharaCell.push_back(hero);
    cLogicRandom r;
    r.Seed(7);
    for (int i = 0; i < nCharas; i++) {
        st.m_vCharaCell.push_back(Walker(r, 5 + (int)(r.Next() % (W - 10)), (int)(r.Next() % (H - 4))));
    }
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
