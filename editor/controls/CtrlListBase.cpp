#include "framework/Base.h"
#include "editor/controls/CtrlListBase.h"
#include "editor/controls/NumText.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"

#include <algorithm>
#include <atomic>

namespace {

const char LIST_PROP[] = "CTRL_LIST_CLASS";
const int SEPARATOR_LENGTH = 64;

std::atomic<int> s_nBeeps(0);

// The command IDs of one group and variant, cut to delete.
struct LISTIDS {
    WORD an[LIST_COMMANDS];
};

// Accelerator IDs by group 1-4, variant 0 (add, clear) and 1 (insert, delete).
const LISTIDS ACCEL_IDS[4][2] = {
    { { { 40009, 40001, 40007, 40002, 0, 40008, 0 } }, { { 40009, 40001, 40007, 0, 40033, 0, 40032 } } },
    { { { 40019, 40012, 40017, 40013, 0, 40018, 0 } }, { { 40019, 40012, 40017, 0, 40034, 0, 40035 } } },
    { { { 40029, 40022, 40027, 40023, 0, 40028, 0 } }, { { 40029, 40022, 40027, 0, 40036, 0, 40037 } } },
    { { { 40098, 40091, 40096, 40092, 0, 40097, 0 } }, { { 40098, 40091, 40096, 0, 40101, 0, 40102 } } },
};

// Popup-menu IDs; the popup never offers add.
const LISTIDS MENU_IDS[4][2] = {
    { { { 40038, 40039, 40040, 0, 0, 40041, 0 } }, { { 40038, 40039, 40040, 0, 40042, 0, 40043 } } },
    { { { 40103, 40104, 40105, 0, 0, 40113, 0 } }, { { 40103, 40104, 40105, 0, 40106, 0, 40107 } } },
    { { { 40108, 40109, 40110, 0, 0, 40114, 0 } }, { { 40108, 40109, 40110, 0, 40111, 0, 40112 } } },
    { { { 40115, 40116, 40117, 0, 0, 40118, 0 } }, { { 40115, 40116, 40117, 0, 40119, 0, 40120 } } },
};

// The keys of the seven commands; the first five only with Control held.
const WPARAM COMMAND_KEYS[LIST_COMMANDS] = { 'X', 'C', 'V', 'I', 'I', VK_DELETE, VK_DELETE };

void StoreIds(WORD* lpTo, const LISTIDS& ids)
{
    std::copy(ids.an, ids.an + LIST_COMMANDS, lpTo);
}

const LISTIDS* FindIds(const LISTIDS (*lpTable)[2], int nVariant, int nGroup)
{
    if (nGroup < 1 || nGroup > 4 || nVariant < 0 || nVariant > 1) {
        return nullptr;
    }
    return &lpTable[nGroup - 1][nVariant];
}

} // namespace

void ListBeep()
{
    s_nBeeps++;
    MessageBeep(MB_OK);
}

int GetListBeepCount()
{
    return s_nBeeps;
}

cCtrlListBase::cCtrlListBase()
    : m_nCurRow(-1), m_nAnchorRow(-1), m_nSavedRow(-1), m_nTopRow(0), m_bMulti(FALSE), m_bRowNumbers(FALSE),
      m_nMinCount(0), m_nMaxCount(0), m_bAllowNoSel(FALSE), m_nLeadingRows(0), m_bAppendRow(FALSE),
      m_strSeparator(std::string(SEPARATOR_LENGTH, '-'))
{
    m_nKind = CTRL_LIST;
    StoreAccelIds(40009, 40001, 40007, 40002, 40033, 40008, 40032);
    StoreMenuIds(40038, 40039, 40040, 0, 40042, 40041, 40043);
}

int cCtrlListBase::GetCount() const
{
    return m_hWnd ? (int)SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0) : 0;
}

int cCtrlListBase::GetCaretIndex() const
{
    return (int)SendMessageA(m_hWnd, LB_GETCARETINDEX, 0, 0);
}

int cCtrlListBase::GetAnchorIndex() const
{
    return (int)SendMessageA(m_hWnd, LB_GETANCHORINDEX, 0, 0);
}

