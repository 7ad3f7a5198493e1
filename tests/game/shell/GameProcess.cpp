#include "framework/Base.h"
#include "tests/game/shell/GameProcess.h"

#include "tests/support/TestEnv.h"

namespace {

struct BOXSEARCH {
    DWORD nProcessId;
    HWND hBox;
};

BOOL CALLBACK FindBoxProc(HWND hWnd, LPARAM lParam)
{
    BOXSEARCH* s = (BOXSEARCH*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (nPid == s->nProcessId && strcmp(szClass, "#32770") == 0 && IsWindowVisible(hWnd)) {
        s->hBox = hWnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND cGameProcess::FindBox() const
{
    BOXSEARCH s = {m_nProcessId, nullptr};
    EnumWindows(FindBoxProc, (LPARAM)&s);
    return s.hBox;
}

bool LogHas(const std::string& strLog, const char* lpText)
{
    for (const std::string& l : ReadLines(strLog.c_str())) {
        if (l.find(lpText) != std::string::npos) {
            return true;
        }
    }
    return false;
}
