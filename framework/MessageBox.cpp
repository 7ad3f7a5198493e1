#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"
#include "framework/String.h"
#include "framework/WindowCenter.h"

namespace {
const char* const ERROR_CAPTION = "エラー";
const size_t BOX_TEXT_SIZE = 1024;

// The system places its box on the middle of the screen, wherever the owner
// is; a box of this thread is moved onto the middle of its owner when it is
// first activated. A box opened while another is open nests its own.
struct BOXPLACING {
    HWND hOwner;
    HHOOK hHook;
};
thread_local BOXPLACING* t_lpPlacing = nullptr;

LRESULT CALLBACK PlaceBoxHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    BOXPLACING* lpPlacing = t_lpPlacing;
    if (nCode == HCBT_ACTIVATE && lpPlacing && lpPlacing->hOwner) {
        char szClass[16] = "";
        GetClassNameA((HWND)wParam, szClass, sizeof(szClass));
        if (lstrcmpA(szClass, "#32770") == 0) {
            CentreOnOwner((HWND)wParam, lpPlacing->hOwner);
            lpPlacing->hOwner = nullptr;
        }
    }
    return CallNextHookEx(lpPlacing ? lpPlacing->hHook : nullptr, nCode, wParam, lParam);
}

// The system's box, centred on a shown owner.
int WindowsBox(HWND hOwner, const char* lpText, const char* lpCaption, UINT uType)
{
    const bool bPlace = hOwner && IsWindowVisible(hOwner) && !IsIconic(hOwner);
    if (!bPlace) {
        return MessageBoxA(hOwner, lpText, lpCaption, uType);
    }
    BOXPLACING placing = { hOwner, nullptr };
    BOXPLACING* lpOuter = t_lpPlacing;
    cHookHandle hHook(SetWindowsHookExA(WH_CBT, PlaceBoxHook, nullptr, GetCurrentThreadId()));
    placing.hHook = hHook.Get();
    t_lpPlacing = &placing;
    const int nAnswer = MessageBoxA(hOwner, lpText, lpCaption, uType);
    t_lpPlacing = lpOuter;
    return nAnswer;
}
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
    return WindowsBox(hOwner, lpText, lpCaption, uType);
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
