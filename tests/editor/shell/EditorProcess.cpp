#include "framework/Base.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"

namespace {

struct FINDDATA {
    DWORD nPid;
    const char* lpClass;
    const char* lpCaption;
    HWND hFound;
};

BOOL CALLBACK FindProc(HWND hWnd, LPARAM lParam)
{
    FINDDATA* lpFind = (FINDDATA*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (nPid != lpFind->nPid || lstrcmpA(szClass, lpFind->lpClass) != 0 || !IsWindowVisible(hWnd)) {
        return TRUE;
    }
    if (lpFind->lpCaption) {
        char szCaption[256] = "";
        GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
        if (lstrcmpA(szCaption, lpFind->lpCaption) != 0) {
            return TRUE;
        }
    }
    lpFind->hFound = hWnd;
    return FALSE;
}

BOOL CALLBACK TextProc(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "Static") == 0) {
        char szText[1024] = "";
        GetWindowTextA(hWnd, szText, sizeof(szText));
        std::string* lpOut = (std::string*)lParam;
        if (szText[0]) {
            if (!lpOut->empty()) {
                *lpOut += "\n";
            }
            *lpOut += szText;
        }
    }
    return TRUE;
}

} // namespace

std::string StaticTexts(HWND hWnd)
{
    std::string strText;
    EnumChildWindows(hWnd, TextProc, (LPARAM)&strText);
    return strText;
}

cEditorProcess::cEditorProcess(const std::string& strFolder)
{
    std::string strCmd = "\"" + WinPath(ZT_EDITOR_EXE) + "\"";
    STARTUPINFOA si = { sizeof(si) };
    PROCESS_INFORMATION pi = {};
    if (CreateProcessA(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(), &si, &pi)) {
        m_hProcess = cHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        m_nPid = pi.dwProcessId;
    }
}

cEditorProcess::~cEditorProcess()
{
    if (m_hProcess && WaitForSingleObject(m_hProcess.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_hProcess.Get(), 1);
        WaitForSingleObject(m_hProcess.Get(), 5000);
    }
}

HWND cEditorProcess::WaitWindow(const char* lpClass, DWORD nMs, const char* lpCaption)
{
    DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < nMs) {
        FINDDATA find = { m_nPid, lpClass, lpCaption, nullptr };
        EnumWindows(FindProc, (LPARAM)&find);
        if (find.hFound) {
            return find.hFound;
        }
        if (WaitForSingleObject(m_hProcess.Get(), 50) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
    return nullptr;
}

std::string cEditorProcess::AnswerBox(int nAnswer)
{
    HWND hBox = WaitWindow("#32770");
    if (!hBox) {
        return "(no box)";
    }
    // Read once its texts are in place (or in 5 s).
    std::string strText;
    for (const DWORD nStart = GetTickCount(); GetTickCount() - nStart < 5000; Sleep(20)) {
        if (!(strText = StaticTexts(hBox)).empty()) {
            break;
        }
    }
    PostMessageA(hBox, WM_COMMAND, nAnswer, 0);
    // Wait for the box to go.
    for (int i = 0; i < 100 && IsWindow(hBox) && IsWindowVisible(hBox); i++) {
        Sleep(50);
    }
    return strText;
}

bool cEditorProcess::WaitExit(DWORD nMs)
{
    return WaitForSingleObject(m_hProcess.Get(), nMs) == WAIT_OBJECT_0;
}
