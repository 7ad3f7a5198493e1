#include "framework/Base.h"
#include "editor/data/EdFlow.h"
#include "tests/support/FlowFixtures.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cEdFlowCmdTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }

    // Reads one command of the given version into cmd; the sentinel after it
    // must come next.
    void ReadCmd(cEdFlowCmd& cmd, const cCmdBytes& cb, int nVersion)
    {
        cByteBuilder bb;
        bb.I32(nVersion);
        cb.AppendTo(bb, nVersion);
        bb.I32(FIXTURE_SENTINEL);
        ASSERT_TRUE(bb.WriteTo("cmd.dat"));
        FILE* fp = OpenLoadFile("cmd.dat");
        ASSERT_NE(nullptr, fp);
        cmd.Read(fp);
        int nSentinel = 0;
        EXPECT_TRUE(DataReadInt(fp, &nSentinel));
        EXPECT_EQ(FIXTURE_SENTINEL, nSentinel) << "version " << nVersion;
        EXPECT_TRUE(CloseDataFile(fp));
    }
    cEdFlowCmd ReadCmd(const cCmdBytes& cb, int nVersion = DATA_VERSION)
    {
        cEdFlowCmd cmd;
        ReadCmd(cmd, cb, nVersion);
        return cmd;
    }
    std::vector<unsigned char> WrittenBytes(cEdFlowCmd& cmd)
    {
        FILE* fp = OpenSaveFile("cmd_out.dat");
        EXPECT_NE(nullptr, fp);
        if (!fp) {
            return {};
        }
        cmd.Write(fp);
        EXPECT_TRUE(CloseDataFile(fp));
        return ReadWholeFile("cmd_out.dat");
    }
};

TEST_F(cEdFlowCmdTest, NewCommandAndItsFileForm)
{
    cEdFlowCmd cmd;
    EXPECT_EQ(1, cmd.m_bMuteOffScreen);
    EXPECT_EQ(nullptr, cmd.m_move.Get());
    EXPECT_EQ(nullptr, cmd.m_shot.Get());
    EXPECT_EQ(nullptr, cmd.m_condList.Get());
    EXPECT_EQ(8, cmd.GetFieldCount());

    cmd.m_nKind = CMD_JUMP;
    cmd.m_nTime = 0x1234;
    cmd.m_nSound = -1; // no database registered: left as it is
    cmd.m_strText = "t";
    cByteBuilder expect;
    expect.I32(DATA_VERSION).Fields(8).Bytes({ 0, CMD_JUMP, 0x34, 0x12, 0, 0, 0, 0xFF, 0xFF, 1, 0, 0 });
    expect.Strings(1).Str("t").I32(0).I32(0).I32(0).I32(0);
    expect.I32(5).I32(0).I32(0).I32(0).I32(0).I32(0);
    EXPECT_EQ(expect.Data(), WrittenBytes(cmd));
}

TEST_F(cEdFlowCmdTest, ConditionSetFlagOnlyAfter763)
{
    cCmdBytes cb;
    cb.nKind = CMD_LOOP;
    cb.vParam = { 5, 7 };
    cb.nTime = 12;
    for (int nVersion : { 763, 764, DATA_VERSION }) {
        cEdFlowCmd cmd = ReadCmd(cb, nVersion);
        EXPECT_EQ(CMD_LOOP, cmd.m_nKind) << nVersion;
        EXPECT_EQ(12, cmd.m_nTime) << nVersion;
        EXPECT_EQ((std::vector<int>{ 5, 7 }), (std::vector<int>)cmd.m_vecParam) << nVersion;
        EXPECT_EQ(nullptr, cmd.m_condList.Get()) << nVersion;
    }
}

