#include "framework/Base.h"
#include "editor/data/EdMove.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// The members that only some versions store.
struct MOVEGATED {
    int nMirrorRotation, nTargetUnit, nGiantRef, nKeepFacing, nDistanceUnit, nAnimeKind, nTargetSlot;
};

// A movement record as a file of version nVersion stores it, from the field
// list; the members every version stores hold fixed values.
cByteBuilder MoveBody(int nVersion, const MOVEGATED& g)
{
    int nFields = 28 + (nVersion > 157) + (nVersion > 890) + (nVersion > 891) + 2 * (nVersion > 161) +
                  (nVersion > 158) + (nVersion > 766);
    cByteBuilder b;
    b.Fields(nFields).I8(1).I8(12).I16(-7200).I16(45);
    if (nVersion > 157) b.I8(g.nMirrorRotation);
    b.I8(0).I8(1).I16(-16383).I16(16383).I16(-640).I16(640).I8(3);
    if (nVersion > 890) b.I8(g.nTargetUnit);
    if (nVersion > 891) b.I8(g.nGiantRef);
    b.Bytes({ 0, 1, 1, 0, 1, 0, 1 });
    if (nVersion > 161) b.I8(g.nKeepFacing);
    b.I8(2).I16(-200).I16(3).I16(64).I16(-40);
    if (nVersion > 158) b.I8(g.nDistanceUnit);
    b.I16(20).I16(-20).I8(1).I16(200).F64(9.9);
    if (nVersion > 161) b.I8(g.nAnimeKind);
    if (nVersion > 766) b.I8(g.nTargetSlot);
    return b.Strings(0);
}

MOVEGATED GatedOf(const cEdMove& m)
{
    return { m.m_bMirrorRotation, m.m_nTargetUnit, m.m_nGiantRef, m.m_bKeepFacing,
             m.m_nDistanceUnit, m.m_nAnimeKind, m.m_nTargetSlot };
}

bool operator==(const MOVEGATED& a, const MOVEGATED& b) { return memcmp(&a, &b, sizeof(a)) == 0; }

std::ostream& operator<<(std::ostream& os, const MOVEGATED& g)
{
    return os << "{mirror " << g.nMirrorRotation << ", unit " << g.nTargetUnit << ", giant " << g.nGiantRef
              << ", keep " << g.nKeepFacing << ", dist unit " << g.nDistanceUnit << ", anime " << g.nAnimeKind
              << ", slot " << g.nTargetSlot << "}";
}

class cEdMoveTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cEdMoveTest, ANewRecordIs35EntriesOf55Bytes)
{
    cEdMove m;
    cByteBuilder b;
    b.Fields(35).I8(0).I8(0).I16(0).I16(0).I8(1);        // designation .. mirror rotation
    b.I8(1).I8(1).I16(0).I16(0).I16(0).I16(0).I8(0);      // target
    b.I8(0).I8(0);                                        // unit, reference point
    b.Bytes({ 1, 0, 0, 1, 0, 1, 0 }).I8(0);               // switches, keep facing
    b.I8(0).I16(10).I16(0).I16(0).I16(0).I8(0);           // time mode .. distance unit
    b.I16(0).I16(0).I8(0).I16(0);                         // homing, inertia, max speed
    b.Bytes({ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F }); // turn factor 1.0
    b.I8(0).I8(0).Strings(0);
    EXPECT_EQ(b.Data(), WrittenBytes(m));
    EXPECT_EQ(4u + 55u + 4u, b.Size());
}

TEST_F(cEdMoveTest, ReadsEveryFieldOfTheCurrentForm)
{
    cEdMove m;
    ASSERT_TRUE(ReadFromBytes(m, WithVersion(962, MoveBody(962, { 0, 1, 2, 1, 1, 1, 3 }))));
    EXPECT_EQ(12, m.m_nDirection);
    EXPECT_EQ(-7200, m.m_nAngle);
    EXPECT_EQ(45, m.m_nAnglePerClone);
    EXPECT_EQ(0, m.m_bTargetX);
    EXPECT_EQ(-16383, m.m_nTargetX);
    EXPECT_EQ(640, m.m_nTargetDotY);
    EXPECT_EQ(3, m.m_nTargetType);
    EXPECT_EQ(0, m.m_bUntilTarget);
    EXPECT_EQ(1, m.m_bNoJitter);
    EXPECT_EQ(2, m.m_nTimeMode);
    EXPECT_EQ(-200, m.m_nSpeed);
    EXPECT_EQ(64, m.m_nDistance);
    EXPECT_EQ(-40, m.m_nDistancePerClone);
    EXPECT_EQ(-20, m.m_nHomingPerClone);
    EXPECT_EQ(200, m.m_nMaxSpeed);
    EXPECT_EQ(9.9, m.m_dTurnFactor);
    EXPECT_EQ((MOVEGATED{ 0, 1, 2, 1, 1, 1, 3 }), GatedOf(m));

    std::vector<unsigned char> v = WrittenBytes(m);
    cByteBuilder expect = MoveBody(962, { 0, 1, 2, 1, 1, 1, 3 });
    EXPECT_EQ(expect.Data(), v);

    cEdMove copy(m);
    EXPECT_TRUE(copy == m);
    copy.m_dTurnFactor = 1.0;
    EXPECT_TRUE(copy != m);
}

