#include "framework/Base.h"
#include "game/data/GameErrorBox.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/data/ShellState.h"

#include <stdarg.h>

namespace {

LPGAMEBOXFUNC s_lpBox = nullptr;

} // namespace

void SetGameErrorBoxFunc(LPGAMEBOXFUNC lpBox)
{
    s_lpBox = lpBox;
}

void ShowGameErrorBoxNow(const char* lpText)
{
    if (s_lpBox) {
        s_lpBox(lpText);
    } else {
        ErrorBoxText(lpText);
    }
}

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
        ShowGameErrorBoxNow(szText);
        return;
    }
    SendToWindowThread(WM_GAME_ERROR_BOX, 0, reinterpret_cast<LPARAM>(szText));
}
