#include "framework/Base.h"
#include "editor/shell/Editor.h"
#include "editor/shell/DatabaseWindowHost.h"
#include "framework/Report.h"

#include "framework/DataFile.h"
#include "framework/Dialog.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PropSheet.h"
#include "framework/ScopedHandle.h"
#include "framework/SystemReport.h"
#include "framework/WindowList.h"
#include "editor/controls/Progress.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/BackupHold.h"
#include "editor/data/EditConfig.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ProjectFolders.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/SheetSize.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorMedia.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "resources/editor/shell/ShellIds.h"

#include <mmsystem.h>

namespace {

const char LOAD_FAILED_NEWER[] = "プロジェクトのロードに失敗しました！";
const char LOAD_FAILED[] = "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";
const char GVAL_FILE[] = "data\\GValInfo.dat";

cWindowList g_EditorWindows;
cSheetSize g_SheetSize;
BOOL g_bStartupComplete = FALSE;
const DWORD IDLE_FRAME_MS = 16;

// The one-page sheet the dialog scale is measured on.
class cMeasureSheet : public cPropSheet {
public:
    cMeasureSheet() : cPropSheet(1, nullptr, &g_EditorWindows), m_Page(IDD_SHEET_MEASURE, nullptr, WINDOW_KIND_PAGE,
                                                                        &g_EditorWindows)
    {
        AddPage(&m_Page);
    }
    cDialog m_Page;
};

void GetMeasureEnvironment(int* lpMajor, int* lpMinor, LOGFONTA* lpFont)
{
    char szName[256];
    GetOsName(szName, lpMajor, lpMinor);
    ZeroMemory(lpFont, sizeof(*lpFont));
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(*lpFont), lpFont, 0);
}

// The dialog scale: the stored one while it still holds, else measured anew
// and stored. TRUE when the stored scale was taken.
BOOL TakeSheetScale()
{
    int nMajor = 0, nMinor = 0;
    LOGFONTA font;
    GetMeasureEnvironment(&nMajor, &nMinor, &font);
    if (g_SheetSize.LoadIfValid(g_PathTable[PATH_SHEET_SIZE], nMajor, nMinor, font)) {
        SetDialogScale(g_SheetSize.m_dRateX, g_SheetSize.m_dRateY);
        WriteLog("Sheet Rate : OK");
        return TRUE;
    }
    double dX = 1.0, dY = 1.0;
    MeasureSheetScale(&dX, &dY);
    g_SheetSize.SetMeasured(dX, dY, nMajor, nMinor, font);
    SaveRecordOrSay(g_SheetSize, g_PathTable[PATH_SHEET_SIZE]);
    return FALSE;
}

// The end of a start-up that failed after the project folders were read.
BOOL FailStartup()
{
    g_bFatalError = TRUE;
    HWND hMain = g_hMainWnd;
    if (hMain && IsWindow(hMain)) {
        DestroyWindow(hMain);
    }
    return FALSE;
}

void RunIdle()
{
    for (cWindow* lpWindow : g_EditorWindows.GetWindows()) {
        if (lpWindow->HasWindow()) {
            lpWindow->OnFrame();
        }
    }
    cStageEditorWindow* lpMain = g_HostWindow.GetMainWindow();
    if (lpMain && lpMain->HasWindow()) {
        lpMain->OnFrame();
    }
    StepEditorDatabase();
}

BOOL IsIdleWorkWanted()
{
    cStageEditorWindow* lpMain = g_HostWindow.GetMainWindow();
    return (lpMain && lpMain->HasWindow() && lpMain->WantsIdle()) || EditorDatabaseWantsIdle();
}

} // namespace

cWindowList& GetEditorWindows()
{
    return g_EditorWindows;
}

BOOL IsStartupComplete()
{
    return g_bStartupComplete;
}

void MeasureSheetScale(double* lpRateX, double* lpRateY)
{
    *lpRateX = 1.0;
    *lpRateY = 1.0;
    SetDialogScale(1.0, 1.0);
    cPropSheet* lpSheet = new cMeasureSheet;
    g_EditorWindows.AddSheet(lpSheet, &lpSheet);
    if (lpSheet->Create()) {
        HWND hPage = lpSheet->GetCurrentPageWindow();
        RECT rc = { 0, 0, 0, 0 };
        if (hPage) {
            GetClientRect(hPage, &rc);
        }
        *lpRateX = SheetRate(393, rc.right - rc.left);
        *lpRateY = SheetRate(235, rc.bottom - rc.top);
        SendMessageA(lpSheet->GetSheetWindow(), WM_CLOSE, 0, 0);
    }
    // The window list deletes the closed sheet at its next filter pass.
    MSG msg = { nullptr, WM_NULL, 0, 0 };
    g_EditorWindows.PreTranslateMessage(&msg);
    if (lpSheet) {
        g_EditorWindows.RemoveSheet(lpSheet);
        delete lpSheet;
    }
    SetDialogScale(*lpRateX, *lpRateY);
}

