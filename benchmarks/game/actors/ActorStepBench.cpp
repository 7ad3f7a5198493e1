// The actors' share of a play frame: 200 characters running flows of moves,
// waits, turns and jumps over a floor, two sub-steps a frame, against the
// 60 Hz frame budget.
#include "framework/Base.h"
#include "framework/Log.h"
#include "benchmarks/BenchFlows.h"
#include "game/actors/Chara.h"
#include "tests/game/actors/SimpleStage.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int ACTORS = 200;
const int WARMUP = 60;
const int FRAMES = 600;
const double FLOOR_MS = 1000.0 / 60;

cEdChara RandomChara(cLogicRandom& r)
{
    static const int s_Kinds[] = { 1, 2, 2, 9, 10 };
    cEdChara def;
    def.m_cFixedDir = 0;
    for (int f = 0; f < 4; f++) {
        cEdFlow flow;
        flow.m_nTrigger = (char)(f == 0 ? 0 : (r.Next() % 2 ? 0 : 11));
        flow.m_nGroup = (char)(r.Next() % 3);
        for (int c = 0; c < 3; c++) {
            flow.m_vecCmd.push_back(BenchCmd(s_Kinds[r.Next() % 5], r.Next() % 4, r.Next() % 4 == 0));
        }
        def.m_vFlow.push_back(flow);
    }
    return def;
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    cSimpleStage stage(80, 15);
    stage.m_Constants.m_nSteps = 2;
    stage.m_Constants.m_dSteps = 2;
    stage.m_Constants.m_dTime = 2;
    stage.m_Constants.m_dGravity = 0.2;
    InstallMovementCommands();
    for (int c = 10; c < 90; c++) {
        stage.PutBlock(c, 24);
    }
    std::vector<std::unique_ptr<cChara>> charas;
    for (int i = 0; i < ACTORS; i++) {
        cEdChara def = RandomChara(stage.m_Random);
        charas.emplace_back(new cChara);
        charas.back()->Init(i + 1, &def, nullptr, 330 + stage.m_Random.Next() % 2500, 500, 0, nullptr);
    }
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    std::vector<double> vMs;
    for (int n = 0; n < WARMUP + FRAMES; n++) {
        QueryPerformanceCounter(&t0);
        for (auto& c : charas) {
            c->ResetFlowFlags();
        }
        for (int s = 0; s < stage.m_Constants.m_nSteps; s++) {
            for (auto& c : charas) {
                c->SaveBox();
                c->RaiseEvent(TRIGGER_ALWAYS);
                c->UpdateFlows(0);
                c->ApplyGravityChecked();
                c->MoveX();
                c->MoveY();
                cBlockCell* lpBelow = stage.CellAtPixel(c->m_dX + 16, c->m_dBottom);
                if (c->m_dSpeedY >= 0 && lpBelow && GetCollision(*lpBelow, c->m_nFaction)) {
                    c->m_pGroundCell = lpBelow;
                    c->LandOnBlock();
                } else {
                    c->m_pGroundCell = nullptr;
                }
                c->RestoreIfNotFinite();
            }
        }
        QueryPerformanceCounter(&t1);
        if (n >= WARMUP) {
            vMs.push_back((double)(t1.QuadPart - t0.QuadPart) * 1000.0 / (double)f.QuadPart);
        }
    }
    double dMedian = 0, dP99 = 0;
    BenchPercentiles(vMs, &dMedian, &dP99);
    printf("%d characters, 2 sub-steps      median %7.3f ms   p99 %7.3f ms   floor %6.2f ms   ratio %.3f\n", ACTORS,
           dMedian, dP99, FLOOR_MS, dP99 / FLOOR_MS);
    return 0;
}
