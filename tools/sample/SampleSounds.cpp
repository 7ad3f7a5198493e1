#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "tools/sample/SampleCanvas.h"
#include "tools/sample/SampleSounds.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const int RATE = 22050;

enum eWave { WAVE_SQUARE, WAVE_TRIANGLE, WAVE_NOISE };

// A sweep from one pitch to another with a falling volume.
struct TONE {
    int nWave;
    int nFromHz;
    int nToHz;
    int nMs;
    int nVolume; // 0..100
};

struct SOUND {
    const char* lpPath;
    TONE tones[3];
};

const SOUND SOUNDS[] = {
    // The 17 system sounds, in slot order.
    { "wave\\cursor.wav", { { WAVE_SQUARE, 1200, 1200, 30, 40 } } },
    { "wave\\decide.wav", { { WAVE_SQUARE, 880, 880, 50, 60 }, { WAVE_SQUARE, 1320, 1320, 80, 60 } } },
    { "wave\\cancel.wav", { { WAVE_SQUARE, 660, 440, 90, 60 } } },
    { "wave\\error.wav", { { WAVE_SQUARE, 180, 160, 150, 70 } } },
    { "wave\\menu.wav", { { WAVE_TRIANGLE, 520, 1040, 100, 80 } } },
    { "wave\\save.wav", { { WAVE_SQUARE, 660, 660, 60, 50 }, { WAVE_SQUARE, 990, 990, 60, 50 }, { WAVE_SQUARE, 1320, 1320, 90, 50 } } },
    { "wave\\page.wav", { { WAVE_NOISE, 4000, 2000, 40, 40 } } },
    { "wave\\damage.wav", { { WAVE_SQUARE, 400, 120, 160, 80 } } },
    { "wave\\herodeath.wav", { { WAVE_SQUARE, 800, 200, 200, 70 }, { WAVE_SQUARE, 400, 100, 300, 70 } } },
    { "wave\\enemydeath.wav", { { WAVE_NOISE, 3000, 500, 180, 80 } } },
    { "wave\\blockjump.wav", { { WAVE_SQUARE, 200, 900, 120, 60 } } },
    { "wave\\notice.wav", { { WAVE_TRIANGLE, 1047, 1047, 80, 70 }, { WAVE_TRIANGLE, 1568, 1568, 120, 70 } } },
    { "wave\\message.wav", { { WAVE_SQUARE, 1600, 1600, 20, 30 } } },
    { "wave\\warning.wav", { { WAVE_SQUARE, 988, 988, 100, 60 } } },
    { "wave\\clear.wav", { { WAVE_SQUARE, 523, 523, 120, 60 }, { WAVE_SQUARE, 659, 659, 120, 60 }, { WAVE_SQUARE, 784, 1047, 300, 60 } } },
    { "wave\\oneup.wav", { { WAVE_TRIANGLE, 659, 659, 80, 70 }, { WAVE_TRIANGLE, 1319, 1319, 80, 70 }, { WAVE_TRIANGLE, 1976, 1976, 120, 70 } } },
    { "wave\\ranking.wav", { { WAVE_TRIANGLE, 784, 784, 100, 70 }, { WAVE_TRIANGLE, 1047, 1047, 200, 70 } } },
    // The editor's preview device is opened on this one.
    { "wave\\free.wav", { { WAVE_TRIANGLE, 440, 440, 100, 50 } } },
    // The database's sounds.
    { SAMPLE_SOUND_SHOT, { { WAVE_SQUARE, 1800, 600, 80, 50 } } },
    { SAMPLE_SOUND_JUMP, { { WAVE_SQUARE, 300, 700, 120, 50 } } },
    { SAMPLE_SOUND_ITEM, { { WAVE_TRIANGLE, 1319, 1319, 60, 70 }, { WAVE_TRIANGLE, 1760, 1760, 140, 70 } } },
};

