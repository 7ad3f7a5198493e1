#include "framework/Base.h"
#include "editor/database/GraphicRules.h"
#include "editor/data/Database.h"
#include "editor/data/EdObjectTables.h"
#include "editor/database/DataContext.h"
#include "editor/database/GraphicDialog.h"
#include "editor/database/PageControls.h"
#include "framework/Dialog.h"

#include <algorithm>
#include <climits>

short LastSpecialBitmapNumber(const cEdDatabase* lpDb)
{
    int nBitmaps = lpDb ? (int)lpDb->m_vBmpCharaExcs.size() : 0;
    return (short)std::min(std::max(1, nBitmaps - 1), (int)SHRT_MAX);
}

void ApplyGraphicKindRule(cDialog& page, cCtrlEditVal<short>& graphic, cCtrlEditVal<short>& frame, int nKind,
                          WORD nListId)
{
    if (nKind == GRAPHIC_KIND_CHARA) {
        graphic.SetRange(1, 119);
        frame.SetRange(0, 39);
        frame.Enable(TRUE);
        EnablePageCtrl(page, nListId, TRUE);
    } else if (nKind == GRAPHIC_KIND_SPECIAL) {
        graphic.SetRange(1, LastSpecialBitmapNumber(GetDataEditorProject().lpDatabase));
        frame.SetRange(0, 239);
        frame.Enable(TRUE);
        EnablePageCtrl(page, nListId, FALSE);
    } else {
        graphic.SetRange(1, 119);
        frame.Enable(FALSE);
        EnablePageCtrl(page, nListId, TRUE);
    }
    // The shown values follow the new ranges.
    graphic.OnChange();
    frame.OnChange();
}

void ApplyMarkShownRule(cDialog& page, int nMarkKind, WORD nMarkNoId, WORD nListId)
{
    EnablePageCtrl(page, nMarkNoId, nMarkKind != 0);
    EnablePageCtrl(page, nListId, nMarkKind != 0);
}

BOOL PickIntoEdit(cDialog& page, cCtrlEditVal<short>& edit, int nSheet, BOOL bKind, WORD nButtonId)
{
    short sNumber = edit.GetValue();
    BOOL bPicked = bKind ? PickGraphic(&sNumber, nSheet, &page, FindPageCtrl(page, nButtonId))
                         : PickGraphicOnSheet(&sNumber, nSheet, &page, FindPageCtrl(page, nButtonId));
    if (bPicked) {
        edit.SetValue(sNumber);
        edit.ControlToData();
    }
    return bPicked;
}
