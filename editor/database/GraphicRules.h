// The graphic rules the record pages share: the number and frame
// ranges of a graphic kind, the mark number that goes with a shown mark, and
// a pick from the graphic picker into a number edit.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"

class cDialog;
class cEdDatabase;

// The highest number a "専用bmp" graphic may take: the last entry of the
// special-bitmap list, and 1 while the list holds only its "none" entry 0,
// so the range is never empty.
short LastSpecialBitmapNumber(const cEdDatabase* lpDb);

// Ranges the number and frame edits and enables the frame and the "一覧"
// button (nListId) for the graphic kind; the shown values follow the ranges.
void ApplyGraphicKindRule(cDialog& page, cCtrlEditVal<short>& graphic, cCtrlEditVal<short>& frame, int nKind,
                          WORD nListId);
// The mark number and its "一覧" enabled exactly while a mark is shown.
void ApplyMarkShownRule(cDialog& page, int nMarkKind, WORD nMarkNoId, WORD nListId);
// The picker (bKind: on the sheet of a graphic kind, else on sheet nSheet)
// placed at the button; a pick goes into the edit. TRUE on a pick.
BOOL PickIntoEdit(cDialog& page, cCtrlEditVal<short>& edit, int nSheet, BOOL bKind, WORD nButtonId);
