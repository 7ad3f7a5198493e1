#include "framework/Base.h"
#include "framework/Record.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A record with one field of each width, and a field that only files after
// version 900 hold.
class cSample : public cRecord {
public:
    char m_cByte;
    short m_sShort;
    int m_anInts[5];
    double m_dValue;
    string m_strEmpty;
    string m_strText;
    int m_nLater;

    cSample()
    {
        DeclareFields(DATA_VERSION);
        SetDefaults();
    }
    void SetDefaults()
    {
        Clear();
        m_cByte = 1;
        m_sShort = 2;
        for (int i = 0; i < 5; i++) m_anInts[i] = 10 + i;
        m_dValue = 1.0;
        m_strText = "abc";
        m_nLater = 77;
    }
    void DeclareFields(int nVersion) override
    {
        ClearFieldTables();
        DeclareField(&m_cByte);
        DeclareField(&m_sShort);
        DeclareField(m_anInts, 5);
        DeclareField(&m_dValue);
        if (nVersion > 900) {
            DeclareField(&m_nLater);
        }
        DeclareField(&m_strEmpty);
        DeclareField(&m_strText);
    }
};

// A record that owns a list of sub-records after its base form.
class cHolder : public cRecord {
public:
    int m_nId;
    cVector<cSample> m_vItems;
    cHolder() { DeclareFields(DATA_VERSION); Clear(); }
    void DeclareFields(int) override { ClearFieldTables(); DeclareField(&m_nId); }
    void Read(FILE* fp) override { cRecord::Read(fp); ReadVector(m_vItems, fp); }
    void Write(FILE* fp) override { cRecord::Write(fp); WriteVector(m_vItems, fp); }
};

cByteBuilder SampleBytes(int nVersion, bool bLater)
{
    cByteBuilder b;
    b.I32(nVersion).Fields(bLater ? 5 : 4).I8(1).I16(2);
    for (int i = 0; i < 5; i++) b.I32(10 + i);
    b.F64(1.0);
    if (bLater) b.I32(77);
    b.Strings(2).Str("").Str("abc");
    return b;
}

class RecordTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(RecordTest, SavesTheBaseFormExactly)
{
    cSample rec;
    ASSERT_TRUE(rec.Save("sample.dat"));
    EXPECT_EQ(SampleBytes(962, true).Data(), ReadWholeFile("sample.dat"));
    const std::vector<unsigned char> head = { 0xC2, 0x03, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00 };
    EXPECT_EQ(head, SampleBytes(962, true).Head(8));
}

TEST_F(RecordTest, RoundTripKeepsEveryField)
{
    cSample rec;
    rec.m_cByte = -5;
    rec.m_anInts[4] = 123456;
    rec.m_dValue = -0.125;
    rec.m_strEmpty = "日本語";
    ASSERT_TRUE(rec.Save("rt.dat"));
    cSample back;
    ASSERT_TRUE(back.Load("rt.dat"));
    EXPECT_TRUE(cRecord::IsEqual(rec, back));
    EXPECT_EQ("日本語", back.m_strEmpty);
}

TEST_F(RecordTest, OlderVersionReadsThroughItsGates)
{
    cSample rec;
    rec.m_nLater = 5;
    rec.m_anInts[0] = 99;
    SetDataVersion(900, 0);
    ASSERT_TRUE(rec.Save("old.dat"));
    SetDataVersion(DATA_VERSION, 0);
    EXPECT_EQ(SampleBytes(900, false).Size(), ReadWholeFile("old.dat").size());

    cSample back;
    ASSERT_TRUE(back.Load("old.dat"));
    EXPECT_EQ(900, g_nFileVersion);
    EXPECT_EQ(99, back.m_anInts[0]);
    EXPECT_EQ(77, back.m_nLater) << "a field the old version lacks keeps its default";
    EXPECT_EQ(5, back.GetFieldCount()) << "tables describe the current fields again";
}

