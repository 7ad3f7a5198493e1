#include "framework/Base.h"
#include "editor/data/SheetSize.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cSheetSizeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("e_data", nullptr);
        DeleteFileA(SHEETSIZE_FILE);
        m_Font = LOGFONTA();
        m_Font.lfWidth = 0;
        m_Font.lfHeight = -12;
        lstrcpyA(m_Font.lfFaceName, "ＭＳ Ｐゴシック");
    }
    void TearDown() override { ResetFrameworkState(); }

    cByteBuilder CacheBytes(int nVersion, int nHeight)
    {
        cByteBuilder b;
        b.I32(nVersion).Fields(6).I32(6).I32(1).I32(0).I32(nHeight).F64(0.75).F64(1.25);
        b.Strings(1).Str("ＭＳ Ｐゴシック");
        return b;
    }

    LOGFONTA m_Font;
};

TEST_F(cSheetSizeTest, FileLayoutAndDefaults)
{
    cSheetSize size;
    EXPECT_EQ(0, size.m_nWinMajor);
    EXPECT_EQ(0.0, size.m_dRateY);
    EXPECT_EQ("", size.m_strFontFace);
    size.SetMeasured(0.75, 1.25, 6, 1, m_Font);
    ASSERT_TRUE(size.Save(SHEETSIZE_FILE));
    EXPECT_EQ(CacheBytes(962, -12).Data(), ReadWholeFile(SHEETSIZE_FILE));
    EXPECT_EQ(std::string("e_data\\SheetSize.dat"), SHEETSIZE_FILE);
}

TEST_F(cSheetSizeTest, CacheHoldsOnlyForTheSameEnvironmentFrom874)
{
    struct CASE { const char* lpName; int nVersion; int nFileHeight; int nMajor; int nMinor; const char* lpFace; BOOL bExpect; };
    const CASE cases[] = {
        { "all match", 874, -12, 6, 1, "ＭＳ Ｐゴシック", TRUE },
        { "current file", 962, -12, 6, 1, "ＭＳ Ｐゴシック", TRUE },
        { "version 873", 873, -12, 6, 1, "ＭＳ Ｐゴシック", FALSE },
        { "font size changed", 874, -16, 6, 1, "ＭＳ Ｐゴシック", FALSE },
        { "other Windows major", 874, -12, 10, 1, "ＭＳ Ｐゴシック", FALSE },
        { "other Windows minor", 874, -12, 6, 2, "ＭＳ Ｐゴシック", FALSE },
        { "other face", 874, -12, 6, 1, "Tahoma", FALSE },
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(CacheBytes(c.nVersion, c.nFileHeight).WriteTo(SHEETSIZE_FILE));
        LOGFONTA font = m_Font;
        lstrcpyA(font.lfFaceName, c.lpFace);
        cSheetSize size;
        EXPECT_EQ(c.bExpect, size.LoadIfValid(SHEETSIZE_FILE, c.nMajor, c.nMinor, font)) << c.lpName;
        if (c.bExpect) {
            EXPECT_EQ(0.75, size.m_dRateX) << c.lpName;
            EXPECT_EQ(1.25, size.m_dRateY) << c.lpName;
        }
    }
    DeleteFileA(SHEETSIZE_FILE);
    cSheetSize size;
    EXPECT_FALSE(size.LoadIfValid(SHEETSIZE_FILE, 6, 1, m_Font));
    ASSERT_TRUE(WriteWholeFile(SHEETSIZE_FILE, CacheBytes(962, -12).Head(30)));
    EXPECT_FALSE(size.LoadIfValid(SHEETSIZE_FILE, 6, 1, m_Font)) << "a damaged cache";
}

TEST_F(cSheetSizeTest, RateOfAMeasuredSize)
{
    EXPECT_EQ(1.0, SheetRate(393, 393));
    EXPECT_EQ(1.0, SheetRate(235, 235));
    EXPECT_EQ(1.0, SheetRate(393, 0));
    EXPECT_EQ(1.0, SheetRate(235, -4));
    EXPECT_EQ(0.5, SheetRate(235, 470));
}

} // namespace