TEST_F(cEdFlowCmdTest, ParametersAreSizedByTheKindTable)
{
    struct { int nFamily, nKind; std::vector<int> vIn, vOut; } cases[] = {
        { 0, CMD_STATUS, { 1, 2, 3 }, { 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 0, CMD_FACING, { 4, 5, 6, 7 }, { 4 } },
        { 0, CMD_SHOT, { 4, 5 }, {} },
        { 1, 7, { 9 }, { 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 1, FLOW_CMD_CHANGE_FLOW, { 1, 2, 3 }, { 1, 2 } },
        { 0, CMD_LOOP, {}, { 0, 0 } },
    };
    for (auto& c : cases) {
        cCmdBytes cb;
        cb.nFamily = c.nFamily;
        cb.nKind = c.nKind;
        cb.vParam = c.vIn;
        EXPECT_EQ(c.vOut, (std::vector<int>)ReadCmd(cb).m_vecParam) << c.nFamily << "/" << c.nKind;
    }

    // Changing the kind resizes without touching the surviving slots.
    cEdFlowCmd cmd;
    cmd.m_nKind = CMD_MESSAGE;
    cmd.Validate();
    ASSERT_EQ(19u, cmd.m_vecParam.size());
    cmd.m_vecParam[0] = 3;
    cmd.m_vecParam[4] = 8;
    cmd.m_nKind = CMD_EFFECT;
    cmd.Validate();
    EXPECT_EQ((std::vector<int>{ 3, 0, 0, 0, 8, 0, 0, 0, 0 }), (std::vector<int>)cmd.m_vecParam);
}

TEST_F(cEdFlowCmdTest, FamilyOrKindOutsideTheTablesIsReset)
{
    struct { int nFamily, nKind, nFamilyOut, nKindOut; } cases[] = {
        { 2, CMD_STATUS, 0, 0 }, { -1, 3, 0, 0 }, { 0, 40, 0, 0 }, { 0, -5, 0, 0 },
        { 1, 25, 1, 0 }, { 1, 24, 1, 24 }, { 0, 39, 0, 39 }, { 127, 127, 0, 0 },
    };
    for (auto& c : cases) {
        cCmdBytes cb;
        cb.nFamily = c.nFamily;
        cb.nKind = c.nKind;
        cb.vParam = { 1, 2, 3 };
        cEdFlowCmd cmd = ReadCmd(cb);
        EXPECT_EQ(c.nFamilyOut, cmd.m_nFamily) << c.nFamily << "/" << c.nKind;
        EXPECT_EQ(c.nKindOut, cmd.m_nKind) << c.nFamily << "/" << c.nKind;
        EXPECT_EQ(GetCmdKindInfo(c.nFamilyOut, c.nKindOut)->m_nParamCount, (int)cmd.m_vecParam.size());
    }
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cEdFlowCmdTest, DatabaseReferencesOutOfRangeAreReset)
{
    cFakeRefSource src; // every list 10 long
    src.m_anList[DBLIST_BMP_CHARAEXC] = 3;
    struct { int nFamily, nKind; std::vector<int> vIn; int nSlot, nExpected; } cases[] = {
        { 0, CMD_ANIME_SET, { 10 }, 0, 0 },
        { 0, CMD_ANIME_SET, { 9 }, 0, 9 },
        { 0, CMD_ANIME, { 10, 1 }, 0, 1 },
        { 0, CMD_ANIME, { -1, 1 }, 0, 1 },
        { 0, CMD_EFFECT, { 12 }, 0, 1 },
        { 0, CMD_CHARA_EFFECT, { 11 }, 0, 1 },
        { 0, CMD_SCR_EFFECT, { 10 }, 0, 1 },
        { 0, CMD_PICTURE, { 10 }, 0, 1 },
        { 0, CMD_SOUND, { 10 }, 0, 1 },
        { 0, CMD_BGM, { 10, 1 }, 0, 1 },
        { 0, CMD_BGM, { 0, 1 }, 0, 0 },
        { 0, CMD_GRAPHIC, { 4, 3, 0 }, 1, 1 },
        { 0, CMD_GRAPHIC, { 4, 2, 0 }, 1, 2 },
        { 0, CMD_GRAPHIC, { 3, 50, 0 }, 1, 50 },
        { 0, CMD_SCREEN_COLOR, { 255 }, 0, 255 },
        // family 1: the same rules 15 kinds lower
        { 1, CMD_ANIME - 15, { 10 }, 0, 1 },
        { 1, CMD_ANIME_SET - 15, { 10 }, 0, 0 },
        { 1, CMD_GRAPHIC - 15, { 4, 7, 0 }, 1, 1 },
        { 1, CMD_BGM - 15, { 99 }, 0, 1 },
    };
    for (auto& c : cases) {
        cCmdBytes cb;
        cb.nFamily = c.nFamily;
        cb.nKind = c.nKind;
        cb.vParam = c.vIn;
        EXPECT_EQ(c.nExpected, ReadCmd(cb).m_vecParam.At(c.nSlot)) << c.nFamily << "/" << c.nKind;
    }

    struct { int nAnime, nSound, nAnimeOut, nSoundOut; } refs[] = {
        { 10, -1, 0, 0 }, { 9, 9, 9, 9 }, { -3, 10, 0, 0 },
    };
    for (auto& r : refs) {
        cCmdBytes cb;
        cb.nAnime = r.nAnime;
        cb.nSound = r.nSound;
        cEdFlowCmd cmd = ReadCmd(cb);
        EXPECT_EQ(r.nAnimeOut, cmd.m_nAnime);
        EXPECT_EQ(r.nSoundOut, cmd.m_nSound);
    }
}

TEST_F(cEdFlowCmdTest, ShotRecordsCheckTheirEffectAgainstTheSameSource)
{
    cEdFlowCmd cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.m_shot.Create();
    cmd.m_shot->m_nEffect = 10;
    {
        cFakeRefSource src; // effect list 10 long
        WrittenBytes(cmd);
        EXPECT_EQ(0, cmd.m_shot->m_nEffect);
    }
    cmd.m_shot->m_nEffect = 10;
    WrittenBytes(cmd); // no source: nothing to check against
    EXPECT_EQ(10, cmd.m_shot->m_nEffect);
}

TEST_F(cEdFlowCmdTest, SwordTimeIsTheSwordTypesTimeHeldAt9999)
{
    cFakeRefSource src;
    src.m_SwordTime[3] = 12000;
    src.m_SwordTime[4] = 57;
    src.m_SwordTime[0] = 8;
    struct { int nAim, nAimOut, nTimeOut; } cases[] = {
        { 3, 3, 9999 }, { 4, 4, 57 }, { 10, 0, 8 }, { -2, 0, 8 },
    };
    for (auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nKind = CMD_SWORD;
        cmd.m_nTime = 1;
        cmd.m_shot.Create();
        cmd.m_shot->m_nAim = (char)c.nAim;
        cmd.Validate();
        EXPECT_EQ(c.nAimOut, cmd.m_shot->m_nAim) << c.nAim;
        EXPECT_EQ(c.nTimeOut, cmd.m_nTime) << c.nAim;
    }
    // A sword command without its shot record, or with no sword types at all.
    cEdFlowCmd bare;
    bare.m_nKind = CMD_SWORD;
    bare.m_nTime = 5;
    bare.Validate();
    EXPECT_EQ(5, bare.m_nTime);
    EXPECT_EQ(nullptr, bare.m_shot.Get());
    src.m_anList[DBLIST_SWORDTYPE] = 0;
    bare.m_shot.Create();
    bare.m_shot->m_nAim = 2;
    bare.Validate();
    EXPECT_EQ(0, bare.m_shot->m_nAim);
    EXPECT_EQ(5, bare.m_nTime);
}

TEST_F(cEdFlowCmdTest, PaletteReferencesOutOfRangeAreReset)
{
    cFakeRefSource src; // every palette list 10 long
    src.m_anPalette[PALETTE_STAGE][PALETTE_ITEM] = 4;
    struct { int nKind, nItemPal, nItem, nItemPalOut, nItemOut; } items[] = {
        { CMD_SHOT, 1, 10, 0, 0 }, { CMD_SHOT, 1, 9, 1, 9 }, { CMD_SWORD, 2, 4, 0, 0 },
        { CMD_SWORD, 2, 3, 2, 3 }, { CMD_SHOT, 0, 50, 0, 50 }, { CMD_SHOT, 3, 50, 3, 50 },
    };
    for (auto& c : items) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_shot.Create();
        cmd.m_shot->m_nItemPalette = (char)c.nItemPal;
        cmd.m_shot->m_nItem = (short)c.nItem;
        cmd.CheckPaletteRefs();
        EXPECT_EQ(c.nItemPalOut, cmd.m_shot->m_nItemPalette) << c.nKind << "/" << c.nItemPal;
        EXPECT_EQ(c.nItemOut, cmd.m_shot->m_nItem) << c.nKind << "/" << c.nItemPal;
    }

    src.m_anPalette[PALETTE_COMMON][PALETTE_BLOCK] = 5;
    src.m_anPalette[PALETTE_STAGE][PALETTE_CHARA] = 6;
    struct { int nKind, nPal, nNo, nNoOut; } summons[] = {
        { CMD_SUMMON_BLOCK, 0, 5, 1 }, { CMD_SUMMON_BLOCK, 0, 4, 4 }, { CMD_SUMMON_CHARA, 1, 6, 1 },
        { CMD_SUMMON_CHARA, 1, 5, 5 }, { CMD_SUMMON_ITEM, 1, 4, 1 }, { CMD_SUMMON_ITEM, 0, 9, 9 },
        { CMD_SUMMON_BLOCK, 2, 99, 99 },
    };
    for (auto& c : summons) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_shot.Create();
        cmd.m_shot->m_nSummonPalette = (char)c.nPal;
        cmd.m_shot->m_nSummonNo = (short)c.nNo;
        cmd.CheckPaletteRefs();
        EXPECT_EQ(c.nNoOut, cmd.m_shot->m_nSummonNo) << c.nKind << "/" << c.nPal << "/" << c.nNo;
    }

    // "アイテムの取得" in both families, also inside a nested flow.
    struct { int nFamily, nKind, nPal, nItem, nItemOut; } gets[] = {
        { 0, CMD_GET_ITEM, 1, 4, 1 }, { 0, CMD_GET_ITEM, 1, 3, 3 }, { 1, 10, 0, 10, 1 },
        { 1, 10, 0, 9, 9 }, { 0, CMD_GET_ITEM, 2, 50, 50 },
    };
    for (auto& c : gets) {
        cEdFlowCmd outer;
        outer.m_nKind = CMD_WAIT;
        outer.m_vecFlow.resize(1);
        outer.m_vecFlow[0].m_vecCmd.resize(1);
        cEdFlowCmd& cmd = outer.m_vecFlow[0].m_vecCmd[0];
        cmd.m_nFamily = (char)c.nFamily;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_vecParam = { c.nPal, c.nItem };
        outer.CheckPaletteRefs();
        EXPECT_EQ(c.nItemOut, cmd.m_vecParam[1]) << c.nFamily << "/" << c.nPal << "/" << c.nItem;
    }
    // Missing shot records are left alone.
    cEdFlowCmd bare;
    bare.m_nKind = CMD_SUMMON_ITEM;
    bare.CheckPaletteRefs();
    EXPECT_EQ(nullptr, bare.m_shot.Get());
}