TEST_F(RecordTest, ByteBuiltOldFileReads)
{
    cByteBuilder b;
    b.I32(850).Fields(4).I8(7).I16(-3);
    for (int i = 0; i < 5; i++) b.I32(i * 100);
    b.F64(2.5).Strings(2).Str("x").Str("yz");
    ASSERT_TRUE(b.WriteTo("old850.dat"));
    cSample rec;
    rec.m_nLater = 31;
    ASSERT_TRUE(rec.Load("old850.dat"));
    EXPECT_EQ(7, rec.m_cByte);
    EXPECT_EQ(-3, rec.m_sShort);
    EXPECT_EQ(400, rec.m_anInts[4]);
    EXPECT_EQ(2.5, rec.m_dValue);
    EXPECT_EQ("x", rec.m_strEmpty);
    EXPECT_EQ("yz", rec.m_strText);
    EXPECT_EQ(31, rec.m_nLater) << "a record read over again keeps its previous value";
}

TEST_F(RecordTest, NewerFileIsRefusedAndRecordUnchanged)
{
    ASSERT_TRUE(SampleBytes(963, true).WriteTo("new.dat"));
    cSample rec;
    rec.m_sShort = 42;
    EXPECT_FALSE(rec.Load("new.dat"));
    EXPECT_TRUE(g_bFileTooNew);
    EXPECT_EQ(963, g_nFileVersion);
    EXPECT_EQ(42, rec.m_sShort);

    EXPECT_FALSE(rec.Load("missing.dat"));
    EXPECT_FALSE(g_bFileTooNew) << "a missing file after a refused one";
}

TEST_F(RecordTest, TruncatedAtAnyByteFailsToLoad)
{
    std::vector<unsigned char> full = SampleBytes(962, true).Data();
    for (size_t n = 0; n < full.size(); n++) {
        ASSERT_TRUE(WriteWholeFile("cut.dat", std::vector<unsigned char>(full.begin(), full.begin() + n)));
        cSample rec;
        EXPECT_FALSE(rec.Load("cut.dat")) << "cut at " << n;
        EXPECT_FALSE(g_bFatalError) << "a damaged file is not an internal error";
    }
    ASSERT_TRUE(WriteWholeFile("cut.dat", full));
    cSample rec;
    EXPECT_TRUE(rec.Load("cut.dat"));
}

TEST_F(RecordTest, ImplausibleCountsAndLengthsAreDamage)
{
    struct CASE { const char* lpName; cByteBuilder bytes; };
    std::vector<CASE> cases;
    {
        cByteBuilder b; b.I32(962).Fields(0x7FFFFFFF);
        cases.push_back({ "field count", b });
    }
    {
        cByteBuilder b; b.I32(962).Fields(6);
        cases.push_back({ "more fields than declared", b });
    }
    {
        cByteBuilder b; b.I32(962).Fields(0).Strings(3).Str("").Str("").Str("");
        cases.push_back({ "more strings than declared", b });
    }
    {
        cByteBuilder b; b.I32(962).Fields(0).Strings(1).I32(0x7FFFFFFF);
        cases.push_back({ "string length", b });
    }
    {
        cByteBuilder b; b.I32(962).Fields(0).Strings(1).I32(0);
        cases.push_back({ "zero string length", b });
    }
    {
        cByteBuilder b; b.I32(962).Fields(0).Strings(1).I32(-7);
        cases.push_back({ "negative string length", b });
    }
    {
        cByteBuilder b; b.I32(962).Fields(0).Strings(1).I32(3).Bytes({ 'a', 'b', 'c' });
        cases.push_back({ "text without its NUL", b });
    }
    for (auto& c : cases) {
        ASSERT_TRUE(c.bytes.WriteTo("bad.dat"));
        cSample rec;
        EXPECT_FALSE(rec.Load("bad.dat")) << c.lpName;
        EXPECT_FALSE(g_bFatalError) << c.lpName;
    }
}

TEST_F(RecordTest, HugeSubListCountFailsWithoutAllocating)
{
    cByteBuilder b;
    b.I32(962).Fields(1).I32(5).Strings(0).I32(0x7FFFFFFF);
    ASSERT_TRUE(b.WriteTo("huge.dat"));
    cHolder h;
    EXPECT_FALSE(h.Load("huge.dat"));
    EXPECT_TRUE(h.m_vItems.empty());
}

