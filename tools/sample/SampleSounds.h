// The sample's sound effects and music files.
#pragma once
#include "framework/Base.h"

#define SAMPLE_SOUND_SHOT "wave\\shot.wav"
#define SAMPLE_SOUND_JUMP "wave\\jump.wav"
#define SAMPLE_SOUND_ITEM "wave\\item.wav"
// The music the sample's database names: Ogg files the build encodes from
// the generator's WAVs (the ".wav" twin of each), and one MIDI file.
#define SAMPLE_BGM_TITLE "bgm\\Title.ogg"
#define SAMPLE_BGM_STAGE "bgm\\Stage.ogg"
#define SAMPLE_BGM_WORLD "bgm\\WorldMap.ogg"
#define SAMPLE_BGM_MIDI "bgm\\Stage.mid"

const int SYSTEM_SOUND_FILES = 17;
// The file of system sound slot n (0..16).
const char* GetSystemSoundFile(int nSlot);
