// One entry of the System.ini option table of a project: the key that the
// System.ini readers look up and the default that applies when it is missing.
// The meaning of an entry is fixed by its position in the table.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"

class cIniOption : public cRecord {
public:
    enum { KIND_NUMBER = 0, KIND_TEXT = 1 };

    int m_nKind;
    cString m_strKey;
    int m_nValue;
    cString m_strText;

    cIniOption();
    ~cIniOption() override {}
    void DeclareFields(int nVersion) override;

    // A numeric option; the text default is left as it is.
    void Set(const char* lpKey, int nValue);
    // A text option; the numeric default is left as it is.
    void SetText(const char* lpKey, const char* lpText);
};

// The number of entries of the table, and the positions the programs use.
const int INI_OPTION_COUNT = 11;
enum {
    INI_DIRECT3D = 0,
    INI_WINDOW_MODE = 1,
    INI_BPP = 2,
    INI_VSYNC = 3,
    INI_D3D_FONT_CACHE = 4,
    INI_DD_FONT_CACHE = 5,
    INI_DD_VIDEO_STRETCH = 6,
    INI_SHOW_FPS = 7,
    INI_FREE_STAGE = 8,
    INI_ENGLISH = 9,
    INI_MIDI_DIRECTMUSIC = 10,
};

// A fresh numeric entry, as the upgrade of older tables inserts them.
cIniOption MakeIniNumber(const char* lpKey, int nValue);
// Makes the table exactly the eleven default entries.
void SetDefaultIniOptions(cVector<cIniOption>& vOptions);
