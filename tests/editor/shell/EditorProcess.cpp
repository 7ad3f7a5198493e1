#include "framework/Base.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/PumpWait.h"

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
    HWND hFound = nullptr;
    PumpUntil(
        [&] {
            FINDDATA find = { m_nPid, lpClass, lpCaption, nullptr };
            EnumWindows(FindProc, (LPARAM)&find);
            hFound = find.hFound;
            return hFound || Ended();
        },
        nMs);
    return hFound;
}

bool cEditorProcess::Ended() const
{
    return !m_hProcess || WaitForSingleObject(m_hProcess.Get(), 0) == WAIT_OBJECT_0;
}

std::string cEditorProcess::AnswerBox(int nAnswer, const char* lpCaption, DWORD nMs)
{
    HWND hBox = WaitWindow("#32770", nMs, lpCaption);
    if (!hBox) {
        return "(no box)";
    }
    // Read once its texts are in place (or in 5 s).
    std::string strText;
    PumpUntil([&] { return !(strText = StaticTexts(hBox)).empty(); }, 5000);
    PostMessageA(hBox, WM_COMMAND, nAnswer, 0);
    // Wait for the box to go.
    PumpUntil([&] { return !IsWindow(hBox) || !IsWindowVisible(hBox); }, 5000);
    return strText;
}

bool cEditorProcess::WaitExit(DWORD nMs)
{
    return Started() && PumpUntil([&] { return Ended(); }, nMs);
}
