// Text of dialog items as std::string.
#pragma once
#include "framework/Base.h"

// Reads at most nMax - 1 bytes (at most 5119), cut at a character boundary.
void GetItemTextStr(HWND hDlg, int nId, std::string& strOut, int nMax);
void SetItemTextStr(HWND hDlg, int nId, const std::string& strText);
