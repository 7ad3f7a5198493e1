#include "framework/Base.h"
#include "framework/Containers.h"

void ReportIndexError(const char* lpFormat, int nIndex, int nCount, int nElemSize, int nClose)
{
    cString str;
    str.Format(lpFormat, nIndex, nCount, nElemSize);
    ReportInternalError(str.GetStr(), nClose);
}
