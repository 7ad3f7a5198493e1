// The editor's start of its sound: "System.ini" over the option table, the
// music manager with the file's DirectMusic setting, the sound table open.
#include "framework/Base.h"
#include "editor/data/IniOption.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorMedia.h"
#include "editor/shell/ProjectLoad.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"

namespace {

class cEditorMediaTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        cBoxAnswerer boxes;
        ASSERT_TRUE(LoadProject());
        ASSERT_GT(g_EdSystem.m_vIniOptions.size(), (size_t)INI_MIDI_DIRECTMUSIC);
    }
    void TearDown() override
    {
        StopEditorMedia();
        cProjectTest::TearDown();
    }
    static std::string Key(int nEntry) { return g_EdSystem.m_vIniOptions[nEntry].m_strKey; }
};

TEST_F(cEditorMediaTest, TheFileOverridesTheOptionTableAndTheManagersStart)
{
    WriteBytes("System.ini", Key(INI_SHOW_FPS) + "=7\r\n" + Key(INI_MIDI_DIRECTMUSIC) + "=1\r\nExit\r\n");
    cBoxAnswerer boxes;
    StartEditorMedia();
    EXPECT_EQ(7, g_IniSettings.ShowFps);
    EXPECT_EQ(1, g_IniSettings.Midi_DirectMusic);
    // An entry the file does not name keeps the table's value.
    EXPECT_EQ(g_EdSystem.m_vIniOptions[INI_VSYNC].m_nValue, g_IniSettings.VSync);
    EXPECT_TRUE(g_EditorBgm.IsStarted());
    EXPECT_TRUE(g_EditorSound.bEnabled);
    EXPECT_EQ(1, g_EditorSound.nCount);
    StopEditorMedia();
    EXPECT_FALSE(g_EditorSound.bEnabled);
    EXPECT_FALSE(g_EditorBgm.IsStarted());
}

TEST_F(cEditorMediaTest, AFileThatCannotBeReadWholeGivesTheTableDefaults)
{
    // The file ends inside a name: the reading fails and the defaults come back.
    WriteBytes("System.ini", Key(INI_SHOW_FPS) + "=7\r\n" + Key(INI_VSYNC).substr(0, 2));
    cBoxAnswerer boxes;
    StartEditorMedia();
    EXPECT_EQ(g_EdSystem.m_vIniOptions[INI_SHOW_FPS].m_nValue, g_IniSettings.ShowFps);
    DeleteFileA("System.ini");
    StopEditorMedia();
    StartEditorMedia();
    EXPECT_EQ(g_EdSystem.m_vIniOptions[INI_MIDI_DIRECTMUSIC].m_nValue, g_IniSettings.Midi_DirectMusic);
}

} // namespace
