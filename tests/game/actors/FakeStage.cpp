#include "FakeStage.h"

cFakeStage::cFakeStage(int nCols, int nRows)
{
    m_ScrollX.SetUp(0, nCols);
    m_ScrollY.SetUp(1, nRows);
    m_nShift = 0;
    while ((1 << m_nShift) < nCols + 2 * MAP_MARGIN_CELLS) {
        m_nShift++;
    }
    m_Map.resize((size_t)(nRows + 2 * MAP_MARGIN_CELLS) << m_nShift);
    for (cBlockCell& c : m_Map) {
        c.m_sGraphic = 0;
        c.m_cBlockType = BLOCK_TYPE_NONE;
        c.m_cDisabledForce = BLOCK_NO_FORCE;
    }
    m_Random.Seed(1);
    m_pPrevious = s_pCurrent;
    s_pCurrent = this;
    if (!m_pPrevious) {
        ResetCmdTables();
    }
    SetStageServices(this);
}

cFakeStage* cFakeStage::s_pCurrent = nullptr;

cFakeStage::~cFakeStage()
{
    // A stage made inside a test gives the test's stage back.
    s_pCurrent = m_pPrevious;
    SetStageServices(m_pPrevious);
    if (!m_pPrevious) {
        ResetCmdTables();
    }
}

void cFakeStage::PutBlock(int nCol, int nRow, int nType)
{
    cBlockCell* lpCell = CellAtColRow(nCol, nRow);
    if (lpCell) {
        lpCell->m_sGraphic = 1;
        lpCell->m_cBlockType = (char)nType;
    }
}

void cTestActor::Place(const cEdChara* lpDef, double x, double y, int w, int h)
{
    cObj::Init(1, lpDef ? (int)lpDef->m_cControl : (int)CONTROL_COMPUTER, 0, lpDef ? lpDef->m_cForce : 1, 0, nullptr, 0, 0, 0,
               w, h, 32, 32, 1, lpDef ? lpDef->m_cFlight : 0, 0);
    cActor::Init(lpDef, x, y, 0);
    m_dX = x;
    m_dY = y;
    ClampX();
    ClampY();
    SetFlows(m_Def.m_vFlow, FALSE, 0);
}

cEdFlowCmd MakeCmd(int nKind, int nTime, BOOL bParallel)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_FLOW;
    cmd.m_nKind = (char)nKind;
    cmd.m_nTime = (short)nTime;
    cmd.m_bParallel = (char)bParallel;
    return cmd;
}

cEdFlowCmd MakeLoop(int nTimes, int nFollowing)
{
    cEdFlowCmd cmd = MakeCmd(CMD_LOOP, 0);
    cmd.m_vecParam.assign(2, 0);
    cmd.m_vecParam[0] = nTimes;
    cmd.m_vecParam[1] = nFollowing;
    return cmd;
}

cEdFlow MakeFlow(int nTrigger, const std::vector<cEdFlowCmd>& cmds, int nGroup, int nId)
{
    cEdFlow f;
    f.m_nTrigger = (char)nTrigger;
    f.m_nGroup = (char)nGroup;
    f.m_nId = (char)nId;
    f.m_vecCmd.assign(cmds.begin(), cmds.end());
    return f;
}
