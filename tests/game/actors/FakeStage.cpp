#include "framework/Base.h"
#include "FakeStage.h"
#include "framework/Failure.h"
#include "framework/Log.h"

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

void PlaceHero(cSimpleStage& stage, cPlayer& p, double x, double y)
{
    cEdChara hero;
    hero.m_cControl = CONTROL_PLAYER;
    p.Init(1, &hero, x, y, nullptr);
    stage.m_pPlayer = &p;
}

cFailureWatch::cFailureWatch()
{
    ResetFrameworkState();
    g_hMainWnd = m_Window.Handle();
}

cFailureWatch::~cFailureWatch()
{
    ResetFrameworkState();
}

::testing::AssertionResult cFailureWatch::Took(const char* lpLine)
{
    const std::vector<std::string> lines = ReadLines(GetLogFile());
    const std::string last = lines.empty() ? std::string() : lines.back();
    const BOOL bFlag = g_bFatalError;
    m_Window.Pump();
    const int nCloses = m_Window.CloseCount() - m_nCloses;
    m_nCloses = m_Window.CloseCount();
    g_bFatalError = FALSE;
    if (last != lpLine || !bFlag || nCloses < 1) {
        return ::testing::AssertionFailure() << "log \"" << last << "\", flag " << bFlag << ", closes " << nCloses;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult cFailureWatch::Clean()
{
    m_Window.Pump();
    const int nCloses = m_Window.CloseCount() - m_nCloses;
    m_nCloses = m_Window.CloseCount();
    if (g_bFatalError || nCloses) {
        return ::testing::AssertionFailure() << "flag " << (BOOL)g_bFatalError << ", closes " << nCloses;
    }
    return ::testing::AssertionSuccess();
}
