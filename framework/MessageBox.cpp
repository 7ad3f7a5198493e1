#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "framework/String.h"

namespace {
const char* const ERROR_CAPTION = "エラー";
const size_t BOX_TEXT_SIZE = 1024;
} // namespace

void FormatBoxTextV(char* lpOut, size_t nSize, const char* lpFormat, va_list ap)
{
    FormatIntoV(lpOut, nSize, lpFormat, ap);
}

int MesBox(HWND hOwner, const char* lpText, const char* lpCaption, UINT uType)
{
    LPDDMESBOXFUNC lpDDMesBox = GetDDMesBoxFunc();
    if (g_DDLayerState.bInitialized && !g_DDLayerState.bWindowed && lpDDMesBox) {
        return lpDDMesBox(lpText, lpCaption, uType);
    }
    return MessageBoxA(hOwner, lpText, lpCaption, uType);
}

int MesBoxActive(const char* lpText, const char* lpCaption, UINT uType)
{
    return MesBox(GetActiveWindow(), lpText, lpCaption, uType);
}

void ErrorBoxText(const char* lpText)
{
    MesBoxActive(lpText, ERROR_CAPTION, MB_OK);
}

void ErrorBox(const char* lpFormat, ...)
{
    char szText[BOX_TEXT_SIZE];
    va_list ap;
    va_start(ap, lpFormat);
    FormatBoxTextV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    ErrorBoxText(szText);
}

void ErrorBoxOwner(HWND hOwner, const char* lpFormat, ...)
{
    char szText[BOX_TEXT_SIZE];
    va_list ap;
    va_start(ap, lpFormat);
    FormatBoxTextV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    MesBox(hOwner, szText, ERROR_CAPTION, MB_OK);
}

void DebugErrorBox(const char* lpFormat, ...)
{
    if (!IsTraceEnabled()) {
        return;
    }
    char szText[BOX_TEXT_SIZE];
    va_list ap;
    va_start(ap, lpFormat);
    FormatBoxTextV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    ErrorBoxText(szText);
}

BOOL ConfirmQuit(HWND hOwner, BOOL bEnglish)
{
    int nAnswer = bEnglish ? MesBox(hOwner, "Would you like to quit?\n", "End confirmation", MB_YESNO)
                           : MesBox(hOwner, "終了しますか？\n", "終了確認", MB_YESNO);
    return nAnswer == IDYES;
}
