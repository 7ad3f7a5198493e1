#include "framework/Base.h"
#include "editor/data/IniOption.h"
#include "game/shell/GameStartup.h"
#include "game/shell/GameSounds.h"
#include "game/shell/IniSettings.h"
#include "game/data/UserOptions.h"

#include <gtest/gtest.h>

namespace {

bool FolderExists(const char* lpPath)
{
    DWORD n = GetFileAttributesA(lpPath);
    return n != INVALID_FILE_ATTRIBUTES && (n & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(StartupRulesTest, TheFoldersAreCreatedInOrder)
{
    const char* const expected[] = {
        "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4",
        "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4",
        "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
        "bmp\\plt", "bmp\\hbt", "wave", "bgm",
    };
    ASSERT_EQ(22, g_nGameFolderCount);
    for (int i = 0; i < 22; i++) {
        EXPECT_STREQ(expected[i], g_GameFolderTable[i]);
    }
    CreateDirectoryA("folders", nullptr);
    SetCurrentDirectoryA("folders");
    CreateGameFolders();
    for (const char* lpFolder : expected) {
        EXPECT_TRUE(FolderExists(lpFolder)) << lpFolder;
    }
    SetCurrentDirectoryA("..");
}

struct MODECASE {
    int bDirect3D, nWindowMode, nBpp, nVSync;
    SCREENFACTS facts;
    // Expected: the mode, and whether the window-mode text, the other text or none.
    int nExpectedBpp, nExpectedVSync;
    int nText; // 0 none, 1 window-mode text, 2 screen-mode text
};

const char* const s_lpWindowText =
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
const char* const s_lpScreenText = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";

TEST(StartupRulesTest, ScreenModeRulesAsATable)
{
    const SCREENFACTS desk32 = {32, 0, 2, 0, 0};
    const SCREENFACTS desk24 = {24, 0, 2, 0, 0};
    const SCREENFACTS desk16 = {16, 0, 2, 0, 0};
    const SCREENFACTS old = {32, 0, 2, 0, 1};
    const SCREENFACTS full = {32, 0, 2, 1, 0};
    const SCREENFACTS d3d16 = {32, 1, 1, 0, 0};
    const MODECASE cases[] = {
        // Window, Bpp 16 on a 32- or 24-bit desktop: the window-mode text.
        {0, 1, 16, 0, desk32, 16, 0, 1},
        {1, 1, 16, 0, desk24, 16, 0, 1},
        {0, 1, 16, 0, desk16, 16, 0, 0},
        // Window, automatic depth: the desktop's (24 is no depth the game draws in).
        {0, 1, 0, 2, desk32, 32, 0, 0},
        {0, 1, 0, 2, desk24, 24, 0, 2},
        // Direct3D: VSync 2 or more becomes 1.
        {1, 1, 0, 2, desk32, 32, 1, 0},
        {1, 0, 0, 5, desk32, 32, 1, 0},
        {1, 0, 0, 0, d3d16, 16, 0, 0},
        // DirectDraw full screen: depth choice 2 is 8 bits unless full colour.
        {0, 0, 0, 2, desk32, 8, 0, 0},
        {0, 0, 0, 2, full, 32, 0, 0},
        {0, 0, 0, 2, d3d16, 16, 0, 0},
        {0, 0, 0, 2, old, 8, 1, 0},
        // 8 bits only under DirectDraw, full screen, without full colour.
        {1, 0, 8, 0, desk32, 8, 0, 2},
        {0, 1, 8, 0, desk32, 8, 0, 2},
        {0, 0, 8, 0, full, 8, 0, 2},
        {0, 0, 24, 0, desk32, 24, 0, 2},
    };
    for (const MODECASE& c : cases) {
        cVector<cIniOption> v;
        SetDefaultIniOptions(v);
        INISETTINGS ini;
        LoadIniDefaults(ini, v);
        ini.WindowMode = c.nWindowMode;
        ini.Bpp = c.nBpp;
        ini.VSync = c.nVSync;
        SCREENMODE m;
        const char* lpText = DecideScreenMode(ini, c.bDirect3D, c.facts, &m);
        std::string strCase = "D3D " + std::to_string(c.bDirect3D) + " window " + std::to_string(c.nWindowMode) +
                              " bpp " + std::to_string(c.nBpp) + " desktop " + std::to_string(c.facts.nDesktopBpp);
        EXPECT_EQ(c.nExpectedBpp, m.nBpp) << strCase;
        EXPECT_EQ(c.nExpectedVSync, m.nVSync) << strCase;
        EXPECT_EQ(c.nWindowMode != 0, m.bWindowed != 0) << strCase;
        const char* lpExpected = c.nText == 1 ? s_lpWindowText : c.nText == 2 ? s_lpScreenText : nullptr;
        if (lpExpected) {
            EXPECT_STREQ(lpExpected, lpText ? lpText : "(none)") << strCase;
        } else {
            EXPECT_EQ(nullptr, lpText) << strCase;
        }
        if (c.nBpp == 0 && c.nWindowMode != 0) {
            EXPECT_EQ(c.facts.nDesktopBpp, ini.Bpp) << "written back: " << strCase;
        }
    }
}

} // namespace

TEST(StartupRulesTest, TheSavedSoundVolumeStepGivesItsAttenuation)
{
    const int expected[11] = { -10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0 };
    for (int i = 0; i <= 10; i++) {
        EXPECT_EQ(expected[i], SoundLevelVolume(i)) << i;
    }
    EXPECT_EQ(-10000, SoundLevelVolume(-3)) << "mute stays mute";
}

TEST(StartupRulesTest, TheInstalledFontChoiceNamesTheFace)
{
    EXPECT_STREQ("ＭＳ Ｐゴシック", InstalledFontName(60));
    EXPECT_STREQ("ＭＳ ゴシック", InstalledFontName(59));
    EXPECT_STREQ("System", InstalledFontName(0));
    EXPECT_EQ(nullptr, InstalledFontName(-1));
    EXPECT_EQ(nullptr, InstalledFontName(100000));
}

TEST(StartupRulesTest, TheReplayOptionsGivenReplaceTheOptionsRecords)
{
    INISETTINGS ini = {};
    cOption option;
    option.m_nReplayAutoSave = 1;
    option.m_nReplayOrder = 1;
    option.m_nReplayMsgSeconds = 21;
    ApplyReplayOptions(ini, option);
    EXPECT_EQ(1, option.m_nReplayAutoSave);
    EXPECT_EQ(1, option.m_nReplayOrder);
    EXPECT_EQ(21, option.m_nReplayMsgSeconds);
    ini.Replay_AutomaticSave = { 1, 2 };
    ini.Replay_AutomaticMessageProgress = { 1, 4 };
    ApplyReplayOptions(ini, option);
    EXPECT_EQ(2, option.m_nReplayAutoSave);
    EXPECT_EQ(1, option.m_nReplayOrder) << "not given: kept";
    EXPECT_EQ(4, option.m_nReplayMsgSeconds);
    ini.Replay_PlaybackOrder = { 1, 0 };
    ApplyReplayOptions(ini, option);
    EXPECT_EQ(0, option.m_nReplayOrder);
}

TEST(StartupRulesTest, DirectDrawBlitsInsteadOfFlippingInAWindowWithoutVSyncOrOnASlowDisplay)
{
    struct BLITCASE {
        SCREENMODE mode;
        int nMonitorRate;
        int nExpected;
    } cases[] = {
        { { 0, 1, 32, 0 }, 60, 1 },  // window
        { { 0, 0, 32, 0 }, 60, 1 },  // full screen, VSync off
        { { 0, 0, 32, 1 }, 60, 0 },  // full screen, VSync, 60 Hz: flip
        { { 0, 0, 8, 1 }, 75, 0 },
        { { 0, 0, 32, 1 }, 50, 1 },  // slower than the frame rate
        { { 0, 0, 32, 1 }, 0, 1 },   // rate unknown
        { { 1, 0, 32, 1 }, 60, 0 },  // Direct3D has no such present
    };
    for (const BLITCASE& c : cases) {
        EXPECT_EQ(c.nExpected, BlitInsteadOfFlip(c.mode, 60, c.nMonitorRate))
            << c.mode.bDirect3D << c.mode.bWindowed << " VSync " << c.mode.nVSync << " at " << c.nMonitorRate;
    }
}
