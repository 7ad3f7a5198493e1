// The end of a page's command cycle: bound controls store what they show, the
// record lists redraw, and the sheet hears of the change.
#pragma once
#include "framework/Base.h"

class cDialog;
class cCtrlListBase;

// When the command changed bound data (cDialog::GetNotifyControl), every
// control but the record lists stores its window's content and the page's
// record list (when given) writes its current-record copy back; then every
// record list syncs its count; then PSM_CHANGED goes to the page's parent,
// unless bNotice is FALSE or the command is no edit: one that comes before the
// page is set up or while it fills its controls, or a control's focus notice.
void FinishPageCommand(cDialog* lpPage, WPARAM wParam, cCtrlListBase* lpCurrentList = nullptr, BOOL bNotice = TRUE);
// A bound control's notice of focus or of its drop list opening or closing:
// it changes nothing the page shows.
BOOL IsFocusNotice(const cDialog& page, WPARAM wParam);
