#include "framework/Base.h"
#include "framework/Report.h"
#include "framework/PropSheet.h"
#include "framework/WindowCenter.h"
#include "framework/Dialog.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "framework/WindowList.h"

#include <commctrl.h>
#include <new>

namespace {

double s_dScaleWidth = 1.0;
double s_dScaleHeight = 1.0;

// The sizes the pages and the header are given to the system with: those of
// the common controls' second structure versions.
const UINT PAGE_STRUCT_SIZE = 48;
const UINT HEADER_STRUCT_SIZE = 52;
static_assert(PAGE_STRUCT_SIZE == offsetof(PROPSHEETPAGEA, pszHeaderSubTitle) + sizeof(LPCSTR), "page structure size");
static_assert(HEADER_STRUCT_SIZE <= sizeof(PROPSHEETHEADERA), "header structure size");

// Offsets of the width in a plain and in an extended dialog template (the
// height follows it).
const size_t PLAIN_CX_OFFSET = 14;
const size_t EXTENDED_CX_OFFSET = 22;

WORD ScaleWord(WORD nValue, double dFactor)
{
    return (WORD)(unsigned)((double)nValue * dFactor);
}

void TraceTemplateWords(const BYTE* lpTemplate)
{
    const WORD* lpWords = (const WORD*)lpTemplate;
    for (int i = 0; i < 20; i++) {
        // The text that begins at the word, as far as it is printable.
        char szText[8] = "";
        const char* lpChars = (const char*)(lpWords + i);
        int n = 0;
        while (n < 2 && lpChars[n] >= 0x20 && lpChars[n] < 0x7F) {
            szText[n] = lpChars[n];
            n++;
        }
        szText[n] = '\0';
        WriteTraceF("pNext_t[%d] = %s, (short)%d, (WORD)%u", i, szText, (int)(short)lpWords[i], (unsigned)lpWords[i]);
    }
}

} // namespace

void SetDialogScale(double dWidth, double dHeight)
{
    s_dScaleWidth = dWidth;
    s_dScaleHeight = dHeight;
}

double GetDialogScaleWidth()
{
    return s_dScaleWidth;
}

double GetDialogScaleHeight()
{
    return s_dScaleHeight;
}

void ScaleDialogTemplate(HINSTANCE hInstance, WORD nResourceId, void* lpTemplate)
{
    BYTE* lpBytes = (BYTE*)lpTemplate;
    const WORD* lpWords = (const WORD*)lpTemplate;
    // DIALOGEX templates begin with version 1 and the signature 0xFFFF.
    size_t nCx = (lpWords[0] == 1 && lpWords[1] == 0xFFFF) ? EXTENDED_CX_OFFSET : PLAIN_CX_OFFSET;
    if (s_dScaleWidth != 1.0) {
        WORD nWidth;
        memcpy(&nWidth, lpBytes + nCx, 2);
        nWidth = ScaleWord(nWidth, s_dScaleWidth);
        memcpy(lpBytes + nCx, &nWidth, 2);
        TraceTemplateWords(lpBytes);
    }
    if (s_dScaleHeight != 1.0) {
        WORD nHeight;
        memcpy(&nHeight, lpBytes + nCx + 2, 2);
        nHeight = ScaleWord(nHeight, s_dScaleHeight);
        memcpy(lpBytes + nCx + 2, &nHeight, 2);
    }
}

int CALLBACK PropSheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam)
{
    if (uMsg == PSCB_INITIALIZED) {
        // No "?" button in the caption.
        LONG nExStyle = GetWindowLongA(hWnd, GWL_EXSTYLE);
        SetWindowLongA(hWnd, GWL_EXSTYLE, nExStyle & ~WS_EX_CONTEXTHELP);
    }
    return 0;
}

cPropSheet::cPropSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList)
    : m_nMode(nMode), m_hOwner(lpOwner ? lpOwner->GetHandle() : nullptr), m_lpOwner(lpOwner),
      m_lpRegistration(nullptr), m_lpWindowList(lpWindowList), m_hSheet(nullptr)
{
}

cPropSheet::~cPropSheet()
{
    m_vPageHandles.clear();
    FreeTemplates();
    if (!m_lpWindowList || !m_lpWindowList->RemoveSheet(m_lpRegistration)) {
        ErrorBox("ウインドウの破棄に失敗！");
    }
}

void cPropSheet::FreeTemplates()
{
    for (size_t i = 0; i < m_vTemplates.size(); i++) {
        free(m_vTemplates[i]);
        m_vTemplates[i] = nullptr;
    }
    m_vTemplates.clear();
}

