// A fixed choice table: the rows of a stored choice, in the order whose row
// numbers the project files store, followed by one empty closing row.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"

#include <initializer_list>

template <class T>
class cOptionTable {
public:
    cOptionTable(std::initializer_list<T> rows) : m_vRows(rows) { m_vRows.push_back(T()); }

    // Rows, without the closing one.
    int GetCount() const { return (int)m_vRows.size() - 1; }
    BOOL IsRow(int nRow) const { return nRow >= 0 && nRow < GetCount(); }
    // Row nRow; a value outside the table (from a damaged or foreign file)
    // gives the empty closing row rather than failing.
    const T& Get(int nRow) const { return IsRow(nRow) ? m_vRows[nRow] : m_vRows.back(); }
    const T& operator[](int nRow) const { return Get(nRow); }
    // The rows as an array that ends with the empty closing row.
    const T* GetRows() const { return m_vRows.data(); }
    // For the start-up code that completes a row.
    T* Edit(int nRow) { return IsRow(nRow) ? &m_vRows[nRow] : nullptr; }

private:
    cVector<T> m_vRows;
};

typedef cOptionTable<cString> cTextTable;
