#include "framework/Base.h"
#include "game/shell/Ranking.h"

#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/PathUtil.h"
#include "framework/String.h"
#include "game/data/Progress.h"

#include <cstdarg>
#include <cstdlib>

cRanking g_Ranking;

static const char* const g_lpRankingFolders[3] = {
    "user_data\\story\\",
    "user_data\\challenge\\",
    "user_data\\free\\",
};

cRankingEntry::cRankingEntry()
{
    m_bInUse = 0;
    m_nScore = 0;
    DeclareFields(DATA_VERSION);
}

void cRankingEntry::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bInUse);
    DeclareField(&m_nScore);
    DeclareField(&m_strName);
}

cRankingTable::cRankingTable() : m_vEntries(RANKING_ENTRIES)
{
    m_bHigherBetter = 0;
    DeclareFields(DATA_VERSION);
}

void cRankingTable::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bHigherBetter);
}

void cRankingTable::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vEntries, fp, RANKING_MAX_ENTRIES);
}

void cRankingTable::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vEntries, fp);
}

int cRankingTable::FindRank(int nValue) const
{
    for (size_t i = 0; i < m_vEntries.size(); i++) {
        const cRankingEntry& e = m_vEntries[i];
        if (!e.m_bInUse || (m_bHigherBetter ? e.m_nScore < nValue : e.m_nScore > nValue)) {
            return (int)i;
        }
    }
    return -1;
}

void cRankingTable::Insert(const char* lpName, int nValue)
{
    const int r = FindRank(nValue);
    if (r < 0 || m_vEntries.empty()) {
        return; // appended and removed again: the table is unchanged
    }
    cRankingEntry entry;
    entry.m_bInUse = 1;
    entry.m_strName = lpName ? lpName : "";
    entry.m_nScore = nValue;
    m_vEntries.insert(m_vEntries.begin() + r, entry);
    m_vEntries.pop_back();
}

void cRankingTable::Normalize()
{
    Clear();
    m_vEntries.resize(RANKING_ENTRIES);
}

cRanking::cRanking()
{
    Reset();
}

void cRanking::Reset()
{
    Clear();
    cRankingTable table;
    table.Normalize();
    m_vTables.assign(RANKING_TABLES, table);
    static const int s_nFlags[RANKING_TABLES] = {1, 1, 0, 1, 1};
    for (int i = 0; i < RANKING_TABLES; i++) {
        m_vTables[i].m_bHigherBetter = s_nFlags[i];
    }
}

void cRanking::Read(FILE* fp)
{
    cRecord::Read(fp);
    const int nVersion = DataFileVersion(fp);
    ReadVector(m_vTables, fp, RANKING_MAX_TABLES);
    if (DataIsFailed(fp)) {
        return;
    }
    if (nVersion > RANKING_OLD_TABLES_UNTIL) {
        // Every reader of the set looks at its five tables; a later file has
        // always been written with them.
        if ((int)m_vTables.size() < RANKING_TABLES) {
            DataMarkDamaged(fp, "ranking table count");
        }
        return;
    }
    cRankingTable table;
    table.Normalize();
    m_vTables.resize(RANKING_TABLES, table);
    m_vTables[3].m_bHigherBetter = 1;
    m_vTables[4].m_bHigherBetter = 1;
}

void cRanking::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vTables, fp);
}

BOOL cRanking::LoadPath(const char* lpPath)
{
    if (cRecord::Load(lpPath)) {
        return TRUE;
    }
    Reset();
    return FALSE;
}

BOOL cRanking::Load(int nPlayMode, const char* lpStageName, int nVar1, int nVar2, int nVar3)
{
    char szPath[MAX_PATH];
    if (!BuildRankingPath(szPath, nPlayMode, lpStageName, nVar1, nVar2, nVar3)) {
        Reset();
        return FALSE;
    }
    return LoadPath(szPath);
}

BOOL cRanking::Save(int nPlayMode, const char* lpStageName, int nVar1, int nVar2, int nVar3)
{
    char szPath[MAX_PATH];
    if (!BuildRankingPath(szPath, nPlayMode, lpStageName, nVar1, nVar2, nVar3)) {
        return FALSE;
    }
    return cRecord::Save(szPath);
}

BOOL BuildRankingPath(char* lpBuffer, int nPlayMode, const char* lpStageName, int nVar1, int nVar2, int nVar3)
{
    lpBuffer[0] = '\0';
    if (nPlayMode < 0 || nPlayMode > 2) {
        return FALSE;
    }
    cString strName(lpStageName ? lpStageName : "");
    if (nPlayMode == 0) {
        AppendVariation(strName, nVar1, nVar2, nVar3);
    }
    StripDirectoryStr(strName);
    cString strPath;
    strPath.Format("%s%srkg", g_lpRankingFolders[nPlayMode], strName.c_str());
    if (strPath.size() >= MAX_PATH) {
        return FALSE;
    }
    memcpy(lpBuffer, strPath.c_str(), strPath.size() + 1);
    return TRUE;
}

void FormatStr(std::string& strOut, const char* lpFormat, ...)
{
    char szBuf[5120];
    va_list ap;
    va_start(ap, lpFormat);
    FormatIntoV(szBuf, sizeof(szBuf), lpFormat, ap);
    va_end(ap);
    strOut = szBuf;
}

int CountDigits(int v)
{
    unsigned int u = v < 0 ? 0u - (unsigned int)v : (unsigned int)v;
    int n = 1;
    while (u >= 10 && n < 10) {
        u /= 10;
        n++;
    }
    return n;
}

void NumToStr(std::string& strOut, int v, int nDigits, BOOL bZeroFill, BOOL bPlus)
{
    const int k = CountDigits(v);
    if (nDigits <= 0 || nDigits < k) {
        nDigits = k;
    }
    unsigned int u = v < 0 ? 0u - (unsigned int)v : (unsigned int)v;
    std::string str(nDigits, '0');
    for (int i = nDigits - 1; i >= 0; i--) {
        str[i] = (char)('0' + u % 10);
        u /= 10;
    }
    if (!bZeroFill) {
        for (size_t i = 0; i + 1 < str.size() && str[i] == '0'; i++) {
            str[i] = ' ';
        }
    }
    if (v < 0) {
        str.insert(0, "-");
    } else if (bPlus) {
        str.insert(0, "+");
    }
    strOut = str;
}

// At least two digits, zero-filled, "-" before a negative number.
static std::string TwoDigits(int v)
{
    cString str;
    str.Format(v < 0 ? "-%02d" : "%02d", std::abs(v));
    return str;
}

void FormatClearTime(std::string& strOut, int nTime)
{
    std::string strHundredths;
    NumToStr(strHundredths, nTime % 100, 2, TRUE, FALSE);
    FormatStr(strOut, "%s:%s.%s", TwoDigits(nTime / 6000).c_str(), TwoDigits(nTime / 100 % 60).c_str(),
        strHundredths.c_str());
}
