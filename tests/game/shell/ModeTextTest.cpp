#include "framework/Base.h"
#include "game/shell/GameStartup.h"

#include "framework/DataFile.h"
#include "framework/ScopedHandle.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"
#include "game/media/DDBlit.h"
#include "game/media/DDScene.h"
#include "game/shell/IniSettings.h"
#include "tests/game/media/DDDesktopRun.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/TestBitmaps.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const char* const MODE_TEXT_OUT_VAR = "ZT_MODE_TEXT_OUT";

// A display mode the settings allow. Windowed modes run at the desktop's own
// depth (the desktop is switched to it first); 8 bits only full screen.
struct MODECASE {
    const char* lpName;
    int bDirect3D;
    int bWindowed;
    int nBpp;
};

const MODECASE g_Modes[] = {
    { "DDWindow16", 0, 1, 16 }, { "DDWindow32", 0, 1, 32 }, { "DDFull8", 0, 0, 8 },  { "DDFull16", 0, 0, 16 },
    { "DDFull32", 0, 0, 32 },   { "D3DFull16", 1, 0, 16 },  { "D3DWindow32", 1, 1, 32 },
};

// One text as a screen draws it: with which font, where on the back buffer.
struct SHOWNTEXT {
    const char* lpScreen;
    int nFont;
    int x, y;
    std::string strText;
};

// The palette picture's colour table, as the game's palette bitmap holds it.
std::vector<RGBQUAD> ReadColourTable(const char* lpPath)
{
    std::vector<RGBQUAD> v(256);
    BYTE header[18] = {};
    FILE* fp = fopen(lpPath, "rb");
    bool bOk = fp && fread(header, 1, sizeof(header), fp) == sizeof(header) &&
               fseek(fp, 14 + *(const DWORD*)(header + 14), SEEK_SET) == 0 &&
               fread(v.data(), sizeof(RGBQUAD), 256, fp) == 256;
    if (fp) {
        fclose(fp);
    }
    if (!bOk) {
        v.clear();
    }
    return v;
}

// A back-buffer pixel as 8-bit red, green, blue.
DWORD PixelRgb(DWORD dw, int nBpp, const std::vector<RGBQUAD>& vTable)
{
    if (nBpp == 8) {
        const RGBQUAD& q = vTable[dw & 0xFF];
        return ((DWORD)q.rgbRed << 16) | ((DWORD)q.rgbGreen << 8) | q.rgbBlue;
    }
    if (nBpp == 16) {
        // Windowed modes show the desktop's 16-bit format, full-screen
        // Direct3D its R5G6B5 back buffer.
        const DDPIXELFORMAT_INFO& f = (lpDTCon && g_DD.nWindowMode == 0) ? g_BackBufferFormat : g_SurfaceFormat;
        auto widen = [&](int nShift, int nMax) { return (DWORD)(((dw >> nShift) & nMax) * 255 / nMax); };
        return (widen(f.nRShift, f.nRMax) << 16) | (widen(f.nGShift, f.nGMax) << 8) | widen(f.nBShift, f.nBMax);
    }
    return dw & 0xFFFFFF;
}

// How far a colour lies from the background toward the text colour (0 the
// background, 1 the text colour); antialiased glyph edges lie between. A
// colour off that line counts as none of the text.
double TowardText(DWORD dwPixel, DWORD dwBack, DWORD dwText)
{
    double d[3], t[3], dd = 0, dt = 0;
    for (int i = 0; i < 3; i++) {
        d[i] = (double)((dwPixel >> (8 * i)) & 0xFF) - ((dwBack >> (8 * i)) & 0xFF);
        t[i] = (double)((dwText >> (8 * i)) & 0xFF) - ((dwBack >> (8 * i)) & 0xFF);
        dd += d[i] * t[i];
        dt += t[i] * t[i];
    }
    if (dt == 0) {
        return 0;
    }
    const double k = dd / dt;
    double off = 0;
    for (int i = 0; i < 3; i++) {
        off += (d[i] - k * t[i]) * (d[i] - k * t[i]);
    }
    return off <= 40.0 * 40.0 ? k : 0;
}

