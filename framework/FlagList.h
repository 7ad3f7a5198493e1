// A list of one-byte flags with the checked vector's interface and file form
// that allocates nothing while it holds only zeros or only ones (as every
// default grid cell does): such a list points into one constant array. A list
// changed through a writable access, or holding mixed values, owns its bytes;
// owned bytes are never shared, so a reference into a list never sees another
// list's change.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

class cFlagList {
public:
    using value_type = BYTE;
    using iterator = BYTE*;
    using const_iterator = const BYTE*;

    cFlagList() {}
    cFlagList(size_t n, BYTE value) { assign(n, value); }
    cFlagList(const std::vector<BYTE>& v) { Adopt(v.data(), v.size()); }
    cFlagList(const cFlagList& other)
    {
        if (other.IsConstant()) {
            m_lpData = other.m_lpData;
            m_nSize = other.m_nSize;
        } else {
            Adopt(other.m_lpData, other.m_nSize);
        }
    }
    cFlagList(cFlagList&& other) noexcept : m_lpData(other.m_lpData), m_nSize(other.m_nSize)
    {
        other.m_lpData = Constant(0);
        other.m_nSize = 0;
    }
    ~cFlagList() { Release(); }
    cFlagList& operator=(const cFlagList& other)
    {
        if (this == &other) {
            return *this;
        }
        if (other.IsConstant()) {
            Release();
            m_lpData = other.m_lpData;
            m_nSize = other.m_nSize;
        } else {
            Adopt(other.m_lpData, other.m_nSize);
        }
        return *this;
    }
    cFlagList& operator=(cFlagList&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_lpData = other.m_lpData;
            m_nSize = other.m_nSize;
            other.m_lpData = Constant(0);
            other.m_nSize = 0;
        }
        return *this;
    }
    cFlagList& operator=(const std::vector<BYTE>& v)
    {
        Adopt(v.data(), v.size());
        return *this;
    }
    operator cVector<BYTE>() const { return cVector<BYTE>(begin(), end()); }

    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    const BYTE* data() const { return m_lpData; }
    BYTE* data() { return Own(); }
    const BYTE* begin() const { return m_lpData; }
    const BYTE* end() const { return m_lpData + m_nSize; }
    BYTE* begin() { return Own(); }
    BYTE* end() { return Own() + m_nSize; }
    const BYTE& operator[](size_t n) const { return m_lpData[n]; }
    BYTE& operator[](size_t n) { return Own()[n]; }

    // As the checked vector's At: a bad index takes the failure path and
    // gives element 0; an empty list throws the standard out-of-range exception.
    const BYTE& At(int nIndex) const { return m_lpData[CheckedIndex(nIndex)]; }
    BYTE& At(int nIndex)
    {
        int n = CheckedIndex(nIndex);
        return Own()[n];
    }

    void assign(size_t n, BYTE value)
    {
        if (n <= CONSTANT_LENGTH && value <= 1) {
            Release();
            m_lpData = Constant(value);
            m_nSize = n;
            return;
        }
        Allocate(n);
        memset(Own(), value, n);
    }
    void Free() { assign(0, 0); }
    void Reset(int n) { assign(n > 0 ? (size_t)n : 0, 0); }
    void resize(size_t n, BYTE value = 0)
    {
        if (n == m_nSize) {
            return;
        }
        std::vector<BYTE> v(begin(), end());
        v.resize(n, value);
        Adopt(v.data(), v.size());
    }
    int Fill(BYTE value)
    {
        assign(m_nSize, value);
        return (int)m_nSize;
    }
    // Moves index .. size-2 one place up, so that index can take a new value.
    void ShiftUp(int nIndex)
    {
        BYTE* lp = Own();
        for (int i = (int)m_nSize - 1; i > nIndex && i > 0; i--) {
            lp[i] = lp[i - 1];
        }
    }

    // The list form of a record file, as the checked vector's: an int32
    // count, then the bytes. A count of 0 or less leaves the list as it was.
    void Read(FILE* fp)
    {
        cDataReader reader(fp);
        Read(reader);
    }
    void Read(cDataReader& reader)
    {
        int n = 0;
        if (!reader.ReadCount(&n, 1, TRUE) || n <= 0) {
            return;
        }
        if ((size_t)n <= CONSTANT_LENGTH) {
            if (const BYTE* lpRead = (const BYTE*)reader.ReadInWindow(n)) {
                Adopt(lpRead, n);
                return;
            }
            // Read beside the list, so that a list of zeros or ones stays constant.
            BYTE buf[CONSTANT_LENGTH];
            size_t nKeep = std::min(m_nSize, (size_t)n);
            memcpy(buf, m_lpData, nKeep);
            memset(buf + nKeep, 0, n - nKeep);
            reader.Read(buf, n);
            Adopt(buf, n);
            return;
        }
        resize(n);
        reader.Read(Own(), n);
    }
    void Write(FILE* fp) const
    {
        DataWriteInt(fp, (int)m_nSize);
        DataWrite(fp, m_lpData, m_nSize);
    }

    friend bool operator==(const cFlagList& a, const cFlagList& b) { return Same(a, b.m_lpData, b.m_nSize); }
    friend bool operator!=(const cFlagList& a, const cFlagList& b) { return !(a == b); }
    friend bool operator==(const cFlagList& a, const std::vector<BYTE>& b) { return Same(a, b.data(), b.size()); }
    friend bool operator==(const std::vector<BYTE>& a, const cFlagList& b) { return Same(b, a.data(), a.size()); }
    friend bool operator!=(const cFlagList& a, const std::vector<BYTE>& b) { return !(a == b); }
    friend bool operator!=(const std::vector<BYTE>& a, const cFlagList& b) { return !(a == b); }

