#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/data/GameDatabase.h"
#include "game/stage/PlayScreenDraw.h"

cEdBlock MakeBlock(int x, int y, int nType)
{
    cEdBlock b;
    b.m_sCellX = (short)x;
    b.m_sCellY = (short)y;
    b.m_sGraphic = 1;
    b.m_cBlockType = (char)nType;
    b.m_cDisabledForce = BLOCK_NO_FORCE;
    return b;
}

cEdChara MakeChara(int x, int y, int nControl)
{
    cEdChara c;
    c.m_sCellX = (short)x;
    c.m_sCellY = (short)y;
    c.m_sGraphic = 1;
    c.m_cControl = (char)nControl;
    c.m_cForce = nControl == CONTROL_PLAYER ? 0 : 1;
    c.m_nCarryItem = -1;
    c.m_nHp = 10;
    return c;
}

cEdFlowCmd MakeFlowCommand(int nKind, int nParam, int nTime)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_FLOW;
    cmd.m_nKind = (char)nKind;
    cmd.m_vecParam.assign(1, nParam);
    cmd.m_nTime = (short)nTime;
    return cmd;
}

void AddOneCommandFlow(cEdChara& c, int nTrigger, const cEdFlowCmd& cmd)
{
    cEdFlow f;
    f.m_nTrigger = (char)nTrigger;
    f.m_vecCmd.push_back(cmd);
    c.m_vFlow.push_back(f);
}

cEdStage MakeStage(int w, int h, int S, int hx, int hy, int nFloor)
{
    cEdStage st;
    st.Reset();
    st.RebuildLayers(w, h);
    st.m_vBlockCell.clear();
    st.m_vCharaCell.clear();
    st.m_vItemCell.clear();
    st.m_dGravity = 0.4;
    st.SetHitLevel(S);
    st.m_nTimeLimitOn = 0;
    for (int x = 0; nFloor >= 0 && x < w; x++) {
        st.m_vBlockCell.push_back(MakeBlock(x, nFloor));
    }
    st.m_vCharaCell.push_back(MakeChara(hx, hy, CONTROL_PLAYER));
    return st;
}

void PlayAndDraw(cStagePlay& play, const cPlayScreenSurfaces* lpSurfaces)
{
    static const cPlayScreenSurfaces s_None;
    play.m_nFrameResult = PLAY_GO_ON;
    play.Update(0, 0);
    if (play.m_nFrameResult == PLAY_GO_ON) {
        play.DrawScreen(nullptr, lpSurfaces ? *lpSurfaces : s_None, FALSE, TRUE, TRUE);
    }
}

cGrowDeathEffect::cGrowDeathEffect()
{
    g_Database.m_vCharaEffects.assign(2, cEdCharaEffect());
    cEdCharaEffect& grow = g_Database.m_vCharaEffects[1];
    grow.m_nKind = 11;
    grow.m_anParam[0] = 1;
    grow.m_anParam[1] = 32;
    grow.m_anParam[2] = 38;
    g_vCharaEffectsWork = g_Database.m_vCharaEffects;
    BuildCharaEffectRunTables(g_vCharaEffectRuns, g_vCharaEffectWorkRuns);
}

cGrowDeathEffect::~cGrowDeathEffect()
{
    g_Database.m_vCharaEffects.clear();
    g_vCharaEffectsWork.clear();
    g_vCharaEffectRuns.clear();
    g_vCharaEffectWorkRuns.clear();
}

void cGrowDeathEffect::Attach(cPlayScreenSurfaces& s) const { s.m_pCharaEffects = &g_vCharaEffectsWork; }