// The three screens' texts drawn as the screens draw them: a save-slot list
// composed on its own surface and copied to the back buffer, the status
// display's values and labels, the clear results in a framed box.
std::vector<SHOWNTEXT> DrawScreens(DDSURFACEDATA* lpList)
{
    std::vector<SHOWNTEXT> v;
    DDFillSurface(&BackBuffer, 16);
    DDFillSurface(lpList, 16);
    g_GameFonts[2].DrawWindow(lpList, 1, 1, 638, 478);
    v.push_back({ "slot list", 2, 64, 96, "０１　ステージ１－１　残り３" });
    v.push_back({ "slot list", 2, 64, 128, "02 World 2-4 Lives 12" });
    for (size_t i = 0; i < v.size(); i++) {
        g_GameFonts[2].DrawText(lpList, v[i].x, v[i].y, v[i].strText.c_str(), 0);
    }
    DDBltFast(&BackBuffer, 0, 0, 640, 480, lpList, 0, 0, 0);
    const SHOWNTEXT hud[] = {
        { "status", 0, 40, 6, "012345" },
        { "status", 1, 200, 20, "ライフ" },
        { "status", 1, 300, 20, "SCORE 98765" },
    };
    for (const SHOWNTEXT& t : hud) {
        g_GameFonts[t.nFont].DrawText(&BackBuffer, t.x, t.y, t.strText.c_str(), 0);
        v.push_back(t);
    }
    const int nIndent = 8;
    SHOWNTEXT results = { "clear results", 1, 160 + nIndent, 240, "ステージクリア！\nタイム　１２３　SCORE 4560" };
    g_GameFonts[1].DrawTextBox(&BackBuffer, 160, 240, 0, 0, results.strText.c_str(), nIndent);
    v.push_back(results);
    DDEndScene();
    return v;
}

// "<screen> font <n> <text colour pixels> <colours>" for a text whose box
// holds too few pixels of its colour or only one colour; empty when shown.
std::string CheckText(const SHOWNTEXT& t, const cSurfaceLock& lock, const std::vector<RGBQUAD>& vTable)
{
    const RGBQUAD& q = vTable[g_FontInfoTable[t.nFont].nTextColor & 0xFF];
    const DWORD dwText = ((DWORD)q.rgbRed << 16) | ((DWORD)q.rgbGreen << 8) | q.rgbBlue;
    SIZE size = g_GameFonts[t.nFont].GetTextSize(t.strText.c_str());
    std::map<DWORD, int> colours;
    for (int y = t.y; y < t.y + size.cy && y < 480; y++) {
        for (int x = t.x; x < t.x + size.cx && x < 640; x++) {
            colours[PixelRgb(lock.Pixel(x, y), g_DD.nBpp, vTable)]++;
        }
    }
    DWORD dwBack = 0;
    int nMost = 0;
    for (const auto& c : colours) {
        if (c.second > nMost) {
            dwBack = c.first;
            nMost = c.second;
        }
    }
    // Glyph pixels: at least an eighth of the way to the text colour (Direct3D
    // draws its glyphs antialiased, DirectDraw in the colour itself).
    int nTextPixels = 0;
    for (const auto& c : colours) {
        nTextPixels += TowardText(c.first, dwBack, dwText) >= 0.125 ? c.second : 0;
    }
    // DirectDraw composes the glyphs over the colour key: no pixel may take
    // on the key's colour, neither blended into the text nor into the ground.
    const DWORD dwKey = ((DWORD)vTable[0].rgbRed << 16) | ((DWORD)vTable[0].rgbGreen << 8) | vTable[0].rgbBlue;
    int nKeyTinted = 0;
    for (const auto& c : colours) {
        const bool bTinted = TowardText(c.first, dwText, dwKey) >= 0.15 || TowardText(c.first, dwBack, dwKey) >= 0.15;
        nKeyTinted += !lpDTCon && bTinted ? c.second : 0;
    }
    // Even the 10-pixel font's glyphs have more than two such pixels.
    const int nWanted = 2 * CountTextChars(t.strText.c_str());
    if (nTextPixels >= nWanted && colours.size() > 1 && nKeyTinted == 0) {
        return "";
    }
    char sz[200];
    snprintf(sz, sizeof(sz), " [%s font %d: %d of %d text pixels, %d colours, %d tinted by the key]", t.lpScreen,
             t.nFont, nTextPixels, nWanted, (int)colours.size(), nKeyTinted);
    return sz;
}

// Whether the desktop runs at the depth (switched to it when it does not).
bool DesktopAt(int nBpp)
{
    cWindowDC dc(nullptr);
    if (GetDeviceCaps(dc.Get(), BITSPIXEL) == nBpp) {
        return true;
    }
    DEVMODEA dm = {};
    dm.dmSize = sizeof(dm);
    dm.dmBitsPerPel = nBpp;
    dm.dmPelsWidth = 640;
    dm.dmPelsHeight = 480;
    dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    if (ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
        return false;
    }
    cWindowDC after(nullptr);
    return GetDeviceCaps(after.Get(), BITSPIXEL) == nBpp;
}

