// A page's bound controls by item ID: found, enabled, asked.
#pragma once
#include "framework/Base.h"

class cControl;
class cDialog;

// The first of the page's controls with the ID, or null.
cControl* FindPageCtrl(const cDialog& page, WORD nId);
// Enables or greys the control (a numeric edit with its up-down); a missing
// ID is reported.
void EnablePageCtrl(const cDialog& page, WORD nId, BOOL bEnable);
BOOL IsPageCtrlEnabled(const cDialog& page, WORD nId);
