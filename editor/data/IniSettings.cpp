#include "framework/Base.h"
#include "editor/data/IniSettings.h"
#include "framework/ScopedHandle.h"

#include <memory>

INISETTINGS g_IniSettings;

namespace {

// The settings field of each of the eleven option-table entries, in table order.
int INISETTINGS::* const s_IntFields[INI_OPTION_COUNT] = {
    &INISETTINGS::Direct3D, &INISETTINGS::WindowMode, &INISETTINGS::Bpp, &INISETTINGS::VSync,
    &INISETTINGS::D3D_FontCache, &INISETTINGS::DD_FontCache, &INISETTINGS::DD_VideoStretch,
    &INISETTINGS::ShowFps, nullptr, &INISETTINGS::English, &INISETTINGS::Midi_DirectMusic,
};

// The replay keys: the value above the cap becomes the capped value given.
struct REPLAYKEY {
    const char* lpKey;
    INIREPLAYOPTION INISETTINGS::* lpField;
    int nCap;
    int nOverCap;
};
const REPLAYKEY s_ReplayKeys[] = {
    {"Replay_On", &INISETTINGS::Replay_On, INT_MAX, INT_MAX},
    {"Replay_AutomaticSave", &INISETTINGS::Replay_AutomaticSave, 2, 2},
    {"Replay_PlaybackOrder", &INISETTINGS::Replay_PlaybackOrder, 2, 2},
    {"Replay_AutomaticMessageProgress", &INISETTINGS::Replay_AutomaticMessageProgress, 21, 20},
};

struct cFileCloser {
    void operator()(FILE* fp) const { fclose(fp); }
};

// A bounded text being collected; once full it only counts what it drops.
class cIniText {
public:
    cIniText() : m_nLength(0), m_bTooLong(false) { m_szText[0] = '\0'; }
    void Add(char c)
    {
        if (m_nLength < INI_TEXT_BUFFER - 1) {
            m_szText[m_nLength++] = c;
            m_szText[m_nLength] = '\0';
        } else {
            m_bTooLong = true;
        }
    }
    const char* Text() const { return m_szText; }
    int Length() const { return m_nLength; }
    bool TooLong() const { return m_bTooLong; }

private:
    char m_szText[INI_TEXT_BUFFER];
    int m_nLength;
    bool m_bTooLong;
};

void ApplyEntry(const char* lpKey, const char* lpValue, INISETTINGS& settings, const cVector<cIniOption>& vOptions)
{
    for (int i = 0; i < INI_OPTION_COUNT && i < (int)vOptions.size(); i++) {
        if (strcmp(lpKey, vOptions[i].m_strKey.c_str()) != 0) {
            continue;
        }
        if (i == INI_FREE_STAGE) {
            size_t n = strlen(lpValue);
            if (n >= 2 && n < sizeof(settings.FreeStage)) {
                memcpy(settings.FreeStage, lpValue, n + 1);
            }
        } else {
            settings.*s_IntFields[i] = atoi(lpValue);
        }
        break;
    }
    for (const REPLAYKEY& key : s_ReplayKeys) {
        if (strcmp(lpKey, key.lpKey) != 0) {
            continue;
        }
        INIREPLAYOPTION& option = settings.*key.lpField;
        int v = atoi(lpValue);
        if (v < 0) {
            option.bPresent = 0;
        } else {
            option.bPresent = 1;
            option.nValue = v > key.nCap ? key.nOverCap : v;
        }
    }
}

enum eKeyEnd { KEY_VALUE, KEY_LINE_END, KEY_EXIT, KEY_FILE_END, KEY_NUL };

// Reads one key up to "=" or the line's end.
eKeyEnd ReadKey(FILE* fp, cIniText& key)
{
    for (;;) {
        int c = fgetc(fp);
        if (c == EOF) {
            return KEY_FILE_END;
        }
        if (c == '\t' || c == '\r' || c == ' ') {
            continue;
        }
        if (c == '\0') {
            return KEY_NUL;
        }
        if (c == '\n') {
            return (!key.TooLong() && strcmp(key.Text(), "Exit") == 0) ? KEY_EXIT : KEY_LINE_END;
        }
        if (c == '=') {
            return KEY_VALUE;
        }
        key.Add((char)c);
    }
}

// Reads one value up to its terminator, which is consumed; false when the file
// ends inside the value.
bool ReadValue(FILE* fp, cIniText& value)
{
    for (;;) {
        int c = fgetc(fp);
        if (c == EOF) {
            return false;
        }
        if (c == ' ' || c == '\t' || c == '/' || c == '\n' || c == '\0') {
            return true;
        }
        value.Add((char)c);
    }
}

} // namespace

void LoadIniDefaults(INISETTINGS& settings, const cVector<cIniOption>& vOptions)
{
    for (int i = 0; i < INI_OPTION_COUNT && i < (int)vOptions.size(); i++) {
        if (i == INI_FREE_STAGE) {
            const cString& text = vOptions[i].m_strText;
            snprintf(settings.FreeStage, sizeof(settings.FreeStage), "%s", text.empty() ? "" : text.c_str());
        } else {
            settings.*s_IntFields[i] = vOptions[i].m_nValue;
        }
    }
    for (const REPLAYKEY& key : s_ReplayKeys) {
        (settings.*key.lpField).bPresent = 0;
    }
}

int ReadSystemIni(const char* lpPath, INISETTINGS& settings, const cVector<cIniOption>& vOptions)
{
    std::unique_ptr<FILE, cFileCloser> fp(fopen(lpPath, "rb"));
    if (!fp) {
        return 0;
    }
    // The two texts are large for the stack of a worker thread; one pair serves every entry.
    std::unique_ptr<cIniText> key(new cIniText), value(new cIniText);
    for (int nEntry = 0; nEntry < INI_MAX_ENTRIES; nEntry++) {
        *key = cIniText();
        switch (ReadKey(fp.get(), *key)) {
        case KEY_FILE_END:
            return 0;
        case KEY_NUL:
        case KEY_EXIT:
            return 1;
        case KEY_LINE_END:
            continue;
        case KEY_VALUE:
            break;
        }
        *value = cIniText();
        if (!ReadValue(fp.get(), *value)) {
            // A file that ends inside a value is cut off like one that ends without "Exit".
            return 0;
        }
        if (!key->TooLong() && !value->TooLong()) {
            ApplyEntry(key->Text(), value->Text(), settings, vOptions);
        }
    }
    return 1;
}
