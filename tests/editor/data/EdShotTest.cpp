#include "framework/Base.h"
#include "editor/data/EdShot.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// The members that only some versions store, and those the upgrade reads.
struct SHOTVALS {
    int nAim, nFailIfHero, nThroughChara;
    int nDirRef, nAimSlot, nMirrorRotation, nAimSlot2, nSyncScroll;
    int nAccelOn, nAccel, nAccelPerClone, nThroughBlockChara, nFailIfEnemy, nAttack, nValidFlow;
    int nGiant, nEffect;
};

// A shot record as a file of version nVersion stores it, from the field list;
// the other members hold fixed values.
cByteBuilder ShotBody(int nVersion, const SHOTVALS& s)
{
    int nFields = 52 + (nVersion > 670) + 2 * (nVersion > 766) + (nVersion > 157) + (nVersion > 210) +
                  3 * (nVersion > 212) + (nVersion > 635) + (nVersion > 196) + 2 * (nVersion > 761);
    cByteBuilder b;
    b.Fields(nFields).I8(127).I8(3).I16(40).I16(50).I16(-1);
    if (nVersion > 670) b.I8(s.nDirRef);
    b.I8(12).I8(1);
    if (nVersion > 766) b.I8(s.nAimSlot);
    b.I16(-7200).I16(7200);
    if (nVersion > 157) b.I8(s.nMirrorRotation);
    b.I16(180).I8(1).I8(20).I16(-640).I16(2).I16(640).I16(-2).I8(0).I8(1).I16(120);
    b.I8(7).I8(1).I8(0).I8(6).I8(0x55).I8(s.nGiant).I8(0x66).I8(s.nAim);
    b.I16(4).I16(100).I16(359);
    if (nVersion > 766) b.I8(s.nAimSlot2);
    if (nVersion > 210) b.I8(s.nSyncScroll);
    b.I16(-200).I16(9);
    if (nVersion > 212) b.I8(s.nAccelOn).I16(s.nAccel).I16(s.nAccelPerClone);
    b.I16(64).I8(1).I16(-40).I8(1).I8(1).I16(999).I16(-99).I8(1).I8(s.nThroughChara);
    if (nVersion > 635) b.I8(s.nThroughBlockChara);
    b.I8(1).I8(9).I32(-999999).I16(0x7777).I8(-20).I16(s.nEffect).I8(2).I16(300).I8(2);
    b.I8(s.nFailIfHero);
    if (nVersion > 196) b.I8(s.nFailIfEnemy);
    b.I8(1).I16(250).I8(2).I8(1).I8(1);
    if (nVersion > 761) b.I8(s.nAttack).I8(s.nValidFlow);
    return b.Strings(0);
}

const SHOTVALS STORED = { 5, 1, 1, 2, 3, 1, 2, 1, 1, 50, -50, 1, 1, 1, 26, 10, 3 };

class cEdShotTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); cEdShot::SetEffectCountFunc(nullptr); }
    void TearDown() override { ResetFrameworkState(); cEdShot::SetEffectCountFunc(nullptr); }
};

TEST_F(cEdShotTest, ANewRecordIs64EntriesOf97Bytes)
{
    cEdShot s;
    std::vector<unsigned char> v = WrittenBytes(s);
    ASSERT_EQ(4u + 97u + 4u, v.size());
    cByteBuilder head;
    head.Fields(64);
    EXPECT_EQ(head.Data(), std::vector<unsigned char>(v.begin(), v.begin() + 4));
    // Byte offsets (after the field count) of the members whose default is not 0.
    std::vector<unsigned char> expect(97, 0);
    expect[16] = 1; // m_bMirrorRotation
    expect[29] = 1; // m_bMirrorOffsetX
    expect[35] = 1; // m_bForceOfUser
    expect[38] = 1; // m_nGiant
    EXPECT_EQ(expect, std::vector<unsigned char>(v.begin() + 4, v.end() - 4));
}

