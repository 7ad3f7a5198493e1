#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "framework/Containers.h"
#include "framework/Log.h"
#include "framework/Record.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct REC76 {
    char b[76];
};

class ContainersTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_hMainWnd = m_Window.Handle();
    }
    void TearDown() override { ResetFrameworkState(); }
    std::string LastLogLine()
    {
        std::vector<std::string> lines = ReadLines(GetLogFile());
        return lines.empty() ? std::string() : lines.back();
    }
    cTestMainWindow m_Window;
};

TEST_F(ContainersTest, BadIndexTakesTheFailurePath)
{
    struct CASE { int nIndex; bool bFails; };
    const CASE cases[] = { { -1, true }, { 3, true }, { 5, true }, { 2, false }, { 0, false } };
    for (const CASE& c : cases) {
        ResetFrameworkState();
        g_hMainWnd = m_Window.Handle();
        cVector<REC76> v(3);
        v[0].b[0] = 'z';
        REC76& r = v.At(c.nIndex);
        EXPECT_EQ(c.bFails, (bool)g_bFatalError) << c.nIndex;
        if (c.bFails) {
            EXPECT_EQ(&v[0], &r);
            char szLine[64];
            snprintf(szLine, sizeof(szLine), "err V[%d] ( 3 , 76 )", c.nIndex);
            EXPECT_EQ(szLine, LastLogLine());
        } else {
            EXPECT_EQ(&v[c.nIndex], &r);
        }
    }
}

TEST_F(ContainersTest, FailurePostsCloseAndRefusesSaves)
{
    cVector<int> v(1);
    v.At(1);
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ(0, m_Window.CloseCount());
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());

    cVector<int> list(2);
    FILE* fp = OpenSaveFile("after.dat");
    EXPECT_EQ(nullptr, fp);
    EXPECT_FALSE(FileExists("after.dat"));
    EXPECT_FALSE(FileExists("after.dat.temp"));
}

TEST_F(ContainersTest, FailureDuringAWriteAbandonsThatSave)
{
    ASSERT_TRUE(WriteWholeFile("mid.dat", { 4, 4 }));
    FILE* fp = OpenSaveFile("mid.dat");
    ASSERT_NE(nullptr, fp);
    cVector<int> v(1);
    v.At(7);
    DataWriteInt(fp, 1);
    EXPECT_FALSE(CloseDataFile(fp));
    std::vector<unsigned char> expect = { 4, 4 };
    EXPECT_EQ(expect, ReadWholeFile("mid.dat"));
}

TEST_F(ContainersTest, EmptyVectorLogsThenThrows)
{
    cVector<int> v;
    EXPECT_THROW(v.At(0), std::out_of_range);
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ("err V[0] ( 0 , 4 )", LastLogLine());
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());
}

// The form for play code: the same failure path, entry 0, and nullptr in
// place of the throw when there is no entry 0.
TEST_F(ContainersTest, AtOrNullFailsLikeAtWithoutTheThrow)
{
    cVector<REC76> v(3);
    EXPECT_EQ(&v[2], v.AtOrNull(2));
    EXPECT_FALSE(g_bFatalError);
    EXPECT_EQ(&v[0], v.AtOrNull(3));
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ("err V[3] ( 3 , 76 )", LastLogLine());
    ResetFrameworkState();
    g_hMainWnd = m_Window.Handle();
    const cVector<int> empty;
    EXPECT_EQ(nullptr, empty.AtOrNull(0));
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ("err V[0] ( 0 , 4 )", LastLogLine());
    m_Window.Pump();
    EXPECT_EQ(2, m_Window.CloseCount()) << "one close request for each";
}

TEST_F(ContainersTest, ListGivesTheSubstituteAndKeepsTheList)
{
    cList<int> l;
    l.push_back(1);
    l.push_back(2);
    int& r = l.At(2);
    r = 55;
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ("err L[2] ( 2 , 4 )", LastLogLine());
    EXPECT_EQ(2u, l.size());
    EXPECT_EQ(1, l.front());
    EXPECT_EQ(2, l.back());
    EXPECT_EQ(2, l.At(1));
}

TEST_F(ContainersTest, DestroyModeDestroysOnItsOwnThreadOnly)
{
    SetFailureCloseMode(FAILURE_CLOSE_DESTROY);
    {
        cTestMainWindow other;
        g_hMainWnd = other.Handle();
        std::thread worker([] { cVector<int> v(1); v.At(2); });
        worker.join();
        EXPECT_FALSE(other.IsDestroyed()) << "no DestroyWindow across threads";
        other.Pump();
        EXPECT_EQ(1, other.CloseCount()) << "the worker's failure still closes the window";
    }
    cTestMainWindow mine;
    g_hMainWnd = mine.Handle();
    cVector<int> v(1);
    v.At(9);
    EXPECT_TRUE(mine.IsDestroyed());
}

