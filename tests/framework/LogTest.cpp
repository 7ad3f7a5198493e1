#include "framework/Base.h"
#include "framework/Log.h"
#include "framework/SystemReport.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Points the log at a file of its own for one test, and back afterwards.
class LogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_strSaved = GetLogFile();
        char szPath[MAX_PATH];
        GetFullPathNameA("LogTest.txt", MAX_PATH, szPath, nullptr);
        ASSERT_TRUE(SetLogFile(szPath));
        m_strPath = szPath;
    }
    void TearDown() override
    {
        SetTraceFile(0, "trace.txt");
        SetLogFile(m_strSaved.c_str());
    }
    std::string m_strSaved;
    std::string m_strPath;
};

TEST_F(LogTest, LineEndsWithCrLf)
{
    ASSERT_TRUE(WriteLog("App : ver %s", "962"));
    std::vector<unsigned char> expect = { 'A', 'p', 'p', ' ', ':', ' ', 'v', 'e', 'r', ' ', '9', '6', '2', '\r', '\n' };
    EXPECT_EQ(expect, ReadWholeFile(m_strPath.c_str()));
}

TEST_F(LogTest, SetLogFileTruncatesAndFailsOnBadPath)
{
    WriteLog("old");
    ASSERT_TRUE(SetLogFile(m_strPath.c_str()));
    EXPECT_TRUE(ReadWholeFile(m_strPath.c_str()).empty());
    EXPECT_FALSE(SetLogFile("no_such_folder\\log.txt"));
    EXPECT_EQ(m_strPath, GetLogFile());
}

TEST_F(LogTest, ReadyTextsKeepPercentSigns)
{
    WriteLogStr("100%s done");
    EXPECT_EQ((std::vector<std::string>{ "100%s done" }), ReadLines(m_strPath.c_str()));
}

TEST_F(LogTest, WriteLogLineWritesTheTextAsItIsWithoutTracing)
{
    SetTraceFile(1, "trace_logline.txt");
    DeleteFileA("trace_logline.txt");
    EXPECT_TRUE(WriteLogLine("free 100%s %d"));
    EXPECT_EQ("free 100%s %d", ReadLines(GetLogFile()).back());
    EXPECT_FALSE(FileExists("trace_logline.txt"));
    SetTraceFile(0, "trace.txt");
}

TEST_F(LogTest, DeletedLogLosesLinesQuietly)
{
    DeleteFileA(m_strPath.c_str());
    EXPECT_FALSE(WriteLog("lost"));
    EXPECT_FALSE(FileExists(m_strPath.c_str()));
}

TEST_F(LogTest, LinesFromManyThreadsAreAllThere)
{
    const int THREADS = 8, LINES = 150;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; t++) {
        threads.emplace_back([t] {
            for (int i = 0; i < LINES; i++) WriteLog("thread %d line %d", t, i);
        });
    }
    for (auto& th : threads) th.join();
    std::vector<std::string> lines = ReadLines(m_strPath.c_str());
    ASSERT_EQ((size_t)(THREADS * LINES), lines.size());
    for (const std::string& l : lines) {
        EXPECT_EQ(0u, l.find("thread ")) << l;
    }
}

TEST_F(LogTest, TraceOnlyWhenEnabled)
{
    DeleteFileA("trace_on.txt");
    SetTraceFile(0, "trace_on.txt");
    WriteLogAndTrace("one %d", 1);
    EXPECT_FALSE(FileExists("trace_on.txt"));
    EXPECT_EQ((std::vector<std::string>{ "one 1" }), ReadLines(m_strPath.c_str()));

    SetTraceFile(1, "trace_on.txt");
    WriteTrace("first");
    WriteTraceF("second %s", "x");
    EXPECT_EQ((std::vector<std::string>{ "first", "second x" }), ReadLines("trace_on.txt"));
}

TEST_F(LogTest, LongLogAndTraceLineIsCutBeforeAHalfCharacter)
{
    // 600 double-byte characters: the 1023 bytes kept would end in a lead byte.
    std::string strLong;
    for (int i = 0; i < 600; i++) {
        strLong += "あ";
    }
    ASSERT_EQ(1200u, strLong.size());
    ASSERT_TRUE(WriteLogAndTrace("%s", strLong.c_str()));
    std::vector<std::string> lines = ReadLines(m_strPath.c_str());
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(1022u, lines[0].size());
    EXPECT_EQ(strLong.substr(0, 1022), lines[0]);
}

