#include "framework/Base.h"
#include "editor/data/Cond.h"
#include "editor/data/CondTables.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// The members that the renumbering reads or changes.
struct CONDSIDES {
    int nKind, nLeftType, nLeftSubject, nLeftStatus, nRightType, nRightSubject, nRightStatus, nCompare;
};

// A condition as a file of version nVersion (110 or newer) stores it, built
// from the field table: the coordinate and reference-point bytes are 1, 2, 1, 2.
cByteBuilder CondBody(int nVersion, const CONDSIDES& c)
{
    int nFields = 16 + (nVersion >= 43) + 2 * (nVersion >= 883) + 2 * (nVersion >= 893);
    cByteBuilder b;
    b.Fields(nFields).I8(c.nKind).I32(500).I32(-3).I32(7);
    b.I8(c.nLeftSubject).I8(c.nLeftStatus).I8(c.nLeftType).I8(1).I16(4);
    b.I8(c.nRightType).I8(c.nRightSubject).I8(c.nRightStatus).I8(0).I16(6).I8(c.nCompare);
    if (nVersion >= 43) b.I8(1);
    if (nVersion >= 883) b.I8(1).I8(2);
    if (nVersion >= 893) b.I8(1).I8(2);
    b.I8(3).Strings(0);
    return b;
}

CONDSIDES SidesOf(const cCond& c)
{
    return { c.m_cKind, c.m_cLeftType, c.m_cLeftSubject, c.m_cLeftStatus,
             c.m_cRightType, c.m_cRightSubject, c.m_cRightStatus, c.m_cCompare };
}

bool operator==(const CONDSIDES& a, const CONDSIDES& b)
{
    return memcmp(&a, &b, sizeof(a)) == 0;
}

std::ostream& operator<<(std::ostream& os, const CONDSIDES& c)
{
    return os << "{kind " << c.nKind << ", left " << c.nLeftType << "/" << c.nLeftSubject << "/"
              << c.nLeftStatus << ", right " << c.nRightType << "/" << c.nRightSubject << "/"
              << c.nRightStatus << ", compare " << c.nCompare << "}";
}

class cCondTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cCondTest, ANewConditionIsFortyBytesOfZeros)
{
    cCond cond;
    cByteBuilder b;
    b.Fields(21).Raw(std::vector<unsigned char>(32, 0).data(), 32).Strings(0);
    EXPECT_EQ(b.Data(), WrittenBytes(cond));
    EXPECT_EQ(40u, WrittenBytes(cond).size());
}

TEST_F(cCondTest, FieldsAreWrittenInFileOrder)
{
    cCond c;
    c.m_cKind = 4; c.m_nValue = 0x01020304; c.m_nRandMin = -2; c.m_nRandMax = 9;
    c.m_cLeftSubject = 5; c.m_cLeftStatus = 3; c.m_cLeftType = 1; c.m_cLeftScope = 1; c.m_sVarNo = 300;
    c.m_cRightType = 2; c.m_cRightSubject = 4; c.m_cRightStatus = 16; c.m_cRightScope = 1;
    c.m_sRightVarNo = -15; c.m_cCompare = 7; c.m_cPercent = 1; c.m_cLeftCoord = 2; c.m_cRightCoord = 1;
    c.m_cLeftGiantPos = 1; c.m_cRightGiantPos = 2; c.m_cDirection = 6;
    cByteBuilder b;
    b.Fields(21).I8(4).I32(0x01020304).I32(-2).I32(9).I8(5).I8(3).I8(1).I8(1).I16(300);
    b.I8(2).I8(4).I8(16).I8(1).I16(-15).I8(7).I8(1).I8(2).I8(1).I8(1).I8(2).I8(6).Strings(0);
    EXPECT_EQ(b.Data(), WrittenBytes(c));

    cCond back;
    ASSERT_TRUE(ReadFromBytes(back, WithVersion(962, b)));
    EXPECT_TRUE(back == c);
    back.m_cDirection = 5;
    EXPECT_TRUE(back != c);
}

