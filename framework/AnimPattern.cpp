#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "framework/Log.h"

namespace {

// Every row a step can land on must lead to a frame in one step: row 0 is a
// frame, a hold follows a frame, a jump names an existing pattern, and the
// last row is a control row so no step runs past the end.
BOOL IsValidPattern(const cAnimPatternRows& rows, int nPatternCount)
{
    int nCount = (int)rows.size();
    if (nCount < 2 || rows[0].m_nValue < 0 || rows[nCount - 1].m_nValue >= 0) {
        return FALSE;
    }
    for (int i = 1; i < nCount; i++) {
        const cAnimPatternRow& row = rows[i];
        if (row.m_nValue >= 0) {
            continue;
        }
        switch (row.m_nValue) {
        case cAnimPatternRow::HOLD:
            if (rows[i - 1].m_nValue < 0) return FALSE;
            break;
        case cAnimPatternRow::RESTART:
            break;
        case cAnimPatternRow::JUMP:
            if (row.m_nDuration < 0 || row.m_nDuration >= nPatternCount) return FALSE;
            break;
        default:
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
    if (m_nPattern >= (int)m_vPatterns.size() || m_nRow >= (int)m_vPatterns[m_nPattern].size()
        || m_vPatterns[m_nPattern][m_nRow].m_nValue < 0) {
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

int cAnimPattern::GetValue()
{
    return m_vPatterns.empty() ? 0 : CurrentRow().m_nValue;
}