TEST_F(cEdFlowCmdTest, HolderFlagZeroClearsWhatTheCommandHeld)
{
    cEdFlowCmd cmd;
    cmd.m_move.Create();
    cmd.m_shot.Create();
    cmd.m_condList.Create();
    cCmdBytes cb;
    cb.nKind = CMD_WAIT;
    ReadCmd(cmd, cb, DATA_VERSION);
    EXPECT_EQ(nullptr, cmd.m_move.Get());
    EXPECT_EQ(nullptr, cmd.m_shot.Get());
    EXPECT_EQ(nullptr, cmd.m_condList.Get());
}

cEdFlowCmd FullCommand()
{
    cEdFlowCmd cmd;
    cmd.m_nKind = CMD_FLOW_OP;
    cmd.m_vecParam = { 1, 2, 3, 0 };
    cmd.m_strText = "x";
    cmd.m_move.Create();
    cmd.m_move->m_nTargetX = 7;
    cmd.m_shot.Create();
    cmd.m_shot->m_nPower = 100;
    cmd.m_condList.Create();
    cmd.m_condList->m_cEnabled = 1;
    cmd.m_condList->m_vCond.resize(2);
    cmd.m_vecFlow.resize(1);
    cmd.m_vecFlow[0].m_nTrigger = 3;
    cmd.m_vecFlow[0].m_vecCmd.resize(1);
    cmd.m_vecFlow[0].m_vecCmd[0].m_nKind = CMD_SHOT;
    cmd.m_vecFlow[0].m_vecCmd[0].m_shot.Create();
    cmd.m_vecFlow[0].m_vecCmd[0].m_shot->m_nSpeed = 20;
    return cmd;
}

