// The editor's cache of the measured dialog scale of its property sheets.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

const char SHEETSIZE_FILE[] = "e_data\\SheetSize.dat";

class cSheetSize : public cRecord {
public:
    RECORD_LOAD_COPY(cSheetSize)
    int m_nWinMajor;
    int m_nWinMinor;
    string m_strFontFace;
    int m_nFontWidth;
    int m_nFontHeight;
    double m_dRateX;
    double m_dRateY;

    cSheetSize();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override { cRecord::Read(fp); }
    void Write(FILE* fp) override { cRecord::Write(fp); }

    // Loads the cache and tells whether its rates still hold: the file loads,
    // is later than 873, and was measured under the same Windows version and
    // icon-title font.
    BOOL LoadIfValid(const char* lpPath, int nWinMajor, int nWinMinor, const LOGFONTA& font);
    // Takes freshly measured rates with the environment they were measured in.
    void SetMeasured(double dRateX, double dRateY, int nWinMajor, int nWinMinor, const LOGFONTA& font);
};

// The factor that brings a page laid out for nTemplate units to a measured
// client size; 1.0 when nothing was measured.
double SheetRate(int nTemplate, int nMeasured);
