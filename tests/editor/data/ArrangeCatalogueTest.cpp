#include "framework/Base.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdFlow.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class cArrangeCatalogueTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        BuildArrangeCatalogue();
    }
    void TearDown() override
    {
        EXPECT_FALSE(g_bFatalError);
        ResetFrameworkState();
    }
};

cEdFlowCmd CommandOf(int nKind)
{
    cEdFlowCmd cmd;
    cmd.m_nKind = (char)nKind;
    cmd.m_move.Create();
    cmd.m_shot.Create();
    cmd.Validate();
    return cmd;
}

TEST_F(cArrangeCatalogueTest, EntriesPerKind)
{
    ASSERT_EQ(40u, g_ArrangeCatalogue.size());
    std::map<int, int> counts = {
        { 2, 6 }, { 5, 6 }, { 6, 6 }, { 9, 1 }, { 10, 1 }, { 11, 32 }, { 12, 7 }, { 13, 8 },
        { 14, 10 }, { 15, 9 }, { 17, 5 }, { 19, 5 }, { 20, 6 }, { 21, 3 }, { 22, 5 }, { 24, 1 },
        { 25, 1 }, { 26, 2 }, { 29, 6 }, { 30, 1 }, { 31, 1 }, { 32, 7 }, { 33, 4 }, { 34, 1 },
        { 35, 1 }, { 36, 1 },
    };
    size_t nTotal = 0;
    for (int k = 0; k < 40; k++) {
        EXPECT_EQ((size_t)counts[k], g_ArrangeCatalogue[k].size()) << "kind " << k;
        nTotal += g_ArrangeCatalogue[k].size();
    }
    EXPECT_EQ(136u, nTotal);

    const cArrangeParam& x = g_ArrangeCatalogue[2][0];
    EXPECT_STREQ("目標X", x.m_strName.c_str());
    EXPECT_EQ(-16383, x.m_nMin);
    EXPECT_EQ(16383, x.m_nMax);
    EXPECT_STREQ("目標のズレX(bl)", g_ArrangeCatalogue[5][0].m_strName.c_str());
    EXPECT_EQ(2147483647, g_ArrangeCatalogue[11][2].m_nMax);
    EXPECT_STREQ("分身値よる増加存在時間", g_ArrangeCatalogue[11][26].m_strName.c_str());
    EXPECT_EQ(-999999, g_ArrangeCatalogue[22][1].m_nMin);
    EXPECT_STREQ("BGM", g_ArrangeCatalogue[36][0].m_strName.c_str());

    // Building again gives the same catalogue, not a doubled one.
    BuildArrangeCatalogue();
    EXPECT_EQ(32u, g_ArrangeCatalogue[11].size());
}

TEST_F(cArrangeCatalogueTest, AccessTableEntries)
{
    for (int k = 2; k < 42; k++) {
        bool bEmpty = k == 8 || k == 16 || k == 18 || k == 23 || k == 27 || k == 28 || k >= 37;
        EXPECT_EQ(bEmpty, g_GetArrangeParamTable[k - 2] == nullptr) << k;
        EXPECT_EQ(bEmpty, g_SetArrangeParamTable[k - 2] == nullptr) << k;
    }
    // Kinds 3, 4 and 7 have entries that change and report nothing.
    for (int k : { 3, 4, 7 }) {
        cEdFlowCmd cmd = CommandOf(k);
        cEdFlowCmd before = cmd;
        int nOut = 12345;
        EXPECT_TRUE(GetArrangeParam(k, &nOut, 0, cmd));
        EXPECT_EQ(12345, nOut);
        EXPECT_TRUE(SetArrangeParam(k, 7, 0, cmd));
        EXPECT_TRUE(cmd == before);
    }
    cEdFlowCmd cmd = CommandOf(CMD_ARRANGE);
    int nOut = 0;
    for (int k : { 0, 1, 8, 38, 41, 42, -5 }) {
        EXPECT_FALSE(GetArrangeParam(k, &nOut, 0, cmd)) << k;
        EXPECT_FALSE(SetArrangeParam(k, 1, 0, cmd)) << k;
    }
}