TEST_F(cCondTest, AVersion100ConditionDropsItsFourOldBytes)
{
    cByteBuilder body;
    body.Fields(7).I8(1).I32(1234).I16(0x1111).I16(0x2222).I8(3).I8(1).I8(4).Strings(0);
    cByteBuilder file = WithVersion(100, body);
    file.Raw(body.Data().data(), body.Size()); // a second one right after
    ASSERT_TRUE(file.WriteTo(FLOW_IO_FILE));

    cCond first, second;
    first.m_nRandMin = 5; first.m_nRandMax = 6; first.m_cLeftSubject = 2; first.m_cLeftStatus = 8;
    first.m_sVarNo = 9; first.m_cRightStatus = 4; first.m_sRightVarNo = 11;
    FILE* fp = OpenLoadFile(FLOW_IO_FILE);
    ASSERT_TRUE(fp != nullptr);
    first.Read(fp);
    second.Read(fp);
    EXPECT_EQ(0, DataBytesLeft(fp));
    EXPECT_TRUE(CloseDataFile(fp));

    EXPECT_EQ(1, first.m_cKind);
    EXPECT_EQ(1234, first.m_nValue);
    EXPECT_EQ(3, first.m_cCompare);
    EXPECT_EQ(1, first.m_cPercent);
    EXPECT_EQ(4, first.m_cDirection);
    EXPECT_EQ(5, first.m_nRandMin);
    EXPECT_EQ(6, first.m_nRandMax);
    EXPECT_EQ(2, first.m_cLeftSubject);
    EXPECT_EQ(8, first.m_cLeftStatus);
    EXPECT_EQ(9, first.m_sVarNo);
    EXPECT_EQ(4, first.m_cRightStatus);
    EXPECT_EQ(11, first.m_sRightVarNo);
    EXPECT_EQ(1234, second.m_nValue);
    EXPECT_EQ(4, second.m_cDirection);
    // Written again in the current form.
    EXPECT_EQ(40u, WrittenBytes(first).size());
}

TEST_F(cCondTest, Version110HoldsTheSidesOfTheCondition)
{
    cCond c;
    ASSERT_TRUE(ReadFromBytes(c, WithVersion(110, CondBody(110, { 1, 1, 3, 4, 2, 1, 9, 2 }))));
    EXPECT_EQ(500, c.m_nValue);
    EXPECT_EQ(-3, c.m_nRandMin);
    EXPECT_EQ(7, c.m_nRandMax);
    EXPECT_EQ(3, c.m_cLeftSubject);
    EXPECT_EQ(4, c.m_cLeftStatus);
    EXPECT_EQ(4, c.m_sVarNo);
    EXPECT_EQ(6, c.m_sRightVarNo);
    EXPECT_EQ(2, c.m_cCompare);
    EXPECT_EQ(1, c.m_cPercent);
    EXPECT_EQ(3, c.m_cDirection);
}

TEST_F(cCondTest, CoordinatesAndReferencePointsByVersion)
{
    struct { int nVersion; int nCoordL, nCoordR, nGiantL, nGiantR; } cases[] = {
        { 882, 0, 0, 0, 0 }, // reset by the upgrade
        { 883, 1, 2, 0, 0 }, // read; reference points reset
        { 891, 1, 2, 0, 0 },
        { 892, 1, 2, 2, 1 }, // not stored, not reset: as before the read
        { 893, 1, 2, 1, 2 }, // read
    };
    for (auto& t : cases) {
        SCOPED_TRACE(t.nVersion);
        cCond c;
        c.m_cLeftCoord = 2; c.m_cRightCoord = 1; c.m_cLeftGiantPos = 2; c.m_cRightGiantPos = 1;
        ASSERT_TRUE(ReadFromBytes(c, WithVersion(t.nVersion, CondBody(t.nVersion, { 4, 1, 0, 0, 0, 0, 0, 0 }))));
        EXPECT_EQ(t.nCoordL, c.m_cLeftCoord);
        EXPECT_EQ(t.nCoordR, c.m_cRightCoord);
        EXPECT_EQ(t.nGiantL, c.m_cLeftGiantPos);
        EXPECT_EQ(t.nGiantR, c.m_cRightGiantPos);
    }
}

