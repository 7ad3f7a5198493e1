#include "framework/Base.h"
#include "framework/DataFile.h"
#include "game/shell/UserSettings.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

std::vector<unsigned char> FileBytes(const char* lpPath)
{
    std::vector<unsigned char> v;
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        return v;
    }
    int c;
    while ((c = fgetc(fp)) != EOF) {
        v.push_back((unsigned char)c);
    }
    fclose(fp);
    return v;
}

class cUserSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("user_data", nullptr);
        DeleteFileA(g_lpBootSettingPath);
        DeleteFileA(g_lpWindowSettingPath);
    }
};

TEST_F(cUserSettingsTest, BootSettingDefaultsAndBytes)
{
    cBootSetting s;
    EXPECT_EQ(1, s.m_nDrawMode);
    EXPECT_EQ(0, s.m_bDoNotAsk);
    s.m_nDrawMode = 0;
    s.m_bDoNotAsk = 1;
    ASSERT_TRUE(s.Save(g_lpBootSettingPath));
    // Version 962, two numeric fields (0, 1), no strings.
    cByteBuilder expected;
    expected.I32(962).I32(2).I32(0).I32(1).I32(0);
    EXPECT_EQ(expected.Data(), FileBytes(g_lpBootSettingPath));
    cBootSetting r;
    ASSERT_TRUE(r.Load(g_lpBootSettingPath));
    EXPECT_EQ(0, r.m_nDrawMode);
    EXPECT_EQ(1, r.m_bDoNotAsk);
}

TEST_F(cUserSettingsTest, MissingBootFileKeepsDefaults)
{
    cBootSetting r;
    EXPECT_FALSE(r.Load(g_lpBootSettingPath));
    EXPECT_EQ(1, r.m_nDrawMode);
    EXPECT_EQ(0, r.m_bDoNotAsk);
}

TEST_F(cUserSettingsTest, WindowSettingBytes)
{
    cWindowSetting s;
    s.Set(10, 20, 640, 480, 1);
    ASSERT_TRUE(s.Save(g_lpWindowSettingPath));
    cByteBuilder expected;
    expected.I32(962).I32(5).I32(10).I32(20).I32(640).I32(480).I32(1).I32(0);
    EXPECT_EQ(expected.Data(), FileBytes(g_lpWindowSettingPath));
}

TEST_F(cUserSettingsTest, OffScreenPlacementIsClamped)
{
    const int nMaxX = GetSystemMetrics(SM_CXFULLSCREEN);
    const int nMaxY = GetSystemMetrics(SM_CYFULLSCREEN);
    struct { int x, y, nExpectedX, nExpectedY; } cases[] = {
        {-50, -1, 0, 0},
        {nMaxX + 1, nMaxY + 100, nMaxX, nMaxY},
        {nMaxX, nMaxY, nMaxX, nMaxY},
        {30, 40, 30, 40},
    };
    for (const auto& c : cases) {
        cByteBuilder file;
        file.I32(962).I32(5).I32(c.x).I32(c.y).I32(800).I32(600).I32(0).I32(0);
        ASSERT_TRUE(file.WriteTo(g_lpWindowSettingPath));
        cWindowSetting r;
        ASSERT_TRUE(r.Load(g_lpWindowSettingPath));
        EXPECT_EQ(c.nExpectedX, r.m_nX) << c.x;
        EXPECT_EQ(c.nExpectedY, r.m_nY) << c.y;
        EXPECT_EQ(800, r.m_nWidth);
        EXPECT_EQ(600, r.m_nHeight);
    }
}

} // namespace
