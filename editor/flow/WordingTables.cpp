#include "framework/Base.h"
#include "editor/flow/WordingTables.h"

#include "editor/data/CondTables.h"
#include "editor/data/FlowCmdKinds.h"

// The data layer keeps the same words for the files' choice tables; these are
// views of them, so a dialog and a list line can never word a code apart.
const cString* CharaVarWords() { return g_CharaVarTable.GetRows(); }
const cString* OperationWords() { return g_CalcOpTable; }
const cString* ComparisonWords() { return g_CompareTable.GetRows(); }
const cString* TruthWords() { return g_SituationCompareTable.GetRows(); }

int WordCount(const cString* lpWords)
{
    int n = 0;
    while (!lpWords[n].empty()) {
        n++;
    }
    return n;
}

const cString& WordAt(const cString* lpWords, int nIndex)
{
    const int nCount = WordCount(lpWords);
    return (nIndex >= 0 && nIndex < nCount) ? lpWords[nIndex] : lpWords[nCount];
}
