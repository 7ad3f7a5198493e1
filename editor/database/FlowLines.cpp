#include "framework/Base.h"
#include "editor/database/FlowLines.h"
#include "editor/data/FlowTables.h"

namespace {

const char* const KEY_NAMES[KEYCOND_COUNT] = {
    "方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向", "アn", "Z", "X", "C", "V", "A", "S", "D", "F",
};
const char* const JUDGE_MARKS[] = { "+", "･", "/" };

// The label's letter; a number outside the table reads as none.
const char* Label(const cString* lpTable, int nValue)
{
    return nValue > 0 && nValue < FLOW_LABEL_COUNT ? lpTable[nValue].c_str() : "-";
}

} // namespace

void FormatFlowLine(cString& strText, const cEdFlow& flow)
{
    cString strLine;
    strLine.Format("×%d %s %s", (int)flow.m_vecCmd.size(), Label(g_FlowGroupTable, flow.m_nGroup),
                   Label(g_FlowIdTable, flow.m_nId));
    strText += strLine;
}

void FormatKeyCondLine(cString& strText, const cKeyCond& cond)
{
    cString strLine;
    if (cond.m_cPressInfinite) {
        strLine = "1～∞ ： ";
    } else {
        strLine.Format("%d～%d ： ", (int)cond.m_sPressMin, (int)cond.m_sPressMax);
    }
    const char* lpMark = (unsigned)cond.m_cJudge < 3 ? JUDGE_MARKS[(int)cond.m_cJudge] : JUDGE_MARKS[0];
    BOOL bListed = FALSE;
    for (size_t i = 0; i < cond.m_vKeyState.size() && i < (size_t)KEYCOND_COUNT; i++) {
        if (cond.m_vKeyState[i] == KEYSTATE_PRESSED) {
            strLine += KEY_NAMES[i];
            strLine += " ";
            strLine += lpMark;
            strLine += " ";
            bListed = TRUE;
        }
    }
    if (bListed) {
        // The last mark and its space go (every mark is one byte).
        strLine.resize(strLine.size() - 2);
    }
    strText += strLine;
}

void FlowRowText(cString& strText, int nIndex, cEdFlow* lpFlow)
{
    if (lpFlow) {
        FormatFlowLine(strText, *lpFlow);
    }
}

void KeyCondRowText(cString& strText, int nIndex, cKeyCond* lpCond)
{
    if (lpCond) {
        FormatKeyCondLine(strText, *lpCond);
    }
}
