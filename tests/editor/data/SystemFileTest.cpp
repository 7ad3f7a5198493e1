#include "framework/Base.h"
#include "editor/data/EdSystem.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "tests/support/SystemFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cSystemFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("data", nullptr);
        DeleteFileA("data\\System.dat");
    }
    void TearDown() override { ResetFrameworkState(); }
};

// A 962 file whose every value differs from the defaults.
cSystemFixture Distinct962()
{
    cSystemFixture fix(962);
    fix.m_Values["Font"] = 121;
    fix.m_Values["TransparentG"] = 200;
    fix.m_strNote = "行1\r\n行2";
    fix.m_Ini[8] = { 1, "Stage", 0, "x.stg4" };
    return fix;
}

TEST_F(cSystemFileTest, RoundTripAt962IsByteIdentical)
{
    cByteBuilder b = Distinct962().Build();
    ASSERT_TRUE(b.WriteTo("data\\System.dat"));
    cEdSystem sys;
    ASSERT_TRUE(sys.Load("data\\System.dat"));
    EXPECT_EQ(200, sys.m_byTransparentG);
    EXPECT_STREQ("行1\r\n行2", sys.m_strNote.c_str());
    ASSERT_TRUE(sys.Save(FALSE));
    EXPECT_EQ(b.Data(), ReadWholeFile("data\\System.dat"));
}

TEST_F(cSystemFileTest, FieldsWithoutUpgradeRulesLandInTheirOwnPlaces)
{
    // The fixture stores a different value in every field.
    cSystemFixture fix(962);
    ASSERT_TRUE(fix.Build().WriteTo("data\\System.dat"));
    cEdSystem sys;
    ASSERT_TRUE(sys.Load("data\\System.dat"));
    struct { const char* lpName; int nValue; } fields[] = {
        { "m_nOneUpScore", sys.m_nOneUpScore }, { "m_bHideObjectsOnPause", sys.m_bHideObjectsOnPause },
        { "m_bSymbolImages", sys.m_bSymbolImages }, { "m_bAllowManualReplaySave", sys.m_bAllowManualReplaySave },
        { "m_nReplayNameStyle", sys.m_nReplayNameStyle }, { "m_bShareLives", sys.m_bShareLives },
        { "m_bAutoSaveEachStage", sys.m_bAutoSaveEachStage }, { "m_nChallengeWorlds", sys.m_nChallengeWorlds },
        { "m_bAllWorldsOpen", sys.m_bAllWorldsOpen }, { "m_bColourAnim256", sys.m_bColourAnim256 },
        { "m_bFreeStageToTitle", sys.m_bFreeStageToTitle }, { "m_byTransparentR", sys.m_byTransparentR },
        { "m_byTransparentG", sys.m_byTransparentG }, { "m_byTransparentB", sys.m_byTransparentB },
        { "m_nD3DAutoBpp", sys.m_nD3DAutoBpp }, { "m_nDDAutoBpp", sys.m_nDDAutoBpp },
        { "m_bCompat49", sys.m_bCompat49 },
    };
    for (auto& f : fields) {
        EXPECT_EQ(fix.Stored(f.lpName), f.nValue) << f.lpName;
    }
    EXPECT_STREQ("Title", sys.m_strTitle.c_str());
    EXPECT_STREQ("Note", sys.m_strNote.c_str());
}

TEST_F(cSystemFileTest, DamagedNumberedStageCountIsBoundedWhenReadAndSaved)
{
    cSystemFixture fix(962);
    fix.m_Values["ChallengeWorlds"] = 2000000000;
    ASSERT_TRUE(fix.Build().WriteTo("data\\System.dat"));
    cEdSystem sys;
    ASSERT_TRUE(sys.Load("data\\System.dat"));
    EXPECT_EQ(10000, sys.m_nChallengeWorlds);
    ASSERT_TRUE(sys.Save(FALSE));
    fix.m_Values["ChallengeWorlds"] = 10000;
    EXPECT_EQ(fix.Build().Data(), ReadWholeFile("data\\System.dat"));
}

TEST_F(cSystemFileTest, NewRecordWritesEveryFieldOfTheCurrentVersion)
{
    cEdSystem sys;
    ASSERT_TRUE(sys.Save(FALSE));
    std::vector<unsigned char> data = ReadWholeFile("data\\System.dat");
    cByteBuilder head;
    // Version, 93 numeric fields: 90 of int32 and three bytes, then two strings.
    head.I32(962).Fields(93).I32(0).I32(100);
    ASSERT_GE(data.size(), head.Size());
    EXPECT_EQ(head.Data(), std::vector<unsigned char>(data.begin(), data.begin() + head.Size()));
    size_t nStrings = 4 + 4 + 90 * 4 + 3;
    cByteBuilder strings;
    strings.Strings(2).Str("");
    EXPECT_EQ(strings.Data(), std::vector<unsigned char>(data.begin() + nStrings, data.begin() + nStrings + 8));
    cEdSystem back;
    back.m_nOneUpScore = 1;
    ASSERT_TRUE(back.Load("data\\System.dat"));
    EXPECT_TRUE(cRecord::IsEqual(sys, back));
    EXPECT_STREQ(g_lpDefaultSystemNote, back.m_strNote.c_str());
}