TEST_F(cArrangeCatalogueTest, StraightAndChargeMovementShareTheirMembers)
{
    for (int nParam = 0; nParam < 6; nParam++) {
        cEdFlowCmd cmd = CommandOf(CMD_MOVE_LINE);
        SetArrangeParam(CMD_MOVE_LINE, 100 + nParam, nParam, cmd);
        int nOut = 0;
        GetArrangeParam(CMD_MOVE_CHARGE, &nOut, nParam, cmd);
        EXPECT_EQ(100 + nParam, nOut) << nParam;
    }
    cEdFlowCmd cmd = CommandOf(CMD_MOVE_LINE);
    for (int nParam = 0; nParam < 6; nParam++) {
        SetArrangeParam(CMD_MOVE_LINE, 100 + nParam, nParam, cmd);
    }
    EXPECT_EQ(100, cmd.m_move->m_nTargetX);
    EXPECT_EQ(101, cmd.m_move->m_nTargetDotX);
    EXPECT_EQ(102, cmd.m_move->m_nTargetY);
    EXPECT_EQ(103, cmd.m_move->m_nTargetDotY);
    EXPECT_EQ(104, cmd.m_move->m_nAngle);
    EXPECT_EQ(105, cmd.m_move->m_nAnglePerClone);

    cEdFlowCmd homing = CommandOf(CMD_MOVE_HOMING);
    SetArrangeParam(CMD_MOVE_HOMING, 4, 0, homing);
    SetArrangeParam(CMD_MOVE_HOMING, 5, 1, homing);
    SetArrangeParam(CMD_MOVE_HOMING, 6, 2, homing);
    EXPECT_EQ(4, homing.m_move->m_nHoming);
    EXPECT_EQ(5, homing.m_move->m_nHomingPerClone);
    EXPECT_EQ(6, homing.m_move->m_nTargetX);

    cEdFlowCmd warp = CommandOf(CMD_WARP);
    SetArrangeParam(CMD_WARP, 30, 0, warp);
    SetArrangeParam(CMD_WARP, -20, 1, warp);
    SetArrangeParam(CMD_WARP, 8, 3, warp);
    EXPECT_EQ(30, warp.m_move->m_nDistance);
    EXPECT_EQ(-20, warp.m_move->m_nDistancePerClone);
    EXPECT_EQ(8, warp.m_move->m_nTargetY);
}

TEST_F(cArrangeCatalogueTest, ShotEntriesReachTheirMembers)
{
    cEdFlowCmd cmd = CommandOf(CMD_SHOT);
    for (int nParam = 0; nParam < 32; nParam++) {
        SetArrangeParam(CMD_SHOT, 40 + nParam, nParam, cmd);
    }
    const cEdShot& s = *cmd.m_shot.Get();
    const int anMember[32] = {
        s.m_nGraphic, s.m_nZ, s.m_anFormationParam[0], s.m_anFormationParam[1], s.m_anFormationParam[2],
        s.m_nCount, s.m_nClonesPerShot, s.m_nAngleOffset, s.m_nAngleOffsetPerClone, s.m_nSpread,
        s.m_nOffsetX, s.m_nOffsetXPerClone, s.m_nOffsetY, s.m_nOffsetYPerClone, cmd.m_nSound,
        s.m_nForce, s.m_anAimParam[0], s.m_anAimParam[1], s.m_anAimParam[2], s.m_nSpeed,
        s.m_nSpeedPerClone, s.m_nAccel, s.m_nAccelPerClone, s.m_nRange, s.m_nRangePerClone,
        s.m_nLifeTime, s.m_nLifeTimePerClone, s.m_nVanish, s.m_nPower, s.m_nImpact, s.m_nEffect, s.m_nItem,
    };
    for (int nParam = 0; nParam < 32; nParam++) {
        EXPECT_EQ(40 + nParam, anMember[nParam]) << nParam;
    }

    // The summons keep their lifetime in m_nRange and their count in m_nCount.
    struct { int nKind; unsigned nLife, nCount, nNo; } summons[] = {
        { CMD_SUMMON_CHARA, 1, 6, 0 }, { CMD_SUMMON_ITEM, 1, 5, 0 },
    };
    for (auto& c : summons) {
        cEdFlowCmd sc = CommandOf(c.nKind);
        SetArrangeParam(c.nKind, 9000, c.nLife, sc);
        SetArrangeParam(c.nKind, 33, c.nCount, sc);
        SetArrangeParam(c.nKind, 77, c.nNo, sc);
        EXPECT_EQ(9000, sc.m_shot->m_nRange) << c.nKind;
        EXPECT_EQ(33, sc.m_shot->m_nCount) << c.nKind;
        EXPECT_EQ(77, sc.m_shot->m_nSummonNo) << c.nKind;
    }
    cEdFlowCmd block = CommandOf(CMD_SUMMON_BLOCK);
    SetArrangeParam(CMD_SUMMON_BLOCK, 12, 4, block);
    SetArrangeParam(CMD_SUMMON_BLOCK, 99, 7, block);
    EXPECT_EQ(12, block.m_shot->m_nCount);
    EXPECT_EQ(99, block.m_nSound);

    cEdFlowCmd sword = CommandOf(CMD_SWORD);
    SetArrangeParam(CMD_SWORD, -500, 2, sword);
    SetArrangeParam(CMD_SWORD, 321, 6, sword);
    EXPECT_EQ(-500, sword.m_shot->m_nPower);
    EXPECT_EQ(321, sword.m_nSound);
    for (int k : { CMD_FACING, CMD_JUMP }) {
        cEdFlowCmd c = CommandOf(k);
        SetArrangeParam(k, 44, 0, c);
        EXPECT_EQ(44, c.m_nSound) << k;
    }
}