TEST_F(RecordTest, SubListRoundTripAndEmptyCount)
{
    cHolder h;
    h.m_nId = 3;
    h.m_vItems.resize(2);
    h.m_vItems[1].m_strText = "second";
    ASSERT_TRUE(h.Save("holder.dat"));
    cHolder back;
    ASSERT_TRUE(back.Load("holder.dat"));
    ASSERT_EQ(2u, back.m_vItems.size());
    EXPECT_EQ("second", back.m_vItems[1].m_strText);

    cByteBuilder b;
    b.I32(962).Fields(1).I32(9).Strings(0).I32(0);
    ASSERT_TRUE(b.WriteTo("empty.dat"));
    ASSERT_TRUE(back.Load("empty.dat"));
    EXPECT_TRUE(back.m_vItems.empty()) << "a count of 0 leaves the sub-list empty";
}

TEST_F(RecordTest, ListFileCountOfZeroKeepsTheList)
{
    cVector<cSample> v(3);
    FILE* fp = OpenSaveFile("none.dat");
    ASSERT_NE(nullptr, fp);
    cVector<cSample> empty;
    empty.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    const std::vector<unsigned char> expect = { 0xC2, 3, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(expect, ReadWholeFile("none.dat"));

    fp = OpenLoadFile("none.dat");
    ASSERT_NE(nullptr, fp);
    v.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    EXPECT_EQ(3u, v.size());
}

TEST_F(RecordTest, ListFileResizesKeepingFirstElements)
{
    cVector<cSample> v(2);
    v[0].m_strText = "keep";
    v[1].m_strText = "two";
    FILE* fp = OpenSaveFile("list.dat");
    v.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));

    cVector<cSample> w(5);
    fp = OpenLoadFile("list.dat");
    w.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    ASSERT_EQ(2u, w.size());
    EXPECT_EQ("two", w[1].m_strText);
}

TEST_F(RecordTest, RawVectorsOfBytesAndInts)
{
    cVector<char> bytes;
    bytes.push_back(1);
    bytes.push_back(-1);
    cVector<int> ints;
    ints.push_back(0x01020304);
    FILE* fp = OpenSaveFile("raw.dat");
    bytes.Write(fp);
    ints.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    cByteBuilder expect;
    expect.I32(962).I32(2).Bytes({ 1, 0xFF }).I32(1).I32(0x01020304);
    EXPECT_EQ(expect.Data(), ReadWholeFile("raw.dat"));

    cVector<char> b2;
    cVector<int> i2(4);
    fp = OpenLoadFile("raw.dat");
    b2.Read(fp);
    i2.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    EXPECT_EQ(bytes, b2);
    EXPECT_EQ(ints, i2);
}

TEST_F(RecordTest, StripCRRemovesCarriageReturnsOnlyWhenSet)
{
    cByteBuilder b;
    b.I32(962).Fields(0).Strings(2).Str("a\r\nb").Str("");
    ASSERT_TRUE(b.WriteTo("cr.dat"));
    cSample rec;
    ASSERT_TRUE(rec.Load("cr.dat"));
    EXPECT_EQ("a\r\nb", rec.m_strEmpty);
    SetDataVersion(DATA_VERSION, 1);
    ASSERT_TRUE(rec.Load("cr.dat"));
    EXPECT_EQ("a\nb", rec.m_strEmpty);
}

TEST_F(RecordTest, LongTextsAreWrittenWhole)
{
    cSample rec;
    rec.m_strText.assign(9000, 'q');
    ASSERT_TRUE(rec.Save("long.dat"));
    cSample back;
    ASSERT_TRUE(back.Load("long.dat"));
    EXPECT_EQ(9000u, back.m_strText.size());
}