int cCtrlListBase::GetCurSel() const
{
    if (GetCount() <= 0) {
        return -1;
    }
    if (!m_bMulti) {
        return (int)SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0);
    }
    int nCaret = GetCaretIndex();
    if (nCaret >= 0 && nCaret < (int)m_vFlags.size() && m_vFlags[nCaret]) {
        return nCaret;
    }
    return -1;
}

BOOL cCtrlListBase::IsAppendRow(int nRow) const
{
    return m_bAppendRow && nRow + m_nLeadingRows == RecordCount();
}

int cCtrlListBase::GetCurDataIndex() const
{
    int nRow = GetCurSel();
    if (nRow == -1 || IsAppendRow(nRow)) {
        return -1;
    }
    return nRow + m_nLeadingRows;
}

int cCtrlListBase::CountFlagged() const
{
    return (int)std::count_if(m_vFlags.begin(), m_vFlags.end(), [](int n) { return n != 0; });
}

int cCtrlListBase::RowCount() const
{
    int nRows = RecordCount() - m_nLeadingRows + (m_bAppendRow ? 1 : 0);
    return nRows > 0 ? nRows : 0;
}

void cCtrlListBase::AttachRows(cDialog* lpDialog, WORD nId, BOOL bMulti, BOOL bRowNumbers, int nMin, int nMax,
                               int nLeading, BOOL bAppendRow, BOOL bAllowNoSel)
{
    cControl::Attach(lpDialog, nId);
    m_bMulti = bMulti;
    m_nLeadingRows = nLeading;
    m_bAppendRow = bAppendRow;
    if (m_bMulti) {
        int nRows = RecordCount() + (m_bAppendRow ? 1 : 0) - m_nLeadingRows;
        if (nRows > 0) {
            m_vFlags.resize(nRows, 0);
        }
    }
    RemoveStyle(LBS_SORT);
    if (!m_lpfnSavedProc) {
        SubclassItem(LIST_PROP, ListCtrlProc);
        // The procedure reads its control from the user data: a property
        // costs a search at every message (tens of microseconds under Wine).
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, (LONG_PTR)GetPropA(m_hWnd, LIST_PROP));
    }
    m_bRowNumbers = bRowNumbers;
    m_nMinCount = nMin;
    m_nMaxCount = nMax;
    m_bAllowNoSel = bAllowNoSel || (nMin <= 0 && !bAppendRow);
    m_nCurRow = m_nSavedRow = m_nAnchorRow = -1;
    m_nTopRow = 0;
}

void cCtrlListBase::FitFlags()
{
    if (!m_bMulti) {
        return;
    }
    int nRows = RowCount();
    m_vFlags.resize(nRows, 0);
    m_vPrevFlags.resize(nRows, 0);
}

void cCtrlListBase::FlagOnly(int nRow)
{
    if (!m_bMulti) {
        return;
    }
    FitFlags();
    std::fill(m_vFlags.begin(), m_vFlags.end(), 0);
    if (nRow >= 0 && nRow < (int)m_vFlags.size()) {
        m_vFlags[nRow] = 1;
    }
    m_nAnchorRow = nRow;
}

std::vector<int> cCtrlListBase::ShownSelection() const
{
    int nRows = GetCount();
    std::vector<int> vShown((size_t)(nRows > 0 ? nRows : 0), 0);
    int nSelected = nRows > 0 ? (int)SendMessageA(m_hWnd, LB_GETSELCOUNT, 0, 0) : 0;
    if (nSelected > 0) {
        // One question for the whole selection instead of one per row: a
        // picture list has ten thousand rows.
        std::vector<int> vRows((size_t)nSelected);
        int nGot = (int)SendMessageA(m_hWnd, LB_GETSELITEMS, nSelected, (LPARAM)vRows.data());
        for (int i = 0; i < nGot; i++) {
            if (vRows[i] >= 0 && vRows[i] < nRows) {
                vShown[vRows[i]] = 1;
            }
        }
    }
    return vShown;
}

void cCtrlListBase::ApplyFlags(BOOL bFresh)
{
    std::vector<int> vShown = bFresh ? std::vector<int>((size_t)GetCount(), 0) : ShownSelection();
    int nFlags = std::min((int)m_vFlags.size(), (int)vShown.size());
    for (int i = 0; i < nFlags; i++) {
        if ((m_vFlags[i] != 0) != (vShown[i] != 0)) {
            SendMessageA(m_hWnd, LB_SETSEL, m_vFlags[i], i);
        }
    }
}

