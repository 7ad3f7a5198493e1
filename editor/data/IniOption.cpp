#include "framework/Base.h"
#include "editor/data/IniOption.h"

namespace {

struct cIniOptionDefault {
    const char* m_lpKey;
    int m_nKind;
    int m_nValue;
};

const cIniOptionDefault g_IniOptionDefaultTable[INI_OPTION_COUNT] = {
    { "Direct3D", cIniOption::KIND_NUMBER, 2 },
    { "WindowMode", cIniOption::KIND_NUMBER, 0 },
    { "Bpp", cIniOption::KIND_NUMBER, 0 },
    { "VSync", cIniOption::KIND_NUMBER, 2 },
    { "D3D_FontCache", cIniOption::KIND_NUMBER, 0 },
    { "DD_FontCache", cIniOption::KIND_NUMBER, 1 },
    { "DD_VideoStretch", cIniOption::KIND_NUMBER, 0 },
    { "ShowFps", cIniOption::KIND_NUMBER, 1 },
    { "FreeStage", cIniOption::KIND_TEXT, 0 },
    { "English", cIniOption::KIND_NUMBER, 0 },
    { "Midi_DirectMusic", cIniOption::KIND_NUMBER, 1 },
};

} // namespace

cIniOption::cIniOption()
{
    Clear();
}

void cIniOption::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nKind);
    DeclareField(&m_strKey);
    DeclareField(&m_nValue);
    DeclareField(&m_strText);
}

void cIniOption::Set(const char* lpKey, int nValue)
{
    m_strKey = lpKey;
    m_nKind = KIND_NUMBER;
    m_nValue = nValue;
}

void cIniOption::SetText(const char* lpKey, const char* lpText)
{
    m_strKey = lpKey;
    m_nKind = KIND_TEXT;
    m_strText = lpText;
}

cIniOption MakeIniNumber(const char* lpKey, int nValue)
{
    cIniOption option;
    option.Set(lpKey, nValue);
    return option;
}

void SetDefaultIniOptions(cVector<cIniOption>& vOptions)
{
    vOptions.Reset(INI_OPTION_COUNT);
    for (int i = 0; i < INI_OPTION_COUNT; i++) {
        const cIniOptionDefault& row = g_IniOptionDefaultTable[i];
        if (row.m_nKind == cIniOption::KIND_TEXT) {
            vOptions.At(i).SetText(row.m_lpKey, "");
        } else {
            vOptions.At(i).Set(row.m_lpKey, row.m_nValue);
        }
    }
}
