// The choice lists that only conditions use. The subject, operand, scope,
// coordinate and reference-point lists are the shared ones of OptionTables.h;
// the targets of a distance condition are g_HeroSubjectTable.
#pragma once
#include "editor/data/OptionTable.h"

// Condition kinds by m_cKind; row 0 (no kind) is empty.
extern const cTextTable g_CondKindTable;
extern const cTextTable g_CompareTable;
// Kind 6: the situation holds or does not.
extern const cTextTable g_SituationCompareTable;
// Character variables 1 to 8, stored as row + 1.
extern const cTextTable g_CharaVarTable;
// Distance conditions.
extern const cTextTable g_DistDirectionTable;
extern const cTextTable g_DistInsideTable;
extern const cTextTable g_DistDisplayTable;
extern const cTextTable g_DistColorTable;
