#include "framework/Base.h"
#include "editor/controls/CtrlTrack.h"
#include "framework/Dialog.h"

#include <commctrl.h>

void cCtrlTrack::Attach(cDialog* lpDialog, const cTrackParam* lpParam)
{
    cControl::Attach(lpDialog, lpParam->nId);
    m_lpValue = lpParam->lpValue;
    m_nMin = lpParam->nMin;
    m_nMax = lpParam->nMax;
    m_nPage = lpParam->nPage;
    m_nLine = lpParam->nLine;
    int nValue = m_lpValue ? *m_lpValue : 0;
    // The range goes as two 16-bit halves.
    SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM((WORD)m_nMin, (WORD)m_nMax));
    SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, m_nPage);
    SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, m_nLine);
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nValue);
    if (lpParam->nDisplayId) {
        cEditValParam<int> display;
        display.Set(lpParam->nDisplayId, m_lpValue, m_nMin, m_nMax, 0, 1);
        m_Display.Attach(lpDialog, &display);
        m_Display.SetValue(nValue);
    }
    SetPos(nValue);
}

int cCtrlTrack::GetPos() const
{
    return (int)SendMessageA(m_hWnd, TBM_GETPOS, 0, 0);
}

void cCtrlTrack::NotifyDialog()
{
    if (m_hDialog) {
        SendMessageA(m_hDialog, WM_COMMAND, m_nId, 0);
    }
}

void cCtrlTrack::SetPos(int nValue)
{
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nValue);
    if (m_Display.GetHandle()) {
        m_Display.SetValue(nValue);
    }
    NotifyDialog();
}

void cCtrlTrack::Enable(BOOL bEnable)
{
    EnableWindow(m_hWnd, bEnable);
    if (m_Display.GetHandle()) {
        m_Display.Enable(bEnable);
    }
}

void cCtrlTrack::DataToControl()
{
    if (m_lpValue) {
        SetPos(*m_lpValue);
    }
}

void cCtrlTrack::ControlToData()
{
    if (m_lpValue && m_hWnd && !IsDialogUpdating()) {
        *m_lpValue = GetPos();
    }
}

LRESULT cCtrlTrack::OnScroll(WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd || (HWND)lParam != m_hWnd) {
        return 0;
    }
    if (m_Display.GetHandle()) {
        m_Display.SetValue(GetPos());
    }
    NotifyDialog();
    // Offered to the other controls as well.
    return 0;
}
