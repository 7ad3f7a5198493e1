// The checked vector and list of both programs.
#pragma once
#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/String.h"

#include <type_traits>

void ReportIndexError(const char* lpFormat, int nIndex, int nCount, int nElemSize,
                      int nClose = FAILURE_CLOSE_PROGRAM);

template <class T>
class cVector : public std::vector<T> {
public:
    using std::vector<T>::vector;
    cVector() {}

    // Element nIndex; a bad index takes the failure path and gives element 0
    // (an empty vector throws the standard out-of-range exception). The
    // framework's own code passes FAILURE_CLOSE_POST: the main window is then
    // closed by posting whatever the program's way.
    T& At(int nIndex, int nClose = FAILURE_CLOSE_PROGRAM)
    {
        T* p = AtOrNull(nIndex, nClose);
        if (!p) {
            throw std::out_of_range("invalid vector<T> subscript");
        }
        return *p;
    }
    const T& At(int nIndex, int nClose = FAILURE_CLOSE_PROGRAM) const
    {
        return const_cast<cVector<T>*>(this)->At(nIndex, nClose);
    }
    // As At, but an empty vector gives nullptr after the failure path in place
    // of the throw: for play code, where a throw would cut a frame in half.
    T* AtOrNull(int nIndex, int nClose = FAILURE_CLOSE_PROGRAM)
    {
        if (nIndex < 0 || nIndex >= (int)this->size()) {
            ReportIndexError("err V[%d] ( %d , %d )", nIndex, (int)this->size(), (int)sizeof(T), nClose);
            return this->empty() ? nullptr : &(*this)[0];
        }
        return &(*this)[nIndex];
    }
    const T* AtOrNull(int nIndex, int nClose = FAILURE_CLOSE_PROGRAM) const
    {
        return const_cast<cVector<T>*>(this)->AtOrNull(nIndex, nClose);
    }

    void Free() { std::vector<T>().swap(*this); }
    void Reset(int n)
    {
        Free();
        this->resize(n > 0 ? n : 0);
    }
    void InsertAt(int nIndex, const T& value)
    {
        if (nIndex < 0 || nIndex >= (int)this->size()) {
            this->push_back(value);
        } else {
            this->insert(this->begin() + nIndex, value);
        }
    }
    BOOL EraseAt(unsigned int nIndex)
    {
        if (nIndex >= this->size()) {
            return FALSE;
        }
        this->erase(this->begin() + nIndex);
        return TRUE;
    }
    int Fill(const T& value)
    {
        for (int i = 0; i < (int)this->size(); i++) {
            At(i) = value;
        }
        return (int)this->size();
    }
    typename std::vector<T>::iterator IterAt(int n) { return this->begin() + n; }
    // Moves index .. size-2 one place up, so that index can take a new value.
    void ShiftUp(int nIndex)
    {
        for (int i = (int)this->size() - 1; i > nIndex && i > 0; i--) {
            (*this)[i] = (*this)[i - 1];
        }
    }

    // The list form of a record file: an int32 count, then the elements. A count
    // of 0 or less leaves the vector as it was.
    void Read(FILE* fp)
    {
        cDataReader reader(fp);
        Read(reader);
    }
    void Read(cDataReader& reader)
    {
        int n = 0;
        if (!reader.ReadCount(&n, ElementMinBytes(), TRUE) || n <= 0) {
            return;
        }
        if constexpr (std::is_arithmetic<T>::value) {
            // Numbers in one block: no more memory than their bytes in the file.
            this->resize(n);
            reader.Read(this->data(), (size_t)n * sizeof(T));
        } else {
            ReadRecordElements(*this, (size_t)n, reader);
        }
    }
    void Write(FILE* fp)
    {
        int n = (int)this->size();
        DataWriteInt(fp, n);
        if constexpr (std::is_arithmetic<T>::value) {
            DataWrite(fp, this->data(), (size_t)n * sizeof(T));
        } else {
            for (int i = 0; i < n; i++) {
                (*this)[i].Write(fp);
            }
        }
    }

private:
    static size_t ElementMinBytes()
    {
        if constexpr (std::is_arithmetic<T>::value) {
            return sizeof(T);
        } else {
            return StoredMinBytes<T>();
        }
    }
};

template <class T>
class cList : public std::list<T> {
public:
    using std::list<T>::list;
    cList() {}

    // Element nIndex; a bad index takes the failure path and gives a default
    // element kept for the purpose, leaving the list as it was. nClose as
    // for cVector<T>::At.
    T& At(int nIndex, int nClose = FAILURE_CLOSE_PROGRAM)
    {
        if (nIndex < 0 || nIndex >= (int)this->size()) {
            ReportIndexError("err L[%d] ( %d , %d )", nIndex, (int)this->size(), (int)sizeof(T), nClose);
            static T s_Substitute;
            return s_Substitute;
        }
        auto it = this->begin();
        std::advance(it, nIndex);
        return *it;
    }

    // Inserts a copy of value so that it ends up at nIndex; an index outside
    // the list (negative, or the count or more) appends.
    void InsertAt(int nIndex, const T& value)
    {
        if (nIndex < 0 || nIndex >= (int)this->size()) {
            this->push_back(value);
            return;
        }
        auto it = this->begin();
        std::advance(it, nIndex);
        this->insert(it, value);
    }
    // Removes the element at nIndex and gives the position after it; an index
    // outside the list removes nothing and gives the end.
    typename std::list<T>::iterator EraseAt(int nIndex)
    {
        if (nIndex < 0 || nIndex >= (int)this->size()) {
            return this->end();
        }
        auto it = this->begin();
        std::advance(it, nIndex);
        return this->erase(it);
    }
};
