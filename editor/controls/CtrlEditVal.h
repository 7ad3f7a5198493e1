// The numeric edit bound to a variable of type T, kept a valid number while
// the user types, with its up-down buddy.
#pragma once
#include "framework/Base.h"
#include "framework/Control.h"
#include "editor/controls/NumText.h"

#include <commctrl.h>
#include <typeinfo>

class cDialog;

// Value kinds: 0 char, 1 unsigned char, 2 short, 3 unsigned short, 4 int,
// 5 unsigned int, 6 float, 7 double; -1 for any other type.
template <class T>
int GetValueKind()
{
    const std::type_info& t = typeid(T);
    if (t == typeid(char) || t == typeid(signed char)) return 0;
    if (t == typeid(unsigned char)) return 1;
    if (t == typeid(short)) return 2;
    if (t == typeid(unsigned short)) return 3;
    if (t == typeid(int)) return 4;
    if (t == typeid(unsigned int)) return 5;
    if (t == typeid(float)) return 6;
    if (t == typeid(double)) return 7;
    return -1;
}

// Limits of the type named by a value kind; -1 for an unknown kind.
long long KindMin(int nKind);
long long KindMax(int nKind);
template <class T>
T TypeMin(int nKind)
{
    return (T)KindMin(nKind);
}
template <class T>
T TypeMax(int nKind)
{
    return (T)KindMax(nKind);
}

// Digits after the point of the step written with "%.10lf", trailing zeros
// dropped; 0 for a whole step.
int CountDecimalsOf(double dStep);
template <class T>
int CountDecimals(T step)
{
    return CountDecimalsOf((double)step);
}

// Keeps digits, '.' and a leading '-'; double-byte characters go.
std::string CleanNumberText(const char* lpText);
// The integer at the start of a cleaned text (as atoi reads it), saturated at
// the 64-bit limits instead of overflowing.
long long ParseSaturated(const char* lpText);
// The ASCII counterpart of a full-width digit, minus or point, else 0.
char FullWidthToAscii(const char* lpPair);

template <class T>
struct cEditValParam {
    WORD nId;
    T* lpValue;
    T nMin;
    T nMax;
    WORD nSpinId;  // 0: no up-down
    T nStep;
    void Set(WORD nItemId, T* lpBound, T min, T max, WORD nUpDownId, T step)
    {
        nId = nItemId;
        lpValue = lpBound;
        nMin = min;
        nMax = max;
        nSpinId = nUpDownId;
        nStep = step;
    }
};

template <class T>
struct cSpinParam {
    WORD nId;
    HWND hEdit;
    T* lpValue;
    T nStep;
    T nMin;
    T nMax;
    void Set(WORD nItemId, HWND hBuddyEdit, T* lpBound, T step, T min, T max)
    {
        nId = nItemId;
        hEdit = hBuddyEdit;
        lpValue = lpBound;
        nStep = step;
        nMin = min;
        nMax = max;
    }
};

// Sends UDM_SETRANGE32; an unsigned byte range is widened without sign.
void SetUpDownRange(HWND hUpDown, long long nMin, long long nMax);

template <class T>
class cCtrlSpin : public cControl {
public:
    cCtrlSpin() : m_lpValue(nullptr), m_hEdit(nullptr), m_nStep(0), m_nMin(0), m_nMax(0), m_bSigned(0)
    {
        m_nKind = CTRL_UPDOWN;
    }
    void Attach(cDialog* lpDialog, const cSpinParam<T>* lpParam)
    {
        cControl::Attach(lpDialog, lpParam->nId);
        m_hEdit = lpParam->hEdit;
        m_lpValue = lpParam->lpValue;
        m_nStep = lpParam->nStep;
        m_nMin = lpParam->nMin;
        m_nMax = lpParam->nMax;
        m_bSigned = lpParam->nMin < 0;
        SetRange(m_nMin, m_nMax);
    }
    void SetRange(T min, T max)
    {
        m_nMin = min;
        m_nMax = max;
        SetUpDownRange(m_hWnd, (long long)min, (long long)max);
    }
    T GetStep() const { return m_nStep; }

private:
    T* m_lpValue;
    HWND m_hEdit;
    T m_nStep;
    T m_nMin;
    T m_nMax;
    int m_bSigned;
};

// The parts of the numeric edit that do not depend on T.
class cCtrlEditValBase : public cCtrlEditBase {
public:
    cCtrlEditValBase() : m_nValueKind(-1), m_bFloat(0), m_nDecimals(0), m_bInvalid(0) { m_nKind = CTRL_EDITVAL; }

protected:
    // Subclasses the edit once under "CTRL_EDITVAL_CLASS".
    void Subclass();
    std::string ReadText() const;
    void WriteText(const std::string& strText);
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    int m_nValueKind;
    int m_bFloat;
    int m_nDecimals;
    int m_bInvalid;
    std::string m_strPending;
};

template <class T>
class cCtrlEditVal : public cCtrlEditValBase {
public:
    typedef cEditValParam<T> Param;
    cCtrlEditVal() : m_lpValue(nullptr), m_nMin(0), m_nMax(0), m_nStep(0) {}

    void Attach(cDialog* lpDialog, const cEditValParam<T>* lpParam)
    {
        m_nEditWord = 1;
        cControl::Attach(lpDialog, lpParam->nId);
        cControl::RemoveStyle(ES_NUMBER);
        m_lpValue = lpParam->lpValue;
        m_nMin = lpParam->nMin;
        m_nMax = lpParam->nMax;
        m_nStep = lpParam->nStep;
        m_nDecimals = CountDecimals<T>(m_nStep);
        if (lpParam->nSpinId) {
            cSpinParam<T> spin;
            spin.Set(lpParam->nSpinId, m_hWnd, m_lpValue, m_nStep, m_nMin, m_nMax);
            m_Spin.Attach(lpDialog, &spin);
            // The up-down never writes the edit's text itself.
            m_Spin.RemoveStyle(UDS_SETBUDDYINT);
        }
        m_nValueKind = GetValueKind<T>();
        m_bFloat = m_nValueKind == 6 || m_nValueKind == 7;
        Subclass();
        SetValue(m_lpValue ? *m_lpValue : T());
    }