TEST_F(cArrangeCatalogueTest, ParameterEntriesReachTheirSlots)
{
    struct { int nKind; unsigned nParam; int nSlot; } cases[] = {
        { 17, 0, 1 }, { 17, 1, 6 }, { 17, 2, 7 }, { 17, 3, 3 }, { 17, 4, 4 },
        { 19, 0, 13 }, { 19, 1, 1 }, { 19, 4, 4 }, { 21, 0, 2 }, { 21, 1, 10 }, { 21, 2, 13 },
        { 22, 0, 2 }, { 22, 1, 7 }, { 22, 2, 8 }, { 22, 3, 9 }, { 22, 4, 11 }, { 24, 0, 1 },
        { 25, 0, 1 }, { 26, 0, 1 }, { 26, 1, 2 }, { 29, 0, 0 }, { 29, 5, 6 }, { 30, 0, 0 },
        { 31, 0, 0 }, { 32, 0, 0 }, { 32, 1, 13 }, { 32, 6, 7 }, { 33, 3, 3 }, { 34, 0, 0 },
        { 35, 0, 0 }, { 36, 0, 0 },
    };
    for (auto& c : cases) {
        cEdFlowCmd cmd = CommandOf(c.nKind);
        SetArrangeParam(c.nKind, 1234567, c.nParam, cmd);
        EXPECT_EQ(1234567, cmd.m_vecParam.At(c.nSlot)) << c.nKind << "/" << c.nParam;
        int nOut = 0;
        GetArrangeParam(c.nKind, &nOut, c.nParam, cmd);
        EXPECT_EQ(1234567, nOut);
        cmd.m_vecParam[c.nSlot] = 0;
        for (int v : cmd.m_vecParam) {
            EXPECT_EQ(0, v) << "only slot " << c.nSlot << " of kind " << c.nKind;
        }
    }
}

TEST_F(cArrangeCatalogueTest, ValuesAreTruncatedToTheMembersWidth)
{
    struct { int nKind; unsigned nParam; int nValue, nRead; } cases[] = {
        { CMD_SHOT, 1, 300, 44 },        // "Z座標", int8
        { CMD_SHOT, 1, -1, -1 },         // widened with its sign
        { CMD_SHOT, 1, 200, -56 },
        { CMD_SHOT, 0, 70000, 4464 },    // "グラフィック", int16
        { CMD_SHOT, 0, -40000, 25536 },
        { CMD_SHOT, 28, 2000000, 2000000 }, // "威力", int32
        { CMD_MOVE_LINE, 0, 99999, -31073 },
        { CMD_FACING, 0, 65537, 1 },     // the command's sound, int16
        { CMD_SCREEN_COLOR, 0, 1000, 1000 }, // slots are int32; no clamping to 0-255
        { CMD_SHOT, 2, -7, -7 },         // range 0 to int32 maximum, int16 member
    };
    for (auto& c : cases) {
        cEdFlowCmd cmd = CommandOf(c.nKind);
        SetArrangeParam(c.nKind, c.nValue, c.nParam, cmd);
        int nOut = 0;
        GetArrangeParam(c.nKind, &nOut, c.nParam, cmd);
        EXPECT_EQ(c.nRead, nOut) << c.nKind << "/" << c.nParam << " = " << c.nValue;
    }
    cEdFlowCmd cmd = CommandOf(CMD_SHOT);
    SetArrangeParam(CMD_SHOT, 300, 1, cmd);
    EXPECT_EQ(44, cmd.m_shot->m_nZ);
}

TEST_F(cArrangeCatalogueTest, MissingParametersAndSubRecordsAreSkipped)
{
    cEdFlowCmd sword = CommandOf(CMD_SWORD);
    int nOut = -77;
    GetArrangeParam(CMD_SWORD, &nOut, 7, sword); // beyond its 7 entries
    EXPECT_EQ(-77, nOut);
    cEdFlowCmd before = sword;
    SetArrangeParam(CMD_SWORD, 5, 7, sword);
    SetArrangeParam(CMD_SWORD, 5, 1000000, sword);
    EXPECT_TRUE(sword == before);

    // A command without the record or the slot an entry names.
    cEdFlowCmd bare;
    bare.m_nKind = CMD_SHOT;
    GetArrangeParam(CMD_SHOT, &nOut, 0, bare);
    EXPECT_EQ(-77, nOut);
    SetArrangeParam(CMD_SHOT, 5, 0, bare);
    EXPECT_EQ(nullptr, bare.m_shot.Get());
    SetArrangeParam(CMD_SHOT, 5, 14, bare); // its sound is the command's own
    EXPECT_EQ(5, bare.m_nSound);
    bare.m_nKind = CMD_WARP;
    SetArrangeParam(CMD_WARP, 5, 0, bare);
    EXPECT_EQ(nullptr, bare.m_move.Get());
    bare.m_nKind = CMD_MESSAGE; // parameters not yet sized
    GetArrangeParam(CMD_MESSAGE, &nOut, 0, bare);
    SetArrangeParam(CMD_MESSAGE, 5, 0, bare);
    EXPECT_EQ(-77, nOut);
    EXPECT_TRUE(bare.m_vecParam.empty());
}

} // namespace
