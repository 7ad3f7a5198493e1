#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// "--zt_shard=I/N" (0 <= I < N) keeps the I-th of every N cases the filter
// selects, in the order they are declared, and takes itself off the command
// line. A program this
// one starts again (a run in a virtual desktop) gets a command line of its
// own, so the share is never passed on, as the environment would be.
bool TakeShard(int* lpArgc, char** argv, int* lpIndex, int* lpTotal)
{
    const char* const FLAG = "--zt_shard=";
    for (int i = 1; i < *lpArgc; i++) {
        if (strncmp(argv[i], FLAG, strlen(FLAG)) != 0) {
            continue;
        }
        bool bGood = sscanf(argv[i] + strlen(FLAG), "%d/%d", lpIndex, lpTotal) == 2 && *lpTotal > 0
            && *lpIndex >= 0 && *lpIndex < *lpTotal;
        for (int j = i; j + 1 < *lpArgc; j++) {
            argv[j] = argv[j + 1];
        }
        (*lpArgc)--;
        if (!bGood) {
            fprintf(stderr, "bad %s: give I/N with 0 <= I < N\n", FLAG);
            exit(2);
        }
        return true;
    }
    return false;
}

// Whether the name matches the pattern ('*' any run, '?' any one character).
bool Matches(const char* lpPattern, const char* lpName)
{
    if (*lpPattern == '*') {
        return Matches(lpPattern + 1, lpName) || (*lpName && Matches(lpPattern, lpName + 1));
    }
    if (!*lpPattern) {
        return !*lpName;
    }
    return *lpName && (*lpPattern == '?' || *lpPattern == *lpName) && Matches(lpPattern + 1, lpName + 1);
}

// Whether a ':'-separated list of patterns has one the name matches.
bool MatchesAny(const std::string& strPatterns, const std::string& strName)
{
    size_t nStart = 0;
    for (;;) {
        size_t nEnd = strPatterns.find(':', nStart);
        std::string strOne = strPatterns.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        if (!strOne.empty() && Matches(strOne.c_str(), strName.c_str())) {
            return true;
        }
        if (nEnd == std::string::npos) {
            return false;
        }
        nStart = nEnd + 1;
    }
}

// Whether the gtest filter ("POSITIVE[-NEGATIVE]") selects the name.
bool Selected(const std::string& strFilter, const std::string& strName)
{
    size_t nDash = strFilter.find('-');
    std::string strPositive = strFilter.substr(0, nDash);
    std::string strNegative = nDash == std::string::npos ? "" : strFilter.substr(nDash + 1);
    return MatchesAny(strPositive.empty() ? "*" : strPositive, strName) && !MatchesAny(strNegative, strName);
}

// The filter naming this share of the cases the given filter selects.
// Disabled cases stay out, as they do from a run without a filter.
std::string ShardFilter(int nIndex, int nTotal, const std::string& strGiven)
{
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::string strFilter;
    int nCase = 0;
    for (int i = 0; i < unit.total_test_suite_count(); i++) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); j++) {
            const testing::TestInfo& info = *suite.GetTestInfo(j);
            std::string strName = std::string(info.test_suite_name()) + "." + info.name();
            if (strName.find("DISABLED_") != std::string::npos || !Selected(strGiven, strName)
                || nCase++ % nTotal != nIndex) {
                continue;
            }
            strFilter += (strFilter.empty() ? "" : ":") + strName;
        }
    }
    // A share with no case runs none.
    return strFilter.empty() ? "-*" : strFilter;
}

} // namespace

// Every test program starts like the programs do: data version 962, tracing
// off, and a log in its scratch folder.
int main(int argc, char** argv)
{
    int nShard = 0, nShards = 1;
    bool bShard = TakeShard(&argc, argv, &nShard, &nShards);
    testing::InitGoogleTest(&argc, argv);
    if (bShard) {
        GTEST_FLAG_SET(filter, ShardFilter(nShard, nShards, GTEST_FLAG_GET(filter)));
    }
    SetDataVersion(DATA_VERSION, 0);
    SetTraceFile(0, "trace.txt");
    char szLog[MAX_PATH];
    GetFullPathNameA("TestLog.txt", MAX_PATH, szLog, nullptr);
    SetLogFile(szLog);
    return RUN_ALL_TESTS();
}
