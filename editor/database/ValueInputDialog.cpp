#include "framework/Base.h"
#include "editor/database/ValueInputDialog.h"

#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/database/SubRecordList.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

class cValueInputDialog : public cBoundEditDialog {
public:
    cValueInputDialog(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, int nValue, int nMin, int nMax)
        : cBoundEditDialog(IDD_VALUE_INPUT, lpOwner, WINDOW_KIND_DIALOG, nullptr, lpBeside, FALSE),
          m_strCaption(lpCaption), m_nValue(nValue)
    {
        m_vEdit.resize(1);
        m_vEdit.At(0).m_Param.Set(IDC_VALUE_EDIT, &m_nValue, nMin, nMax, IDC_VALUE_SPIN, 1);
    }
    int Value() const { return m_nValue; }

protected:
    void AttachTables() override
    {
        SetWindowTextA(m_hWnd, m_strCaption.c_str());
        AttachCtrls(m_vEdit);
    }

private:
    std::string m_strCaption;
    int m_nValue;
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
