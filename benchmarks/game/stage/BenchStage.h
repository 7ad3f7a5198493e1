// The stage the stage-play benchmarks run: the sample's settings (speed level
// 10: ten sub-steps a frame), 400 x 15 cells with a floor, the player at the
// left and characters of ten 常時 flows each (moves, waits, turns and jumps)
// scattered over it.
#pragma once
#include "framework/Base.h"
#include "benchmarks/BenchFlows.h"
#include "editor/data/EdStage.h"
#include "game/actors/StageServices.h"

namespace bench {

inline cEdChara Walker(cLogicRandom& r, int x, int y, int nFlows)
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
    for (int f = 0; f < nFlows; f++) {
        cEdFlow flow;
        flow.m_nTrigger = 0;
        flow.m_nGroup = (char)(f % 3);
        for (int c = 0; c < 3; c++) {
            flow.m_vecCmd.push_back(BenchCmd(s_Kinds[r.Next() % 5], r.Next() % 4, FALSE));
        }
        def.m_vFlow.push_back(flow);
    }
    return def;
}

inline cEdStage MakeStage(int nCharas, int nFlows)
{
    cEdStage st;
    st.Reset();
    const int W = 400, H = 15;
    st.RebuildLayers(W, H);
    st.m_vBlockCell.clear();
    st.m_vCharaCell.clear();
    st.m_vItemCell.clear();
    st.SetHitLevel(HIT_LEVEL_DEFAULT);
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
    hero.m_nHp = 10;
    st.m_vCharaCell.push_back(hero);
    cLogicRandom r;
    r.Seed(7);
    for (int i = 0; i < nCharas; i++) {
        st.m_vCharaCell.push_back(Walker(r, 5 + (int)(r.Next() % (W - 10)), (int)(r.Next() % (H - 4)), nFlows));
    }
    return st;
}

// The first player's direction word of frame n: right for a second, then
// standing for a second.
inline WORD HeroInput(int n)
{
    return n % 120 < 60 ? 0x0008 : 0;
}

} // namespace bench