TEST_F(RecordTest, SaveRefusedWhileFatalErrorLeavesFileUntouched)
{
    ASSERT_TRUE(WriteWholeFile("keep.dat", { 1, 2, 3 }));
    g_bFatalError = TRUE;
    cSample rec;
    EXPECT_FALSE(rec.Save("keep.dat"));
    EXPECT_FALSE(rec.Save("never.dat"));
    EXPECT_EQ(nullptr, OpenSaveFile("never.dat"));
    std::vector<unsigned char> expect = { 1, 2, 3 };
    EXPECT_EQ(expect, ReadWholeFile("keep.dat"));
    EXPECT_FALSE(FileExists("never.dat"));
}

TEST_F(RecordTest, FailedReplaceKeepsTheOldFileAndNoTemporary)
{
    ASSERT_TRUE(WriteWholeFile("locked.dat", { 9, 9 }));
    // A file held open without sharing cannot be replaced.
    HANDLE h = CreateFileA("locked.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    cSample rec;
    EXPECT_FALSE(rec.Save("locked.dat"));
    CloseHandle(h);
    std::vector<unsigned char> expect = { 9, 9 };
    EXPECT_EQ(expect, ReadWholeFile("locked.dat"));
    EXPECT_FALSE(FileExists("locked.dat.temp"));

    EXPECT_FALSE(rec.Save("no_such_folder\\x.dat"));
}

TEST_F(RecordTest, SaveReplacesAnExistingFile)
{
    ASSERT_TRUE(WriteWholeFile("replace.dat", { 1 }));
    cSample rec;
    ASSERT_TRUE(rec.Save("replace.dat"));
    EXPECT_EQ(SampleBytes(962, true).Data(), ReadWholeFile("replace.dat"));
    EXPECT_FALSE(FileExists("replace.dat.temp"));
}

TEST_F(RecordTest, EmptyAndMissingPathsOpenErr)
{
    cByteBuilder b;
    b.I32(500);
    ASSERT_TRUE(b.WriteTo("err"));
    EXPECT_TRUE(IsFileOlderThan("", 501));
    EXPECT_TRUE(IsFileOlderThan(nullptr, 501));
    EXPECT_FALSE(IsFileOlderThan("", 500));
    DeleteFileA("err");
    EXPECT_FALSE(IsFileOlderThan("", 999));
}

TEST_F(RecordTest, IsEqualSeesTheLastArrayElement)
{
    cSample a, b;
    EXPECT_TRUE(cRecord::IsEqual(a, b));
    b.m_anInts[4]++;
    EXPECT_FALSE(cRecord::IsEqual(a, b));
    b.m_anInts[4]--;
    b.m_strText = "abd";
    EXPECT_FALSE(cRecord::IsEqual(a, b));
}

TEST_F(RecordTest, CopiesRelocateTheirTables)
{
    cSample a;
    a.m_nLater = 1;
    cSample b(a);
    b.m_nLater = 2;
    b.m_strText = "copy";
    ASSERT_TRUE(b.Save("copy.dat"));
    cSample back;
    ASSERT_TRUE(back.Load("copy.dat"));
    EXPECT_EQ(2, back.m_nLater);
    EXPECT_EQ("copy", back.m_strText);
    EXPECT_EQ(1, a.m_nLater);

    cSample c;
    c = a;
    c.m_sShort = 99;
    ASSERT_TRUE(c.Save("assign.dat"));
    ASSERT_TRUE(back.Load("assign.dat"));
    EXPECT_EQ(99, back.m_sShort);
    EXPECT_EQ(2, a.m_sShort);
}

TEST_F(RecordTest, AssignCopiesRegisteredFields)
{
    cSample a, b;
    a.m_dValue = 9.5;
    a.m_strEmpty = "z";
    b.Assign(a);
    EXPECT_TRUE(cRecord::IsEqual(a, b));
}

TEST_F(RecordTest, ClearZeroesEveryField)
{
    cSample a;
    a.Clear();
    EXPECT_EQ(0, a.m_cByte);
    EXPECT_EQ(0, a.m_anInts[4]);
    EXPECT_EQ(0.0, a.m_dValue);
    EXPECT_EQ(0, a.m_nLater);
    EXPECT_TRUE(a.m_strText.empty());
}

TEST_F(RecordTest, LoadLatestNumberedPicksTheHighest)
{
    cSample a;
    a.m_nLater = 3;
    ASSERT_TRUE(a.Save("stage.stg4_003"));
    a.m_nLater = 10;
    ASSERT_TRUE(a.Save("stage.stg4_010"));
    cSample back;
    ASSERT_TRUE(back.LoadLatestNumbered("stage.xyz", "stg4"));
    EXPECT_EQ(10, back.m_nLater);
    EXPECT_FALSE(back.LoadLatestNumbered("other.xyz", "stg4"));
}

} // namespace

