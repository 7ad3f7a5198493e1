// The four wording tables of conditions and commands: character variables,
// operations, comparisons and truth. Each is an array of strings ended by an
// empty string, so a combo can take it as its name array; a code outside a
// table reads as the empty closing string.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

// First data value 1: variable n is entry n - 1.
const int CHARA_VAR_FIRST = 1;

const cString* CharaVarWords();
const cString* OperationWords();
const cString* ComparisonWords();
const cString* TruthWords();

// The number of entries before the closing empty string.
int WordCount(const cString* lpWords);
// Entry nIndex, or the closing empty string when nIndex is outside the table.
const cString& WordAt(const cString* lpWords, int nIndex);
