#include "framework/Base.h"
#include "game/shell/UserSettings.h"

const char* const g_lpBootSettingPath = "user_data\\Boot.dat";
const char* const g_lpWindowSettingPath = "user_data\\Window.dat";

cBootSetting g_BootSetting;
cWindowSetting g_WindowSetting;

cBootSetting::cBootSetting() : m_nDrawMode(1), m_bDoNotAsk(0) {}

void cBootSetting::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nDrawMode);
    DeclareField(&m_bDoNotAsk);
}

cWindowSetting::cWindowSetting() : m_nX(0), m_nY(0), m_nWidth(0), m_nHeight(0), m_bZoomed(0) {}

void cWindowSetting::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nX);
    DeclareField(&m_nY);
    DeclareField(&m_nWidth);
    DeclareField(&m_nHeight);
    DeclareField(&m_bZoomed);
}

void cWindowSetting::Read(FILE* fp)
{
    cRecord::Read(fp);
    m_nX = std::max(0, std::min(m_nX, GetSystemMetrics(SM_CXFULLSCREEN)));
    m_nY = std::max(0, std::min(m_nY, GetSystemMetrics(SM_CYFULLSCREEN)));
}

void cWindowSetting::Set(int nX, int nY, int nWidth, int nHeight, int bZoomed)
{
    m_nX = nX;
    m_nY = nY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_bZoomed = bZoomed;
}
