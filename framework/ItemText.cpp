#include "framework/Base.h"
#include "framework/ItemText.h"
#include "framework/String.h"

namespace {
const int ITEM_TEXT_SIZE = 5120;
} // namespace

void GetItemTextStr(HWND hDlg, int nId, std::string& strOut, int nMax)
{
    char szText[ITEM_TEXT_SIZE] = "";
    int nSize = std::max(1, std::min(nMax, ITEM_TEXT_SIZE));
    // Read one byte more than kept, so a cut double-byte character can be seen.
    GetDlgItemTextA(hDlg, nId, szText, std::min(nSize + 1, ITEM_TEXT_SIZE));
    szText[CutAtCharBoundary(szText, nSize - 1)] = 0;
    strOut = szText;
}

void SetItemTextStr(HWND hDlg, int nId, const std::string& strText)
{
    SetDlgItemTextA(hDlg, nId, strText.c_str());
}
