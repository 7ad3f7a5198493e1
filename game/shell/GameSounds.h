// The database's sounds as the stage play asks for them: they follow the 17
// system sounds in the sound slots and play on the window thread.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdSystem.h" // SYSTEM_SOUND_COUNT, the 17 system sounds

// The slot of database sound nSound, taken as a 16-bit value: -1 for 0 (none)
// and for a negative number, which would otherwise name a system sound.
int DatabaseSoundSlot(int nSound);
// The DirectSound volume (hundredths of a decibel) of the options' sound
// level 0 (silent) to 10 (full); a level outside is taken as the nearest.
int SoundLevelVolume(int nLevel);
// System sound n (slot n: 1 decide, 2 cancel, 3 refusal, ...) through the
// window thread's sound request.
void PlaySystemSe(int n);
// Plays database sound nSound through the window thread's sound request;
// nothing for none or a slot that was not loaded.
void PlaySe(int nSound);
