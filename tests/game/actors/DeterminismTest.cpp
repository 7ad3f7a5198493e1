#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

int Nudge(cActor& a, cFlowCmdRun&)
{
    a.m_dMoveX += (Stage().Random().Next() % 5 - 2) * 0.25;
    return 0;
}

int Turn(cActor& a, cFlowCmdRun&)
{
    if (Stage().Random().Next() % 4 == 0) {
        a.m_nDir = 1 - a.m_nDir;
    }
    return 0;
}

int JumpUp(cActor& a, cFlowCmdRun&)
{
    if (a.IsGrounded()) {
        a.m_dSpeedY = a.JumpSpeed(Stage().Random().Next() % 96);
        a.m_pGroundCell = nullptr;
    }
    return 0;
}

int Knock(cActor& a, cFlowCmdRun&)
{
    int out = 0;
    cLogicRandom& r = Stage().Random();
    a.ApplyImpact(r.Next() % 21 - 10, r.Next() % 3 - 1, r.Next() % 3 - 1, &out);
    return 0;
}

class cWalker : public cTestActor {
public:
    // One sub-step of a walking character over a floor of blocks.
    void SubStep(cFakeStage& stage)
    {
        SaveBox();
        RaiseEvent(TRIGGER_ALWAYS);
        UpdateFlows(0);
        Brake(m_dMoveX, 1);
        m_dSpeedX = m_dMoveX + m_dImpactX;
        DecayImpactX();
        MergeImpactY();
        ApplyGravityChecked();
        if (MoveXStep(CLAMP_MODE_STAGE) != 0 || IsInBlock()) {
            m_dX = m_rcSavedBox.left;
            cObj::ClampX(CLAMP_MODE_STAGE);
            m_dMoveX = -m_dMoveX;
        }
        MoveYStep(CLAMP_MODE_MAP);
        cBlockCell* lpBelow = stage.CellAtPixel(m_dX + 16, m_dBottom);
        if (m_dSpeedY >= 0 && lpBelow && GetCollision(*lpBelow, m_nFaction)) {
            m_pGroundCell = lpBelow;
            LandOnBlock();
        } else {
            m_pGroundCell = nullptr;
        }
        DecayImpactY();
        RestoreIfNotFinite();
    }
};

cEdChara RandomChara(cLogicRandom& r)
{
    static const int s_Triggers[] = { TRIGGER_ALWAYS, TRIGGER_ALWAYS, TRIGGER_BLOCK, TRIGGER_BLOCK_BELOW, 15 };
    static const int s_Kinds[] = { 1, 2, 9, 10, 11 };
    cEdChara def;
    def.m_sStopEase = (short)(r.Next() % 20);
    def.m_cImpactResist = (char)(r.Next() % 5);
    int nFlows = 2 + r.Next() % 4;
    for (int f = 0; f < nFlows; f++) {
        std::vector<cEdFlowCmd> cmds;
        int nCmds = 1 + r.Next() % 4;
        if (r.Next() % 3 == 0) {
            cmds.push_back(MakeLoop(1 + r.Next() % 3, 1 + r.Next() % 2));
        }
        for (int c = 0; c < nCmds; c++) {
            cmds.push_back(MakeCmd(s_Kinds[r.Next() % 5], r.Next() % 4, r.Next() % 3 == 0));
        }
        def.m_vFlow.push_back(MakeFlow(s_Triggers[r.Next() % 5], cmds, r.Next() % 3));
    }
    return def;
}

void Mix(unsigned long long& h, const void* p, size_t n)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; i++) {
        h = (h ^ b[i]) * 1099511628211ull;
    }
}

std::vector<unsigned long long> Play(unsigned int nSeed, int nFrames)
{
    cFakeStage stage(40, 15);
    stage.m_Constants.m_nSteps = 2;
    stage.m_Constants.m_dSteps = 2;
    stage.m_Constants.m_dTime = 2;
    stage.m_Constants.m_dGravity = 0.2;
    stage.m_Constants.m_dMaxSpeed = 16;
    stage.m_Random.Seed(nSeed);
    SetCmdHandler(2, Nudge);
    SetCmdHandler(9, Turn);
    SetCmdHandler(10, JumpUp);
    SetCmdHandler(11, Knock);
    for (int c = 10; c < 50; c++) {
        stage.PutBlock(c, 24);
    }
    std::vector<std::unique_ptr<cWalker>> actors;
    for (int i = 0; i < 200; i++) {
        cEdChara def = RandomChara(stage.m_Random);
        actors.emplace_back(new cWalker);
        actors.back()->Place(&def, 330 + stage.m_Random.Next() % 1200, 400 + stage.m_Random.Next() % 300);
        actors.back()->m_nId = i + 1;
    }
    std::vector<unsigned long long> hashes;
    for (int frame = 0; frame < nFrames; frame++) {
        for (auto& a : actors) {
            a->ResetFlowFlags();
        }
        for (int s = 0; s < stage.m_Constants.m_nSteps; s++) {
            for (auto& a : actors) {
                a->SubStep(stage);
            }
        }
        unsigned long long h = 1469598103934665603ull;
        for (auto& a : actors) {
            Mix(h, &a->m_dX, sizeof(double));
            Mix(h, &a->m_dY, sizeof(double));
            Mix(h, &a->m_dSpeedY, sizeof(double));
            Mix(h, &a->m_dMoveX, sizeof(double));
            Mix(h, &a->m_dImpactX, sizeof(double));
            Mix(h, &a->m_nDir, sizeof(int));
            for (const cFlowRun& r : a->m_FlowRuns) {
                Mix(h, &r.m_bRunning, sizeof(int));
                Mix(h, &r.m_nCurrent, sizeof(int));
                Mix(h, &r.m_nStepCount, sizeof(int));
            }
        }
        unsigned int nState = stage.m_Random.GetState();
        Mix(h, &nState, sizeof(nState));
        hashes.push_back(h);
    }
    return hashes;
}

} // namespace

TEST(Determinism, TwoRunsFromOneSeedMatchFrameByFrame)
{
    std::vector<unsigned long long> a = Play(12345, 2000);
    std::vector<unsigned long long> b = Play(12345, 2000);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        ASSERT_EQ(a[i], b[i]) << "frame " << i;
    }
    // The flows really draw from the generator: another seed plays otherwise.
    std::vector<unsigned long long> c = Play(54321, 50);
    EXPECT_NE(a[49], c[49]);
}
