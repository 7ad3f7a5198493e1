#include "framework/Base.h"
#include "editor/data/KeyCond.h"
#include "editor/data/OptionTables.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cKeyCondTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

// The base form of a key condition and then its key-state count.
cByteBuilder KeyCondHead(int nPressMin, int nPressMax, int nCount)
{
    cByteBuilder b;
    b.I32(962).Fields(5).I8(1).I16(nPressMin).I16(nPressMax).I8(1).I8(2).Strings(0).I32(nCount);
    return b;
}

TEST_F(cKeyCondTest, ANewKeyConditionIs38Bytes)
{
    cKeyCond kc;
    cByteBuilder b;
    b.Fields(5).Bytes({ 0, 0, 0, 0, 0, 0, 0 }).Strings(0).I32(19);
    for (int i = 0; i < 19; i++) b.I8(0);
    EXPECT_EQ(b.Data(), WrittenBytes(kc));
    EXPECT_EQ(38u, b.Size());
}

TEST_F(cKeyCondTest, ReadsTheFieldsAndTheKeyStates)
{
    cByteBuilder b = KeyCondHead(30, 999, 19);
    for (int i = 0; i < 19; i++) b.I8(i % 3);
    cKeyCond kc;
    ASSERT_TRUE(ReadFromBytes(kc, b));
    EXPECT_EQ(1, kc.m_cFrontBack);
    EXPECT_EQ(30, kc.m_sPressMin);
    EXPECT_EQ(999, kc.m_sPressMax);
    EXPECT_EQ(1, kc.m_cPressInfinite);
    EXPECT_EQ(2, kc.m_cJudge);
    ASSERT_EQ(19u, kc.m_vKeyState.size());
    EXPECT_EQ(KEYSTATE_RELEASED, kc.m_vKeyState[KEYCOND_D]);  // 17 % 3
    EXPECT_EQ(KEYSTATE_PRESSED, kc.m_vKeyState[KEYCOND_C]);   // 13 % 3
    EXPECT_STREQ("離", g_KeyStateTable[kc.m_vKeyState[KEYCOND_D]].c_str());

    // Written back byte for byte.
    std::vector<unsigned char> v = WrittenBytes(kc);
    EXPECT_EQ(std::vector<unsigned char>(b.Data().begin() + 4, b.Data().end()), v);

    cKeyCond copy;
    copy = kc;
    EXPECT_TRUE(copy == kc);
    copy.m_vKeyState[KEYCOND_ANY_DIR] = 1;
    EXPECT_TRUE(copy != kc);
}

TEST_F(cKeyCondTest, ACountOfZeroKeepsThePreviousStates)
{
    cKeyCond kc;
    kc.m_vKeyState[KEYCOND_X] = KEYSTATE_PRESSED;
    ASSERT_TRUE(ReadFromBytes(kc, KeyCondHead(1, 2, 0)));
    ASSERT_EQ(19u, kc.m_vKeyState.size());
    EXPECT_EQ(KEYSTATE_PRESSED, kc.m_vKeyState[KEYCOND_X]);
    EXPECT_EQ(2, kc.m_sPressMax);
}

TEST_F(cKeyCondTest, AShortStoredListStillHoldsEveryKey)
{
    cByteBuilder b = KeyCondHead(1, 2, 3);
    b.Bytes({ 1, 2, 1 });
    cKeyCond kc;
    kc.m_vKeyState[KEYCOND_F] = KEYSTATE_PRESSED;
    ASSERT_TRUE(ReadFromBytes(kc, b));
    ASSERT_EQ(19u, kc.m_vKeyState.size());
    EXPECT_EQ(2, kc.m_vKeyState[KEYCOND_LEFT]);
    EXPECT_EQ(0, kc.m_vKeyState[KEYCOND_UP]);
    EXPECT_EQ(0, kc.m_vKeyState[KEYCOND_F]);
}

TEST_F(cKeyCondTest, AnImpossibleCountFailsTheLoad)
{
    cKeyCond kc;
    cByteBuilder b = KeyCondHead(1, 2, 100000);
    b.Bytes({ 1, 2, 1 });
    EXPECT_FALSE(ReadFromBytes(kc, b));
    EXPECT_EQ(19u, kc.m_vKeyState.size());
    cByteBuilder cut = KeyCondHead(1, 2, 19);
    cut.Bytes({ 1, 2 });
    EXPECT_FALSE(ReadFromBytes(kc, cut));
}

} // namespace
