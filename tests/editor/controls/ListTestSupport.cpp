#include "framework/Base.h"
#include "tests/editor/controls/ListTestSupport.h"

void DescribeRecord(cString& strText, int nIndex, cEdPicture* lpRecord)
{
    strText = lpRecord->m_strName;
}

void DescribeRecord(cString& strText, int nIndex, cEdEffectFrame* lpRecord)
{
    strText.Format("%d:%d", lpRecord->m_nFrame, lpRecord->m_nTime);
}

void DescribeRecord(cString& strText, int nIndex, cEdEffect* lpRecord)
{
    strText.Format("%s ×%d", lpRecord->m_strName.c_str(), (int)lpRecord->m_vFrames.size());
}

void DescribeRecord(cString& strText, int nIndex, cEdAnime* lpRecord)
{
    strText.Format("%s ×%d", lpRecord->m_strName.c_str(), (int)lpRecord->m_vFrames.size());
}

int VarRowHeight(int nRow)
{
    return 14 + 8 * (nRow % 3);
}

std::vector<int> ListSelection(HWND hList)
{
    std::vector<int> v;
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        if (SendMessageA(hList, LB_GETSEL, i, 0) > 0) {
            v.push_back(i);
        }
    }
    return v;
}

std::string cFrameItemDialog::s_strFrameText;
BOOL cFrameItemDialog::s_bPressOk = TRUE;
int cFrameItemDialog::s_nMade = 0;
int cFrameItemDialog::s_nDestroyed = 0;

cFrameItemDialog::cFrameItemDialog(WORD nId, cWindow* lpOwner, int nKind, cWindowList* lpList, cControl* lpOwnerCtrl,
                                   BOOL bCentre)
    : cDialog(nId, lpOwner, nKind, lpList, lpOwnerCtrl, bCentre)
{
    s_nMade++;
    // The frame of the list's current row, reached through the owning list.
    cCtrlList<cEdEffectFrame>* lpFrames = static_cast<cCtrlList<cEdEffectFrame>*>(lpOwnerCtrl);
    cEdEffectFrame* lpFrame = lpFrames ? lpFrames->GetCurRecord() : nullptr;
    if (lpFrame) {
        m_vInt.resize(2);
        m_vInt.At(0).m_Param.Set(IDC_I_FRAME, &lpFrame->m_nFrame, 0, 640, IDC_I_FRAME_UD, 1);
        m_vInt.At(1).m_Param.Set(IDC_I_TIME, &lpFrame->m_nTime, 0, 999, IDC_I_TIME_UD, 1);
    }
}

cFrameItemDialog::~cFrameItemDialog()
{
    s_nDestroyed++;
}

void cFrameItemDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vInt);
    UpdateControls();
    m_bInitialised = 1;
    PostMessageA(m_hWnd, WM_APP, 0, 0);
}

void cFrameItemDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDC_I_OK) {
        ApplyControls();
        End(1);
    } else if (LOWORD(wParam) == IDC_I_CANCEL) {
        End(0);
    }
}

LRESULT cFrameItemDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_APP) {
        if (!s_strFrameText.empty()) {
            SetDlgItemTextA(hWnd, IDC_I_FRAME, s_strFrameText.c_str());
        }
        SendMessageA(hWnd, WM_COMMAND, s_bPressOk ? IDC_I_OK : IDC_I_CANCEL, 0);
    }
    return nResult;
}
