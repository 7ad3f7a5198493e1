// The one-line text of a condition, as every condition list shows it.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

class cCond;

// Appends the line of lpCond to strText (nothing for a null record). The
// subjects are those of the open data window; names outside their lists
// print empty.
void FormatCondLine(cString& strText, int nRow, const cCond* lpCond);
// The same, in the shape of a record list's row-text callback.
void CondRowText(cString& strText, int nRow, cCond* lpCond);
