#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "framework/Log.h"

namespace {

// A step only ever moves from a frame to the next row, so the last row must
// be a control row; a jump must name an existing pattern. A pattern may begin
// with a control row: the sequencer rests on a control row it cannot act on.
BOOL IsValidPattern(const cAnimPatternRows& rows, int nPatternCount)
{
    int nCount = (int)rows.size();
    if (nCount < 1 || rows[nCount - 1].m_nValue >= 0) {
        return FALSE;
    }
    for (const cAnimPatternRow& row : rows) {
        if (row.m_nValue == cAnimPatternRow::JUMP && (row.m_nDuration < 0 || row.m_nDuration >= nPatternCount)) {
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace

BOOL cAnimPattern::IsValidTable(const cAnimPatternTable& table)
{
    for (const cAnimPatternRows& rows : table) {
        if (!IsValidPattern(rows, (int)table.size())) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL cAnimPattern::SetPatterns(const cAnimPatternTable& table)
{
    m_vPatterns.clear();
    m_nPattern = 0;
    m_nRow = 0;
    m_nTick = 0;
    return Assign(table);
}

BOOL cAnimPattern::Assign(const cAnimPatternTable& table)
{
    if (!IsValidTable(table)) {
        WriteLog("cAnimPattern: refused a table of %d patterns", (int)table.size());
        m_vPatterns.clear();
        m_nPattern = m_nRow = m_nTick = 0;
        return FALSE;
    }
    m_vPatterns.resize(table.size());
    for (size_t i = 0; i < table.size(); i++) {
        m_vPatterns[i] = table[i];
    }
    if (m_nPattern >= (int)m_vPatterns.size() || m_nRow >= (int)m_vPatterns[m_nPattern].size()) {
        m_nPattern = m_nRow = m_nTick = 0;
    }
    return TRUE;
}

BOOL cAnimPattern::Select(int nPattern, BOOL bForce)
{
    if (nPattern < 0 || nPattern >= (int)m_vPatterns.size()) {
        return FALSE;
    }
    if (!bForce && CurrentRow().m_nFlag != 0) {
        return FALSE;
    }
    m_nPattern = nPattern;
    m_nRow = 0;
    m_nTick = 0;
    return TRUE;
}

int cAnimPattern::Tick()
{
    if (m_vPatterns.empty()) {
        return 0;
    }
    // A pattern resting on a control row (its end mark, or a control row at
    // its start) has stopped: stepping on would leave the pattern.
    if (CurrentRow().m_nValue < 0) {
        return CurrentRow().m_nValue;
    }
    m_nTick++;
    if (m_nTick >= CurrentRow().m_nDuration) {
        m_nTick = 0;
        m_nRow++;
        const cAnimPatternRow& row = CurrentRow();
        if (row.m_nValue == cAnimPatternRow::JUMP) {
            Select(row.m_nDuration, TRUE);
        } else if (row.m_nValue == cAnimPatternRow::RESTART) {
            m_nRow = 0;
        } else if (row.m_nValue == cAnimPatternRow::HOLD) {
            m_nRow--;
        }
    }
    return CurrentRow().m_nValue;
}

BOOL cAnimPattern::SetRowArrays(const ANIMPATTERNROW* const* lpTable)
{
    if (!lpTable) {
        return FALSE;
    }
    cAnimPatternTable table;
    for (int i = 0; lpTable[i]; i++) {
        cAnimPatternRows rows;
        const ANIMPATTERNROW* lpRow = lpTable[i];
        for (;; lpRow++) {
            rows.push_back(cAnimPatternRow(lpRow->nValue, lpRow->nDuration, lpRow->byFlag));
            if (lpRow->nValue < 0) {
                break;
            }
        }
        table.push_back(rows);
    }
    return SetPatterns(table);
}

BOOL cAnimPattern::Change(int nPattern, BOOL bForce)
{
    if (nPattern == m_nPattern && !m_vPatterns.empty()) {
        return TRUE;
    }
    return Select(nPattern, bForce);
}

int cAnimPattern::GetValue()
{
    return m_vPatterns.empty() ? 0 : CurrentRow().m_nValue;
}