struct MOVEFIXCASE {
    int nVersion;
    MOVEGATED stored;
    MOVEGATED read;
};

TEST_F(cEdMoveTest, OlderRecordsAreUpgraded)
{
    // Before the read the record holds 1 in every gated member.
    const MOVEFIXCASE cases[] = {
        // mirror rotation: not stored up to 157, then 0
        { 157, { 1, 1, 1, 1, 1, 1, 1 }, { 0, 1, 1, 0, 0, 0, 1 } },
        { 158, { 1, 0, 0, 0, 0, 0, 0 }, { 1, 1, 1, 0, 0, 0, 1 } },
        // distance unit: stored from 159
        { 159, { 1, 0, 0, 0, 1, 0, 0 }, { 1, 1, 1, 0, 1, 0, 1 } },
        // keep facing and animation: stored from 162
        { 161, { 1, 0, 0, 0, 1, 0, 0 }, { 1, 1, 1, 0, 1, 0, 1 } },
        { 162, { 1, 0, 0, 1, 1, 2, 0 }, { 1, 1, 1, 1, 1, 2, 1 } },
        // "静止アニメ" inserted as row 1 at 830
        { 829, { 1, 0, 0, 0, 0, 1, 0 }, { 1, 1, 1, 0, 0, 2, 0 } },
        { 829, { 1, 0, 0, 0, 0, 0, 0 }, { 1, 1, 1, 0, 0, 0, 0 } },
        { 829, { 1, 0, 0, 0, 0, 2, 0 }, { 1, 1, 1, 0, 0, 2, 0 } },
        { 830, { 1, 0, 0, 0, 0, 1, 0 }, { 1, 1, 1, 0, 0, 1, 0 } },
        // target slot stored from 767
        { 766, { 0, 0, 0, 0, 0, 0, 0 }, { 0, 1, 1, 0, 0, 0, 1 } },
        { 767, { 0, 0, 0, 0, 0, 0, 2 }, { 0, 1, 1, 0, 0, 0, 2 } },
        // unit from 891, reference point from 892
        { 890, { 0, 0, 0, 0, 0, 0, 0 }, { 0, 1, 1, 0, 0, 0, 0 } },
        { 891, { 0, 0, 0, 0, 0, 0, 0 }, { 0, 0, 1, 0, 0, 0, 0 } },
        { 892, { 0, 0, 2, 0, 0, 0, 0 }, { 0, 0, 2, 0, 0, 0, 0 } },
    };
    for (const MOVEFIXCASE& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.nVersion << " " << t.stored);
        cEdMove m;
        m.m_bMirrorRotation = m.m_nTargetUnit = m.m_nGiantRef = m.m_bKeepFacing = 1;
        m.m_nDistanceUnit = m.m_nAnimeKind = m.m_nTargetSlot = 1;
        ASSERT_TRUE(ReadFromBytes(m, WithVersion(t.nVersion, MoveBody(t.nVersion, t.stored))));
        EXPECT_EQ(t.read, GatedOf(m));
        EXPECT_EQ(9.9, m.m_dTurnFactor); // every older form still lines up
    }
}

TEST_F(cEdMoveTest, AFreshRecordFromAnOldFileHasTheUpgradedDefaults)
{
    cEdMove m;
    ASSERT_TRUE(ReadFromBytes(m, WithVersion(157, MoveBody(157, {}))));
    EXPECT_EQ(0, m.m_bMirrorRotation);
    EXPECT_EQ(0, m.m_nTargetUnit);
    EXPECT_EQ(0, m.m_nGiantRef);
    EXPECT_EQ(0, m.m_nTargetSlot);
    EXPECT_EQ(55u + 8u, WrittenBytes(m).size());
}

TEST_F(cEdMoveTest, ATruncatedRecordFailsTheLoad)
{
    cByteBuilder file = WithVersion(962, MoveBody(962, {}));
    cEdMove m;
    EXPECT_FALSE(ReadFromBytes(m, cByteBuilder().Raw(file.Data().data(), file.Size() - 9)));
}

} // namespace
