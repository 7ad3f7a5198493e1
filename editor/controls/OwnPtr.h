// The owning pointer of a dialog object: the object goes through its virtual
// destructor when the holder is reset or destroyed.
#pragma once
#include "framework/Base.h"

template <class T>
class cOwnPtr {
public:
    cOwnPtr() : m_lpObject(nullptr) {}
    ~cOwnPtr() { Reset(); }
    cOwnPtr(const cOwnPtr&) = delete;
    cOwnPtr& operator=(const cOwnPtr&) = delete;

    // Deletes what is held and takes lpObject.
    void Reset(T* lpObject = nullptr)
    {
        if (lpObject == m_lpObject) {
            return;
        }
        T* lpOld = m_lpObject;
        m_lpObject = lpObject;
        delete lpOld;
    }
    T* Get() const { return m_lpObject; }
    T* operator->() const { return m_lpObject; }
    explicit operator bool() const { return m_lpObject != nullptr; }

private:
    T* m_lpObject;
};
