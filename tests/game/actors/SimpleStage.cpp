#include "framework/Base.h"
#include "tests/game/actors/SimpleStage.h"

cSimpleStage::cSimpleStage(int nCols, int nRows)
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

cSimpleStage* cSimpleStage::s_pCurrent = nullptr;

cSimpleStage::~cSimpleStage()
{
    // A stage made inside a test gives the test's stage back.
    s_pCurrent = m_pPrevious;
    SetStageServices(m_pPrevious);
    if (!m_pPrevious) {
        ResetCmdTables();
    }
}

void cSimpleStage::PutBlock(int nCol, int nRow, int nType)
{
    cBlockCell* lpCell = CellAtColRow(nCol, nRow);
    if (lpCell) {
        lpCell->m_sGraphic = 1;
        lpCell->m_cBlockType = (char)nType;
    }
}