TEST_F(cEdFlowCmdTest, CopiedCommandOwnsItsSubRecords)
{
    cEdFlowCmd src = FullCommand();
    cEdFlowCmd copy(src);
    EXPECT_TRUE(copy == src);
    ASSERT_NE(nullptr, copy.m_move.Get());
    EXPECT_NE(src.m_move.Get(), copy.m_move.Get());
    EXPECT_NE(src.m_shot.Get(), copy.m_shot.Get());
    EXPECT_NE(src.m_condList.Get(), copy.m_condList.Get());
    copy.m_move->m_nTargetX = 99;
    copy.m_shot->m_nPower = 1;
    copy.m_condList->m_vCond.clear();
    copy.m_vecFlow[0].m_vecCmd[0].m_shot->m_nSpeed = -5;
    EXPECT_EQ(7, src.m_move->m_nTargetX);
    EXPECT_EQ(100, src.m_shot->m_nPower);
    EXPECT_EQ(2u, src.m_condList->m_vCond.size());
    EXPECT_EQ(20, src.m_vecFlow[0].m_vecCmd[0].m_shot->m_nSpeed);
    EXPECT_TRUE(copy != src);

    // Assignment: a source without a record drops the destination's.
    cEdFlowCmd assigned = FullCommand();
    cEdFlowCmd plain;
    assigned = plain;
    EXPECT_EQ(nullptr, assigned.m_move.Get());
    EXPECT_EQ(nullptr, assigned.m_condList.Get());
    EXPECT_TRUE(assigned.m_vecFlow.empty());
    assigned = src;
    EXPECT_TRUE(assigned == src);
    assigned.m_shot->m_nPower = 3;
    EXPECT_EQ(100, src.m_shot->m_nPower);
}

TEST_F(cEdFlowCmdTest, RoundTripKeepsEverything)
{
    cEdFlowCmd src = FullCommand();
    WrittenBytes(src);
    cEdFlowCmd back;
    FILE* fp = OpenLoadFile("cmd_out.dat");
    ASSERT_NE(nullptr, fp);
    back.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    EXPECT_TRUE(back == src);
    ASSERT_NE(nullptr, back.m_condList.Get());
    EXPECT_EQ(1, back.m_condList->m_cEnabled);
    EXPECT_EQ(3, back.m_vecFlow.At(0).m_nTrigger);

    // Each difference is seen by the comparison.
    cEdFlowCmd other = src;
    other.m_shot.Reset();
    EXPECT_TRUE(other != src);
    other = src;
    other.m_vecParam[2] = 9;
    EXPECT_TRUE(other != src);
    other = src;
    other.m_vecFlow[0].m_nTrigger = 4;
    EXPECT_TRUE(other != src);
    other = src;
    other.m_nTime = 2;
    EXPECT_TRUE(other != src);
}

} // namespace