struct RENUMBERCASE {
    int nVersion;
    CONDSIDES stored;
    CONDSIDES read;
};

TEST_F(cCondTest, OlderConditionsAreRenumbered)
{
    // kind, left type/subject/status, right type/subject/status, compare
    const RENUMBERCASE cases[] = {
        // The old kind 5 is the distance condition; its later defaults follow.
        { 159, { 5, 2, 3, 0, 0, 0, 0, 1 }, { 7, 0, 0, 0, 1, 1, 0, 1 } },
        { 160, { 5, 0, 0, 3, 0, 0, 0, 1 }, { 5, 0, 0, 3, 0, 0, 0, 1 } },
        { 159, { 3, 0, 0, 3, 0, 0, 0, 1 }, { 3, 0, 0, 3, 0, 0, 0, 1 } },
        // "ブロックに乗っている" of version 160 and older is the opposite comparison.
        { 160, { 6, 0, 0, 2, 0, 0, 0, 0 }, { 6, 0, 0, 2, 0, 0, 0, 1 } },
        { 160, { 6, 0, 0, 2, 0, 0, 0, 1 }, { 6, 0, 0, 2, 0, 0, 0, 0 } },
        { 161, { 6, 0, 0, 2, 0, 0, 0, 0 }, { 6, 0, 0, 2, 0, 0, 0, 0 } },
        { 160, { 6, 0, 0, 3, 0, 0, 0, 0 }, { 6, 0, 0, 3, 0, 0, 0, 0 } },
        // Status rows inserted at 10 (168), at 5 (203) and two at 6 (883).
        { 167, { 4, 0, 0, 10, 2, 1, 10, 0 }, { 4, 0, 0, 14, 2, 1, 14, 0 } },
        { 168, { 4, 0, 0, 10, 2, 1, 10, 0 }, { 4, 0, 0, 13, 2, 1, 13, 0 } },
        { 167, { 4, 0, 0, 9, 0, 1, 10, 0 }, { 4, 0, 0, 12, 0, 1, 10, 0 } },
        { 167, { 4, 1, 0, 10, 3, 0, 10, 0 }, { 4, 1, 0, 10, 3, 0, 10, 0 } },
        { 167, { 4, 0, 2, 10, 2, 2, 10, 0 }, { 4, 0, 5, 10, 2, 5, 10, 0 } },
        { 202, { 4, 0, 1, 5, 2, 0, 5, 0 }, { 4, 0, 1, 8, 2, 0, 8, 0 } },
        { 203, { 4, 0, 1, 5, 2, 0, 5, 0 }, { 4, 0, 1, 5, 2, 0, 5, 0 } },
        { 202, { 4, 0, 1, 4, 2, 0, 4, 0 }, { 4, 0, 1, 4, 2, 0, 4, 0 } },
        // State rows inserted at 6 (210).
        { 209, { 5, 0, 0, 6, 0, 0, 0, 0 }, { 5, 0, 0, 7, 0, 0, 0, 0 } },
        { 210, { 5, 0, 0, 6, 0, 0, 0, 0 }, { 5, 0, 0, 6, 0, 0, 0, 0 } },
        { 209, { 5, 0, 0, 5, 0, 0, 0, 0 }, { 5, 0, 0, 5, 0, 0, 0, 0 } },
        { 209, { 5, 0, 2, 6, 0, 0, 0, 0 }, { 5, 0, 5, 6, 0, 0, 0, 0 } },
        // Distance conditions: target (657), range display (745), display switches (746).
        { 656, { 7, 2, 3, 4, 0, 0, 0, 1 }, { 7, 0, 0, 4, 1, 1, 0, 1 } },
        { 657, { 7, 2, 3, 4, 0, 0, 0, 1 }, { 7, 0, 3, 4, 1, 1, 0, 1 } },
        { 745, { 7, 2, 3, 4, 0, 0, 0, 1 }, { 7, 2, 3, 4, 1, 1, 0, 1 } },
        { 746, { 7, 2, 3, 4, 0, 0, 0, 1 }, { 7, 2, 3, 4, 0, 0, 0, 1 } },
        // Four targets before the system subject (767).
        { 766, { 4, 1, 2, 0, 3, 3, 0, 0 }, { 4, 1, 5, 0, 3, 6, 0, 0 } },
        { 767, { 4, 1, 2, 0, 3, 3, 0, 0 }, { 4, 1, 2, 0, 3, 3, 0, 0 } },
        { 766, { 5, 0, 2, 1, 0, 0, 0, 0 }, { 5, 0, 5, 1, 0, 0, 0, 0 } },
        { 766, { 4, 1, 1, 0, 3, 1, 0, 0 }, { 4, 1, 1, 0, 3, 1, 0, 0 } },
        { 766, { 6, 0, 2, 1, 0, 0, 0, 0 }, { 6, 0, 2, 1, 0, 0, 0, 0 } },
        { 700, { 4, 0, 2, 7, 0, 0, 0, 0 }, { 4, 0, 5, 7, 0, 0, 0, 0 } },
        { 700, { 4, 0, 1, 7, 0, 0, 0, 0 }, { 4, 0, 1, 9, 0, 0, 0, 0 } },
        // Position statuses inserted at 6 (883), not for the system subject.
        { 882, { 4, 0, 1, 6, 2, 4, 16, 0 }, { 4, 0, 1, 8, 2, 4, 18, 0 } },
        { 883, { 4, 0, 1, 6, 2, 4, 16, 0 }, { 4, 0, 1, 6, 2, 4, 16, 0 } },
        { 882, { 4, 0, 5, 6, 2, 5, 3, 0 }, { 4, 0, 5, 6, 2, 5, 3, 0 } },
        { 882, { 4, 0, 1, 5, 1, 1, 6, 0 }, { 4, 0, 1, 5, 1, 1, 6, 0 } },
        { 961, { 4, 0, 1, 6, 2, 2, 6, 0 }, { 4, 0, 1, 6, 2, 2, 6, 0 } },
    };
    for (const RENUMBERCASE& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.nVersion << " " << t.stored);
        cCond c;
        ASSERT_TRUE(ReadFromBytes(c, WithVersion(t.nVersion, CondBody(t.nVersion, t.stored))));
        EXPECT_EQ(t.read, SidesOf(c));
    }
}

