#include "framework/Base.h"
#include "game/data/GameErrorBox.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/data/ShellState.h"

#include <stdarg.h>

void GameErrorBox(const char* lpFormat, ...)
{
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    FormatBoxTextV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    WriteLog("%s", szText);
    HWND hWnd = g_hMainWnd.load();
    if (!hWnd || !IsWindow(hWnd) || GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId()) {
        ErrorBoxText(szText);
        return;
    }
    SendToWindowThread(WM_GAME_ERROR_BOX, 0, reinterpret_cast<LPARAM>(szText));
}
