#include "framework/Base.h"
#include "game/actors/StageServices.h"
#include "editor/data/EdSystem.h"

#include <cmath>

BOOL cPlayConstants::Validate(cString* lpWhy) const
{
    const char* lpBad = nullptr;
    if (m_nSteps < 1 || !(m_dSteps >= 1.0) || !std::isfinite(m_dSteps)) {
        lpBad = "sub-steps per frame";
    } else if (!(m_dTime > 0) || !std::isfinite(m_dTime)) {
        lpBad = "time factor";
    } else if (!(m_dGravity > 0) || !std::isfinite(m_dGravity)) {
        lpBad = "gravity";
    } else if (!(m_dFrictionScale > 0) || !std::isfinite(m_dFrictionScale)) {
        lpBad = "friction scale";
    } else if (!std::isfinite(m_dMaxSpeed) || !std::isfinite(m_dStageGravity)) {
        lpBad = "maximum speed or stage gravity";
    }
    if (lpBad && lpWhy) {
        lpWhy->Format("Play constant out of range: %s", lpBad);
    }
    return lpBad == nullptr;
}

void cScroll::SetUp(int nAxis, int nStageCells)
{
    m_nAxis = nAxis;
    m_nViewSize = nAxis == 0 ? VIEW_WIDTH : VIEW_HEIGHT;
    m_nMargin = MAP_MARGIN_CELLS;
    m_nCells = nStageCells + 2 * MAP_MARGIN_CELLS;
    m_nExtent = nStageCells * CELL_SIZE + 2 * MAP_MARGIN_CELLS * CELL_SIZE;
    m_nDefaultLower = MAP_MARGIN_CELLS * CELL_SIZE;
    m_nDefaultUpper = (nStageCells + MAP_MARGIN_CELLS) * CELL_SIZE;
    if (m_nDefaultUpper < 0) {
        m_nDefaultUpper = 0;
    }
    m_nLower = m_nDefaultLower;
    m_nUpper = m_nDefaultUpper;
    m_dPos = m_nLower;
    m_bAtLimit = 0;
    m_dAutoSpeed = 0;
    int nShift = 0;
    while ((1 << nShift) < m_nCells && nShift < 30) {
        nShift++;
    }
    m_nStride = nAxis == 0 ? (1 << nShift) : m_nCells;
    m_nShift = nAxis == 0 ? nShift : 0;
    m_bAuto = 0;
}

void cScroll::Clamp()
{
    if (m_dPos <= m_nLower) {
        m_dPos = m_nLower;
        m_bAtLimit = 1;
    } else if (m_dPos + m_nViewSize >= m_nUpper) {
        m_dPos = m_nUpper - m_nViewSize;
        if (m_dPos < m_nLower) {
            m_dPos = m_nLower;
        }
        m_bAtLimit = 1;
    } else {
        m_bAtLimit = 0;
    }
}

void cScroll::Step()
{
    m_dPos += m_dAutoSpeed;
    Clamp();
}

void cScroll::SetAutoScroll(BOOL bOn, int nValue, double dTimeFactor)
{
    if (bOn && dTimeFactor > 0) {
        m_dAutoSpeed = nValue * 0.1 / dTimeFactor;
        m_bAuto = 1;
    } else {
        m_dAutoSpeed = 0.0;
        m_bAuto = 0;
    }
}

void cScroll::SetLimits(int nLow, int nHigh, BOOL bLow, BOOL bHigh)
{
    m_nLower = m_nDefaultLower + (bLow ? nLow * CELL_SIZE : 0);
    if (bHigh) {
        m_nUpper = m_nDefaultLower + (nHigh + 1) * CELL_SIZE;
        if (m_nUpper < m_nLower) {
            m_nUpper = m_nLower;
        }
    } else {
        m_nUpper = m_nDefaultUpper;
    }
}

BOOL ReadCompatSwitch(const cEdSystem& s, int n)
{
    const int* lpSwitch = CompatSwitch(s, n);
    return lpSwitch && *lpSwitch != 0;
}

cBlockCell* cStageServices::CellAtPixel(double x, double y)
{
    if (!(x >= 0) || !(y >= 0) || x >= 2147483647.0 || y >= 2147483647.0) {
        return nullptr;
    }
    return CellAtColRow((int)x >> 5, (int)y >> 5);
}

cBlockCell* cStageServices::CellAtColRow(int nCol, int nRow)
{
    int nShift = MapShift();
    if (nCol < 0 || nRow < 0 || nShift < 0 || nShift > 24 || nCol >= (1 << nShift)) {
        return nullptr;
    }
    long long nIndex = (long long)nCol + ((long long)nRow << nShift);
    if (nIndex > 0x7FFFFFFF) {
        return nullptr;
    }
    return CellAt((int)nIndex);
}

namespace {

// The stage while none is being played: no blocks, default constants.
class cInertStage : public cStageServices {
public:
    class cSilentReporter : public cErrorReporter {
    public:
        void Error(const char*) override {}
        void Debug(const char*) override {}
    };

    const cPlayConstants& Constants() override { return m_Constants; }
    cScroll& ScrollX() override { return m_ScrollX; }
    cScroll& ScrollY() override { return m_ScrollY; }
    BOOL Compat(int) override { return FALSE; }
    cLogicRandom& Random() override { return m_Random; }
    cErrorReporter& Errors() override { return m_Reporter; }
    int MapShift() override { return 0; }
    cBlockCell* CellAt(int) override { return nullptr; }
    BOOL IsBlockEnabled(cBlockCell&) override { return TRUE; }
    BOOL CheckFlowConditions(cActor&, cFlowRun&) override { return FALSE; }
    const cActorInput& Input(int) override { return m_Input; }
    int AnimeLength(int) override { return 0; }
    const cAnimPatternTable* AnimePatterns(int) override { return nullptr; }
    cVector<int>& CommonVars() override { return m_CommonVars; }
    cVector<int>& StageVars() override { return m_StageVars; }
    cPlayStatus& Status() override { return m_Status; }
    cActor* FirstPlayer() override { return nullptr; }
    cActor* FindCharaById(int) override { return nullptr; }
    cActor* FindPlayerById(int) override { return nullptr; }
    int& EndCode() override { return m_nEndCode; }
    const cHitRanges& HitRanges() override { return m_HitRanges; }
    cVector<char>& ActivationSwitches() override { return m_Switches; }
    int SubStep() override { return 1; }
    int& ListMessageShown() override { return m_nListMessage; }
    cHitRanges m_HitRanges;
    cVector<char> m_Switches = cVector<char>(60, 0);
    int m_nListMessage = 0;
    int ApplyItemToPlayer(cItem&) override { return 0; }
    void AddContactEffect(int, const cRectD&, const cRectD&, int) override {}
    int m_nEndCode = 0;
    cVector<cActor*>& FactionList(int) override
    {
        m_NoActors.clear();
        return m_NoActors;
    }

    cVector<int> m_CommonVars, m_StageVars;
    cPlayStatus m_Status;
    cVector<cActor*> m_NoActors;
    cPlayConstants m_Constants;
    cScroll m_ScrollX, m_ScrollY;
    cLogicRandom m_Random;
    cSilentReporter m_Reporter;
    cActorInput m_Input;
};

} // namespace

cStageServices* g_lpStageServices = nullptr;

cStageServices& InertStage()
{
    static cInertStage s_Inert;
    return s_Inert;
}

void SetStageServices(cStageServices* lpStage)
{
    g_lpStageServices = lpStage;
}
