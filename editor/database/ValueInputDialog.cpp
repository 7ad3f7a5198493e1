#include "framework/Base.h"
#include "editor/database/ValueInputDialog.h"

#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/database/SubRecordList.h"
#include "framework/MessageBox.h"
#include "resources/editor/database/DatabaseIds.h"

#include <climits>

namespace {

class cValueInputDialog : public cBoundEditDialog {
public:
    cValueInputDialog(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, int nValue, int nMin, int nMax)
        : cBoundEditDialog(IDD_VALUE_INPUT, lpOwner, WINDOW_KIND_DIALOG, nullptr, lpBeside, FALSE),
          m_strCaption(lpCaption), m_nValue(nValue), m_nMin(nMin), m_nMax(nMax)
    {
        // The edit keeps what is typed as it is: a number outside the range is
        // refused at OK with a box rather than turned into another count.
        m_vEdit.resize(1);
        m_vEdit.At(0).m_Param.Set(IDC_VALUE_EDIT, &m_nValue, INT_MIN, INT_MAX, IDC_VALUE_SPIN, 1);
    }
    int Value() const { return m_nValue; }

protected:
    BOOL CheckOk() override
    {
        char szText[64] = "";
        GetDlgItemTextA(m_hWnd, IDC_VALUE_EDIT, szText, sizeof(szText));
        long long nTyped = 0;
        if (!ParseWhole(szText, &nTyped) || nTyped < m_nMin || nTyped > m_nMax) {
            ErrorBoxOwner(m_hWnd, "%s は %d から %d までの整数で入力してください。", m_strCaption.c_str(), m_nMin, m_nMax);
            SetFocus(GetDlgItem(m_hWnd, IDC_VALUE_EDIT));
            return FALSE;
        }
        return TRUE;
    }
    void AttachTables() override
    {
        SetWindowTextA(m_hWnd, m_strCaption.c_str());
        AttachCtrls(m_vEdit);
    }

private:
    // A whole number of at most 12 digits with an optional sign, blanks
    // round it allowed.
    static BOOL ParseWhole(const char* lpText, long long* lpValue)
    {
        const char* p = lpText;
        while (*p == ' ') {
            p++;
        }
        BOOL bMinus = *p == '-';
        if (*p == '-' || *p == '+') {
            p++;
        }
        long long n = 0;
        int nDigits = 0;
        for (; *p >= '0' && *p <= '9'; p++) {
            if (++nDigits > 12) {
                return FALSE;
            }
            n = n * 10 + (*p - '0');
        }
        while (*p == ' ') {
            p++;
        }
        if (nDigits == 0 || *p) {
            return FALSE;
        }
        *lpValue = bMinus ? -n : n;
        return TRUE;
    }

    std::string m_strCaption;
    int m_nValue;
    int m_nMin;
    int m_nMax;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vEdit;
};

} // namespace

BOOL InputValue(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, int& nValue, int nMin, int nMax)
{
    cValueInputDialog dialog(lpOwner, lpBeside, lpCaption, nValue, nMin, nMax);
    if (dialog.DoModal(0) != 1) {
        return FALSE;
    }
    nValue = dialog.Value();
    return TRUE;
}
