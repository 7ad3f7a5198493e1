#include "framework/Base.h"
#include "game/shell/ShellStandIns.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include <algorithm>
#include "framework/PosStack.h"
#include "game/data/ShellState.h"
#include "game/media/DDContext.h"


int IsDetectEveryFrame()
{
    return 0;
}

int IsBlitInsteadOfFlip()
{
    return 0;
}

bool SceneFadeIn(int nStep)
{
    return true;
}

bool SceneFadeOut(int nStep)
{
    return true;
}

bool RestoreDirectDrawSurfaces()
{
    for (DDSURFACEDATA* lpSD : { &PrimarySD, &BackBuffer, &DDWorkSD }) {
        IDirectDrawSurface7* lpSurface = lpSD->lpDD ? lpSD->lpDD->lpSurface : nullptr;
        if (lpSurface && lpSurface->IsLost() == DDERR_SURFACELOST && FAILED(lpSurface->Restore())) {
            return false;
        }
    }
    return true;
}

void PlaySystemSe(int n)
{
    if (g_hMainWnd) {
        SendToWindowThread(WM_GAME_SOUND, (WPARAM)n, 0);
    }
}
