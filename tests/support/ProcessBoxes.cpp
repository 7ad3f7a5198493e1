#include "framework/Base.h"
#include "tests/support/ProcessBoxes.h"

#include <vector>

namespace {

struct BOXSEARCH {
    DWORD nProcessId;
    HWND hBox;
    // Given: every box is collected here and the search goes on.
    std::vector<HWND>* lpAll;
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
        if (s->lpAll) {
            s->lpAll->push_back(hWnd);
            return TRUE;
        }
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
    BOXSEARCH s = { nProcessId, nullptr, nullptr };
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

std::string DescribeProcessBoxes(DWORD nProcessId)
{
    std::vector<HWND> vBoxes;
    BOXSEARCH s = { nProcessId, nullptr, &vBoxes };
    if (nProcessId) {
        EnumWindows(FindBoxProc, (LPARAM)&s);
    }
    std::string strOut;
    for (HWND hBox : vBoxes) {
        std::string strCaption, strText;
        ReadProcessBox(hBox, &strCaption, &strText);
        for (char& c : strText) {
            c = c == '\n' ? ' ' : c;
        }
        strOut += strCaption + ": " + strText + "\n";
    }
    return strOut.empty() ? "(none)\n" : strOut;
}