    // The value the text stands for, within the limits of T (not the range).
    T GetValue()
    {
        std::string strText = ReadText();
        if (strText.empty()) {
            m_strPending.clear();
            m_bInvalid = 1;
            return m_nMin > 0 ? m_nMin : T();
        }
        std::string strClean = CleanNumberText(strText.c_str());
        T result = T();
        if (m_bFloat) {
            double d = atof(strClean.c_str());
            char szBuf[64];
            snprintf(szBuf, sizeof(szBuf), "%.*lf", m_nDecimals, d);
            result = (T)atof(szBuf);
            m_strPending = strClean;
        } else {
            long long n = ParseSaturated(strClean.c_str());
            m_strPending.clear();
            if (strClean == "-") {
                m_strPending = "-";
            } else if (!strClean.empty() && strClean[0] == '-' && ParseSaturated(strClean.c_str() + 1) == n) {
                m_strPending = "-0";
            }
            if (n > KindMax(m_nValueKind)) {
                n = KindMax(m_nValueKind);
                m_strPending.clear();
            } else if (n < KindMin(m_nValueKind)) {
                n = KindMin(m_nValueKind);
                m_strPending.clear();
            }
            result = (T)n;
        }
        if (strClean.empty()) {
            m_bInvalid = 1;
            return m_nMin > 0 ? m_nMin : T();
        }
        m_bInvalid = 0;
        return result;
    }
    void SetValue(T value)
    {
        m_bInvalid = 0;
        ShowValue(value, TRUE);
    }
    void ShowValue(T value, BOOL bForce)
    {
        BOOL bClamped = FALSE;
        if (value < m_nMin) {
            value = m_nMin;
            bClamped = TRUE;
        } else if (value > m_nMax) {
            value = m_nMax;
            bClamped = TRUE;
        }
        if (m_bInvalid) {
            return;
        }
        char szBuf[400];
        if (!m_bFloat) {
            if (!m_strPending.empty()) {
                WriteText(m_strPending);
            } else {
                snprintf(szBuf, sizeof(szBuf), "%lld", (long long)value);
                WriteText(szBuf);
            }
        } else if (bForce || bClamped) {
            snprintf(szBuf, sizeof(szBuf), "%.*lf", m_nDecimals, (double)value);
            WriteText(szBuf);
        } else if (!m_strPending.empty()) {
            WriteText(m_strPending);
        }
    }
    void SetRange(T min, T max)
    {
        m_nMin = min;
        m_nMax = max;
        if (m_Spin.GetHandle()) {
            m_Spin.SetRange(min, max);
        }
    }
    void Enable(BOOL bEnable) override
    {
        EnableWindow(m_hWnd, bEnable);
        if (m_Spin.GetHandle()) {
            EnableWindow(m_Spin.GetHandle(), bEnable);
        }
    }
    void DataToControl() override
    {
        if (m_lpValue) {
            SetValue(*m_lpValue);
        }
    }
    void ControlToData() override
    {
        // A control whose item the dialog lacks leaves its variable alone.
        if (!m_lpValue || !m_hWnd || IsDialogUpdating()) {
            return;
        }
        *m_lpValue = GetValue();
        Clamp<T>(*m_lpValue, m_nMin, m_nMax);
    }
    void OnChange() override
    {
        GetValue();
        if (m_bInChange) {
            return;
        }
        m_bInChange = 1;
        DWORD nStart = 0, nEnd = 0;
        SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&nStart, (LPARAM)&nEnd);
        T v = GetValue();
        if (!m_bInvalid) {
            ShowValue(v, FALSE);
        }
        SendMessageA(m_hWnd, EM_SETSEL, nStart, nEnd);
        m_bInChange = 0;
    }
    void OnKillFocus() override
    {
        if (m_bInChange) {
            return;
        }
        m_bInChange = 1;
        T v = GetValue();
        if (m_bInvalid) {
            m_bInvalid = 0;
            m_strPending.clear();
            SetValue(m_nMin > 0 ? m_nMin : T());
        } else {
            SetValue(v);
        }
        m_bInChange = 0;
    }
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override
    {
        const NMHDR* lpHdr = (const NMHDR*)lParam;
        if (!lpHdr || !m_Spin.GetHandle() || lpHdr->hwndFrom != m_Spin.GetHandle() || lpHdr->code != UDN_DELTAPOS) {
            return 0;
        }
        const NMUPDOWN* lpUd = (const NMUPDOWN*)lParam;
        // In a wide type, so a step at the end of T's range cannot overflow.
        long double v = (long double)GetValue() + (long double)m_Spin.GetStep() * lpUd->iDelta;
        if (v < (long double)m_nMin) {
            v = (long double)m_nMin;
        } else if (v > (long double)m_nMax) {
            v = (long double)m_nMax;
        }
        m_bInvalid = 0;
        m_strPending.clear();
        SetValue((T)v);
        return 1;
    }

    T GetMin() const { return m_nMin; }
    T GetMax() const { return m_nMax; }
    const cCtrlSpin<T>& GetSpin() const { return m_Spin; }
    BOOL IsInvalid() const { return m_bInvalid; }

private:
    T* m_lpValue;
    cCtrlSpin<T> m_Spin;
    T m_nMin;
    T m_nMax;
    T m_nStep;
};
