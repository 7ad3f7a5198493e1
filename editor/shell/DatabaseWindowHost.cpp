#include "framework/Base.h"
#include "editor/shell/DatabaseWindowHost.h"
#include "editor/data/ProjectPaths.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/shell/CharaGraphics.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/Editor.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorMedia.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/WorldMapWindow.h"
#include "framework/Window.h"
#include "framework/WindowList.h"

#include <mmsystem.h>
#include <vector>

namespace {

cPropSheet* g_lpDatabaseSlot = nullptr;
// The chip page's sheet, read again each time the window opens.
cDib g_WorldChipSheet;
// The windows that were shown when the database window opened: exactly these
// come back (a palette the author had closed stays closed).
std::vector<HWND> g_vHidden;
const DWORD DATABASE_STEP_MS = 1000 / 60;
DWORD g_nLastStep = 0;

void OnDatabaseWindowClosed()
{
    for (HWND hWnd : g_vHidden) {
        if (IsWindow(hWnd)) {
            ShowWindow(hWnd, SW_SHOWNA);
        }
    }
    g_vHidden.clear();
    GetEditorWindows().EnableAll(TRUE);
    cStageEditorWindow* lpMain = g_HostWindow.GetMainWindow();
    if (lpMain && lpMain->HasWindow()) {
        lpMain->OnDatabaseClosed();
    }
}

// The file now holds the map as the world-map editor shows it: nothing of
// it is unsaved any more.
void OnWorldMapSaved()
{
    g_EditBuffer.m_bWorldMapChanged = 0;
    cStageEditorWindow* lpMain = g_HostWindow.GetMainWindow();
    cWorldMapWindow* lpWorld = lpMain ? lpMain->GetWorldMap() : nullptr;
    if (lpWorld && lpWorld->HasWindow()) {
        lpWorld->Redraw();
    }
}

} // namespace

BOOL OpenEditorDatabase(cStageEditorWindow* lpEditor)
{
    // A window still open goes first (its end shows the hidden windows
    // again), so what is recorded below is what the author had open.
    CloseEditorDatabase();
    g_vHidden.clear();
    for (cWindow* lpWindow : GetEditorWindows().GetWindows()) {
        if (lpWindow->HasWindow() && IsWindowVisible(lpWindow->GetHandle())) {
            g_vHidden.push_back(lpWindow->GetHandle());
        }
    }
    LoadSheetPicture(g_WorldChipSheet, WORLD_CHIP_PICTURE);
    DATABASEWINDOWPROJECT project = { &g_EdDatabase, &g_EdWorldMap, g_PathTable[PATH_WORLD_MAP],
                                      &g_EditorBgm, &g_EditorSound, OnDatabaseWindowClosed,
                                      LoadCharaSpecialBitmaps, &g_WorldChipSheet, OnWorldMapSaved };
    SetDatabaseWindowProject(project);
    return OpenDatabaseWindow(lpEditor, &g_lpDatabaseSlot, &GetEditorWindows());
}

cPropSheet* GetEditorDatabaseWindow()
{
    return g_lpDatabaseSlot;
}

void StepEditorDatabase()
{
    cDatabaseSheet* lpSheet = static_cast<cDatabaseSheet*>(g_lpDatabaseSlot);
    if (!lpSheet || !lpSheet->GetCurrentPageWindow()) {
        return;
    }
    // A tick is 1/60 s: messages arriving faster do not speed the previews.
    DWORD nNow = timeGetTime();
    if (nNow - g_nLastStep < DATABASE_STEP_MS) {
        return;
    }
    g_nLastStep = nNow;
    lpSheet->OnIdle(1);
}

BOOL EditorDatabaseWantsIdle()
{
    cDatabaseSheet* lpSheet = static_cast<cDatabaseSheet*>(g_lpDatabaseSlot);
    return lpSheet && lpSheet->GetCurrentPageWindow() && lpSheet->WantsIdle();
}

void CloseEditorDatabase()
{
    cPropSheet* lpSheet = g_lpDatabaseSlot;
    g_lpDatabaseSlot = nullptr;
    // Its entry in the window list goes with it.
    delete lpSheet;
    g_vHidden.clear();
}
