#include "framework/Base.h"
#include "editor/shell/OptionWindows.h"

#include "editor/shell/Editor.h"
#include "editor/shell/PaletteWindow.h"
#include "editor/shell/PrjOptionSheet.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/StageOptionDialog.h"
#include "editor/shell/SystemSettingsSheet.h"
#include "framework/Report.h"
#include "framework/WindowList.h"

#include <new>

namespace {

cPropSheet* s_lpPrjOptionSheet = nullptr;
cPropSheet* s_lpSystemSheet = nullptr;

void DisableEditorWindows(cStageEditorWindow* lpEditor)
{
    GetEditorWindows().EnableAll(FALSE);
    if (!lpEditor) {
        return;
    }
    for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
        cPaletteWindow* lpPalette = lpEditor->GetPalette(i);
        if (lpPalette && lpPalette->HasWindow()) {
            EnableWindow(lpPalette->GetHandle(), FALSE);
        }
    }
    lpEditor->Enable(FALSE);
}

void DeleteHeld(cPropSheet*& lpHeld)
{
    if (lpHeld) {
        cPropSheet* lpOld = lpHeld;
        lpHeld = nullptr;
        // Its destructor leaves the window list itself.
        delete lpOld;
    }
}

template <class S>
BOOL OpenSheet(cStageEditorWindow* lpEditor, cPropSheet*& lpHeld)
{
    DisableEditorWindows(lpEditor);
    DeleteHeld(lpHeld);
    S* lpSheet = new (std::nothrow) S(1, lpEditor, &GetEditorWindows(), &lpHeld);
    if (!lpSheet) {
        OutOfMemory();
        return FALSE;
    }
    lpHeld = lpSheet;
    if (!lpSheet->Create()) {
        DeleteHeld(lpHeld);
        if (lpEditor) {
            lpEditor->OnProjectOptionsClosed();
        }
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL OpenProjectOptions(cStageEditorWindow* lpEditor)
{
    return OpenSheet<cPrjOptionSheet>(lpEditor, s_lpPrjOptionSheet);
}

BOOL OpenSystemSettings(cStageEditorWindow* lpEditor)
{
    return OpenSheet<cSystemSettingsSheet>(lpEditor, s_lpSystemSheet);
}

INT_PTR RunEditOptions(cStageEditorWindow* lpEditor)
{
    cEditOptionDialog dlg(lpEditor, &GetEditorWindows());
    return dlg.DoModal(RUN_DISABLE_OTHERS);
}

INT_PTR RunStageOptions(cStageEditorWindow* lpEditor)
{
    cStageOptionDialog dlg(lpEditor, &GetEditorWindows());
    INT_PTR nResult = dlg.DoModal(RUN_DISABLE_OTHERS);
    if (lpEditor) {
        lpEditor->Redraw();
    }
    return nResult;
}

cPropSheet* GetProjectOptionsSheet()
{
    return s_lpPrjOptionSheet;
}

cPropSheet* GetSystemSettingsSheet()
{
    return s_lpSystemSheet;
}
