#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "framework/Containers.h"

void ErrorBox(const char* lpFormat, ...)
{
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    vsnprintf(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    MessageBoxA(g_hMainWnd, szText, "エラー", MB_OK | MB_ICONERROR);
}
