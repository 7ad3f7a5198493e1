// The animation-pattern sequencer: steps an animation through rows of
// (value, duration) with control rows that hold, restart or jump.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

class cAnimPatternRow {
public:
    // Control rows (negative values).
    enum {
        HOLD = -1,      // back to the previous row, which stays shown
        RESTART = -2,   // row 0 of the same pattern
        JUMP = -3,      // another pattern (m_nDuration), forced
        // Any other negative value (the game's end mark -4) stops the pattern
        // there and is returned as the current value.
    };
    cAnimPatternRow() : m_nValue(0), m_nDuration(0), m_nFlag(0) {}
    cAnimPatternRow(int nValue, int nDuration, int nFlag) : m_nValue(nValue), m_nDuration(nDuration), m_nFlag(nFlag) {}

    int m_nValue;       // >= 0: the frame shown
    int m_nDuration;    // ticks; for JUMP the pattern index
    int m_nFlag;        // non-zero: the pattern cannot be changed unforced while this row is current
};

typedef cVector<cAnimPatternRow> cAnimPatternRows;

// A row as the game's object tables hold it: the flag is one byte.
#pragma pack(push, 1)
struct ANIMPATTERNROW {
    int nValue;
    int nDuration;
    unsigned char byFlag;
};
#pragma pack(pop)
typedef cVector<cAnimPatternRows> cAnimPatternTable;

class cAnimPattern {
public:
    cAnimPattern() : m_nPattern(0), m_nRow(0), m_nTick(0) {}

    // Empties the sequencer, then takes the table. A table that could step
    // past a pattern's end or jump out of range is refused (the sequencer
    // then stays empty) and 0 returned.
    BOOL SetPatterns(const cAnimPatternTable& table);
    BOOL Assign(const cAnimPatternTable& table);
    // 1 when switched; refused while an uninterruptible row is current unless forced.
    BOOL Select(int nPattern, BOOL bForce);
    // Replaces the patterns by a null-terminated table of row arrays, each
    // ending with its first negative row; a null table changes nothing.
    BOOL SetRowArrays(const ANIMPATTERNROW* const* lpTable);
    // Like Select, but switching to the current pattern keeps it running.
    BOOL Change(int nPattern, BOOL bForce);
    int Tick();
    int GetValue();
    cAnimPatternRows& GetPattern(int nIndex) { return m_vPatterns.At(nIndex, FAILURE_CLOSE_POST); }
    int GetPatternCount() const { return (int)m_vPatterns.size(); }
    int GetPatternIndex() const { return m_nPattern; }
    int GetRowIndex() const { return m_nRow; }

    static BOOL IsValidTable(const cAnimPatternTable& table);

private:
    cAnimPatternRow& CurrentRow() { return m_vPatterns.At(m_nPattern, FAILURE_CLOSE_POST).At(m_nRow, FAILURE_CLOSE_POST); }

    cAnimPatternTable m_vPatterns;
    int m_nPattern;
    int m_nRow;
    int m_nTick;
};
