#include "framework/Base.h"
#include "tests/support/ProcessBoxes.h"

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

BOOL CALLBACK CollectStaticText(HWND hWnd, LPARAM lParam)
{
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (_stricmp(szClass, "Static") == 0) {
        char szText[1024] = {};
        GetWindowTextA(hWnd, szText, sizeof(szText));
        std::string& str = *(std::string*)lParam;
        if (szText[0]) {
            str += str.empty() ? "" : "\n";
            str += szText;
        }
    }
    return TRUE;
}

} // namespace

HWND FindProcessBox(DWORD nProcessId)
{
    BOXSEARCH s = {nProcessId, nullptr};
    if (nProcessId) {
        EnumWindows(FindBoxProc, (LPARAM)&s);
    }
    return s.hBox;
}

void ReadProcessBox(HWND hBox, std::string* lpCaption, std::string* lpText)
{
    char szCaption[256] = {};
    GetWindowTextA(hBox, szCaption, sizeof(szCaption));
    *lpCaption = szCaption;
    lpText->clear();
    EnumChildWindows(hBox, CollectStaticText, (LPARAM)lpText);
}