TEST_F(LogTest, SystemReportLinesInOrder)
{
    char szPath[MAX_PATH];
    GetFullPathNameA("Report_Editor.txt", MAX_PATH, szPath, nullptr);
    ASSERT_TRUE(SetLogFile(szPath));
    WriteLog("App : ver %s", "962");
    ASSERT_TRUE(WriteSystemReport());
    std::vector<std::string> lines = ReadLines(szPath);
    const char* prefixes[] = { "App : ver 962", "OS : Windows", "CPU : ", "Mem Total : ", "Mem Free : ",
                               "Vir Total : ", "Vir Free : ", "HD Free : ", "Display : (", "System Font : " };
    ASSERT_EQ(10u, lines.size());
    for (size_t i = 0; i < 10; i++) {
        EXPECT_EQ(0u, lines[i].find(prefixes[i])) << lines[i];
    }
    char szDisplay[64];
    snprintf(szDisplay, sizeof(szDisplay), "Display : (%d,%d)", GetSystemMetrics(SM_CXSCREEN),
             GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(szDisplay, lines[8]);
    EXPECT_NE(std::string::npos, lines[3].find("MB"));
    EXPECT_EQ(lines[3].size() - 6, lines[3].rfind('.')) << "three decimals: " << lines[3];
}

TEST_F(LogTest, StartupReportKeepsItsPlaceBeforeLinesWrittenWhileItIsMeasured)
{
    // The window's opening logs lines while the clock is measured: they
    // follow the report, in their order, and the program did not wait.
    WriteLog("App : ver %s", "962");
    std::vector<std::string> linesDuring;
    {
        cStartupReport report;
        report.Start();
        ASSERT_TRUE(WriteLog("window %d", 1));
        ASSERT_TRUE(WriteLogLine("window 2"));
        linesDuring = ReadLines(m_strPath.c_str());
    }
    std::vector<std::string> lines = ReadLines(m_strPath.c_str());
    // Within the measured second nothing but the version line is in the
    // file (unless this thread was held up for all of it).
    if (linesDuring.size() != lines.size()) {
        EXPECT_EQ(std::vector<std::string>({ "App : ver 962" }), linesDuring);
    }
    ASSERT_EQ(12u, lines.size());
    EXPECT_EQ("App : ver 962", lines[0]);
    EXPECT_EQ(0u, lines[1].find("OS : "));
    EXPECT_EQ(0u, lines[2].find("CPU : "));
    EXPECT_EQ(0u, lines[9].find("System Font : "));
    EXPECT_EQ("window 1", lines[10]);
    EXPECT_EQ("window 2", lines[11]);
    // Afterwards lines go to the file at once again.
    ASSERT_TRUE(WriteLog("after"));
    EXPECT_EQ("after", ReadLines(m_strPath.c_str()).back());
}

TEST(SystemReportTest, OsNames)
{
    struct CASE { DWORD nPlatform, nMajor, nMinor, nBuild; const char* lpSp; const char* lpName; int nMajorOut, nMinorOut; };
    const CASE cases[] = {
        { 2, 6, 1, 7601, "Service Pack 1", "Windows 7 Service Pack 1 PID 2 Build 7601", 6, 1 },
        { 2, 5, 1, 2600, "Service Pack 3", "Windows XP Service Pack 3 PID 2 Build 2600", 5, 1 },
        { 1, 4, 10, 2222, "A", "Windows 98 A PID 1 Build 2222", 1, 10 },
        { 1, 4, 3, 1, "", "Windows ？ (4.3)  PID 1 Build 1", 4, 3 },
        { 0, 3, 1, 0, "", "Windows 3.1  PID 0 Build 0", 1, 0 },
        { 2, 10, 0, 19045, "", "Windows 10.0？  PID 2 Build 19045", 10, 0 },
        { 2, 6, 4, 1, "", "Windows 8.X？ (6,4)  PID 2 Build 1", 6, 4 },
        { 2, 5, 3, 1, "", "Windows ？ (5.3)  PID 2 Build 1", 5, 3 },
        { 2, 4, 0, 1381, "", "Windows NT 4.0  PID 2 Build 1381", 4, 0 },
    };
    for (const CASE& c : cases) {
        OSVERSIONINFOA vi = {};
        vi.dwOSVersionInfoSize = sizeof(vi);
        vi.dwPlatformId = c.nPlatform;
        vi.dwMajorVersion = c.nMajor;
        vi.dwMinorVersion = c.nMinor;
        vi.dwBuildNumber = c.nBuild;
        strcpy(vi.szCSDVersion, c.lpSp);
        char szName[256];
        int nMajor = -1, nMinor = -1;
        FormatOsName(vi, szName, &nMajor, &nMinor);
        EXPECT_STREQ(c.lpName, szName);
        EXPECT_EQ(c.nMajorOut, nMajor) << c.lpName;
        EXPECT_EQ(c.nMinorOut, nMinor) << c.lpName;
    }
}

TEST(SystemReportTest, VersionQueriesAgreeWithTheName)
{
    int nMajor = 0, nMinor = 0;
    GetOsName(nullptr, &nMajor, &nMinor);
    EXPECT_TRUE(IsWindowsVersion(nMajor, nMinor));
    EXPECT_TRUE(IsWindowsVersionOrLater(nMajor, nMinor));
    EXPECT_TRUE(IsWindowsVersionOrLater(1, 0));
    EXPECT_FALSE(IsWindowsVersionOrLater(nMajor + 1, 0));
}

TEST(SystemReportTest, DiskFreeIsClampedTo31Bits)
{
    EXPECT_EQ(2147483647UL, ClampDiskFree(5000000000ULL));
    EXPECT_EQ(2147483647UL, ClampDiskFree(2147483648ULL));
    EXPECT_EQ(1000UL, ClampDiskFree(1000ULL));
}

TEST(SystemReportTest, CpuVendorIsTwelveCharacters)
{
    CPUINFO info;
    GetCpuInfo(&info);
    EXPECT_EQ(12u, strlen(info.szVendor));
    EXPECT_EQ(1, info.nSSE2) << "the build requires SSE2";
    EXPECT_GT(info.dClock, 1e7);
}

} // namespace