void PutLE(std::vector<unsigned char>& v, DWORD dwValue, int nBytes)
{
    for (int i = 0; i < nBytes; i++) {
        v.push_back((unsigned char)(dwValue >> (8 * i)));
    }
}

void PutBE(std::vector<unsigned char>& v, DWORD dwValue, int nBytes)
{
    for (int i = nBytes - 1; i >= 0; i--) {
        v.push_back((unsigned char)(dwValue >> (8 * i)));
    }
}

void PutText(std::vector<unsigned char>& v, const char* lpText)
{
    v.insert(v.end(), lpText, lpText + strlen(lpText));
}

// Unsigned 8-bit samples, silence at 128; integer arithmetic only, so every
// machine writes the same bytes.
std::vector<unsigned char> Synthesize(const TONE* lpTones, int nCount)
{
    std::vector<unsigned char> vSamples;
    unsigned int uNoise = 12345;
    for (int t = 0; t < nCount && lpTones[t].nMs > 0; t++) {
        const TONE& tone = lpTones[t];
        int nLength = RATE * tone.nMs / 1000;
        long long llPhase = 0; // 1/65536 of a period
        int nNoise = 0;
        for (int i = 0; i < nLength; i++) {
            int nHz = tone.nFromHz + (int)((long long)(tone.nToHz - tone.nFromHz) * i / nLength);
            llPhase += (long long)nHz * 65536 / RATE;
            int nPos = (int)(llPhase & 0xFFFF);
            int nValue; // -127..127
            switch (tone.nWave) {
            case WAVE_TRIANGLE:
                nValue = nPos < 32768 ? -127 + nPos * 254 / 32768 : 127 - (nPos - 32768) * 254 / 32768;
                break;
            case WAVE_NOISE:
                if (i % (RATE / nHz + 1) == 0) {
                    uNoise = uNoise * 1103515245u + 12345u;
                    nNoise = (int)((uNoise >> 16) & 0xFF) - 128;
                }
                nValue = nNoise;
                break;
            default:
                nValue = nPos < 32768 ? 127 : -127;
                break;
            }
            // Falls off to a third over the tone; a short fade at both ends.
            int nEnvelope = 100 - 67 * i / nLength;
            int nEdge = std::min(i, nLength - 1 - i);
            if (nEdge < 64) {
                nEnvelope = nEnvelope * nEdge / 64;
            }
            int nSample = 128 + nValue * tone.nVolume / 100 * nEnvelope / 100;
            vSamples.push_back((unsigned char)std::max(0, std::min(255, nSample)));
        }
    }
    return vSamples;
}

std::vector<unsigned char> MakeWave(const std::vector<unsigned char>& vSamples)
{
    std::vector<unsigned char> v;
    PutText(v, "RIFF");
    PutLE(v, (DWORD)(36 + vSamples.size() + (vSamples.size() & 1)), 4);
    PutText(v, "WAVEfmt ");
    PutLE(v, 16, 4);
    PutLE(v, 1, 2);    // PCM
    PutLE(v, 1, 2);    // mono
    PutLE(v, RATE, 4);
    PutLE(v, RATE, 4); // bytes a second
    PutLE(v, 1, 2);    // block align
    PutLE(v, 8, 2);    // bits
    PutText(v, "data");
    PutLE(v, (DWORD)vSamples.size(), 4);
    v.insert(v.end(), vSamples.begin(), vSamples.end());
    if (vSamples.size() & 1) {
        v.push_back(0);
    }
    return v;
}

// A note of a tune: key (0 a rest) and length in eighths.
struct NOTE {
    int nKey;
    int nEighths;
};

struct TUNE {
    const char* lpPath;
    int nProgram;
    int nTempo; // microseconds a quarter
    const NOTE* lpNotes;
    int nNotes;
};