TEST_F(cCondTest, ADamagedConditionFailsTheLoad)
{
    cByteBuilder body = CondBody(962, { 4, 0, 0, 0, 0, 0, 0, 0 });
    cByteBuilder file = WithVersion(962, body);
    cByteBuilder cut;
    cut.Raw(file.Data().data(), 20);
    cCond c;
    EXPECT_FALSE(ReadFromBytes(c, cut));
    cByteBuilder tooMany;
    tooMany.I32(962).Fields(22);
    EXPECT_FALSE(ReadFromBytes(c, tooMany));
}

TEST_F(cCondTest, ConditionTables)
{
    EXPECT_EQ(8, g_CondKindTable.GetCount()); // with the empty row 0
    EXPECT_TRUE(g_CondKindTable[0].empty());
    EXPECT_STREQ("距離条件", g_CondKindTable[COND_DISTANCE].c_str());
    EXPECT_STREQ("ステータス条件2", g_CondKindTable[COND_STATE].c_str());
    EXPECT_EQ(8, g_CompareTable.GetCount());
    EXPECT_STREQ("の倍数でない", g_CompareTable[7].c_str());
    EXPECT_STREQ("8 キャラ変数-8", g_CharaVarTable[7].c_str());
    EXPECT_STREQ("円", g_DistDirectionTable[6].c_str());
    EXPECT_STREQ("外", g_DistInsideTable[1].c_str());
    EXPECT_STREQ("テストプレイ時のみ表示", g_DistDisplayTable[2].c_str());
    EXPECT_STREQ("虹", g_DistColorTable[7].c_str());
    EXPECT_STREQ("でないなら", g_SituationCompareTable[1].c_str());
}

