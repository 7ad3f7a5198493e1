// The settings that the "アレンジ" command can change with a variable: the
// catalogue of names and ranges per command kind, and the two access tables
// through which an arrangement reads and writes the arranged command.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"

class cEdFlowCmd;

class cArrangeParam {
public:
    void Set(const char* lpName, int nMin, int nMax)
    {
        m_strName = lpName;
        m_nMin = nMin;
        m_nMax = nMax;
    }

    cString m_strName;
    int m_nMin = 0;
    int m_nMax = 0;
};

// Indexed by family-0 command kind, then by parameter number.
extern cVector<cVector<cArrangeParam>> g_ArrangeCatalogue;
void BuildArrangeCatalogue();

const int ARRANGE_TABLE_SIZE = 40;
// Entry k - 2 serves kind k (kinds 2-41).
const int ARRANGE_FIRST_KIND = 2;

// Writes the current value of the setting, widened with its sign; a number
// the kind does not have, or a setting the command does not hold, writes nothing.
typedef void (*tGetArrangeParam)(int* lpOut, unsigned nParam, cEdFlowCmd& cmd);
// Stores the value truncated to the setting's width, without clamping to the
// catalogue's range; nothing for a number or setting that is not there.
typedef void (*tSetArrangeParam)(int nValue, unsigned nParam, cEdFlowCmd& cmd);

// Null entries: kinds that cannot be arranged.
extern const tGetArrangeParam g_GetArrangeParamTable[ARRANGE_TABLE_SIZE];
extern const tSetArrangeParam g_SetArrangeParamTable[ARRANGE_TABLE_SIZE];

// Through the tables, for any kind number: FALSE when the kind has no entry.
BOOL GetArrangeParam(int nKind, int* lpOut, unsigned nParam, cEdFlowCmd& cmd);
BOOL SetArrangeParam(int nKind, int nValue, unsigned nParam, cEdFlowCmd& cmd);