namespace {

// Declared fields with a gap after the first, an array of doubles, a member
// that is not declared, and a text.
class cMixed : public cRecord {
public:
    char m_cFlag;
    int m_nValue;
    double m_adRates[2];
    int m_nNotDeclared;
    short m_sLast;
    string m_strText;

    cMixed()
    {
        DeclareFields(DATA_VERSION);
        Clear();
        m_nNotDeclared = 0;
    }
    void DeclareFields(int) override
    {
        ClearFieldTables();
        DeclareField(&m_cFlag);
        DeclareField(&m_nValue);
        DeclareField(m_adRates, 2);
        DeclareField(&m_sLast);
        DeclareField(&m_strText);
    }
};

} // namespace

TEST_F(RecordTest, IsEqualComparesTheDeclaredFieldsAndTextsOnly)
{
    struct {
        const char* lpWhat;
        void (*change)(cMixed& a, cMixed& b);
        bool bEqual;
    } cases[] = {
        { "nothing", [](cMixed&, cMixed&) {}, true },
        { "a byte field", [](cMixed&, cMixed& b) { b.m_cFlag = 1; }, false },
        { "the top byte of an int", [](cMixed&, cMixed& b) { b.m_nValue = 1 << 24; }, false },
        { "the last double", [](cMixed&, cMixed& b) { b.m_adRates[1] = 0.5; }, false },
        { "the last short", [](cMixed&, cMixed& b) { b.m_sLast = -1; }, false },
        { "the text", [](cMixed&, cMixed& b) { b.m_strText = "x"; }, false },
        { "a longer text", [](cMixed& a, cMixed& b) { a.m_strText = "abc"; b.m_strText = "abcd"; }, false },
        { "the same text apart", [](cMixed& a, cMixed& b) { a.m_strText = "same text, not short"; b.m_strText = "same text, not short"; }, true },
        { "0.0 and -0.0", [](cMixed&, cMixed& b) { b.m_adRates[0] = -0.0; }, true },
        { "not a number on both", [](cMixed& a, cMixed& b) { a.m_adRates[0] = b.m_adRates[0] = std::nan(""); }, false },
        { "a member not declared", [](cMixed&, cMixed& b) { b.m_nNotDeclared = 5; }, true },
        { "the gap after the byte field", [](cMixed&, cMixed& b) { memset(&b.m_cFlag + 1, 0x77, (char*)&b.m_nValue - (&b.m_cFlag + 1)); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cMixed a, b;
        c.change(a, b);
        EXPECT_EQ(c.bEqual, cRecord::IsEqual(a, b) != FALSE);
        EXPECT_EQ(c.bEqual, cRecord::IsEqual(b, a) != FALSE);
    }
}

// Fields declared over one another are compared as declared.
TEST_F(RecordTest, IsEqualOfOverlappingFieldsComparesEachField)
{
    class cOverlap : public cRecord {
    public:
        int m_nWhole = 0;
        cOverlap() { DeclareFields(DATA_VERSION); }
        void DeclareFields(int) override
        {
            ClearFieldTables();
            DeclareField(&m_nWhole);
            DeclareField((char*)&m_nWhole + 1);
        }
    };
    cOverlap a, b;
    EXPECT_TRUE(cRecord::IsEqual(a, b));
    b.m_nWhole = 0x100;
    EXPECT_FALSE(cRecord::IsEqual(a, b));
    b.m_nWhole = 0;
    a.m_nWhole = 0x1000000;
    EXPECT_FALSE(cRecord::IsEqual(a, b));
}