void cCtrlListBase::ApplyRows(BOOL bFresh)
{
    if (m_bMulti) {
        ApplyFlags(bFresh);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, m_nCurRow, 0);
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, m_nAnchorRow, 0);
    } else {
        SendMessageA(m_hWnd, LB_SETCURSEL, m_nCurRow, 0);
    }
    // Last: selecting scrolls the selected row into view, which would undo
    // the author's scrolling.
    SendMessageA(m_hWnd, LB_SETTOPINDEX, m_nTopRow, 0);
}

void cCtrlListBase::ReadSelection()
{
    m_nTopRow = (int)SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0);
    if (!m_bMulti) {
        m_nCurRow = GetCurSel();
        return;
    }
    std::vector<int> vShown = ShownSelection();
    int nRows = (int)vShown.size();
    m_vFlags.assign(vShown.begin(), vShown.end());
    m_vPrevFlags.resize((size_t)nRows, 0);
    m_nCurRow = GetCaretIndex();
    m_nAnchorRow = GetAnchorIndex();
    BOOL bFlagged = m_nCurRow >= 0 && m_nCurRow < nRows && m_vFlags[m_nCurRow];
    if (HasCurrentCopy() && !bFlagged) {
        auto it = std::find(m_vFlags.begin(), m_vFlags.end(), 1);
        if (it != m_vFlags.end()) {
            m_nCurRow = (int)(it - m_vFlags.begin());
            SendMessageA(m_hWnd, LB_SETCARETINDEX, m_nCurRow, 0);
            SendMessageA(m_hWnd, LB_SETANCHORINDEX, m_nCurRow, 0);
        }
    }
}

void cCtrlListBase::Select(int nRow, BOOL bLoad)
{
    m_nCurRow = nRow;
    if (nRow == -1 && !m_bAllowNoSel) {
        m_nCurRow = 0;
    }
    if ((unsigned)m_nCurRow >= (unsigned)RowCount()) {
        m_nCurRow = -1;
    }
    if (bLoad) {
        LoadCurrent();
    }
    if (!m_bMulti) {
        SendMessageA(m_hWnd, LB_SETCURSEL, m_nCurRow, 0);
        return;
    }
    if ((unsigned)m_nCurRow >= (unsigned)m_vFlags.size()) {
        // Past the flags: the last row, flagged too, so the list box and the
        // flags agree.
        m_nCurRow = (int)m_vFlags.size() - 1;
    }
    if (m_nCurRow >= 0) {
        m_vFlags[m_nCurRow] = 1;
    }
    SendMessageA(m_hWnd, LB_SETSEL, TRUE, m_nCurRow);
    SendMessageA(m_hWnd, LB_SETCARETINDEX, m_nCurRow, 0);
    m_nAnchorRow = m_nCurRow;
    SendMessageA(m_hWnd, LB_SETANCHORINDEX, m_nCurRow, 0);
}

void cCtrlListBase::SelectOnly(int nRow, BOOL bLoad)
{
    if (m_bMulti) {
        m_nCurRow = -1;
        SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)-1, 0);
        m_nAnchorRow = -1;
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)-1, 0);
        std::fill(m_vFlags.begin(), m_vFlags.end(), 0);
        SendMessageA(m_hWnd, LB_SETSEL, FALSE, -1);
    }
    Select(nRow, bLoad);
}

void cCtrlListBase::SelectNext(BOOL bNotify)
{
    int nNext = m_nCurRow + 1;
    if (m_bMulti) {
        std::fill(m_vFlags.begin(), m_vFlags.end(), 0);
        // A row past the flags is no row to flag: the failure path is no
        // answer to a click.
        if (nNext >= 0 && nNext < (int)m_vFlags.size()) {
            m_vFlags[nNext] = 1;
        }
        ApplyFlags(FALSE);
    }
    Select(nNext, bNotify);
}

