#include "framework/Base.h"
#include "game/media/DDMessages.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/media/DDContext.h"

void DDDebugErrorBox(const char* lpFormat, ...)
{
    if (!IsTraceEnabled()) {
        return;
    }
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    vsnprintf(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    ErrorBox("%s", szText);
}

void DDOutOfMemory()
{
    ErrorBox("メモリが不足しています！");
    FailAndPostClose();
}

void DDFailTextureCreation()
{
    if (lpDTCon && !lpDTCon->strTextureError.empty()) {
        ErrorBox("%s", lpDTCon->strTextureError.c_str());
    }
    FailAndPostClose();
}
