#include "framework/Base.h"
#include "tests/support/TestEnv.h"
#include "tests/support/PumpWait.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"

#include <map>

namespace {
std::map<HWND, int> s_CloseCounts;

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        s_CloseCounts[hWnd]++;
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
} // namespace

void ResetFrameworkState()
{
    g_bFatalError = FALSE;
    g_hMainWnd = nullptr;
    SetDataVersion(DATA_VERSION, 0);
    SetFailureCloseMode(FAILURE_CLOSE_POST);
}

cTestMainWindow::cTestMainWindow()
{
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ZtTestMain";
        RegisterClassA(&wc);
        s_bRegistered = true;
    }
    m_hWnd = CreateWindowA("ZtTestMain", "test", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    s_CloseCounts[m_hWnd] = 0;
}

cTestMainWindow::~cTestMainWindow()
{
    if (IsWindow(m_hWnd)) {
        DestroyWindow(m_hWnd);
    }
    s_CloseCounts.erase(m_hWnd);
}

void cTestMainWindow::Pump()
{
    WaitPostedHandled();
}

int cTestMainWindow::CloseCount() const
{
    auto it = s_CloseCounts.find(m_hWnd);
    return it == s_CloseCounts.end() ? 0 : it->second;
}

std::vector<std::string> ReadLines(const char* lpPath)
{
    std::vector<std::string> lines;
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        return lines;
    }
    std::string line;
    int c;
    while ((c = fgetc(fp)) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += (char)c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    fclose(fp);
    return lines;
}