// The game's graphics started as start-up does, up to the palette and the
// colour key; "" when they were, otherwise why not.
std::string StartGraphics(const MODECASE& m, HWND hWnd)
{
    // As in a program just started.
    memset(g_DD.Palette, 0, sizeof(g_DD.Palette));
    g_ScreenMode = SCREENMODE{ m.bDirect3D, m.bWindowed, m.nBpp, 0 };
    LoadIniDefaults(g_IniSettings, g_SystemData.m_vIniOptions);
    if (!DDInit(m.bDirect3D, hWnd, 640, 480, m.nBpp, 0, m.bWindowed, 1, 60, 0, g_BuiltinSurfaces,
                g_BuiltinSurfaceTable, BUILTIN_SURFACE_COUNT)) {
        return " DDInit failed";
    }
    if (m.bDirect3D && !lpDTCon) {
        return " no Direct3D";
    }
    if (m.bDirect3D) {
        LinkBuiltinSurfaces();
    }
    return SetUpPalette() ? "" : " start-up failed";
}

// The game's graphics set up as start-up does on the sample project, the
// screens drawn; the line names the mode and every text not shown.
std::string RunMode(const MODECASE& m)
{
    std::string strLine = std::string("MODE ") + m.lpName;
    if (m.bWindowed && !DesktopAt(m.nBpp)) {
        return strLine + " no desktop at this depth";
    }
    cDDTestWindow window(true);
    std::string strFailed = StartGraphics(m, window.Handle());
    if (strFailed.empty()) {
        if (!LoadStartupSurfaces() || !CreateGameFonts()) {
            strFailed = " start-up failed";
        } else {
            DDSURFACEDATA list;
            DDCreateSurface(&list, 640, 480, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
            std::vector<SHOWNTEXT> vTexts = DrawScreens(&list);
            std::vector<RGBQUAD> vTable = ReadColourTable(g_BuiltinSurfaceTable[BUILTIN_PALETTE].szFile);
            cSurfaceLock lock;
            if (vTable.empty() || !lock.Lock(&BackBuffer)) {
                strFailed = " back buffer not read";
            }
            for (size_t i = 0; strFailed.empty() && i < vTexts.size(); i++) {
                strFailed += CheckText(vTexts[i], lock, vTable);
            }
            lock.Unlock();
            DDReleaseSurface(&list);
        }
    }
    ReleaseGameFonts();
    ReleaseStartupOnlySurfaces();
    DDReleaseAll();
    ChangeDisplaySettingsA(nullptr, 0);
    return strLine + (strFailed.empty() ? " shown" : strFailed);
}

// The author's transparent colour of a full-colour project: neither black
// nor the palette's key colour, and clean in 5 and 6 bits.
const DWORD FULL_COLOUR_KEY = 0x00FFFF;

// A colour-keyed picture of a full-colour project (24 bits), drawn over the
// back buffer as the game draws its sprites; the line names the mode and
// every column drawn wrong: "KEY <mode> keyed" when the picture is
// transparent exactly in its columns of the author's colour.
std::string RunKeyMode(const MODECASE& m, const char* lpPicture)
{
    std::string strLine = std::string("KEY ") + m.lpName;
    if (m.bWindowed && !DesktopAt(m.nBpp)) {
        return strLine + " no desktop at this depth";
    }
    std::vector<RGBQUAD> vTable = ReadColourTable(g_BuiltinSurfaceTable[BUILTIN_PALETTE].szFile);
    if (vTable.empty()) {
        return strLine + " no palette";
    }
    const DWORD dwPaletteKey = ((DWORD)vTable[0].rgbRed << 16) | ((DWORD)vTable[0].rgbGreen << 8) | vTable[0].rgbBlue;
    // Two columns of each: the author's colour, the palette's key colour,
    // black, red.
    const DWORD colours[4] = { FULL_COLOUR_KEY, dwPaletteKey, 0x000000, 0xFF0000 };
    if (dwPaletteKey == FULL_COLOUR_KEY ||
        !WriteBmp24(lpPicture, 8, 2, [&](int x, int) { return colours[x / 2]; })) {
        return strLine + " no picture";
    }
    cDDTestWindow window(true);
    std::string strFailed = StartGraphics(m, window.Handle());
    if (strFailed.empty()) {
        DDSURFACEDATA sprite;
        if (DDCreateSurfaceFromFile(&sprite, lpPicture, 1, m.nBpp, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0) != 0) {
            strFailed = " picture not loaded";
        } else {
            // A blue ground, a colour the picture does not hold.
            const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
            DDFillSurfaceColor(&BackBuffer, lpDTCon ? 0xFF0000FFu : (DWORD)(f.nBMax << f.nBShift));
            DDBltFast(&BackBuffer, 0, 0, 8, 2, &sprite, 0, 0, 1);
            DDEndScene();
            cSurfaceLock lock;
            const bool bRead = lock.Lock(&BackBuffer) != FALSE;
            if (!bRead) {
                strFailed = " back buffer not read";
            }
            const DWORD dwGround = bRead ? lock.Pixel(100, 100) : 0;
            for (int x = 0; bRead && x < 8; x++) {
                const DWORD dwPixel = lock.Pixel(x, 1);
                const DWORD dwRgb = PixelRgb(dwPixel, m.nBpp, vTable);
                // Opaque colours as near as the mode's format holds them (an
                // opaque pixel of the key's 16-bit value is moved one off).
                bool bNear = true;
                for (int i = 0; i < 3; i++) {
                    const int d = (int)((dwRgb >> (8 * i)) & 0xFF) - (int)((colours[x / 2] >> (8 * i)) & 0xFF);
                    bNear = bNear && d >= -16 && d <= 16;
                }
                const bool bRight = colours[x / 2] == FULL_COLOUR_KEY ? dwPixel == dwGround : bNear;
                if (!bRight) {
                    char sz[80];
                    snprintf(sz, sizeof(sz), " [column %d of %06lx shows %06lx]", x, (unsigned long)colours[x / 2],
                             (unsigned long)dwRgb);
                    strFailed += sz;
                }
            }
        }
        DDReleaseSurface(&sprite);
    }
    DDReleaseAll();
    ChangeDisplaySettingsA(nullptr, 0);
    return strLine + (strFailed.empty() ? " keyed" : strFailed);
}

} // namespace

