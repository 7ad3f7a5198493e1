#include "framework/Base.h"
#include "editor/data/ReadRules.h"
#include "editor/data/EdFlow.h"
#include "framework/DataFile.h"

namespace {
// Written on the window thread before any record is read; each file opened
// afterwards takes them (as the framework's read rules value), so a reader on
// another thread asks the file it reads.
std::atomic<int> s_nRules(READ_RULES_EDITOR);
std::atomic<BOOL> s_bTestPlayFlowsKept(FALSE);

const int RULE_GAME = 1;
const int RULE_TEST_PLAY_FLOWS_KEPT = 2;

void PublishRules()
{
    SetDataReadRules((s_nRules == READ_RULES_GAME ? RULE_GAME : 0) |
                     (s_bTestPlayFlowsKept ? RULE_TEST_PLAY_FLOWS_KEPT : 0));
}
} // namespace

void SetReadRules(int nRules)
{
    s_nRules = nRules;
    PublishRules();
}

BOOL IsGameReadRules()
{
    return s_nRules == READ_RULES_GAME;
}

BOOL IsGameReadRules(FILE* fp)
{
    return (DataReadRules(fp) & RULE_GAME) != 0;
}

void SetTestPlayFlowsKept(BOOL bKept)
{
    s_bTestPlayFlowsKept = bKept;
    PublishRules();
}

BOOL DropsTestPlayFlows()
{
    return IsGameReadRules() && !s_bTestPlayFlowsKept;
}

BOOL DropsTestPlayFlows(FILE* fp)
{
    return DataReadRules(fp) == RULE_GAME;
}

void ApplyReadRulesToFlows(cVector<cEdFlow>& vFlows, FILE* fp)
{
    if (DropsTestPlayFlows(fp)) {
        RemoveTestPlayFlows(vFlows);
    }
}

void ApplyReadRulesToFlow(cEdFlow& flow, FILE* fp)
{
    if (IsGameReadRules(fp)) {
        flow.m_strMemo = "";
    }
}
