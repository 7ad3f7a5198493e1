#include "framework/Base.h"
#include "framework/Report.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"

BOOL WriteLogAndError(const char* lpFormat, ...)
{
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    BOOL bOk = WriteLogAndTraceV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    if (bOk) {
        ErrorBox("%s", szText);
    }
    return bOk;
}

void OutOfMemory()
{
    ErrorBoxText("メモリが不足しています！");
    FailAndPostClose();
}

void SystemResourceError()
{
    DebugErrorBox("システムリソース不足です！");
    MessageBeep(MB_OK);
    FailAndPostClose();
}
