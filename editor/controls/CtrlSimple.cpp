#include "framework/Base.h"
#include "editor/controls/CtrlSimple.h"
#include "framework/Dialog.h"

cCtrlBitmap::cCtrlBitmap() : m_hItemDC(nullptr), m_hItemDCWnd(nullptr), m_lpBack(new cDib)
{
    m_nKind = CTRL_PICTURE;
}

cCtrlBitmap::cCtrlBitmap(const cCtrlBitmap& src)
    : cControl(src), m_hItemDC(nullptr), m_hItemDCWnd(nullptr), m_lpBack(new cDib)
{
}

cCtrlBitmap& cCtrlBitmap::operator=(const cCtrlBitmap& src)
{
    if (this != &src) {
        ReleaseItemDC();
        m_lpBack->Release();
        m_hWnd = src.m_hWnd;
        m_nId = src.m_nId;
    }
    return *this;
}

cCtrlBitmap::~cCtrlBitmap()
{
    ReleaseItemDC();
}

void cCtrlBitmap::ReleaseItemDC()
{
    if (m_hItemDC) {
        ReleaseDC(m_hItemDCWnd, m_hItemDC);
    }
    m_hItemDC = nullptr;
    m_hItemDCWnd = nullptr;
}

void cCtrlBitmap::Attach(cDialog* lpDialog, const cBitmapParam* lpParam)
{
    cControl::Attach(lpDialog, (WORD)lpParam->nId);
    ReleaseItemDC();
    if (m_hWnd) {
        m_hItemDC = GetDC(m_hWnd);
        m_hItemDCWnd = m_hWnd;
    }
    int nWidth = 0, nHeight = 0;
    if (lpParam->nWidth && lpParam->nHeight) {
        SetSize(lpParam->nWidth, lpParam->nHeight);
        nWidth = lpParam->nWidth;
        nHeight = lpParam->nHeight;
    } else if (m_hWnd) {
        RECT rc;
        GetClientRect(m_hWnd, &rc);
        nWidth = rc.right;
        nHeight = rc.bottom;
    }
    if (lpParam->x != -1 && lpParam->y != -1) {
        RECT rc = { 4, 8, 0, 0 };
        if (MapDialogRect(m_hDialog, &rc)) {
            MoveTo(lpParam->x * rc.left / 4, lpParam->y * rc.top / 8);
        }
    }
    m_lpBack->Release();
    if (nWidth > 0 && nHeight > 0) {
        m_lpBack->Create(nWidth, nHeight, 32, FALSE);
    }
}

void cCtrlBitmap::Present()
{
    if (m_hItemDC && m_lpBack->GetDC()) {
        BitBlt(m_hItemDC, 0, 0, m_lpBack->GetWidth(), m_lpBack->GetHeight(), m_lpBack->GetDC(), 0, 0, SRCCOPY);
    }
}
