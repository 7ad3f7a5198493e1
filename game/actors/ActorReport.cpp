#include "framework/Base.h"
#include "game/actors/ActorReport.h"
#include "framework/Log.h"

#include <cstdarg>

void LogOnce(bool& bLogged, const char* lpFormat, ...)
{
    if (bLogged) {
        return;
    }
    bLogged = true;
    cString text;
    va_list ap;
    va_start(ap, lpFormat);
    text.FormatV(lpFormat, ap);
    va_end(ap);
    WriteLogStr(text.CStr());
}