private:
    // The longest list that can stay constant.
    static const size_t CONSTANT_LENGTH = 64;
    // Row 0 all zeros, row 1 all ones.
    static inline const BYTE s_Constant[2][CONSTANT_LENGTH] = {
        {},
        { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    };

    static BYTE* Constant(BYTE value) { return const_cast<BYTE*>(s_Constant[value]); }
    bool IsConstant() const
    {
        std::less<const BYTE*> less;
        return !less(m_lpData, &s_Constant[0][0]) && less(m_lpData, &s_Constant[0][0] + sizeof(s_Constant));
    }
    static bool Same(const cFlagList& a, const BYTE* lp, size_t n)
    {
        return a.m_nSize == n && (n == 0 || memcmp(a.m_lpData, lp, n) == 0);
    }
    int CheckedIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= (int)m_nSize) {
            ReportIndexError("err V[%d] ( %d , %d )", nIndex, (int)m_nSize, (int)sizeof(BYTE));
            if (m_nSize == 0) {
                throw std::out_of_range("invalid vector<T> subscript");
            }
            return 0;
        }
        return nIndex;
    }
    void Release()
    {
        if (!IsConstant()) {
            delete[] m_lpData;
        }
        m_lpData = Constant(0);
        m_nSize = 0;
    }
    // Room for n owned bytes (their values not set).
    void Allocate(size_t n)
    {
        BYTE* lp = new BYTE[n ? n : 1];
        Release();
        m_lpData = lp;
        m_nSize = n;
    }
    // The n bytes at lp (which may be this list's own); constant when uniform 0 or 1.
    void Adopt(const BYTE* lp, size_t n)
    {
        if (n <= CONSTANT_LENGTH && (n == 0 || lp[0] <= 1) && std::all_of(lp, lp + n, [&](BYTE b) { return b == lp[0]; })) {
            BYTE value = n ? lp[0] : 0;
            Release();
            m_lpData = Constant(value);
            m_nSize = n;
            return;
        }
        BYTE* lpNew = new BYTE[n];
        memcpy(lpNew, lp, n);
        Release();
        m_lpData = lpNew;
        m_nSize = n;
    }
    // The bytes, owned from here on.
    BYTE* Own()
    {
        if (IsConstant()) {
            BYTE* lp = new BYTE[m_nSize ? m_nSize : 1];
            memcpy(lp, m_lpData, m_nSize);
            m_lpData = lp;
        }
        return m_lpData;
    }

    BYTE* m_lpData = Constant(0);
    size_t m_nSize = 0;
};
