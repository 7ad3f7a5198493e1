// What a record list hands to a record dialog: the record, edited in place,
// whether the list has just inserted it for this run, and for the condition
// editor what the list holds. Each dialog keeps its own copy; all copies name
// the one record, which the caller's working list owns.
#pragma once
#include "framework/Base.h"

// What a condition list holds (m_nCondUse).
enum eCondUse {
    COND_USE_APPEAR = 0, // appearance conditions of a block, character or item
    COND_USE_FLOW = 1,   // basic conditions of a flow
    COND_USE_FLOW_OP = 2 // the condition set of the flow-operation command
};

struct cEditTarget {
    void* m_lpRecord = nullptr;
    int m_bNew = 0;
    int m_nCondUse = COND_USE_APPEAR;

    template <class T>
    T* Get() const { return static_cast<T*>(m_lpRecord); }
};