TEST_F(cEdShotTest, TheCurrentFormIsReadAndWrittenAsStored)
{
    cEdShot s;
    cByteBuilder body = ShotBody(962, STORED);
    ASSERT_TRUE(ReadFromBytes(s, WithVersion(962, body)));
    EXPECT_EQ(127, s.m_nCount);
    EXPECT_EQ(-1, s.m_anFormationParam[2]);
    EXPECT_EQ(2, s.m_nDirRef);
    EXPECT_EQ(120, s.m_nGraphic);
    EXPECT_EQ(0x55, s.m_nSpare1);
    EXPECT_EQ(0x66, s.m_nSpare2);
    EXPECT_EQ(359, s.m_anAimParam[2]);
    EXPECT_EQ(50, s.m_nAccel);
    EXPECT_EQ(64, s.m_nRange);
    EXPECT_EQ(1, s.m_bRange);
    EXPECT_EQ(-40, s.m_nRangePerClone);
    EXPECT_EQ(-999999, s.m_nPower);
    EXPECT_EQ(0x7777, s.m_nSpare3);
    EXPECT_EQ(-20, s.m_nImpact);
    EXPECT_EQ(3, s.m_nEffect);
    EXPECT_EQ(300, s.m_nItem);
    EXPECT_EQ(250, s.m_nSummonNo);
    EXPECT_EQ(26, s.m_nValidFlow);
    EXPECT_EQ(std::vector<unsigned char>(body.Data()), WrittenBytes(s));

    cEdShot copy;
    copy = s;
    EXPECT_TRUE(copy == s);
    copy.m_nSpare3 = 0;
    EXPECT_TRUE(copy != s);
}

struct SHOTFIXCASE {
    int nVersion;
    int SHOTVALS::*lpStored;
    int nStored;
    char cEdShot::*lpRead;
    int nRead;
};

TEST_F(cEdShotTest, OlderRecordsAreUpgraded)
{
    // Before the read every gated member holds a value of its own (Preset).
    const SHOTFIXCASE cases[] = {
        { 157, &SHOTVALS::nMirrorRotation, 1, &cEdShot::m_bMirrorRotation, 0 },
        { 158, &SHOTVALS::nMirrorRotation, 1, &cEdShot::m_bMirrorRotation, 1 },
        { 196, &SHOTVALS::nFailIfHero, 1, &cEdShot::m_bFailIfEnemy, 1 },
        { 196, &SHOTVALS::nFailIfHero, 0, &cEdShot::m_bFailIfEnemy, 0 },
        { 197, &SHOTVALS::nFailIfEnemy, 1, &cEdShot::m_bFailIfEnemy, 1 }, // its own, hero 0
        { 211, &SHOTVALS::nAim, 5, &cEdShot::m_bSyncScroll, 1 },
        { 211, &SHOTVALS::nAim, 4, &cEdShot::m_bSyncScroll, 1 },
        { 211, &SHOTVALS::nAim, 7, &cEdShot::m_bSyncScroll, 1 },
        { 211, &SHOTVALS::nAim, 3, &cEdShot::m_bSyncScroll, 0 },
        { 211, &SHOTVALS::nAim, 8, &cEdShot::m_bSyncScroll, 0 },
        { 210, &SHOTVALS::nAim, 6, &cEdShot::m_bSyncScroll, 1 },
        { 212, &SHOTVALS::nSyncScroll, 1, &cEdShot::m_bSyncScroll, 1 }, // its own, aim 0
        { 212, &SHOTVALS::nAccelOn, 1, &cEdShot::m_bAccel, 0 },
        { 213, &SHOTVALS::nAccelOn, 1, &cEdShot::m_bAccel, 1 },
        { 635, &SHOTVALS::nThroughChara, 0, &cEdShot::m_bThroughBlockChara, 0 },
        { 635, &SHOTVALS::nThroughChara, 1, &cEdShot::m_bThroughBlockChara, 1 },
        { 636, &SHOTVALS::nThroughChara, 0, &cEdShot::m_bThroughBlockChara, 1 },
        { 670, &SHOTVALS::nDirRef, 2, &cEdShot::m_nDirRef, 0 },
        { 671, &SHOTVALS::nDirRef, 2, &cEdShot::m_nDirRef, 2 },
        { 766, &SHOTVALS::nAimSlot, 3, &cEdShot::m_nAimSlot, 1 },  // not stored: as before
        { 767, &SHOTVALS::nAimSlot, 3, &cEdShot::m_nAimSlot, 3 },
        { 766, &SHOTVALS::nAimSlot2, 3, &cEdShot::m_nAimSlot2, 1 },
        { 767, &SHOTVALS::nAimSlot2, 3, &cEdShot::m_nAimSlot2, 3 },
        { 761, &SHOTVALS::nValidFlow, 26, &cEdShot::m_nValidFlow, 1 },
        { 762, &SHOTVALS::nValidFlow, 26, &cEdShot::m_nValidFlow, 26 },
    };
    for (const SHOTFIXCASE& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.nVersion << ", stored " << t.nStored);
        SHOTVALS stored = { 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0 };
        stored.*t.lpStored = t.nStored;
        cEdShot s;
        s.m_nAimSlot = s.m_nAimSlot2 = s.m_bSyncScroll = s.m_bAccel = s.m_nValidFlow = 1;
        s.m_bFailIfEnemy = s.m_bThroughBlockChara = s.m_nDirRef = 1;
        ASSERT_TRUE(ReadFromBytes(s, WithVersion(t.nVersion, ShotBody(t.nVersion, stored))));
        EXPECT_EQ(t.nRead, s.*t.lpRead);
        EXPECT_EQ(-999999, s.m_nPower); // every older form still lines up
    }
}

