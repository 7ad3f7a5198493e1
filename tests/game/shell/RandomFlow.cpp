#include "framework/Base.h"
#include "tests/game/shell/RandomFlow.h"

#include "editor/data/Cond.h"
#include "editor/data/FlowCmdKinds.h"
#include "game/actors/FlowRun.h"

#include <string>

cEdFlow MakeRandomDrawFlow(char cScope)
{
    cEdFlow flow;
    flow.m_nTrigger = TRIGGER_ALWAYS;
    cCond random;
    random.m_cKind = COND_STATUS;
    random.m_cLeftType = 1;  // a variable
    random.m_cLeftScope = cScope == 'S' ? 1 : 0;
    random.m_sVarNo = 1;
    random.m_cRightType = 1; // a random value of 0..100
    random.m_nRandMin = 0;
    random.m_nRandMax = 100;
    random.m_cCompare = 3;   // C1 <= the draw
    flow.m_vecCond.push_back(random);
    const std::string strCode = std::string(1, cScope) + "1 = rand(0, 100) + rand(0, 3)";
    flow.m_vecCmd.push_back(MakeCodeCommand(strCode.c_str()));
    return flow;
}

cEdFlowCmd MakeCodeCommand(const char* lpText, int nTime)
{
    cEdFlowCmd code;
    code.m_nFamily = CMD_FAMILY_FLOW;
    code.m_nKind = CMD_CODE;
    code.m_strText = lpText;
    code.m_nTime = (short)nTime;
    return code;
}
