#include "framework/Base.h"
#include "game/data/UserOptions.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const OPTION_FILE = "user_data\\Option.dat";
const char* const FREE_FILE = "user_data\\Free.dat";
const char* const REPLAY_FILE = "user_data\\Replay.dat";

class cUserOptionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        CreateDirectoryA("user_data", nullptr);
        for (const char* lpPath : { OPTION_FILE, FREE_FILE, REPLAY_FILE }) {
            DeleteFileA(lpPath);
        }
    }
    void TearDown() override { ResetGameDataState(); }
};

std::vector<int> Values(const cOption& o)
{
    return { o.m_nGamepad, o.m_nColor, o.m_nBgm, o.m_nSeVolume, o.m_nRankingMode, o.m_nReplayAutoSave,
             o.m_nReplayOrder, o.m_nReplayMsgSeconds };
}

TEST_F(cUserOptionsTest, FreshFilesHaveTheirExactBytes)
{
    cOption option;
    ASSERT_TRUE(option.Save(OPTION_FILE));
    cByteBuilder expect;
    expect.I32(962).I32(8).I32(1).I32(0).I32(1).I32(7).I32(0).I32(0).I32(0).I32(21).I32(1).Str("aaa");
    EXPECT_EQ(expect.Data(), ReadWholeFile(OPTION_FILE));

    cFreeListState free;
    ASSERT_TRUE(free.Save(FREE_FILE));
    cReplayListState replay;
    ASSERT_TRUE(replay.Save(REPLAY_FILE));
    cByteBuilder list;
    list.I32(962).I32(2).I32(0).I32(0).I32(1).I32(1);
    EXPECT_EQ(list.Data(), ReadWholeFile(FREE_FILE));
    EXPECT_EQ(list.Data(), ReadWholeFile(REPLAY_FILE));
}

TEST_F(cUserOptionsTest, ListPositionsStoreTheirFieldsInOrder)
{
    cFreeListState free;
    free.m_nIndex = 5;
    free.m_nReserved = 9;
    free.m_strFile = "ステージ.stg4_962";
    ASSERT_TRUE(free.Save(FREE_FILE));
    cByteBuilder f;
    f.I32(962).I32(2).I32(5).I32(9).I32(1).Str("ステージ.stg4_962");
    EXPECT_EQ(f.Data(), ReadWholeFile(FREE_FILE));

    cReplayListState replay;
    replay.m_nIndex = 3;
    replay.m_nSort = 2;
    replay.m_strFile = "a.rpl4_962";
    ASSERT_TRUE(replay.Save(REPLAY_FILE));
    cByteBuilder r;
    r.I32(962).I32(2).I32(3).I32(2).I32(1).Str("a.rpl4_962");
    EXPECT_EQ(r.Data(), ReadWholeFile(REPLAY_FILE));

    cReplayListState back;
    ASSERT_TRUE(back.LoadFile(REPLAY_FILE));
    EXPECT_EQ(3, back.m_nIndex);
    EXPECT_EQ(2, back.m_nSort);
    EXPECT_EQ("a.rpl4_962", back.m_strFile);
}

TEST_F(cUserOptionsTest, RoundTripIsByteIdentical)
{
    cByteBuilder file;
    file.I32(962).I32(8).I32(0).I32(23).I32(0).I32(10).I32(3).I32(2).I32(1).I32(20).I32(1).Str("ぷれいや");
    ASSERT_TRUE(file.WriteTo(OPTION_FILE));
    cOption option;
    ASSERT_TRUE(option.LoadFile(OPTION_FILE));
    EXPECT_EQ((std::vector<int>{ 0, 23, 0, 10, 3, 2, 1, 20 }), Values(option));
    EXPECT_EQ("ぷれいや", option.m_strRankingName);
    ASSERT_TRUE(option.Save(OPTION_FILE));
    EXPECT_EQ(file.Data(), ReadWholeFile(OPTION_FILE));
}

// Older files hold fewer numbers; the missing ones keep the defaults, then the
// upgrade of each version threshold applies.
TEST_F(cUserOptionsTest, VersionRulesOnBothSidesOfEachThreshold)
{
    struct CASE {
        int nVersion;
        std::vector<int> vStored;  // colour, bgm, SE, ranking, then what the version adds
        std::vector<int> vExpect;  // gamepad .. message seconds
    };
    const CASE cases[] = {
        { 931, { 5, 0, 3, 2 }, { 1, 5, 0, 3, 2, 0, 2, 21 } },
        { 932, { 5, 0, 3, 2, 1, 1 }, { 1, 5, 0, 3, 2, 1, 1, 21 } },
        { 933, { 5, 0, 3, 2, 2, 0 }, { 1, 5, 0, 3, 2, 2, 0, 21 } },
        { 934, { 5, 0, 3, 2, 2, 0, 4 }, { 1, 5, 0, 3, 2, 2, 0, 4 } },
        { 940, { 5, 0, 3, 2, 2, 0, 6 }, { 1, 5, 0, 3, 2, 2, 0, 6 } },
        { 951, { 5, 0, 3, 2, 2, 0, 6 }, { 1, 5, 0, 3, 2, 2, 0, 6 } },
        { 952, { 0, 5, 0, 3, 2, 2, 0, 6 }, { 0, 5, 0, 3, 2, 2, 0, 6 } },
    };
    for (const CASE& c : cases) {
        cByteBuilder file;
        file.I32(c.nVersion).I32((int)c.vStored.size());
        for (int n : c.vStored) file.I32(n);
        file.I32(1).Str("old");
        ASSERT_TRUE(file.WriteTo(OPTION_FILE));
        cOption option;
        ASSERT_TRUE(option.LoadFile(OPTION_FILE)) << c.nVersion;
        EXPECT_EQ(c.vExpect, Values(option)) << c.nVersion;
        EXPECT_EQ("old", option.m_strRankingName) << c.nVersion;
    }
}

