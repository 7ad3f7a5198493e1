// Windows, bitmaps and start-ups shared by the graphics-layer tests.
#pragma once
#include "framework/Base.h"
#include "game/media/DDInit.h"
#include "tests/support/TestBitmaps.h"

#include <functional>

// A popup window with a 640×480 client area, hidden unless asked.
class cDDTestWindow {
public:
    explicit cDDTestWindow(bool bShow = false);
    ~cDDTestWindow();
    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd;
};


// The graphics layer started in a window at 32 bits, released at the end.
bool StartWindowed(int bDirect3D, HWND hWnd, DDSURFACEDATA* lpTable = nullptr,
                   const DDSURFACEINFO* lpInfo = nullptr, int nCount = 0);
// Whether some line of the file contains the text.
bool FileHasLine(const char* lpPath, const char* lpText);
// Pixel (x, y) of a record read through the lock guard.
DWORD ReadPixel(DDSURFACEDATA* lpSD, int x, int y);
// DirectDraw: the video memory of the layer lost, as when another program
// takes the display: the cooperative level goes to exclusive full screen and
// back to normal. True when the primary surface then reports itself lost.
bool LoseDirectDrawSurfaces();