BOOL InitEditor()
{
    SetDataVersion(DATA_VERSION, 0);
    SetFailureCloseMode(FAILURE_CLOSE_DESTROY);
    InstallBackupProgress();
    BuildArrangeCatalogue();
    if (!CreateDefaultData(nullptr)) {
        g_bFatalError = TRUE;
        return FALSE;
    }
    CreateStartupFolders();
    if (!g_EditConfig.LoadOrReset(g_PathTable[PATH_EDIT_CONFIG])) {
        WriteTraceF("EditConfig.Load 失敗");
    }
    if (!LoadProject()) {
        ErrorBox("%s", g_bFileTooNew ? LOAD_FAILED_NEWER : LOAD_FAILED);
        g_EditConfig.m_strLastStage = "";
        SaveRecordOrSay(g_EditConfig, g_PathTable[PATH_EDIT_CONFIG]);
        return FailStartup();
    }
    // A last stage that is there but cannot be read is held from the backup
    // (with those of earlier starts still as they were found).
    const char* lpLast = g_EditConfig.m_strLastStage.c_str();
    if (!LoadLastStage(lpLast) && *lpLast && GetFileAttributesA(lpLast) != INVALID_FILE_ATTRIBUTES) {
        HoldFileFromBackup(lpLast);
    }
    StartEditorMedia();
    if (!g_HostWindow.CreateHost()) {
        SystemResourceError();
        return FailStartup();
    }
    g_hMainWnd = g_HostWindow.GetHandle();
    cStageEditorWindow* lpEditor = new cStageEditorWindow;
    g_HostWindow.SetMainWindow(lpEditor);
    if (!lpEditor->CreateEditor(g_HostWindow.GetHandle())) {
        SystemResourceError();
        return FailStartup();
    }
    BOOL bStored = TakeSheetScale();
    if (bStored && g_EdPrjOption.m_bBackupOnStart == 1) {
        cBackupHold hold;
        hold.Load(g_lpBackupHoldPath);
        hold.DropChanged();
        if (!hold.Save(g_lpBackupHoldPath)) {
            WriteLog("%s を保存できませんでした", g_lpBackupHoldPath);
        }
        if (!hold.IsEmpty()) {
            // The last good backup stays until the damaged file is mended.
            WriteLog("「data」フォルダのバックアップを見送りました : %s が読み込めないままです",
                     hold.GetFiles()[0].c_str());
        } else {
            g_EdPrjOption.BackupOnStart(lpEditor->GetHandle(), FALSE, timeGetTime());
        }
    }
    WriteLog("Sheet Rate = (%lf,%lf)", GetDialogScaleWidth(), GetDialogScaleHeight());
    g_bStartupComplete = TRUE;
    return TRUE;
}

void ExitEditor()
{
    if (!g_bStartupComplete || g_bFatalError) {
        return;
    }
    g_EditConfig.m_strLastStage = g_EditBuffer.m_strStagePath;
    SaveRecordOrSay(g_EditConfig, g_PathTable[PATH_EDIT_CONFIG]);
    if (!SaveListFile(g_vGValNames, GVAL_FILE)) {
        WriteLog("%s の保存に失敗", GVAL_FILE);
        ErrorBox("%s の保存に失敗しました！", GVAL_FILE);
    }
}

int RunEditor(HINSTANCE hInstance)
{
    timeBeginPeriod(1);
    SetTraceFile(0, "EC_Editor.txt");
    char szLog[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH - 32, szLog);
    if (n == 0 || n >= MAX_PATH - 32) {
        timeEndPeriod(1);
        return 1;
    }
    lstrcatA(szLog, "\\Report_Editor.txt");
    if (!SetLogFile(szLog)) {
        timeEndPeriod(1);
        return 1;
    }
    WriteLog("App : ver %d", DATA_VERSION);
    // Measured beside the window's opening; in the log when this returns.
    cStartupReport report;
    report.Start();
    // A second editor on the same machine would overwrite the first one's saves.
    cHandle hMutex(CreateMutexA(nullptr, FALSE, "エディター"));
    if (hMutex && GetLastError() == ERROR_ALREADY_EXISTS
        && MesBox(nullptr, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n", "確認",
                  MB_YESNO | MB_ICONWARNING) != IDYES) {
        timeEndPeriod(1);
        return 0;
    }
    SetScrollBarIds(1008, 1009);
    if (InitEditor()) {
        MSG msg;
        for (;;) {
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    break;
                }
                if (!g_EditorWindows.PreTranslateMessage(&msg)) {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
                continue;
            }
            RunIdle();
            if (IsIdleWorkWanted()) {
                // A drag past an edge scrolls a step a frame, with or without messages.
                MsgWaitForMultipleObjects(0, nullptr, FALSE, IDLE_FRAME_MS, QS_ALLINPUT);
            } else {
                WaitMessage();
            }
        }
    }
    CloseEditorDatabase();
    ExitEditor();
    StopEditorMedia();
    g_HostWindow.SetMainWindow(nullptr);
    if (g_HostWindow.HasWindow()) {
        DestroyWindow(g_HostWindow.GetHandle());
    }
    timeEndPeriod(1);
    WriteLog("App : end");
    return 0;
}
