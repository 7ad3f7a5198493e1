#include "framework/Base.h"
#include "editor/flow/InputTextDialog.h"

#include "editor/controls/CtrlEntry.h"
#include "framework/CtrlEdit.h"
#include "editor/flow/FlowDialog.h"
#include "resources/editor/flow/FlowIds.h"

namespace {

class cInputTextDialog : public cFlowDialog {
public:
    cInputTextDialog(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, const cString& strText,
                     int nMaxBytes)
        : cFlowDialog(IDD_INPUT_TEXT, lpOwner, WINDOW_KIND_DIALOG, nullptr, lpBeside, FALSE), m_strCaption(lpCaption),
          m_strText(strText)
    {
        m_vEdit.resize(1);
        m_vEdit.At(0).m_Param.Set(IDC_INPUT_TEXT, &m_strText, nMaxBytes, FALSE);
    }
    ~cInputTextDialog() override { CloseModeless(); }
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
        OnOkCancel(wParam); // Escape too
    }
    const std::string& Text() const { return m_strText; }

private:
    cString m_strCaption;
    std::string m_strText;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
};

} // namespace

BOOL InputText(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, cString& strText, int nMaxBytes)
{
    cInputTextDialog dialog(lpOwner, lpBeside, lpCaption, strText, nMaxBytes);
    if (dialog.DoModal(0) != 1) {
        return FALSE;
    }
    strText = dialog.Text();
    return TRUE;
}
