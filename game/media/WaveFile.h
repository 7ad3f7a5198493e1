// Reading a RIFF WAVE file into memory for the sound-effect buffers.
#pragma once
#include "framework/Base.h"

#include <mmsystem.h>

struct DSWAVEDATA {
    BYTE* lpData;   // the sample bytes, owned
    DWORD dwSize;   // their count in bytes
    WAVEFORMATEX wfx;
};

// Reads the file's format and samples; only plain PCM without a format
// extension is taken. The wave must be freed with DSFreeWave.
bool DSReadWaveFile(const char* lpFileName, DSWAVEDATA* lpWave);
void DSFreeWave(DSWAVEDATA* lpWave);
