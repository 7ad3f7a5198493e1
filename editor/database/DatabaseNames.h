// The name lines of the combos over database lists: "%s %s", a zero-padded
// number and the record's name.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"
#include "editor/controls/NumText.h"

// One line for each record from nFrom on, numbered index + nAdd with nDigits
// digits, after a first line lpFirst when it is given.
template <class T>
void MakeNameLines(cVector<cString>& vLines, const cVector<T>& vRecords, int nFrom, int nDigits, int nAdd,
                   const char* lpFirst)
{
    vLines.clear();
    if (lpFirst) {
        vLines.push_back(lpFirst);
    }
    for (int i = nFrom; i < (int)vRecords.size(); i++) {
        cString strNumber;
        NumToStrZero<int>(strNumber, i + nAdd, nDigits);
        cString strLine;
        strLine.Format("%s %s", strNumber.c_str(), vRecords[(size_t)i].m_strName.c_str());
        vLines.push_back(strLine);
    }
}
