#include "framework/Base.h"
#include "editor/data/SheetSize.h"

cSheetSize::cSheetSize()
{
    SetDefaults();
}

void cSheetSize::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nWinMajor);
    DeclareField(&m_nWinMinor);
    DeclareField(&m_strFontFace);
    DeclareField(&m_nFontWidth);
    DeclareField(&m_nFontHeight);
    DeclareField(&m_dRateX);
    DeclareField(&m_dRateY);
}

BOOL cSheetSize::LoadIfValid(const char* lpPath, int nWinMajor, int nWinMinor, const LOGFONTA& font)
{
    if (!Load(lpPath)) {
        return FALSE;
    }
    // Caches before 874 were measured in a way that no longer holds.
    return g_nFileVersion > 873 && m_nWinMajor == nWinMajor && m_nWinMinor == nWinMinor &&
           lstrcmpA(m_strFontFace.c_str(), font.lfFaceName) == 0 && m_nFontWidth == font.lfWidth &&
           m_nFontHeight == font.lfHeight;
}

void cSheetSize::SetMeasured(double dRateX, double dRateY, int nWinMajor, int nWinMinor, const LOGFONTA& font)
{
    m_dRateX = dRateX;
    m_dRateY = dRateY;
    m_nWinMajor = nWinMajor;
    m_nWinMinor = nWinMinor;
    m_strFontFace = font.lfFaceName;
    m_nFontWidth = font.lfWidth;
    m_nFontHeight = font.lfHeight;
}

double SheetRate(int nTemplate, int nMeasured)
{
    if (nMeasured <= 0) {
        return 1.0;
    }
    return (double)nTemplate / nMeasured;
}