void cCtrlListBase::SyncCount()
{
    int nRows = GetCount();
    if (m_bMulti) {
        if (!m_bAllowNoSel) {
            if (nRows < (int)m_vFlags.size()) {
                m_vFlags.resize(nRows);
                m_vPrevFlags.resize(nRows);
                if (CountFlagged() == 0 && !m_vFlags.empty()) {
                    m_vFlags[0] = 1;
                    m_nCurRow = 0;
                }
            }
            if (CountFlagged() == 0) {
                if (m_vFlags.size() == m_vPrevFlags.size()) {
                    m_vFlags = m_vPrevFlags;
                    m_nCurRow = m_nSavedRow;
                    if (CountFlagged() == 0 && !m_vFlags.empty()) {
                        m_vFlags[0] = 1;
                    }
                } else {
                    if (m_vFlags.empty()) {
                        m_vFlags.resize(1);
                    }
                    m_vFlags[0] = 1;
                    m_nCurRow = 0;
                }
                m_nAnchorRow = m_nCurRow;
            }
        }
        ApplyFlags(FALSE);
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, m_nAnchorRow, 0);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, m_nCurRow, 0);
        SendMessageA(m_hWnd, LB_SETTOPINDEX, m_nTopRow, 0);
        m_vPrevFlags = m_vFlags;
    } else {
        if (!m_bAllowNoSel) {
            if (m_nCurRow == -1) {
                m_nCurRow = m_nSavedRow == -1 ? 0 : m_nSavedRow;
            }
            if (m_nCurRow >= nRows) {
                m_nCurRow = 0;
            }
        }
        SendMessageA(m_hWnd, LB_SETCURSEL, m_nCurRow, 0);
        SendMessageA(m_hWnd, LB_SETTOPINDEX, m_nTopRow, 0);
    }
    m_nSavedRow = m_nCurRow;
    // The dialog switched redrawing off before routing the command.
    SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
}

void cCtrlListBase::OnKillFocus()
{
    SendMessageA(m_hWnd, LB_SETCURSEL, m_nCurRow, 0);
}

void cCtrlListBase::NumberRow(cString& strText, int nRow, int nDigits) const
{
    if (!m_bRowNumbers) {
        return;
    }
    cString strNumber;
    NumToStrZero<int>(strNumber, nRow + 1, nDigits);
    strNumber += ' ';
    strNumber += strText;
    strText.swap(strNumber);
}

void cCtrlListBase::OnKeyDown(WPARAM nKey, LPARAM lParam, BOOL bCtrl)
{
    for (int i = 0; i < LIST_COMMANDS; i++) {
        if (!m_anAccelIds[i] || nKey != COMMAND_KEYS[i]) {
            continue;
        }
        if (i < LIST_CLEAR && !bCtrl) {
            continue;
        }
        if (m_lpDialog && m_lpDialog->GetHandle()) {
            SendMessageA(m_lpDialog->GetHandle(), WM_COMMAND, m_anAccelIds[i], 0);
        }
    }
}

void cCtrlListBase::StoreAccelIds(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear,
                                  WORD nDelete)
{
    StoreIds(m_anAccelIds, { nCut, nCopy, nPaste, nAdd, nInsert, nClear, nDelete });
}

void cCtrlListBase::StoreMenuIds(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear,
                                 WORD nDelete)
{
    StoreIds(m_anMenuIds, { nCut, nCopy, nPaste, nAdd, nInsert, nClear, nDelete });
}

int cCtrlListBase::SetMenus(WORD nAccelTable, WORD nMenu, int nVariant, int nGroup)
{
    int bAccel = SetAccelIds(nAccelTable, nVariant, nGroup);
    int bMenu = SetMenuIds(nMenu, nVariant, nGroup);
    return bAccel && bMenu;
}

int cCtrlListBase::SetAccelIds(WORD nTable, int nVariant, int nGroup)
{
    if (m_lpDialog) {
        // The window list translates the table's keys for the dialog only
        // while the list box has the focus.
        m_lpDialog->AddAccelerator(m_hWnd, nTable);
    }
    const LISTIDS* lpIds = FindIds(ACCEL_IDS, nVariant, nGroup);
    if (!lpIds) {
        DebugErrorBox("アクセラレータのIDが用意されていません！");
        return 0;
    }
    StoreIds(m_anAccelIds, *lpIds);
    return 1;
}