TEST_F(cSystemFileTest, DamagedFilesFailWithoutHarm)
{
    std::vector<unsigned char> good = Distinct962().Build().Data();
    for (size_t n = 4; n < good.size(); n += (n < 500 ? 1 : 13)) {
        WriteWholeFile("data\\System.dat", std::vector<unsigned char>(good.begin(), good.begin() + n));
        cEdSystem sys;
        EXPECT_FALSE(sys.Load("data\\System.dat")) << n;
        ASSERT_EQ(39u, sys.m_vstrTerms.size()) << n;
        ASSERT_EQ(11u, sys.m_vIniOptions.size()) << n;
        ASSERT_EQ(6u, sys.m_nnBgm.size()) << n;
    }
    EXPECT_FALSE(g_bFatalError);
}

// A fixture whose list counts or texts cannot be right.
TEST_F(cSystemFileTest, BadCountsAndTextsFailTheLoad)
{
    struct { const char* lpWhy; void (*lpSpoil)(cByteBuilder&); } cases[] = {
        { "negative string-list count", [](cByteBuilder& b) { b.I32(-1); } },
        { "huge string-list count", [](cByteBuilder& b) { b.I32(0x7fffffff); } },
        { "text length 0", [](cByteBuilder& b) { b.I32(1).I32(0); } },
        { "text without its NUL", [](cByteBuilder& b) { b.I32(1).I32(3).Raw("abc", 3).I32(0); } },
        { "text longer than the file", [](cByteBuilder& b) { b.I32(1).I32(1000000).Raw("ab", 3); } },
    };
    // Everything before the terms list, whose first text "T0" follows its
    // count and its length field.
    std::vector<unsigned char> full = cSystemFixture(962).Build().Data();
    const char needle[] = "T0";
    auto it = std::search(full.begin(), full.end(), needle, needle + 3);
    ASSERT_NE(full.end(), it);
    size_t nTermsAt = (size_t)(it - full.begin()) - 8;
    for (auto& c : cases) {
        cByteBuilder b;
        b.Raw(full.data(), nTermsAt);
        c.lpSpoil(b);
        ASSERT_TRUE(b.WriteTo("data\\System.dat"));
        cEdSystem sys;
        EXPECT_FALSE(sys.Load("data\\System.dat")) << c.lpWhy;
        EXPECT_EQ(39u, sys.m_vstrTerms.size()) << c.lpWhy;
    }
}

TEST_F(cSystemFileTest, HugeRecordListCountFailsTheLoad)
{
    cSystemFixture fix(962);
    std::vector<unsigned char> full = fix.Build().Data();
    const char needle[] = "K0";
    auto it = std::search(full.begin(), full.end(), needle, needle + 3);
    ASSERT_NE(full.end(), it);
    // The option list: count, then fields count, kind, value, strings count, key length.
    size_t nCountAt = (size_t)(it - full.begin()) - 4 * 6;
    for (int nCount : { -5, 1 << 28 }) {
        std::vector<unsigned char> bad = full;
        memcpy(&bad[nCountAt], &nCount, 4);
        WriteWholeFile("data\\System.dat", bad);
        cEdSystem sys;
        EXPECT_FALSE(sys.Load("data\\System.dat")) << nCount;
        EXPECT_EQ(11u, sys.m_vIniOptions.size()) << nCount;
    }
}

TEST_F(cSystemFileTest, NewerFileIsRefused)
{
    cByteBuilder b;
    b.I32(963).I32(0);
    ASSERT_TRUE(b.WriteTo("data\\System.dat"));
    cEdSystem sys;
    EXPECT_FALSE(sys.Load("data\\System.dat"));
    EXPECT_TRUE(g_bFileTooNew);
    EXPECT_EQ(100, sys.m_nOneUpScore);
}

TEST_F(cSystemFileTest, SaveOnlyIfOlderWritesNothingWhenTheFileIsMissing)
{
    cEdSystem sys;
    EXPECT_TRUE(sys.Save(TRUE));
    EXPECT_FALSE(FileExists("data\\System.dat"));
}

TEST_F(cSystemFileTest, SaveOnlyIfOlderLeavesACurrentFileAlone)
{
    cByteBuilder b = Distinct962().Build();
    ASSERT_TRUE(b.WriteTo("data\\System.dat"));
    cEdSystem sys;
    EXPECT_TRUE(sys.Save(TRUE));
    EXPECT_EQ(b.Data(), ReadWholeFile("data\\System.dat"));
}

TEST_F(cSystemFileTest, SaveOnlyIfOlderRewritesAnOlderFile)
{
    ASSERT_TRUE(cSystemFixture(500).Build().WriteTo("data\\System.dat"));
    cEdSystem sys;
    ASSERT_TRUE(sys.Load("data\\System.dat"));
    EXPECT_TRUE(sys.Save(TRUE));
    std::vector<unsigned char> data = ReadWholeFile("data\\System.dat");
    ASSERT_GE(data.size(), 8u);
    int nVersion = 0;
    memcpy(&nVersion, data.data(), 4);
    EXPECT_EQ(962, nVersion);
    cEdSystem back;
    ASSERT_TRUE(back.Load("data\\System.dat"));
    EXPECT_TRUE(cRecord::IsEqual(sys, back));
    EXPECT_EQ(1, back.m_bCompat3);
    EXPECT_STREQ("Midi_DirectMusic", back.m_vIniOptions[10].m_strKey.c_str());
}

TEST_F(cSystemFileTest, SaveAfterAnInternalErrorKeepsTheOldFile)
{
    cByteBuilder b = cSystemFixture(500).Build();
    ASSERT_TRUE(b.WriteTo("data\\System.dat"));
    g_bFatalError = TRUE;
    cEdSystem sys;
    EXPECT_FALSE(sys.Save(FALSE));
    EXPECT_FALSE(sys.Save(TRUE));
    EXPECT_EQ(b.Data(), ReadWholeFile("data\\System.dat"));
}

} // namespace