TEST_F(cUserOptionsTest, ValuesOutsideTheirRangesAreBroughtIn)
{
    cByteBuilder file;
    file.I32(962).I32(8).I32(7).I32(99).I32(-3).I32(11).I32(4).I32(3).I32(-1).I32(500).I32(1).Str("x");
    ASSERT_TRUE(file.WriteTo(OPTION_FILE));
    cOption option;
    ASSERT_TRUE(option.LoadFile(OPTION_FILE));
    EXPECT_EQ((std::vector<int>{ 1, 23, 0, 10, 3, 2, 0, 21 }), Values(option));

    cByteBuilder replay;
    replay.I32(962).I32(2).I32(0).I32(9).I32(1).Str("");
    ASSERT_TRUE(replay.WriteTo(REPLAY_FILE));
    cReplayListState list;
    ASSERT_TRUE(list.LoadFile(REPLAY_FILE));
    EXPECT_EQ(3, list.m_nSort);
}

TEST_F(cUserOptionsTest, MissingTooNewOrDamagedFilesKeepTheDefaults)
{
    cOption defaults;
    const std::vector<int> vDefaults = Values(defaults);
    EXPECT_EQ((std::vector<int>{ 1, 0, 1, 7, 0, 0, 0, 21 }), vDefaults);

    cOption option;
    EXPECT_FALSE(option.LoadFile(OPTION_FILE));
    EXPECT_EQ(vDefaults, Values(option));

    cByteBuilder newer;
    newer.I32(963).I32(8).I32(0).I32(5).I32(0).I32(3).I32(2).I32(1).I32(1).I32(3).I32(1).Str("new");
    ASSERT_TRUE(newer.WriteTo(OPTION_FILE));
    EXPECT_FALSE(option.LoadFile(OPTION_FILE));
    EXPECT_TRUE(g_bFileTooNew);
    EXPECT_EQ(vDefaults, Values(option));

    // Cut inside the name: every number before it was read, yet none is kept.
    cByteBuilder good;
    good.I32(962).I32(8).I32(0).I32(5).I32(0).I32(3).I32(2).I32(1).I32(1).I32(3).I32(1).Str("name");
    for (size_t n = 4; n < good.Size(); n++) {
        ASSERT_TRUE(WriteWholeFile(OPTION_FILE, good.Head(n)));
        cOption cut;
        EXPECT_FALSE(cut.LoadFile(OPTION_FILE)) << n;
        EXPECT_EQ(vDefaults, Values(cut)) << n;
        EXPECT_EQ("aaa", cut.m_strRankingName) << n;
    }
}

TEST_F(cUserOptionsTest, ASaveRefusedByTheErrorFlagKeepsTheOldFile)
{
    cOption option;
    ASSERT_TRUE(option.Save(OPTION_FILE));
    std::vector<unsigned char> old = ReadWholeFile(OPTION_FILE);
    g_bFatalError = TRUE;
    option.m_nColor = 4;
    EXPECT_FALSE(option.Save(OPTION_FILE));
    EXPECT_EQ(old, ReadWholeFile(OPTION_FILE));
}

TEST_F(cUserOptionsTest, MessageAdvanceTexts)
{
    EXPECT_STREQ("0.0", GetReplayMsgText(0));
    EXPECT_STREQ("0.5", GetReplayMsgText(1));
    EXPECT_STREQ("7.5", GetReplayMsgText(15));
    EXPECT_STREQ("10.0", GetReplayMsgText(20));
    EXPECT_STREQ("OFF", GetReplayMsgText(21));
    EXPECT_STREQ("OFF", GetReplayMsgText(40));
}

TEST_F(cUserOptionsTest, OptionStepsWrapInsideTheirRange)
{
    EXPECT_EQ(0, StepOptionValue(23, 1, OPTION_COLOR_MAX));
    EXPECT_EQ(23, StepOptionValue(0, -1, OPTION_COLOR_MAX));
    EXPECT_EQ(8, StepOptionValue(7, 1, OPTION_SE_VOLUME_MAX));
    EXPECT_EQ(0, StepOptionValue(1, 1, OPTION_BGM_MAX));
}

TEST_F(cUserOptionsTest, ListCursorComesBackOnlyOnTheSameEntry)
{
    std::vector<std::string> vNames;
    for (int i = 0; i < 40; i++) vNames.push_back("f" + std::to_string(i));
    struct CASE {
        int nIndex;
        const char* lpName;
        int nCount;
        int nExpectIndex, nExpectTop;
        const char* lpExpectName;
    };
    const CASE cases[] = {
        { 30, "f30", 40, 30, 20, "f30" },
        { 5, "f5", 40, 5, 5, "f5" },
        { 30, "other", 40, 0, 0, "" },
        { 45, "f45", 40, 0, 0, "" },
        { -1, "f0", 40, 0, 0, "" },
        { 3, "f3", 10, 3, 0, "f3" },
    };
    for (const CASE& c : cases) {
        std::vector<std::string> v(vNames.begin(), vNames.begin() + c.nCount);
        int nIndex = c.nIndex;
        cString strName = c.lpName;
        int nTop = -7;
        EXPECT_EQ(c.nExpectIndex, RestoreListCursor(nIndex, strName, v, 20, &nTop)) << c.nIndex;
        EXPECT_EQ(c.nExpectIndex, nIndex);
        EXPECT_EQ(c.nExpectTop, nTop) << c.nIndex;
        EXPECT_EQ(c.lpExpectName, strName);
    }
}

} // namespace