class cCondListTest : public cCondTest {};

TEST_F(cCondListTest, ANewListIsItsTwoFlagsAndAnEmptyList)
{
    cCondList list;
    cByteBuilder b;
    b.Fields(2).I8(0).I8(0).Strings(0).I32(0);
    EXPECT_EQ(b.Data(), WrittenBytes(list));
}

TEST_F(cCondListTest, ConditionsFollowTheFlags)
{
    cCondList list;
    list.m_cEnabled = 1;
    list.m_cJudge = 1;
    list.m_vCond.resize(2);
    list.m_vCond[1].m_cKind = 3;
    std::vector<unsigned char> v = WrittenBytes(list);
    ASSERT_EQ(14u + 2 * 40u, v.size());
    EXPECT_EQ(2, v[10]); // the count after the base form
    EXPECT_EQ(3, v[14 + 40 + 4]);

    cCondList back;
    ASSERT_TRUE(ReadFromBytes(back, WithVersion(962, cByteBuilder().Raw(v.data(), v.size()))));
    EXPECT_TRUE(back == list);
    back.m_vCond[0].m_nValue = 1;
    EXPECT_TRUE(back != list);
    back.m_vCond.pop_back();
    EXPECT_TRUE(back != list);
}

TEST_F(cCondListTest, ListsOf765AndOlderHoldNoConditions)
{
    cCondList list;
    list.m_vCond.resize(1);
    list.m_vCond[0].m_nValue = 42;
    cByteBuilder old;
    old.I32(765).Fields(2).I8(1).I8(1).Strings(0);
    ASSERT_TRUE(ReadFromBytes(list, old));
    EXPECT_EQ(1, list.m_cEnabled);
    EXPECT_EQ(1, list.m_cJudge);
    ASSERT_EQ(1u, list.m_vCond.size());
    EXPECT_EQ(42, list.m_vCond[0].m_nValue);

    cByteBuilder newer;
    newer.I32(766).Fields(2).I8(1).I8(0).Strings(0).I32(1);
    newer.Raw(CondBody(766, { 3, 0, 0, 0, 0, 0, 0, 2 }).Data().data(), CondBody(766, { 3, 0, 0, 0, 0, 0, 0, 2 }).Size());
    ASSERT_TRUE(ReadFromBytes(list, newer));
    ASSERT_EQ(1u, list.m_vCond.size());
    EXPECT_EQ(3, list.m_vCond[0].m_cKind);
    EXPECT_EQ(500, list.m_vCond[0].m_nValue);

    cByteBuilder empty;
    empty.I32(766).Fields(2).I8(1).I8(0).Strings(0).I32(0);
    ASSERT_TRUE(ReadFromBytes(list, empty));
    EXPECT_TRUE(list.m_vCond.empty());
}

TEST_F(cCondListTest, AnImpossibleCountFailsTheLoad)
{
    for (int nCount : { -1, 1000000, 0x7fffffff }) {
        SCOPED_TRACE(nCount);
        cCondList list;
        cByteBuilder b;
        b.I32(962).Fields(2).I8(1).I8(0).Strings(0).I32(nCount);
        EXPECT_FALSE(ReadFromBytes(list, b));
        EXPECT_LT(list.m_vCond.size(), 2u);
    }
}

} // namespace
