// A drop-down list bound to a data value: position p stands for p plus a
// first data value, or for the p-th element of a conversion table.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Control.h"
#include "framework/MessageBox.h"
#include "framework/String.h"

template <class T>
struct cComboParam {
    WORD nId;
    T* lpValue;
    const cString* lpNames;            // ended by an empty name, or null
    const cVector<cString>* lpNameVec; // or null
    int nFirst;
    const cVector<T>* lpTable;         // or null

    void Set(WORD nItemId, T* lpBound, const cString* lpNameArray, int nFirstValue)
    {
        nId = nItemId;
        lpValue = lpBound;
        lpNames = lpNameArray;
        lpNameVec = nullptr;
        nFirst = nFirstValue;
        lpTable = nullptr;
    }
    void SetVec(WORD nItemId, T* lpBound, const cVector<cString>* lpVec, int nFirstValue)
    {
        Set(nItemId, lpBound, nullptr, nFirstValue);
        lpNameVec = lpVec;
    }
    // Position p stores (*lpConv)[p].
    void SetTable(WORD nItemId, T* lpBound, const cString* lpNameArray, const cVector<T>* lpConv)
    {
        Set(nItemId, lpBound, lpNameArray, 0);
        lpTable = lpConv;
    }
};

template <class T>
class cCtrlCombo : public cControl {
public:
    typedef cComboParam<T> Param;
    cCtrlCombo() : m_lpValue(nullptr), m_lpNames(nullptr), m_lpNameVec(nullptr), m_nFirst(0), m_lpTable(nullptr)
    {
        m_nKind = CTRL_COMBO;
    }

    void Attach(cDialog* lpDialog, const cComboParam<T>* lpParam)
    {
        cControl::Attach(lpDialog, lpParam->nId);
        m_lpValue = lpParam->lpValue;
        // Filled before the first value and the table are taken; the dialog's
        // first showing pass replaces the selection made here.
        if (lpParam->lpNames) {
            SetStrings(lpParam->lpNames);
        } else if (lpParam->lpNameVec) {
            SetStrVec(lpParam->lpNameVec);
        }
        m_nFirst = lpParam->nFirst;
        m_lpTable = lpParam->lpTable;
    }
    void DataToControl() override
    {
        if (m_lpValue) {
            SetCurData(*m_lpValue);
        }
    }
    void ControlToData() override
    {
        // A combo without a line (its value names no line: a stale record
        // number) leaves the value as it was.
        int nPos = m_hWnd ? (int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0) : CB_ERR;
        if (m_lpValue && nPos != CB_ERR && !IsDialogUpdating()) {
            *m_lpValue = PosToData(nPos);
        }
    }

    T PosToData(int nPos) const
    {
        if (!m_lpTable || nPos == -1) {
            return (T)(m_nFirst + nPos);
        }
        if (nPos < 0 || nPos >= (int)m_lpTable->size()) {
            DebugErrorBox("コンボボックスのPosToDataに失敗！");
            return (T)-1;
        }
        return m_lpTable->At(nPos);
    }
    int DataToPos(T value) const
    {
        if (!m_lpTable) {
            return (int)value - m_nFirst;
        }
        for (size_t i = 0; i < m_lpTable->size(); i++) {
            if ((*m_lpTable)[i] == value) {
                return (int)i;
            }
        }
        return -1;
    }
    T GetCurData() const { return PosToData((int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)); }
    // A value no position holds leaves the combo without a selection.
    void SetCurData(T value)
    {
        int nPos = DataToPos(value);
        int nCount = (int)SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0);
        SendMessageA(m_hWnd, CB_SETCURSEL, (nPos >= 0 && nPos < nCount) ? nPos : -1, 0);
    }
    void Adjust()
    {
        if (m_lpTable) {
            DebugErrorBox("Adjust Err 変換テーブルポインタには未対応です");
            return;
        }
        int nLo = m_nFirst;
        int nHi = m_nFirst + NameCount() - 1;
        int nCur = (int)GetCurData();
        if (nCur < nLo) {
            SetCurData((T)nLo);
        } else if (nCur > nHi) {
            SetCurData((T)nHi);
        }
    }
    void SetMin(int nFirst)
    {
        if (m_lpTable) {
            DebugErrorBox("SetMin Err 変換テーブルポインタには未対応です");
            return;
        }
        m_nFirst = nFirst;
        if (m_lpValue && (int)*m_lpValue < nFirst) {
            *m_lpValue = (T)nFirst;
        }
        if (m_lpNames) {
            SetStrings(m_lpNames);
        } else if (m_lpNameVec) {
            SetStrVec(m_lpNameVec);
        }
    }
    void SetStrings(const cString* lpNames)
    {
        T cur = GetCurData();
        m_lpNames = lpNames;
        m_lpNameVec = nullptr;
        SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
        for (const cString* p = lpNames; p && !p->empty(); p++) {
            SendMessageA(m_hWnd, CB_ADDSTRING, 0, (LPARAM)p->c_str());
        }
        SetCurData(cur);
        Adjust();
    }
    void SetStrVec(const cVector<cString>* lpNames)
    {
        T cur = GetCurData();
        m_lpNames = nullptr;
        m_lpNameVec = lpNames;
        SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
        for (const cString& name : *lpNames) {
            SendMessageA(m_hWnd, CB_ADDSTRING, 0, (LPARAM)name.c_str());
        }
        SetCurData(cur);
        Adjust();
    }

private:
    int NameCount() const
    {
        int n = 0;
        if (m_lpNames) {
            while (!m_lpNames[n].empty()) {
                n++;
            }
        } else if (m_lpNameVec) {
            n = (int)m_lpNameVec->size();
        }
        return n;
    }

    T* m_lpValue;
    const cString* m_lpNames;
    const cVector<cString>* m_lpNameVec;
    int m_nFirst;
    const cVector<T>* m_lpTable;
};
