#include "framework/Base.h"
#include "game/shell/GameSounds.h"

#include "game/shell/GameRequests.h"
#include "framework/Failure.h"
#include "game/data/ShellState.h"
#include "game/data/UserOptions.h"

#include <algorithm>

int SoundLevelVolume(int nLevel)
{
    static const int s_Volumes[OPTION_SE_VOLUME_MAX + 1] = { -10000, -3000, -2000, -1300, -800, -500,
                                                             -300,   -150,  -80,   -30,   0 };
    return s_Volumes[std::max(0, std::min(nLevel, (int)OPTION_SE_VOLUME_MAX))];
}

void PlaySystemSe(int n)
{
    if (g_hMainWnd) {
        SendToWindowThread(WM_GAME_SOUND, (WPARAM)n, 0);
    }
}

int DatabaseSoundSlot(int nSound)
{
    const short sId = (short)nSound;
    return sId > 0 ? sId + SYSTEM_SOUND_COUNT - 1 : -1;
}

void PlaySe(int nSound)
{
    // The slots are filled at start-up, before the game thread runs.
    const int nSlot = DatabaseSoundSlot(nSound);
    if (nSlot >= 0 && nSlot < (int)g_vSoundSlots.size()) {
        PlaySystemSe(nSlot);
    }
}
