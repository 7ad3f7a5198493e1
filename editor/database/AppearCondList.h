// The appearance-condition list every data page shows (list 1044 with its
// buttons 1041 "挿入", 1042 "編集", 1043 "削除"): its commands, the
// condition editors opened beside it, and its popup menu.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"

class cWindowList;

// Makes the list the one the condition dialogs are placed beside, in the
// data window of the kind (DATA_WINDOW_...).
void PublishAppearCondList(cCtrlList<cCond>& list, int nDataWindow);
// A rebuilt page's list replaces its old one: a context that named the old
// list names the new one (the old one is about to go).
void ReplaceAppearCondList(const cCtrlList<cCond>& old, cCtrlList<cCond>& replacement);
// The list goes with its window: when the context names it, what the window
// published is cleared (the editor's services stay).
void WithdrawAppearCondList(const cCtrlList<cCond>& list);
// TRUE when the command was the list's own (done).
BOOL OnAppearCondCommand(cCtrlList<cCond>& list, WORD nId, WORD nCode, HWND hPage, cWindowList* lpWindows,
                         int nDataWindow);
// TRUE, after the box that says so, when the command pastes a clipboard that
// holds a 距離条件 (a block's conditions cannot have one).
BOOL RefusesDistancePaste(const cCtrlList<cCond>& list, WORD nId, HWND hPage);
