// Buttons and static items (handled by ID only), the bound check box and the
// picture item with its back buffer.
#pragma once
#include "framework/Base.h"
#include "framework/Control.h"
#include "framework/Dib.h"

#include <memory>

class cDialog;

struct cButtonParam {
    WORD nId;
    void Set(WORD nItemId) { nId = nItemId; }
};

struct cStaticParam {
    WORD nId;
    void Set(WORD nItemId) { nId = nItemId; }
};

class cCtrlButton : public cControl {
public:
    typedef cButtonParam Param;
    cCtrlButton() { m_nKind = CTRL_BUTTON; }
    void Attach(cDialog* lpDialog, const cButtonParam* lpParam) { cControl::Attach(lpDialog, lpParam->nId); }
};

class cCtrlStatic : public cControl {
public:
    typedef cStaticParam Param;
    cCtrlStatic() { m_nKind = CTRL_STATIC; }
    void Attach(cDialog* lpDialog, const cStaticParam* lpParam) { cControl::Attach(lpDialog, lpParam->nId); }
};

template <class T>
struct cCheckParam {
    WORD nId;
    T* lpValue;
    void Set(WORD nItemId, T* lpBound)
    {
        nId = nItemId;
        lpValue = lpBound;
    }
};

template <class T>
class cCtrlCheck : public cControl {
public:
    typedef cCheckParam<T> Param;
    cCtrlCheck() : m_lpValue(nullptr) { m_nKind = CTRL_CHECK; }
    void Attach(cDialog* lpDialog, const cCheckParam<T>* lpParam)
    {
        cControl::Attach(lpDialog, lpParam->nId);
        m_lpValue = lpParam->lpValue;
    }
    void DataToControl() override
    {
        if (m_lpValue) {
            SendMessageA(m_hWnd, BM_SETCHECK, (WPARAM)(int)*m_lpValue, 0);
        }
    }
    void ControlToData() override
    {
        if (m_lpValue && m_hWnd && !IsDialogUpdating()) {
            *m_lpValue = (T)SendMessageA(m_hWnd, BM_GETCHECK, 0, 0);
        }
    }

private:
    T* m_lpValue;
};

struct cBitmapParam {
    int nId;
    int nWidth;   // pixels; 0 keeps the item's size
    int nHeight;
    int x;        // dialog units; -1 keeps the item's place
    int y;
    void Set(int nItemId, int nW, int nH, int nX, int nY)
    {
        nId = nItemId;
        nWidth = nW;
        nHeight = nH;
        x = nX;
        y = nY;
    }
};

class cCtrlBitmap : public cControl {
public:
    typedef cBitmapParam Param;
    cCtrlBitmap();
    // Copies are taken of unattached entries: the surfaces are not shared.
    cCtrlBitmap(const cCtrlBitmap& src);
    cCtrlBitmap& operator=(const cCtrlBitmap& src);
    ~cCtrlBitmap() override;

    void Attach(cDialog* lpDialog, const cBitmapParam* lpParam);
    // The item's device context (null before Attach).
    HDC GetItemDC() const { return m_hItemDC; }
    cDib& GetBackBuffer() { return *m_lpBack; }
    // Copies the back buffer onto the item.
    void Present();

private:
    void ReleaseItemDC();

    HDC m_hItemDC;
    HWND m_hItemDCWnd;
    std::unique_ptr<cDib> m_lpBack;
};
