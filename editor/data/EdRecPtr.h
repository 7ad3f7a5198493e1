// The holder of an optional sub-record of a command. A copy of a holder holds
// a record of its own, so two commands never share a sub-record.
#pragma once
#include "framework/Base.h"
#include "framework/DataFile.h"

#include <boost/shared_ptr.hpp>

template <class T>
class cEdRecPtr {
public:
    cEdRecPtr() {}
    cEdRecPtr(const cEdRecPtr& src) { CopyFrom(src); }
    cEdRecPtr& operator=(const cEdRecPtr& src)
    {
        if (this != &src) {
            CopyFrom(src);
        }
        return *this;
    }

    T* Get() const { return m_sp.get(); }
    T* operator->() const { return m_sp.get(); }
    // Drops the held record and holds a new default one.
    int Create()
    {
        m_sp.reset(new T);
        return 1;
    }
    void Reset() { m_sp.reset(); }
    BOOL IsHeld() const { return m_sp.get() != nullptr; }

    // File form: int32 1 and the record, or int32 0 alone. Any other flag is
    // a damaged file.
    void Read(FILE* fp)
    {
        int nFlag = 0;
        if (!DataReadInt(fp, &nFlag)) {
            return;
        }
        if (nFlag == 0) {
            Reset();
        } else if (nFlag == 1) {
            Create();
            m_sp->Read(fp);
        } else {
            DataMarkDamaged(fp, "sub-record flag");
        }
    }
    void Write(FILE* fp)
    {
        DataWriteInt(fp, IsHeld() ? 1 : 0);
        if (IsHeld()) {
            m_sp->Write(fp);
        }
    }

    // Both empty, or both holding equal records.
    BOOL IsSame(const cEdRecPtr& other) const
    {
        if (!IsHeld() || !other.IsHeld()) {
            return IsHeld() == other.IsHeld();
        }
        return *m_sp == *other.m_sp;
    }

private:
    void CopyFrom(const cEdRecPtr& src)
    {
        if (!src.IsHeld()) {
            Reset();
            return;
        }
        Create();
        *m_sp = *src.m_sp;
    }

    boost::shared_ptr<T> m_sp;
};
