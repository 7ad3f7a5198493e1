// The sample's sound effects and music files.
#pragma once
#include "framework/Base.h"

#define SAMPLE_SOUND_SHOT "wave\\shot.wav"
#define SAMPLE_SOUND_JUMP "wave\\jump.wav"
#define SAMPLE_SOUND_ITEM "wave\\item.wav"
#define SAMPLE_BGM_TITLE "bgm\\Title.mid"
#define SAMPLE_BGM_STAGE "bgm\\Stage.mid"

const int SYSTEM_SOUND_FILES = 17;
// The file of system sound slot n (0..16).
const char* GetSystemSoundFile(int nSlot);