TEST_F(ContainersTest, TheFrameworksOwnBadIndexPostsTheCloseWhereTheEditorWouldDestroy)
{
    // The editor destroys its main window at once; a bad index met inside
    // the framework's own classes still only posts the close.
    SetFailureCloseMode(FAILURE_CLOSE_DESTROY);
    cAnimPattern anim;
    cAnimPatternTable table = { { cAnimPatternRow(3, 2, 0), cAnimPatternRow(-1, 0, 0) } };
    ASSERT_TRUE(anim.SetPatterns(table));
    anim.GetPattern(4);
    EXPECT_TRUE(g_bFatalError);
    EXPECT_FALSE(m_Window.IsDestroyed()) << "the framework posts WM_CLOSE";
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());

    cVector<int> v(1);
    v.At(5, FAILURE_CLOSE_POST);
    EXPECT_FALSE(m_Window.IsDestroyed());
    v.At(5);
    EXPECT_TRUE(m_Window.IsDestroyed()) << "the editor's own callers destroy it";
}

TEST_F(ContainersTest, VectorHelpers)
{
    cVector<int> v;
    v.InsertAt(0, 1);
    v.InsertAt(5, 3);
    v.InsertAt(1, 2);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), v);
    EXPECT_FALSE(v.EraseAt((unsigned)-1));
    EXPECT_FALSE(v.EraseAt(3));
    EXPECT_TRUE(v.EraseAt(0));
    EXPECT_EQ((std::vector<int>{ 2, 3 }), v);
    v.push_back(4);
    v.ShiftUp(0);
    EXPECT_EQ((std::vector<int>{ 2, 2, 3 }), v);
    EXPECT_EQ(3, v.Fill(8));
    EXPECT_EQ((std::vector<int>{ 8, 8, 8 }), v);
    v.Reset(2);
    EXPECT_EQ((std::vector<int>{ 0, 0 }), v);
    EXPECT_FALSE(g_bFatalError);
}

TEST(StringTest, NullAndEmptyTexts)
{
    cString s("x");
    EXPECT_EQ(nullptr, s.Set(nullptr));
    EXPECT_TRUE(s.IsEmpty());
    cString d;
    ASSERT_NE(nullptr, d.GetStr());
    EXPECT_STREQ("", d.GetStr());
    cString n((const char*)nullptr);
    EXPECT_TRUE(n.IsEmpty());
}

TEST(StringTest, MidCases)
{
    cString s("abcdef");
    struct CASE { int nStart, nCount; const char* lpExpect; };
    const CASE cases[] = {
        { -2, 5, "abc" }, { 7, 1, "" }, { 6, 1, "" }, { 0, 0, "" }, { 2, 10, "cdef" },
        { 1, 2, "bc" },
        // A count that is negative (given so, or after a negative start is
        // added to it) runs to the end of the text.
        { -9, 3, "abcdef" }, { 2, -1, "cdef" }, { 0, -5, "abcdef" }, { 6, -1, "" },
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(c.lpExpect, s.Mid(c.nStart, c.nCount)) << c.nStart << "," << c.nCount;
    }
}

TEST(StringTest, FormatIsBoundedAtACharacterBoundary)
{
    cString s;
    std::string big(5118, 'a');
    // 5118 single bytes and then a double-byte character: 5120 bytes would be
    // needed, so the whole character is left out.
    s.Format("%s%s", big.c_str(), "表");
    EXPECT_EQ(5118u, s.size());
    s.Format("%d-%s", 42, "x");
    EXPECT_EQ("42-x", s);
    s.AppendFormat("%c", 'y');
    EXPECT_EQ("42-xy", s);
    EXPECT_EQ("-17", s.SetInt(-17));
}

TEST(StringTest, SyncLengthEndsAtTheFirstNul)
{
    cString s;
    s.assign("ab\0cd", 5);
    EXPECT_EQ(2, s.GetLength());
    EXPECT_EQ("ab", s);
}

TEST(StringTest, EqualityComparesTexts)
{
    EXPECT_TRUE(cString("a") == cString("a"));
    EXPECT_TRUE(cString("a") != cString("b"));
    EXPECT_TRUE(cString() == cString(""));
}

} // namespace
