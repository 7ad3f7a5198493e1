#include "framework/Base.h"
#include "editor/data/ReadRules.h"
#include "editor/data/EdFlow.h"

namespace {
// Written on the window thread before any record is read; the stage loader
// thread only reads them.
std::atomic<int> s_nRules(READ_RULES_EDITOR);
std::atomic<BOOL> s_bTestPlayFlowsKept(FALSE);
} // namespace

void SetReadRules(int nRules)
{
    s_nRules = nRules;
}

BOOL IsGameReadRules()
{
    return s_nRules == READ_RULES_GAME;
}

void SetTestPlayFlowsKept(BOOL bKept)
{
    s_bTestPlayFlowsKept = bKept;
}

BOOL DropsTestPlayFlows()
{
    return IsGameReadRules() && !s_bTestPlayFlowsKept;
}

void ApplyReadRulesToFlows(cVector<cEdFlow>& vFlows)
{
    if (DropsTestPlayFlows()) {
        RemoveTestPlayFlows(vFlows);
    }
}

void ApplyReadRulesToFlow(cEdFlow& flow)
{
    if (IsGameReadRules()) {
        flow.m_strMemo = "";
    }
}
