#include "framework/Base.h"
#include "editor/data/IniOption.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cIniOptionTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cIniOptionTest, DefaultTableHasElevenKeysKindsAndDefaults)
{
    struct { const char* lpKey; int nKind; int nValue; } expected[11] = {
        { "Direct3D", 0, 2 }, { "WindowMode", 0, 0 }, { "Bpp", 0, 0 }, { "VSync", 0, 2 },
        { "D3D_FontCache", 0, 0 }, { "DD_FontCache", 0, 1 }, { "DD_VideoStretch", 0, 0 },
        { "ShowFps", 0, 1 }, { "FreeStage", 1, 0 }, { "English", 0, 0 }, { "Midi_DirectMusic", 0, 1 },
    };
    cVector<cIniOption> v;
    v.resize(3);
    v[0].m_strText = "left over";
    SetDefaultIniOptions(v);
    ASSERT_EQ(11u, v.size());
    for (int i = 0; i < 11; i++) {
        EXPECT_STREQ(expected[i].lpKey, v[i].m_strKey.c_str()) << i;
        EXPECT_EQ(expected[i].nKind, v[i].m_nKind) << i;
        EXPECT_EQ(expected[i].nValue, v[i].m_nValue) << i;
        EXPECT_STREQ("", v[i].m_strText.c_str()) << i;
    }
}

TEST_F(cIniOptionTest, SetAndSetTextChangeOnlyTheirOwnDefault)
{
    cIniOption o;
    EXPECT_EQ(0, o.m_nKind);
    EXPECT_EQ(0, o.m_nValue);
    EXPECT_TRUE(o.m_strKey.empty() && o.m_strText.empty());
    o.SetText("FreeStage", "a.stg4");
    o.Set("ShowFps", 5);
    EXPECT_EQ(0, o.m_nKind);
    EXPECT_EQ(5, o.m_nValue);
    EXPECT_STREQ("ShowFps", o.m_strKey.c_str());
    EXPECT_STREQ("a.stg4", o.m_strText.c_str());
    o.SetText("Stage", "b");
    EXPECT_EQ(1, o.m_nKind);
    EXPECT_EQ(5, o.m_nValue);
}

TEST_F(cIniOptionTest, StoredAsTwoNumbersThenKeyAndText)
{
    cVector<cIniOption> v(1);
    v[0].SetText("FreeStage", "x");
    v[0].m_nValue = 3;
    FILE* fp = OpenSaveFile("Ini.dat");
    ASSERT_NE(nullptr, fp);
    v.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    cByteBuilder b;
    b.I32(962).I32(1).Fields(2).I32(1).I32(3).Strings(2).Str("FreeStage").Str("x");
    EXPECT_EQ(b.Data(), ReadWholeFile("Ini.dat"));

    cVector<cIniOption> back;
    fp = OpenLoadFile("Ini.dat");
    ASSERT_NE(nullptr, fp);
    back.Read(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    ASSERT_EQ(1u, back.size());
    EXPECT_EQ(1, back[0].m_nKind);
    EXPECT_EQ(3, back[0].m_nValue);
    EXPECT_STREQ("FreeStage", back[0].m_strKey.c_str());
    EXPECT_STREQ("x", back[0].m_strText.c_str());
}

} // namespace
