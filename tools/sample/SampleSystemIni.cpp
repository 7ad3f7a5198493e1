#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "tools/sample/SampleCanvas.h"

#include <cstring>

// The sample's System.ini: the settings that run here, on a desktop under
// Wine as on Windows (the README explains each line). A window in
// DirectDraw at the desktop's own depth starts everywhere; the frame gate
// paces the game, so no vertical sync is asked for; MIDI goes through the
// program's own player, since the third-party device library is not shipped.
BOOL WriteSampleSystemIni()
{
    static const char TEXT[] = "Direct3D=0\r\n"
                               "WindowMode=1\r\n"
                               "Bpp=0\r\n"
                               "VSync=0\r\n"
                               "D3D_FontCache=0\r\n"
                               "DD_FontCache=1\r\n"
                               "DD_VideoStretch=0\r\n"
                               "ShowFps=0\r\n"
                               "English=0\r\n"
                               "Midi_DirectMusic=0\r\n"
                               "Exit\r\n";
    return WriteWholeFile(SAMPLE_SYSTEM_INI, std::vector<unsigned char>(TEXT, TEXT + strlen(TEXT)));
}
