#include "framework/Base.h"
#include "framework/CtrlEdit.h"
#include "framework/Dbcs.h"
#include "framework/Dialog.h"
#include "framework/ItemText.h"
#include "framework/String.h"

namespace {

const int DEFAULT_READ_LIMIT = 4096;
const int DEFAULT_LINE_LENGTH = 1024;
const int DEFAULT_LINE_COUNT = 32;
const char CRLF[] = "\r\n";

// Byte offset of the nChar-th character of a code-page-932 text.
int CharToByte(const std::string& strText, int nChar)
{
    size_t i = 0;
    for (int n = 0; n < nChar && i < strText.size(); n++) {
        i += IsDbcsPair(strText.c_str() + i) ? 2 : 1;
    }
    return (int)i;
}

// Characters before byte offset nByte.
int ByteToChar(const std::string& strText, int nByte)
{
    int n = 0;
    for (size_t i = 0; i < (size_t)nByte && i < strText.size(); n++) {
        i += IsDbcsPair(strText.c_str() + i) ? 2 : 1;
    }
    return n;
}

BOOL HasDoubleByte(const std::string& strText)
{
    for (size_t i = 0; i < strText.size(); i++) {
        if (IsDbcsPair(strText.c_str() + i)) {
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

// Where the system keeps edit text as UTF-16 (Wine does) the caret comes in
// characters, elsewhere in bytes; the rules here count bytes. The whole
// selection's end tells which.
BOOL cCtrlEdit::CaretInChars() const
{
    if (!m_hWnd) {
        return FALSE;
    }
    std::vector<char> vAll((size_t)GetWindowTextLengthA(m_hWnd) + 1, '\0');
    GetWindowTextA(m_hWnd, vAll.data(), (int)vAll.size());
    std::string strAll = vAll.data();
    if (!HasDoubleByte(strAll)) {
        return FALSE;
    }
    DWORD nStart = 0, nEnd = 0, nAllStart = 0, nAllEnd = 0;
    SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&nStart, (LPARAM)&nEnd);
    SendMessageA(m_hWnd, EM_SETSEL, 0, -1);
    SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&nAllStart, (LPARAM)&nAllEnd);
    SendMessageA(m_hWnd, EM_SETSEL, nStart, nEnd);
    return nAllEnd != strAll.size();
}

cCtrlEdit::cCtrlEdit()
    : m_lpText(nullptr), m_nReadLimit(0), m_bDbcs(0), m_nLineLength(0), m_nLineCount(0), m_bProgrammatic(0),
      m_nSelStart(0), m_nSelEnd(0)
{
    m_nKind = CTRL_EDIT;
}

int cCtrlEdit::MeasureText(const std::string& strText, BOOL bDbcs)
{
    return bDbcs ? CountChars(strText.c_str()) : (int)strText.size();
}

int cCtrlEdit::CountLines(const std::string& strText)
{
    if (strText.empty()) {
        return 0;
    }
    return (int)std::count(strText.begin(), strText.end(), '\n') + 1;
}

void cCtrlEdit::Attach(cDialog* lpDialog, const cEditParam* lpParam)
{
    m_nEditWord = 2;
    cControl::Attach(lpDialog, lpParam->nId);
    m_lpText = lpParam->lpText;
    m_nReadLimit = lpParam->nReadLimit ? lpParam->nReadLimit : DEFAULT_READ_LIMIT;
    m_nLineLength = lpParam->nLineLength ? lpParam->nLineLength : DEFAULT_LINE_LENGTH;
    m_nLineCount = lpParam->nLineCount ? lpParam->nLineCount : DEFAULT_LINE_COUNT;
    m_bDbcs = lpParam->bDbcs;
    std::string strText = m_lpText ? *m_lpText : std::string();
    WriteItem(strText);
    m_strAccepted = strText;
    m_bProgrammatic = 1;
    OnChange();
    m_bProgrammatic = 0;
}

int cCtrlEdit::ReadSize() const
{
    return m_bDbcs ? 2 * m_nReadLimit - 1 : m_nReadLimit;
}

// Reads at most ReadSize() - 1 bytes, never half a double-byte character. The
// item-text helper stops at 5119 bytes, which would cut a long message text.
void cCtrlEdit::ReadItem(std::string& strOut) const
{
    int nSize = std::max(1, ReadSize());
    std::vector<char> vBuf((size_t)nSize + 1, '\0');
    if (m_hWnd) {
        GetWindowTextA(m_hWnd, vBuf.data(), nSize + 1);
    }
    vBuf[CutAtCharBoundary(vBuf.data(), (size_t)nSize - 1)] = '\0';
    strOut = vBuf.data();
}

void cCtrlEdit::WriteItem(const std::string& strText)
{
    SetItemTextStr(m_hDialog, m_nId, strText);
}

void cCtrlEdit::DataToControl()
{
    if (m_lpText) {
        WriteItem(*m_lpText);
    }
}

void cCtrlEdit::ControlToData()
{
    // A control whose item the dialog lacks leaves its variable alone.
    if (m_lpText && m_hWnd && !IsDialogUpdating()) {
        ReadItem(*m_lpText);
    }
}

void cCtrlEdit::SetText(const char* lpText)
{
    WriteItem(lpText);
    m_strAccepted = lpText;
    m_bProgrammatic = 1;
    OnChange();
    m_bProgrammatic = 0;
}

void cCtrlEdit::GetText(std::string& strOut) const
{
    ReadItem(strOut);
}

size_t cCtrlEdit::FitLength(const std::string& strText, int nMax) const
{
    if (nMax < 0) {
        return 0;
    }
    if (!m_bDbcs) {
        // Never half a double-byte character, though lengths count bytes.
        return CutAtCharBoundary(strText.c_str(), std::min(strText.size(), (size_t)nMax));
    }
    size_t i = 0;
    int nCount = 0;
    while (i < strText.size()) {
        size_t nStep = IsDbcsPair(strText.c_str() + i) ? 2 : 1;
        int nWidth = strText[i] == '\n' ? 0 : 1;
        if (nCount + nWidth > nMax) {
            break;
        }
        nCount += nWidth;
        i += nStep;
    }
    return i;
}

// Backspace that joins a line to a previous one that is full already.
BOOL cCtrlEdit::RefuseBackspaceJoin(const std::string& strText, int nStart, int nEnd) const
{
    if (GetAsyncKeyState(VK_BACK) >= 0 || nStart != nEnd) {
        return FALSE;
    }
    if (m_strAccepted.size() != strText.size() + 2 || CountLines(strText) >= CountLines(m_strAccepted)) {
        return FALSE;
    }
    std::string strHead = m_strAccepted.substr(0, std::min((size_t)std::max(nEnd, 0), m_strAccepted.size()));
    size_t nFeed = strHead.rfind('\n');
    std::string strLast = nFeed == std::string::npos ? strHead : strHead.substr(nFeed);
    return Measure(strLast) >= m_nLineLength;
}

void cCtrlEdit::Wrap(std::string& strText, int& nStart, int& nEnd) const
{
    size_t nPos = 0;
    for (int nLine = 0; nLine < m_nLineCount; nLine++) {
        size_t nEol = strText.find(CRLF, nPos);
        size_t nLineEnd = nEol == std::string::npos ? strText.size() : nEol;
        std::string strLine = strText.substr(nPos, nLineEnd - nPos);
        if (Measure(strLine) <= m_nLineLength) {
            if (nEol == std::string::npos) {
                break;
            }
            nPos = nEol + 2;
            continue;
        }
        size_t nBreak = nPos + FitLength(strLine, m_nLineLength);
        strText.insert(nBreak, CRLF);
        if (nStart >= (int)nBreak) {
            nStart += 2;
        }
        if (nEnd >= (int)nBreak) {
            nEnd += 2;
        }
        // The moved bytes join the following line, which is checked next.
        size_t nMoved = nBreak + 2;
        size_t nJoin = strText.find(CRLF, nMoved);
        if (nJoin != std::string::npos) {
            strText.erase(nJoin, 2);
            for (int* lpSel : { &nStart, &nEnd }) {
                if (*lpSel >= (int)nJoin + 2) {
                    *lpSel -= 2;
                } else if (*lpSel > (int)nJoin) {
                    *lpSel = (int)nJoin;
                }
            }
        }
        nPos = nMoved;
    }
}

void cCtrlEdit::OnChange()
{
    if (m_bInChange) {
        return;
    }
    m_bInChange = 1;
    std::string strText;
    ReadItem(strText);
    DWORD nSelStart = 0, nSelEnd = 0;
    if (m_hWnd) {
        SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&nSelStart, (LPARAM)&nSelEnd);
    }
    int nStart = (int)nSelStart;
    int nEnd = (int)nSelEnd;
    BOOL bChars = CaretInChars();
    if (bChars) {
        nStart = CharToByte(strText, nStart);
        nEnd = CharToByte(strText, nEnd);
    }
    m_nSelStart = nStart;
    m_nSelEnd = nEnd;
    if (m_nLineCount > 0 || m_nLineLength > 0) {
        if (RefuseBackspaceJoin(strText, nStart, nEnd)) {
            strText = m_strAccepted;
        } else {
            if (m_nLineCount > 0) {
                Wrap(strText, nStart, nEnd);
            }
            BOOL bFits = TRUE;
            if (CountLines(strText) > m_nLineCount) {
                if (m_bProgrammatic) {
                    strText = m_strAccepted.substr(0, FitLength(m_strAccepted, m_nLineLength));
                    bFits = FALSE;
                } else {
                    // The user's edit is undone.
                    strText = m_strAccepted;
                    nStart = m_nSelStart;
                    nEnd = m_nSelEnd;
                }
            }
            if (bFits) {
                // The caret never sits between a line's CR and LF.
                if (nStart >= 0 && (size_t)nStart < strText.size() && strText[nStart] == '\n') {
                    nStart++;
                }
                if (nEnd >= 0 && (size_t)nEnd < strText.size() && strText[nEnd] == '\n') {
                    nEnd++;
                }
                nStart = std::max(0, std::min(nStart, (int)strText.size()));
                nEnd = std::max(0, std::min(nEnd, (int)strText.size()));
            }
        }
    }
    WriteItem(strText);
    if (!m_bProgrammatic && m_hWnd) {
        if (bChars) {
            nStart = ByteToChar(strText, nStart);
            nEnd = ByteToChar(strText, nEnd);
        }
        SendMessageA(m_hWnd, EM_SETSEL, (WPARAM)nStart, (LPARAM)nEnd);
    }
    m_strAccepted = strText;
    m_bInChange = 0;
}