// Copies, scales and makes each page; FALSE at the first that fails.
BOOL cPropSheet::CreatePages(HINSTANCE hInstance)
{
    FreeTemplates();
    m_vTemplates.assign(m_vPages.size(), nullptr);
    for (size_t i = 0; i < m_vPages.size(); i++) {
        cDialog* lpPage = m_vPages[i];
        HRSRC hRes = FindResourceA(hInstance, MAKEINTRESOURCEA(lpPage->GetResourceId()), (LPCSTR)RT_DIALOG);
        HGLOBAL hData = hRes ? LoadResource(hInstance, hRes) : nullptr;
        const void* lpData = hData ? LockResource(hData) : nullptr;
        DWORD nSize = hRes ? SizeofResource(hInstance, hRes) : 0;
        if (!lpData || nSize < 18) {
            return FALSE;
        }
        void* lpCopy = malloc(nSize);
        if (!lpCopy) {
            OutOfMemory();
            return FALSE;
        }
        memcpy(lpCopy, lpData, nSize);
        m_vTemplates[i] = lpCopy;
        ScaleDialogTemplate(hInstance, lpPage->GetResourceId(), lpCopy);
        PROPSHEETPAGEA psp = {};
        psp.dwSize = PAGE_STRUCT_SIZE;
        psp.dwFlags = PSP_DLGINDIRECT;
        psp.hInstance = hInstance;
        psp.pResource = (LPCDLGTEMPLATEA)lpCopy;
        WNDPROC lpfnProc = lpPage->GetProcedure();
        psp.pfnDlgProc = (lpfnProc == (WNDPROC)cDialog::DialogProc) ? cDialog::PageProc : (DLGPROC)lpfnProc;
        psp.lParam = (LPARAM)lpPage;
        m_vPageHandles[i] = CreatePropertySheetPageA(&psp);
        if (!m_vPageHandles[i]) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL cPropSheet::Create()
{
    m_nMode = 1;
    for (cDialog* lpPage : m_vPages) {
        lpPage->SetRunMode(RUN_MODELESS);
        lpPage->SetOwnerSheet(this);
        lpPage->SetOwner(m_lpOwner);
    }
    HINSTANCE hInstance = m_hOwner ? (HINSTANCE)GetWindowLongPtrA(m_hOwner, GWLP_HINSTANCE) : nullptr;
    if (!hInstance) {
        hInstance = GetModuleHandleA(nullptr);
    }
    m_vPageHandles.clear();
    try {
        m_vPageHandles.assign(m_vPages.size(), nullptr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return FALSE;
    }
    BOOL bPages = CreatePages(hInstance);
    if (bPages) {
        PROPSHEETHEADERA psh = {};
        psh.dwSize = HEADER_STRUCT_SIZE;
        psh.dwFlags = PSH_USECALLBACK | (m_nMode ? PSH_MODELESS : 0);
        psh.hwndParent = m_hOwner;
        psh.hInstance = hInstance;
        psh.nPages = (UINT)m_vPageHandles.size();
        psh.nStartPage = 0;
        psh.phpage = m_vPageHandles.data();
        psh.pfnCallback = PropSheetCallback;
        INT_PTR nSheet = PropertySheetA(&psh);
        m_hSheet = (nSheet == -1) ? nullptr : (HWND)nSheet;
    } else {
        // The pages made so far were never given to a sheet.
        for (HPROPSHEETPAGE hPage : m_vPageHandles) {
            if (hPage) {
                DestroyPropertySheetPage(hPage);
            }
        }
    }
    m_vPageHandles.clear();
    if (!m_hSheet) {
        ErrorBox("ウインドウの生成に失敗！");
        g_bFatalError = TRUE;
        PostMessageA(m_hOwner, WM_CLOSE, 0, 0);
        return FALSE;
    }
    for (cDialog* lpPage : m_vPages) {
        lpPage->SetSheetWindow(m_hSheet);
    }
    KeepOnOwnerScreen(m_hSheet, m_hOwner);
    return TRUE;
}

void cPropSheet::Destroy()
{
    if (m_nMode && m_hSheet) {
        if (IsWindow(m_hSheet)) {
            DestroyWindow(m_hSheet);
        }
        m_hSheet = nullptr;
    }
}

HWND cPropSheet::GetCurrentPageWindow() const
{
    if (!m_hSheet || !IsWindow(m_hSheet)) {
        return nullptr;
    }
    return (HWND)SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
}

void cPropSheet::SetPage(int nIndex)
{
    SendMessageA(m_hSheet, PSM_SETCURSEL, (WPARAM)nIndex, (LPARAM)-1);
}

int cPropSheet::GetPage() const
{
    HWND hTab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    return hTab ? (int)SendMessageA(hTab, TCM_GETCURSEL, 0, 0) : -1;
}

void cPropSheet::RedrawPage()
{
    int nPage = GetPage();
    if (nPage < 0 || (size_t)nPage >= m_vPages.size()) {
        return;
    }
    m_vPages[nPage]->OnPaint();
}

void cPropSheet::AddStyle(DWORD nBits)
{
    if (m_hSheet) {
        SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) | (LONG)nBits);
    }
}

void cPropSheet::RemoveStyle(DWORD nBits)
{
    if (m_hSheet) {
        SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) & ~(LONG)nBits);
    }
}