const NOTE TITLE_NOTES[] = {
    { 72, 2 }, { 76, 2 }, { 79, 2 }, { 84, 4 }, { 79, 2 }, { 76, 2 }, { 72, 2 },
    { 74, 2 }, { 77, 2 }, { 81, 2 }, { 86, 4 }, { 84, 2 }, { 83, 2 }, { 79, 4 }, { 0, 2 },
};
const NOTE STAGE_NOTES[] = {
    { 67, 1 }, { 67, 1 }, { 0, 1 }, { 67, 1 }, { 0, 1 }, { 64, 1 }, { 67, 2 }, { 72, 4 }, { 60, 4 },
    { 64, 2 }, { 0, 1 }, { 60, 1 }, { 0, 2 }, { 55, 2 }, { 60, 2 }, { 62, 2 }, { 61, 1 }, { 60, 3 },
};
const NOTE MAP_NOTES[] = {
    { 60, 2 }, { 62, 2 }, { 64, 2 }, { 65, 2 }, { 67, 4 }, { 64, 4 }, { 65, 2 }, { 64, 2 }, { 62, 2 }, { 59, 2 }, { 60, 8 },
};

#define TUNE_OF(path, program, tempo, notes) { path, program, tempo, notes, (int)(sizeof(notes) / sizeof(notes[0])) }

const TUNE TUNES[] = {
    TUNE_OF("bgm\\Title.mid", 80, 500000, TITLE_NOTES),
    TUNE_OF(SAMPLE_BGM_MIDI, 80, 400000, STAGE_NOTES),
    TUNE_OF("bgm\\WorldMap.mid", 73, 600000, MAP_NOTES),
    TUNE_OF("bgm\\Challenge.mid", 80, 400000, STAGE_NOTES),
    TUNE_OF("bgm\\Free.mid", 80, 400000, STAGE_NOTES),
    TUNE_OF("bgm\\Replay.mid", 73, 600000, MAP_NOTES),
    TUNE_OF("bgm\\Option.mid", 73, 600000, MAP_NOTES),
};

// The Ogg music's sources: the tunes played as soft tones, each a WAV the
// build encodes into the Ogg file of the same name.
struct MUSIC {
    const char* lpWave;
    int nTune;  // in TUNES
};
const MUSIC MUSIC_WAVES[] = {
    { "bgm\\Title.wav", 0 },
    { "bgm\\Stage.wav", 1 },
    { "bgm\\WorldMap.wav", 2 },
};
const int MUSIC_RATE = 22050;

// The tune's notes as a 16-bit mono wave: each a sine with its octave above,
// a short attack and a falling level, so the loop joins on a quiet end.
std::vector<unsigned char> SynthesizeTune(const TUNE& tune)
{
    std::vector<unsigned char> v;
    const double dEighth = tune.nTempo / 2.0 / 1000000.0;
    const double PI = 3.14159265358979323846;
    for (int n = 0; n < tune.nNotes; n++) {
        const NOTE& note = tune.lpNotes[n];
        const int nLength = (int)(MUSIC_RATE * dEighth * note.nEighths);
        const double dHz = note.nKey ? 440.0 * pow(2.0, (note.nKey - 69) / 12.0) : 0.0;
        for (int i = 0; i < nLength; i++) {
            double d = 0.0;
            if (note.nKey) {
                const double t = (double)i / MUSIC_RATE;
                const double dAttack = std::min(1.0, i / (MUSIC_RATE * 0.01));
                const double dRelease = std::min(1.0, (nLength - 1 - i) / (MUSIC_RATE * 0.02));
                const double dLevel = dAttack * dRelease * (1.0 - 0.6 * i / nLength);
                d = dLevel * (0.3 * sin(2 * PI * dHz * t) + 0.08 * sin(4 * PI * dHz * t));
            }
            PutLE(v, (DWORD)(WORD)(short)lround(d * 32767.0), 2);
        }
    }
    return v;
}

