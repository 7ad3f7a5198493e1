#include "framework/Base.h"
#include "editor/database/ValueInputDialog.h"

#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/flow/FlowDialog.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

class cValueInputDialog : public cFlowDialog {
public:
    cValueInputDialog(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, int nValue, int nMin, int nMax)
        : cFlowDialog(IDD_VALUE_INPUT, lpOwner, WINDOW_KIND_DIALOG, nullptr, lpBeside, FALSE),
          m_strCaption(lpCaption), m_nValue(nValue)
    {
        m_vEdit.resize(1);
        m_vEdit.At(0).m_Param.Set(IDC_VALUE_EDIT, &m_nValue, nMin, nMax, IDC_VALUE_SPIN, 1);
    }
    ~cValueInputDialog() override { CloseModeless(); }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        SetWindowTextA(m_hWnd, m_strCaption.c_str());
        AttachCtrls(m_vEdit);
        UpdateControls();
        SetInitialised(TRUE);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnCommand(wParam, lParam);
        if (!OnOkCancel(wParam) && LOWORD(wParam) == IDCANCEL) {
            End(0); // Esc
        }
    }
    int Value() const { return m_nValue; }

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
