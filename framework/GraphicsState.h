// What the framework's message boxes and dialogs need to know of the game's
// graphics layer, so that a box never opens behind the full-screen game. The
// graphics layer fills this in when it starts and stops; in the editor it stays
// all zero.
#pragma once
#include "framework/Base.h"

struct DDLAYERSTATE {
    BOOL bInitialized;
    BOOL bHasDirectDraw;
    BOOL bHasDirect3D;
    BOOL bWindowed;
    int nBpp;
};

extern DDLAYERSTATE g_DDLayerState;

// The graphics layer's full-screen message box; null until the layer binds it.
typedef int (*LPDDMESBOXFUNC)(const char* lpText, const char* lpCaption, UINT uType);
void SetDDMesBoxFunc(LPDDMESBOXFUNC lpFunc);
LPDDMESBOXFUNC GetDDMesBoxFunc();

// Called before and after a system dialog opens over the full-screen layer, so
// the layer can make its display fit for the dialog and put it back; either
// may be null (nothing to do). The layer registers them.
typedef void (*LPDDBOXHOOK)();
void SetDDBoxHooks(LPDDBOXHOOK lpBefore, LPDDBOXHOOK lpAfter);

// Calls the before-hook while the layer runs full screen, and the after-hook
// at the end of the scope when the before-hook ran.
class cDDBoxScope {
public:
    cDDBoxScope();
    ~cDDBoxScope();
    cDDBoxScope(const cDDBoxScope&) = delete;
    cDDBoxScope& operator=(const cDDBoxScope&) = delete;

private:
    LPDDBOXHOOK m_lpAfter;
};