std::vector<unsigned char> MakeMusicWave(const std::vector<unsigned char>& vSamples)
{
    std::vector<unsigned char> v;
    PutText(v, "RIFF");
    PutLE(v, (DWORD)(36 + vSamples.size()), 4);
    PutText(v, "WAVEfmt ");
    PutLE(v, 16, 4);
    PutLE(v, 1, 2);    // PCM
    PutLE(v, 1, 2);    // mono
    PutLE(v, MUSIC_RATE, 4);
    PutLE(v, MUSIC_RATE * 2, 4);
    PutLE(v, 2, 2);    // block align
    PutLE(v, 16, 2);   // bits
    PutText(v, "data");
    PutLE(v, (DWORD)vSamples.size(), 4);
    v.insert(v.end(), vSamples.begin(), vSamples.end());
    return v;
}

void PutVarLen(std::vector<unsigned char>& v, DWORD dwValue)
{
    unsigned char aBytes[5];
    int n = 0;
    do {
        aBytes[n++] = (unsigned char)(dwValue & 0x7F);
        dwValue >>= 7;
    } while (dwValue);
    while (n > 1) {
        v.push_back(aBytes[--n] | 0x80);
    }
    v.push_back(aBytes[0]);
}

// A standard MIDI file of format 0 with one track, 96 ticks a quarter.
std::vector<unsigned char> MakeMidi(const TUNE& tune)
{
    std::vector<unsigned char> track;
    const unsigned char TEMPO[] = { 0x00, 0xFF, 0x51, 0x03 };
    track.insert(track.end(), TEMPO, TEMPO + sizeof(TEMPO));
    PutBE(track, (DWORD)tune.nTempo, 3);
    const unsigned char PROGRAM[] = { 0x00, 0xC0, (unsigned char)tune.nProgram, 0x00, 0xB0, 0x07, 100 };
    track.insert(track.end(), PROGRAM, PROGRAM + sizeof(PROGRAM));
    DWORD dwRest = 0;
    for (int i = 0; i < tune.nNotes; i++) {
        const NOTE& n = tune.lpNotes[i];
        DWORD dwTicks = (DWORD)n.nEighths * 48;
        if (n.nKey == 0) {
            dwRest += dwTicks;
            continue;
        }
        PutVarLen(track, dwRest);
        track.push_back(0x90);
        track.push_back((unsigned char)n.nKey);
        track.push_back(100);
        PutVarLen(track, dwTicks - 4);
        track.push_back(0x80);
        track.push_back((unsigned char)n.nKey);
        track.push_back(0);
        dwRest = 4;
    }
    PutVarLen(track, dwRest);
    const unsigned char END[] = { 0xFF, 0x2F, 0x00 };
    track.insert(track.end(), END, END + sizeof(END));

    std::vector<unsigned char> v;
    PutText(v, "MThd");
    PutBE(v, 6, 4);
    PutBE(v, 0, 2);
    PutBE(v, 1, 2);
    PutBE(v, 96, 2);
    PutText(v, "MTrk");
    PutBE(v, (DWORD)track.size(), 4);
    v.insert(v.end(), track.begin(), track.end());
    return v;
}

} // namespace

const char* GetSystemSoundFile(int nSlot)
{
    return nSlot >= 0 && nSlot < SYSTEM_SOUND_FILES ? SOUNDS[nSlot].lpPath : "";
}

BOOL WriteSampleSounds()
{
    for (const SOUND& s : SOUNDS) {
        if (!WriteWholeFile(s.lpPath, MakeWave(Synthesize(s.tones, 3)))) {
            return FALSE;
        }
    }
    for (const TUNE& t : TUNES) {
        if (!WriteWholeFile(t.lpPath, MakeMidi(t))) {
            return FALSE;
        }
    }
    for (const MUSIC& m : MUSIC_WAVES) {
        if (!WriteWholeFile(m.lpWave, MakeMusicWave(SynthesizeTune(TUNES[m.nTune])))) {
            return FALSE;
        }
    }
    return TRUE;
}
