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

// A ring of 4 shots every tenth of a second that fly 10 half blocks.
inline cEdFlow ShotFlow()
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

inline cEdChara Walker(cLogicRandom& r, int x, int y, int nFlows, bool bShots)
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
    if (bShots) {
        // Two factions that shoot each other and live through it.
        def.m_vFlow.push_back(ShotFlow());
        def.m_cForce = (char)(1 + r.Next() % 2);
        def.m_nHp = 999999;
    }
    return def;
}

// With shots every character also fires the ring above, and shots are kept
// beyond the view too, so that many are alive.
inline cEdStage MakeStage(int nCharas, int nFlows, bool bShots = false)
{
    cEdStage st;
    st.Reset();
    const int W = 400, H = 15;
    st.RebuildLayers(W, H);
    st.m_vBlockCell.clear();
    st.m_vCharaCell.clear();
    st.m_vItemCell.clear();
    st.SetHitLevel(HIT_LEVEL_DEFAULT);
    if (bShots) {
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
    hero.m_nHp = bShots ? 999999 : 10;
    st.m_vCharaCell.push_back(hero);
    cLogicRandom r;
    r.Seed(7);
    for (int i = 0; i < nCharas; i++) {
        st.m_vCharaCell.push_back(Walker(r, 5 + (int)(r.Next() % (W - 10)), (int)(r.Next() % (H - 4)), nFlows, bShots));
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
