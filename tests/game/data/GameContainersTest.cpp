#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Failure.h"
#include "framework/Record.h"
#include "game/data/GameRules.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct SURFACEINFO24 {
    int n[6];
};

class cSmallRecord : public cRecord {
public:
    cSmallRecord() { DeclareFields(DATA_VERSION); Clear(); }
    void DeclareFields(int) override { ClearFieldTables(); DeclareField(&m_nValue); }
    int m_nValue;
};

class cGameContainersTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        // The game posts the close even where the editor would destroy.
        SetFailureCloseMode(FAILURE_CLOSE_DESTROY);
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
    }
    void TearDown() override { ResetGameDataState(); }
    cTestMainWindow m_Window;
};

TEST_F(cGameContainersTest, VectorBadIndexPostsCloseAndGivesEntryZero)
{
    cVector<SURFACEINFO24> v(3);
    v[0].n[0] = 7;
    v[1].n[0] = 8;
    EXPECT_EQ(7, v.At(-1).n[0]);
    EXPECT_EQ("err V[-1] ( 3 , 24 )", LastLogLine());
    EXPECT_TRUE(g_bFatalError);
    EXPECT_FALSE(m_Window.IsDestroyed()) << "posted, not destroyed";
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());
}

TEST_F(cGameContainersTest, ListBadIndexGivesOneZeroDefault)
{
    cList<SURFACEINFO24> l(5);
    l.front().n[0] = 3;
    SURFACEINFO24& first = l.At(5);
    EXPECT_EQ("err L[5] ( 5 , 24 )", LastLogLine());
    for (int x : first.n) {
        EXPECT_EQ(0, x);
    }
    EXPECT_EQ(&first, &l.At(-1)) << "a second failure gives the same element";
    EXPECT_EQ(5u, l.size());
    m_Window.Pump();
    EXPECT_EQ(2, m_Window.CloseCount());

    cList<SURFACEINFO24> empty;
    EXPECT_EQ(&first, &empty.At(0)) << "one default per element type";
}

TEST_F(cGameContainersTest, SaveRefusedAfterABadIndex)
{
    cSmallRecord rec;
    rec.m_nValue = 1;
    ASSERT_TRUE(rec.Save("Option.dat"));
    std::vector<unsigned char> before = ReadWholeFile("Option.dat");
    cVector<int> v(1);
    v.At(1);
    rec.m_nValue = 2;
    EXPECT_FALSE(rec.Save("Option.dat"));
    EXPECT_EQ(before, ReadWholeFile("Option.dat"));
}

TEST_F(cGameContainersTest, ListInsertAt)
{
    struct CASE {
        std::vector<int> start;
        int nIndex;
        std::vector<int> expect;
    };
    const CASE cases[] = {
        { {}, 0, { 9 } },
        { { 1, 2 }, 9, { 1, 2, 9 } },
        { { 1, 2 }, 2, { 1, 2, 9 } },
        { { 1, 2 }, -1, { 1, 2, 9 } },
        { { 1, 2 }, 1, { 1, 9, 2 } },
        { { 1, 2 }, 0, { 9, 1, 2 } },
    };
    for (const CASE& c : cases) {
        cList<int> l(c.start.begin(), c.start.end());
        l.InsertAt(c.nIndex, 9);
        EXPECT_EQ(c.expect, std::vector<int>(l.begin(), l.end())) << c.nIndex;
    }
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cGameContainersTest, ListEraseAt)
{
    cList<int> l = { 1, 2, 3, 4 };
    EXPECT_TRUE(l.EraseAt(4) == l.end());
    EXPECT_TRUE(l.EraseAt(-1) == l.end());
    EXPECT_EQ(4u, l.size());
    auto it = l.EraseAt(1);
    ASSERT_TRUE(it != l.end());
    EXPECT_EQ(3, *it);
    EXPECT_EQ((std::vector<int>{ 1, 3, 4 }), std::vector<int>(l.begin(), l.end()));
    EXPECT_TRUE(l.EraseAt(2) == l.end()) << "the last element has none after it";
    EXPECT_FALSE(g_bFatalError);
}

} // namespace
