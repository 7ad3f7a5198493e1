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

void PlaySystemSe(int n)
{
    if (g_hMainWnd) {
        SendToWindowThread(WM_GAME_SOUND, (WPARAM)n, 0);
    }
}