int cCtrlListBase::SetMenuIds(WORD nMenu, int nVariant, int nGroup)
{
    HINSTANCE hInstance = m_hDialog ? (HINSTANCE)GetWindowLongPtrA(m_hDialog, GWLP_HINSTANCE) : nullptr;
    std::shared_ptr<cMenu> spMenu(new cMenu(LoadMenuA(hInstance, MAKEINTRESOURCEA(nMenu))));
    if (spMenu->IsValid()) {
        m_spMenu = spMenu;
        m_hPopupMenu = GetSubMenu(m_spMenu->Get(), 0);
    }
    const LISTIDS* lpIds = FindIds(MENU_IDS, nVariant, nGroup);
    if (!lpIds) {
        DebugErrorBox("ポップアップメニューのIDが用意されていません！");
        return 0;
    }
    StoreIds(m_anMenuIds, *lpIds);
    return 1;
}

int cCtrlListBase::RunCommand(int nCommand)
{
    switch (nCommand) {
    case LIST_CUT: return Cut() == 1;
    case LIST_COPY: return Copy() == 1;
    case LIST_PASTE: return Paste() == 1;
    case LIST_ADD: return AddNew() == 1;
    case LIST_INSERT: return InsertNew() == 1;
    case LIST_CLEAR: return ClearData() == 1;
    case LIST_DELETE: return Delete(-1, FALSE) == 1;
    default: return 0;
    }
}

int cCtrlListBase::RunCommandWithId(const WORD* lpIds, WPARAM wParam)
{
    WORD nId = LOWORD(wParam);
    if (!m_hWnd || GetFocus() != m_hWnd || nId == 0) {
        return 0;
    }
    for (int i = 0; i < LIST_COMMANDS; i++) {
        if (lpIds[i] == nId) {
            return RunCommand(i);
        }
    }
    return 0;
}

int cCtrlListBase::OnAccelCommand(WPARAM wParam)
{
    return RunCommandWithId(m_anAccelIds, wParam);
}

int cCtrlListBase::OnMenuCommand(WPARAM wParam)
{
    return RunCommandWithId(m_anMenuIds, wParam);
}

int cCtrlListBase::SelectAtPoint(const POINT* lpScreen)
{
    RECT rcWindow;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rcWindow) || !PtInRect(&rcWindow, *lpScreen)) {
        return 0;
    }
    m_nTopRow = (int)SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0);
    // The list box knows its rows' heights (they may vary); the point must
    // lie on a row, not below the last one.
    POINT pt = *lpScreen;
    ScreenToClient(m_hWnd, &pt);
    LRESULT nHit = SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM((short)pt.x, (short)pt.y));
    int nRow = (int)LOWORD(nHit);
    RECT rcRow;
    if (HIWORD(nHit) || nRow >= GetCount()
        || SendMessageA(m_hWnd, LB_GETITEMRECT, nRow, (LPARAM)&rcRow) == LB_ERR || !PtInRect(&rcRow, pt)) {
        return 0;
    }
    if (m_bMulti) {
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, nRow, 0);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, nRow, 0);
        int nRows = GetCount();
        m_vFlags.resize(nRows, 0);
        m_vPrevFlags.resize(nRows, 0);
        if (m_vFlags[nRow]) {
            // A row of the selection keeps the whole selection.
            SendMessageA(m_hWnd, LB_SETSEL, TRUE, nRow);
        } else {
            std::fill(m_vFlags.begin(), m_vFlags.end(), 0);
            m_vFlags[nRow] = 1;
            ApplyFlags(FALSE);
        }
    } else {
        SendMessageA(m_hWnd, LB_SETCURSEL, nRow, 0);
    }
    m_nCurRow = nRow;
    SetFocus(m_hWnd);
    LoadCurrent();
    SendMessageA(m_hDialog, WM_COMMAND, MAKEWPARAM(m_nId, LBN_SELCHANGE), 0);
    return 1;
}

LRESULT CALLBACK cCtrlListBase::ListCtrlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlListBase* lpList = (cCtrlListBase*)GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    if (!lpList) {
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
    WNDPROC lpfnSaved = lpList->m_lpfnSavedProc;
    switch (uMsg) {
    case WM_DESTROY:
        lpList->UnsubclassItem(hWnd, LIST_PROP);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        break;
    case WM_VSCROLL:
        // The top row before this step; the closing SB_ENDSCROLL leaves the last.
        lpList->m_nTopRow = (int)CallWindowProcA(lpfnSaved, hWnd, LB_GETTOPINDEX, 0, 0);
        break;
    default:
        break;
    }
    return CallWindowProcA(lpfnSaved, hWnd, uMsg, wParam, lParam);
}
