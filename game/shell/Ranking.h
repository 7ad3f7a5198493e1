// Rankings: for each stage and play mode five tables of 20 results (world
// score, remaining time, clear time, remaining HP, remaining SP) in a file of
// their own, and the small formatting routines the ranking drawing shares.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

#include <string>
#include <vector>

const int RANKING_TABLES = 5;
const int RANKING_ENTRIES = 20;
const int RANKING_OLD_TABLES_UNTIL = 180; // files up to this version may hold another table count

class cRankingEntry : public cRecord {
public:
    cRankingEntry();
    void DeclareFields(int nVersion) override;

    int m_bInUse;
    std::string m_strName;
    int m_nScore;
};

class cRankingTable : public cRecord {
public:
    cRankingTable();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    // The row at which the value would enter, or -1; an equal value goes below.
    int FindRank(int nValue) const;
    // Enters a result at its row; the table keeps its length.
    void Insert(const char* lpName, int nValue);
    // Flag 0 and exactly 20 entries.
    void Normalize();

    std::vector<cRankingEntry> m_vEntries;
    int m_bHigherBetter;
};

class cRanking : public cRecord {
public:
    RECORD_LOAD_COPY(cRanking)
    cRanking();
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    // Five empty tables, flags 1, 1, 0, 1, 1.
    void Reset();
    // FALSE, with the set reset, when the path cannot be built or the file is
    // missing, newer than the program or damaged.
    BOOL Load(int nPlayMode, const char* lpStageName, int nVar1, int nVar2, int nVar3);
    // FALSE when the path cannot be built, the error flag is set or the save fails.
    BOOL Save(int nPlayMode, const char* lpStageName, int nVar1, int nVar2, int nVar3);
    BOOL LoadPath(const char* lpPath);

    std::vector<cRankingTable> m_vTables;
};

extern cRanking g_Ranking;

// The ranking file of a stage: the play mode's folder (0 story, 1 challenge,
// 2 free; FALSE for any other), the stage name without its folder (in story
// mode with its variation before the final dot) and "rkg".
BOOL BuildRankingPath(char* lpBuffer, int nPlayMode, const char* lpStageName, int nVar1, int nVar2, int nVar3);

// printf into a 5120-byte buffer first, so an argument may be strOut's own text.
void FormatStr(std::string& strOut, const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
// The decimal digits of v without its sign, 1 .. 10.
int CountDigits(int v);
// At least nDigits digits (leading zeros, or blanks without bZeroFill), "-"
// before a negative value and with bPlus "+" before any other.
void NumToStr(std::string& strOut, int v, int nDigits, BOOL bZeroFill, BOOL bPlus);
// "mm:ss.hh" of a time in 1/100 s; the minutes grow past two digits.
void FormatClearTime(std::string& strOut, int nTime);
