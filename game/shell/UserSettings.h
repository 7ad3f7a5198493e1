// The two small settings files that only start-up and the main window use:
// the start-up choice of drawing mode and the window placement.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

extern const char* const g_lpBootSettingPath;   // "user_data\\Boot.dat"
extern const char* const g_lpWindowSettingPath; // "user_data\\Window.dat"

// The drawing mode chosen in the start-up dialog.
class cBootSetting : public cRecord {
public:
    int m_nDrawMode;    // 1 = Direct3D, 0 = DirectDraw
    int m_bDoNotAsk;    // 1 = the dialog is not shown again

    cBootSetting();
    ~cBootSetting() override {}
    void DeclareFields(int nVersion) override;
};

// The main window's placement, saved when the window closes in window mode.
class cWindowSetting : public cRecord {
public:
    int m_nX;
    int m_nY;
    int m_nWidth;  // client width
    int m_nHeight; // client height
    int m_bZoomed;

    cWindowSetting();
    ~cWindowSetting() override {}
    void DeclareFields(int nVersion) override;
    // Reads the record; a position off the screen's left or top becomes 0 and
    // one past the full-screen client size becomes that size.
    void Read(FILE* fp) override;
    void Set(int nX, int nY, int nWidth, int nHeight, int bZoomed);
};

extern cBootSetting g_BootSetting;
extern cWindowSetting g_WindowSetting;