// Run only inside the virtual desktop, by the test below: every mode in turn
// on the sample project's data.
TEST(cModeTextChild, DISABLED_EveryMode)
{
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szOld);
    SetCurrentDirectoryA(ZT_PROJECT_DIR);
    SetDataVersion(DATA_VERSION, TRUE);
    const bool bData = LoadGameSystemData() != FALSE;
    for (const MODECASE& m : g_Modes) {
        AppendDesktopLine(MODE_TEXT_OUT_VAR, bData ? RunMode(m) : std::string("MODE ") + m.lpName + " no data");
    }
    SetCurrentDirectoryA(szOld);
    AppendDesktopLine(MODE_TEXT_OUT_VAR, "END");
}

// Run only inside the virtual desktop, by the test below: every mode above
// 8 bits in turn on the sample project's data made a full-colour project.
TEST(cModeTextChild, DISABLED_FullColourKey)
{
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szOld);
    const std::string strPicture = std::string(szOld) + "\\full_colour_key.bmp";
    SetCurrentDirectoryA(ZT_PROJECT_DIR);
    SetDataVersion(DATA_VERSION, TRUE);
    const bool bData = LoadGameSystemData() != FALSE;
    g_SystemData.m_nBitmapFormat = 1;
    g_SystemData.m_byTransparentR = (BYTE)(FULL_COLOUR_KEY >> 16);
    g_SystemData.m_byTransparentG = (BYTE)(FULL_COLOUR_KEY >> 8);
    g_SystemData.m_byTransparentB = (BYTE)FULL_COLOUR_KEY;
    for (const MODECASE& m : g_Modes) {
        if (m.nBpp != 8) {
            AppendDesktopLine(MODE_TEXT_OUT_VAR, bData ? RunKeyMode(m, strPicture.c_str())
                                                       : std::string("KEY ") + m.lpName + " no data");
        }
    }
    SetCurrentDirectoryA(szOld);
    AppendDesktopLine(MODE_TEXT_OUT_VAR, "END");
}

// In a full-colour project every display mode the settings allow for it
// leaves a colour-keyed picture transparent exactly where it holds the
// author's transparent colour: the palette's key colour and black are drawn.
TEST(cModeTextTest, FullColourPicturesAreKeyedByTheAuthorsColour)
{
    std::vector<std::string> vLines = RunInVirtualDesktop("cModeTextChild.DISABLED_FullColourKey", MODE_TEXT_OUT_VAR);
    ASSERT_FALSE(vLines.empty()) << "the run in the virtual desktop did not end";
    for (const MODECASE& m : g_Modes) {
        if (m.nBpp != 8) {
            std::string strStart = std::string("KEY ") + m.lpName + " ";
            EXPECT_EQ(strStart + "keyed", FindLineStarting(vLines, strStart.c_str()));
        }
    }
}

// Every display mode the settings allow draws the texts of the save-slot
// list, the status display and the clear results: glyph pixels of each font's
// colour inside each text's box, never a box of one colour, and in DirectDraw
// no fringe of the transparent colour around the glyphs.
TEST(cModeTextTest, EveryDisplayModeDrawsItsTexts)
{
    std::vector<std::string> vLines = RunInVirtualDesktop("cModeTextChild.DISABLED_EveryMode", MODE_TEXT_OUT_VAR);
    ASSERT_FALSE(vLines.empty()) << "the run in the virtual desktop did not end";
    for (const MODECASE& m : g_Modes) {
        std::string strStart = std::string("MODE ") + m.lpName + " ";
        EXPECT_EQ(strStart + "shown", FindLineStarting(vLines, strStart.c_str()));
    }
}