TEST_F(cEdShotTest, AccelerationBefore213IsCleared)
{
    for (int nVersion : { 212, 213 }) {
        SCOPED_TRACE(nVersion);
        cEdShot s;
        s.m_nAccel = 7;
        s.m_nAccelPerClone = 8;
        ASSERT_TRUE(ReadFromBytes(s, WithVersion(nVersion, ShotBody(nVersion, STORED))));
        EXPECT_EQ(nVersion == 212 ? 0 : 50, s.m_nAccel);
        EXPECT_EQ(nVersion == 212 ? 0 : -50, s.m_nAccelPerClone);
    }
}

int FourEffects() { return 4; }

TEST_F(cEdShotTest, ValidationResetsTheGiantFactorAndTheEffect)
{
    struct { int nGiant, nEffect, nCount; int nGiantOut, nEffectOut; } cases[] = {
        { -3, 3, 4, 1, 3 }, { 0, 0, 4, 1, 0 }, { 1, 4, 4, 1, 0 }, { 10, -1, 4, 10, 0 },
        { 2, 3, -1, 2, 3 }, // no list known: the effect is left alone
        { 2, 0, 0, 2, 0 },
    };
    for (auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.nGiant << " " << t.nEffect << " " << t.nCount);
        cEdShot s;
        s.m_nGiant = (char)t.nGiant;
        s.m_nEffect = (short)t.nEffect;
        s.Validate(t.nCount);
        EXPECT_EQ(t.nGiantOut, s.m_nGiant);
        EXPECT_EQ(t.nEffectOut, s.m_nEffect);
    }
}

TEST_F(cEdShotTest, WritingAndReadingCheckTheEffectList)
{
    cEdShot::SetEffectCountFunc(FourEffects);
    cEdShot s;
    s.m_nGiant = -3;
    s.m_nEffect = 4;
    std::vector<unsigned char> v = WrittenBytes(s);
    ASSERT_EQ(105u, v.size());
    EXPECT_EQ(1, v[4 + 38]);                  // m_nGiant
    EXPECT_EQ(0, v[4 + 81] | v[4 + 82] << 8); // m_nEffect

    SHOTVALS bad = STORED;
    bad.nGiant = 0;
    bad.nEffect = 9;
    cEdShot r;
    ASSERT_TRUE(ReadFromBytes(r, WithVersion(962, ShotBody(962, bad))));
    EXPECT_EQ(1, r.m_nGiant);
    EXPECT_EQ(0, r.m_nEffect);
}

TEST_F(cEdShotTest, ATruncatedRecordFailsTheLoad)
{
    cByteBuilder file = WithVersion(196, ShotBody(196, STORED));
    cEdShot s;
    EXPECT_FALSE(ReadFromBytes(s, cByteBuilder().Raw(file.Data().data(), file.Size() - 10)));
}

} // namespace
