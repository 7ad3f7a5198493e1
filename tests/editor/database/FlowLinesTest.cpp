#include "framework/Base.h"
#include "editor/database/FlowLines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

cEdFlow Flow(int nCmds, int nGroup, int nId)
{
    cEdFlow flow;
    flow.m_vecCmd.resize((size_t)nCmds);
    flow.m_nGroup = (char)nGroup;
    flow.m_nId = (char)nId;
    return flow;
}

cKeyCond Keys(int nMin, int nMax, BOOL bInfinite, int nJudge, std::initializer_list<std::pair<int, int>> states)
{
    cKeyCond cond;
    cond.m_sPressMin = (short)nMin;
    cond.m_sPressMax = (short)nMax;
    cond.m_cPressInfinite = (char)bInfinite;
    cond.m_cJudge = (char)nJudge;
    for (const auto& s : states) {
        cond.m_vKeyState[(size_t)s.first] = (BYTE)s.second;
    }
    return cond;
}

TEST(FlowLines, TheFlowLineCountsCommandsAndNamesGroupAndId)
{
    struct {
        cEdFlow flow;
        const char* lpText;
    } cases[] = {
        { Flow(0, 0, 0), "×0 - -" },
        { Flow(3, 1, 2), "×3 a B" },
        { Flow(12, 26, 26), "×12 z Z" },
        // Labels outside the tables read as none.
        { Flow(1, 27, -1), "×1 - -" },
    };
    for (const auto& c : cases) {
        cString s;
        FormatFlowLine(s, c.flow);
        EXPECT_EQ(c.lpText, s);
    }
}

TEST(FlowLines, TheKeyConditionLineListsThePressedKeysJoinedByTheJudgementMark)
{
    struct {
        cKeyCond cond;
        const char* lpText;
    } cases[] = {
        { Keys(1, 10, FALSE, 0, { { KEYCOND_RIGHT, 1 }, { KEYCOND_Z, 1 } }), "1～10 ： → + Z " },
        // Infinite with no key pressed: nothing is taken off.
        { Keys(5, 9, TRUE, 0, {}), "1～∞ ： " },
        { Keys(5, 9, TRUE, 1, { { KEYCOND_DIR_NEUTRAL, 1 }, { KEYCOND_ACTION_NEUTRAL, 1 } }), "1～∞ ： 方n ･ アn " },
        // Released keys are not listed.
        { Keys(0, 3, FALSE, 2, { { KEYCOND_LEFT_UP, 1 }, { KEYCOND_X, 2 }, { KEYCOND_F, 1 } }), "0～3 ： ←↑ / F " },
        { Keys(2, 2, FALSE, 0, { { KEYCOND_ANY_DIR, 1 } }), "2～2 ： 方向 " },
        { Keys(2, 4, FALSE, 0, { { KEYCOND_A, 2 } }), "2～4 ： " },
    };
    for (const auto& c : cases) {
        cString s;
        FormatKeyCondLine(s, c.cond);
        EXPECT_EQ(c.lpText, s);
    }
}

} // namespace
