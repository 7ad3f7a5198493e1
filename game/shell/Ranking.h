// Rankings: for each stage and play mode five tables of 20 results (world
// score, remaining time, clear time, remaining HP, remaining SP) in a file of
// their own, and the small formatting routines the ranking drawing shares.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

#include <string>
#include <vector>

struct DDSURFACEDATA;

const int RANKING_TABLES = 5;
const int RANKING_ENTRIES = 20;
const int RANKING_OLD_TABLES_UNTIL = 180; // files up to this version may hold another table count
// The most tables a ranking file holds, and entries a table: the game makes
// five tables of 20, older files held a few tables more or fewer. A file
// with more is damaged.
const int RANKING_MAX_TABLES = 16;
const int RANKING_MAX_ENTRIES = 256;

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
    // Its two table counts and the entry count.
    static constexpr size_t STORED_MIN_BYTES = RECORD_MIN_BYTES + 4;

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
    // The table in the menu font at (x, y) under the name of table nTable,
    // with the new-entry mark beside row nHighlight (-1: none).
    void Draw(DDSURFACEDATA* lpDst, int x, int y, int nTable, int nHighlight) const;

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
    void DrawTable(DDSURFACEDATA* lpDst, int x, int y, int nTable, int nHighlight) const;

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

// How many elements of the vector equal the value.
int CountValue(const std::vector<int>& v, int nValue);

// One text of a ranking drawing: where it stands and whether symbol letters
// are kept off (names and English words).
struct RANKINGTEXT {
    int x, y;
    std::string strText;
    BOOL bNoSymbols;
};
// The texts of a table's drawing, in drawing order: the title, then per
// entry in use its place, name and score (the clear time for table 2, the
// digits lined up on the right for the others); the switch hint when the
// play mode ranks more than one table.
std::vector<RANKINGTEXT> RankingTableTexts(const cRankingTable& table, int x, int y, int nTable, BOOL bEnglish,
                                           const char* lpTableName, BOOL bSwitchHint, const char* lpHint);

// The result window of the clear screen: which of the five rows are shown and
// their values (world score, remaining time, clear time, remaining HP and SP).
struct CLEARRESULTS {
    BOOL bShown[5];
    int nValue[5];
    const char* lpLabel[5];
};
// The window's size in pixels and the texts of the shown rows; no text and a
// zero size when no row is shown.
struct CLEARRESULTLAYOUT {
    int nWidth, nHeight;
    std::vector<RANKINGTEXT> vTexts;
};
CLEARRESULTLAYOUT ClearResultsLayout(const CLEARRESULTS& results, int x, int y);
// The results of the play just cleared, as the clear screen shows them.
CLEARRESULTS CurrentClearResults();
// Draws the window of the current results with a new-entry mark at its left
// edge beside each shown row whose new position is not -1.
void DrawClearResults(DDSURFACEDATA* lpDst, int x, int y, const std::vector<int>& vPositions);
