// The control tables of a dialog: each entry a bound control followed by its
// binding record, found, enabled and shown by item ID.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Control.h"

template <class C>
struct cCtrlEntry {
    C m_Ctrl;
    typename C::Param m_Param;
};

// The missing item ID is reported and the program stops saving (a dialog
// asked for a control its tables do not hold).
void ReportMissingCtrl(unsigned nId);

// The control of the first entry with the item ID (16 bits compared), or null.
template <class C>
C* FindCtrl(cVector<cCtrlEntry<C>>& vTable, unsigned nId)
{
    for (cCtrlEntry<C>& entry : vTable) {
        if (entry.m_Ctrl.GetId() == (WORD)nId) {
            return &entry.m_Ctrl;
        }
    }
    ReportMissingCtrl((WORD)nId);
    return nullptr;
}

template <class C>
C* EnableCtrl(cVector<cCtrlEntry<C>>& vTable, unsigned nId, BOOL bEnable)
{
    C* lpCtrl = FindCtrl(vTable, nId);
    if (lpCtrl) {
        lpCtrl->Enable(bEnable);
    }
    return lpCtrl;
}

template <class C>
C* ShowCtrl(cVector<cCtrlEntry<C>>& vTable, unsigned nId, BOOL bShow)
{
    C* lpCtrl = FindCtrl(vTable, nId);
    if (lpCtrl) {
        lpCtrl->Show(bShow);
    }
    return lpCtrl;
}
