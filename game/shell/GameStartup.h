// Start-up turns the created, hidden main window into a running game; shutdown
// releases everything again after every worker thread has stopped.
#pragma once
#include "framework/Base.h"

struct INISETTINGS;

// The folders start-up creates, in order (failures are ignored).
extern const char* const g_GameFolderTable[];
extern const int g_nGameFolderCount;
// Creates the folders of the table in order.
void CreateGameFolders();

// The screen mode that start-up decides from the options.
struct SCREENMODE {
    int bDirect3D;
    int bWindowed;
    int nBpp;
    int nVSync;
};

// What the screen-mode rules read besides the options.
struct SCREENFACTS {
    int nDesktopBpp;
    int nD3DDepthChoice;  // system data: 1 = 16 bits, otherwise 32
    int nDDDepthChoice;   // system data: 1 = 16, 2 = 8, otherwise 32
    int bFullColour;      // system data: the bitmaps are full colour
    int bOldWindows;      // Windows older than 6.0
};

// Decides the screen mode from the options (a "Bpp" of 0 in a window takes the
// desktop's depth and is written back). Returns the box text of a mode the
// game cannot run, or null.
const char* DecideScreenMode(INISETTINGS& ini, int bDirect3D, const SCREENFACTS& facts, SCREENMODE* lpMode);

// The face of the system data's installed-font choice; null for a choice
// outside the list (the font table's own face stays).
const char* InstalledFontName(int nChoice);
// The replay options that "System.ini" gives replace the options record's.
class cOption;
void ApplyReplayOptions(const INISETTINGS& ini, cOption& option);
// DirectDraw's present copies instead of flipping in a window, and full
// screen when VSync is off or the display is slower than the frame rate.
int BlitInsteadOfFlip(const SCREENMODE& mode, int nFrameRate, int nMonitorRate);

// The screen mode in use, decided by start-up.
extern SCREENMODE g_ScreenMode;

// Start-up's steps of the graphics after the layer runs: the palette and the
// colour key from the palette picture, the start-up pictures (shown loading
// screen first), the three fonts with their digit strips. FALSE fails start-up.
BOOL SetUpPalette();
BOOL LoadStartupSurfaces();
// The surfaces that only start-up makes (the digit strips and the loading
// picture), released before the graphics layer goes.
void ReleaseStartupOnlySurfaces();
BOOL CreateGameFonts();

// FALSE ends the program (the entry point then runs GameShutdown).
BOOL GameStartup(HWND hWnd, const char* lpCmdLine, int nCmdShow);
void GameShutdown();
