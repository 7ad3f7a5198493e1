#include "framework/Base.h"
#include "editor/data/IniOption.h"
#include "game/shell/IniSettings.h"

#include <gtest/gtest.h>

namespace {

// The project's option table as a new project has it.
cVector<cIniOption> DefaultOptions()
{
    cVector<cIniOption> v;
    SetDefaultIniOptions(v);
    return v;
}

INISETTINGS ReadText(const std::string& strText, int* lpResult)
{
    {
        FILE* fp = fopen("System.ini", "wb");
        fwrite(strText.data(), 1, strText.size(), fp);
        fclose(fp);
    }
    cVector<cIniOption> v = DefaultOptions();
    INISETTINGS s;
    memset(&s, 0x5A, sizeof(s));
    LoadIniDefaults(s, v);
    *lpResult = ReadSystemIni("System.ini", s, v);
    return s;
}

TEST(IniSettingsTest, DefaultsComeFromTheOptionTable)
{
    cVector<cIniOption> v = DefaultOptions();
    INISETTINGS s;
    memset(&s, 0x5A, sizeof(s));
    LoadIniDefaults(s, v);
    EXPECT_EQ(2, s.Direct3D);
    EXPECT_EQ(0, s.WindowMode);
    EXPECT_EQ(0, s.Bpp);
    EXPECT_EQ(2, s.VSync);
    EXPECT_EQ(0, s.D3D_FontCache);
    EXPECT_EQ(1, s.DD_FontCache);
    EXPECT_EQ(0, s.DD_VideoStretch);
    EXPECT_EQ(1, s.ShowFps);
    EXPECT_STREQ("", s.FreeStage);
    EXPECT_EQ(0, s.English);
    EXPECT_EQ(1, s.Midi_DirectMusic);
    EXPECT_EQ(0, s.Replay_On.bPresent);
    EXPECT_EQ(0, s.Replay_AutomaticSave.bPresent);
    EXPECT_EQ(0, s.Replay_PlaybackOrder.bPresent);
    EXPECT_EQ(0, s.Replay_AutomaticMessageProgress.bPresent);
}

TEST(IniSettingsTest, MissingFileFails)
{
    cVector<cIniOption> v = DefaultOptions();
    INISETTINGS s;
    LoadIniDefaults(s, v);
    EXPECT_EQ(0, ReadSystemIni("NoSuch.ini", s, v));
}

// Each case: the file, the result, and one integer setting read back.
struct INICASE {
    const char* lpText;
    int nResult;
    int INISETTINGS::* lpField;
    int nExpected;
};

const INICASE s_IntCases[] = {
    {"Direct3D=1\nExit\n", 1, &INISETTINGS::Direct3D, 1},
    // "Exit" needs its line feed: a file that ends after it simply ends.
    {"WindowMode=1\nExit", 0, &INISETTINGS::WindowMode, 1},
    {"Bpp=16\nExit\n", 1, &INISETTINGS::Bpp, 16},
    {"VSync=0\nExit\n", 1, &INISETTINGS::VSync, 0},
    {"D3D_FontCache=3\nExit\n", 1, &INISETTINGS::D3D_FontCache, 3},
    {"DD_FontCache=0\nExit\n", 1, &INISETTINGS::DD_FontCache, 0},
    {"DD_VideoStretch=1\nExit\n", 1, &INISETTINGS::DD_VideoStretch, 1},
    {"ShowFps=0\nExit\n", 1, &INISETTINGS::ShowFps, 0},
    {"English=1\nExit\n", 1, &INISETTINGS::English, 1},
    {"Midi_DirectMusic=0\nExit\n", 1, &INISETTINGS::Midi_DirectMusic, 0},
    // atoi: no range check, non-numbers give 0, leading digits count.
    {"Bpp=-7\nExit\n", 1, &INISETTINGS::Bpp, -7},
    {"Direct3D=abc\nExit\n", 1, &INISETTINGS::Direct3D, 0},
    {"Bpp=24x\nExit\n", 1, &INISETTINGS::Bpp, 24},
    // Spaces, tabs and carriage returns inside a key are dropped.
    {"Direct 3D=1\nExit\n", 1, &INISETTINGS::Direct3D, 1},
    {" \tWindow\rMode=1\nExit\n", 1, &INISETTINGS::WindowMode, 1},
    // A space directly after "=" ends the value at once: empty, so 0.
    {"Direct3D= 1\nExit\n", 1, &INISETTINGS::Direct3D, 0},
    // Keys are case-sensitive; unknown keys and lines without "=" are skipped.
    {"direct3d=1\nExit\n", 1, &INISETTINGS::Direct3D, 2},
    {"Nothing here\nFoo=3\nBpp=32\nExit\n", 1, &INISETTINGS::Bpp, 32},
    // A comment after a space or "/" behind the value is harmless.
    {"Bpp=16 ; sixteen bits\nExit\n", 1, &INISETTINGS::Bpp, 16},
    {"Bpp=16//note\nExit\n", 1, &INISETTINGS::Bpp, 16},
    // CR LF line ends: the carriage return stays on the value, atoi ignores it.
    {"Bpp=16\r\nExit\r\n", 1, &INISETTINGS::Bpp, 16},
    // The later line wins.
    {"Bpp=16\nBpp=32\nExit\n", 1, &INISETTINGS::Bpp, 32},
    // "Exit" ends the reading: what follows is not read.
    {"Exit\nBpp=16\n", 1, &INISETTINGS::Bpp, 0},
    {"Bpp=16\nexit\nBpp=32\n", 0, &INISETTINGS::Bpp, 32},
    // No "Exit" and no NUL: failure (the caller reloads the defaults).
    {"Bpp=16\n", 0, &INISETTINGS::Bpp, 16},
    {"", 0, &INISETTINGS::Bpp, 0},
    // A file that ends inside a value fails too.
    {"Bpp=16", 0, &INISETTINGS::Bpp, 0},
};

TEST(IniSettingsTest, IntegerOptionsAsATable)
{
    for (const INICASE& c : s_IntCases) {
        int nResult = -1;
        INISETTINGS s = ReadText(c.lpText, &nResult);
        EXPECT_EQ(c.nResult, nResult) << c.lpText;
        EXPECT_EQ(c.nExpected, s.*c.lpField) << c.lpText;
    }
}

TEST(IniSettingsTest, NulBytes)
{
    // In a key a NUL ends the file with success; in a value it ends the value.
    const char inKey[] = "Bpp=16\n\0Bpp=32\n";
    const char inValue[] = "Bpp=16\0Exit\n";
    for (const std::string& strText : {std::string(inKey, sizeof(inKey) - 1), std::string(inValue, sizeof(inValue) - 1)}) {
        int nResult = -1;
        INISETTINGS s = ReadText(strText, &nResult);
        EXPECT_EQ(1, nResult);
        EXPECT_EQ(16, s.Bpp);
    }
}

struct FREESTAGECASE {
    const char* lpText;
    const char* lpExpected;
};

TEST(IniSettingsTest, FreeStageTakesTwoTo259Characters)
{
    const FREESTAGECASE cases[] = {
        {"FreeStage=data\\stg4\\a.stg4\nExit\n", "data\\stg4\\a.stg4"},
        {"FreeStage=ab\nExit\n", "ab"},
        {"FreeStage=a\nExit\n", ""},
        {"FreeStage=\nExit\n", ""},
        // The carriage return stays unless a space or "/" follows the value.
        {"FreeStage=ab\r\nExit\r\n", "ab\r"},
        {"FreeStage=ab /x\r\nExit\r\n", "ab"},
    };
    for (const FREESTAGECASE& c : cases) {
        int nResult = -1;
        INISETTINGS s = ReadText(c.lpText, &nResult);
        EXPECT_EQ(1, nResult) << c.lpText;
        EXPECT_STREQ(c.lpExpected, s.FreeStage) << c.lpText;
    }
    int nResult = -1;
    INISETTINGS s = ReadText("FreeStage=" + std::string(259, 'x') + "\nExit\n", &nResult);
    EXPECT_EQ(259u, strlen(s.FreeStage));
    s = ReadText("FreeStage=" + std::string(260, 'x') + "\nExit\n", &nResult);
    EXPECT_STREQ("", s.FreeStage);
}

struct REPLAYCASE {
    const char* lpText;
    INIREPLAYOPTION INISETTINGS::* lpField;
    int bPresent;
    int nValue;
};

TEST(IniSettingsTest, ReplayKeysAndTheirCaps)
{
    const REPLAYCASE cases[] = {
        {"Replay_On=0\nExit\n", &INISETTINGS::Replay_On, 1, 0},
        {"Replay_On=5\nExit\n", &INISETTINGS::Replay_On, 1, 5},
        {"Replay_On=-1\nExit\n", &INISETTINGS::Replay_On, 0, -1},
        {"Replay_AutomaticSave=2\nExit\n", &INISETTINGS::Replay_AutomaticSave, 1, 2},
        {"Replay_AutomaticSave=3\nExit\n", &INISETTINGS::Replay_AutomaticSave, 1, 2},
        {"Replay_PlaybackOrder=1\nExit\n", &INISETTINGS::Replay_PlaybackOrder, 1, 1},
        {"Replay_PlaybackOrder=9\nExit\n", &INISETTINGS::Replay_PlaybackOrder, 1, 2},
        {"Replay_AutomaticMessageProgress=21\nExit\n", &INISETTINGS::Replay_AutomaticMessageProgress, 1, 21},
        {"Replay_AutomaticMessageProgress=30\nExit\n", &INISETTINGS::Replay_AutomaticMessageProgress, 1, 20},
        {"Replay_AutomaticMessageProgress=-1\nExit\n", &INISETTINGS::Replay_AutomaticMessageProgress, 0, -1},
        // A later negative value withdraws an earlier one.
        {"Replay_On=1\nReplay_On=-5\nExit\n", &INISETTINGS::Replay_On, 0, 1},
    };
    for (const REPLAYCASE& c : cases) {
        int nResult = -1;
        INISETTINGS s = ReadText(c.lpText, &nResult);
        EXPECT_EQ(1, nResult) << c.lpText;
        EXPECT_EQ(c.bPresent, (s.*c.lpField).bPresent) << c.lpText;
        if (c.bPresent) {
            EXPECT_EQ(c.nValue, (s.*c.lpField).nValue) << c.lpText;
        }
    }
}

TEST(IniSettingsTest, OverLongEntriesAreIgnoredWhole)
{
    int nResult = -1;
    // A value of 2048 characters does not fit the buffer: the entry is dropped,
    // the next line is read as usual.
    INISETTINGS s = ReadText("Bpp=16" + std::string(2042, '0') + "\nWindowMode=1\nExit\n", &nResult);
    EXPECT_EQ(1, nResult);
    EXPECT_EQ(0, s.Bpp);
    EXPECT_EQ(1, s.WindowMode);
    // One that just fits (2047) is read.
    s = ReadText("Bpp=" + std::string(2045, '0') + "16\nExit\n", &nResult);
    EXPECT_EQ(16, s.Bpp);
    // An over-long key matches nothing, even when it begins like one.
    s = ReadText("Bpp" + std::string(3000, 'x') + "=16\nExit\n", &nResult);
    EXPECT_EQ(1, nResult);
    EXPECT_EQ(0, s.Bpp);
    // An over-long key line that reads "Exit..." is no "Exit".
    s = ReadText("Exit" + std::string(3000, 'x') + "\nBpp=8\nExit\n", &nResult);
    EXPECT_EQ(8, s.Bpp);
}

TEST(IniSettingsTest, ReadingStopsAfterTenThousandEntries)
{
    std::string strText;
    for (int i = 0; i < INI_MAX_ENTRIES; i++) {
        strText += "x\n";
    }
    strText += "Bpp=16\n";
    int nResult = -1;
    INISETTINGS s = ReadText(strText, &nResult);
    EXPECT_EQ(1, nResult);
    EXPECT_EQ(0, s.Bpp) << "the entry after the last one allowed is not read";
}

} // namespace
