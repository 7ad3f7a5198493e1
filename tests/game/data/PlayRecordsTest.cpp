#include "framework/Base.h"
#include "game/data/PlayRecords.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "game/data/GameRules.h"
#include "game/data/Progress.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const RECORD_FILE = "play_record.dat";

class cPlayRecordsTest : public testing::Test {
protected:
    void SetUp() override { ResetGameDataState(); }
    void TearDown() override { ResetGameDataState(); }
};

template <class T>
std::vector<unsigned char> WrittenBytes(T& rec)
{
    FILE* fp = OpenSaveFile(RECORD_FILE);
    rec.Write(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    return ReadWholeFile(RECORD_FILE);
}

TEST_F(cPlayRecordsTest, NewRecordsAndTheirStoredForms)
{
    cStageResult result;
    EXPECT_EQ(0, result.m_nCleared);
    EXPECT_EQ(0, result.m_nBestScore);
    result.m_nCleared = 1;
    result.m_nBestScore = 700;
    cByteBuilder r;
    r.I32(962).I32(2).I32(1).I32(700).I32(0);
    EXPECT_EQ(r.Data(), WrittenBytes(result));

    cStageRecord record;
    EXPECT_TRUE(record.m_strStagePath.empty() && record.m_strRecordName.empty());
    EXPECT_EQ(0, record.m_nCmdValue1 | record.m_nCmdValue2 | record.m_nCmdValue3 | record.m_nBestScore);
    record.m_strStagePath = "data\\stg4\\a.";
    record.m_strRecordName = "data\\stg4\\a_c002_1.";
    record.m_nCmdValue1 = 1;
    record.m_nCmdValue2 = 2;
    record.m_nCmdValue3 = 1;
    record.m_nBestScore = 90;
    cByteBuilder s;
    s.I32(962).I32(4).I32(1).I32(2).I32(1).I32(90).I32(2).Str("data\\stg4\\a.").Str("data\\stg4\\a_c002_1.");
    EXPECT_EQ(s.Data(), WrittenBytes(record));
}

TEST_F(cPlayRecordsTest, APlayerSaveRoundTripsWithItsDefinition)
{
    UseGameDataRules();
    cPlayerSave save;
    save.m_nCarry11 = 11;
    save.m_nCarry12 = 12;
    save.m_nCarry22 = 22;
    save.m_nCarry23 = 23;
    save.m_nCarry24 = 24;
    save.m_Chara.m_strName = "勇者";
    save.m_Chara.m_vFlow.resize(2);
    save.m_Chara.m_vFlow[1].m_vecCmd.resize(1);
    save.m_Chara.m_bbInherit[3] = 1;
    std::vector<unsigned char> v = WrittenBytes(save);
    cByteBuilder head;
    head.I32(962).I32(5).I32(11).I32(12).I32(22).I32(23).I32(24).I32(0);
    ASSERT_GT(v.size(), head.Size());
    EXPECT_EQ(head.Data(), std::vector<unsigned char>(v.begin(), v.begin() + head.Size()));

    FILE* fp = OpenLoadFile(RECORD_FILE);
    ASSERT_TRUE(fp);
    cPlayerSave back;
    back.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    EXPECT_EQ(24, back.m_nCarry24);
    EXPECT_EQ(11, back.m_nCarry11);
    EXPECT_TRUE(back.m_Chara == save.m_Chara);
    EXPECT_EQ(v, WrittenBytes(back));
}

// Copies made by the containers are independent of their sources.
TEST_F(cPlayRecordsTest, CopiesInContainersAreIndependent)
{
    cVector<cPlayerSave> v(1);
    v[0].m_Chara.m_strName = "a";
    v[0].m_Chara.m_vFlow.resize(1);
    v[0].m_Chara.m_vFlow[0].m_strMemo = "src";
    v[0].m_Chara.m_vCond.resize(1);
    v[0].m_nCarry11 = 5;
    // Growing moves every element.
    for (int i = 0; i < 40; i++) {
        v.push_back(v[0]);
    }
    cVector<cPlayerSave> copy;
    copy = v;
    copy[0].m_Chara.m_vFlow[0].m_strMemo = "copy";
    copy[0].m_Chara.m_vCond.clear();
    copy[0].m_Chara.m_strName = "b";
    copy[0].m_nCarry11 = 6;
    EXPECT_EQ("src", v[0].m_Chara.m_vFlow[0].m_strMemo);
    EXPECT_EQ(1u, v[0].m_Chara.m_vCond.size());
    EXPECT_EQ("a", v[0].m_Chara.m_strName);
    EXPECT_EQ(5, v[0].m_nCarry11);
    EXPECT_EQ("src", v[40].m_Chara.m_vFlow[0].m_strMemo);

    // A copy writes its own values, also after its source is gone.
    cVector<cStageRecord> records(1);
    records[0].m_strRecordName = "r.";
    records[0].m_nBestScore = 77;
    cStageRecord kept = records[0];
    cVector<cStageRecord> assigned;
    assigned = records;
    records.Free();
    cByteBuilder s;
    s.I32(962).I32(4).I32(0).I32(0).I32(0).I32(77).I32(2).Str("").Str("r.");
    EXPECT_EQ(s.Data(), WrittenBytes(kept));
    EXPECT_EQ(s.Data(), WrittenBytes(assigned[0]));

    // The whole progress, as the stage set-up copies it for a replay.
    cProgress progress;
    progress.m_vStageRecord = assigned;
    progress.m_vPlayerSave.At(0).m_Chara.m_vFlow.resize(1);
    cProgress start = progress;
    start.m_vStageRecord[0].m_nBestScore = 1;
    start.m_vPlayerSave[0].m_Chara.m_vFlow.clear();
    start.m_vnCommonVar[5] = 9;
    EXPECT_EQ(77, progress.m_vStageRecord[0].m_nBestScore);
    EXPECT_EQ(1u, progress.m_vPlayerSave[0].m_Chara.m_vFlow.size());
    EXPECT_EQ(0, progress.m_vnCommonVar[5]);
}

TEST_F(cPlayRecordsTest, AppendingDefinitionsKeepsEachItsOwnFlows)
{
    cVector<cEdChara> v(1);
    v[0].m_vFlow.resize(1);
    v[0].m_vFlow[0].m_vecCmd.resize(2);
    for (int i = 0; i < 20; i++) {
        v.push_back(v[i]);
        v.back().m_vFlow[0].m_vecCmd.resize(3 + i);
    }
    EXPECT_EQ(2u, v[0].m_vFlow[0].m_vecCmd.size());
    EXPECT_EQ(22u, v[20].m_vFlow[0].m_vecCmd.size());
}

} // namespace
