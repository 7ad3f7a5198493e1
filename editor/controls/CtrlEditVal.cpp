#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"
#include "framework/Dbcs.h"
#include "framework/Dialog.h"

#include <climits>
#include "framework/ImeContext.h"

namespace {

const char EDITVAL_PROP[] = "CTRL_EDITVAL_CLASS";
const int TEXT_BUFFER = 1024;

} // namespace

long long KindMin(int nKind)
{
    static const long long s_Min[] = { SCHAR_MIN, 0, SHRT_MIN, 0, INT_MIN, 0 };
    return (nKind >= 0 && nKind < 6) ? s_Min[nKind] : -1;
}

long long KindMax(int nKind)
{
    static const long long s_Max[] = { SCHAR_MAX, UCHAR_MAX, SHRT_MAX, USHRT_MAX, INT_MAX, UINT_MAX };
    return (nKind >= 0 && nKind < 6) ? s_Max[nKind] : -1;
}

int CountDecimalsOf(double dStep)
{
    char szBuf[400];
    snprintf(szBuf, sizeof(szBuf), "%.10lf", dStep);
    size_t n = strlen(szBuf);
    int nDropped = 0;
    while (nDropped < 10 && n > 0 && szBuf[n - 1] == '0') {
        szBuf[--n] = '\0';
        nDropped++;
    }
    if (nDropped == 10 || (n > 0 && szBuf[n - 1] == '.')) {
        return 0;
    }
    const char* lpPoint = strchr(szBuf, '.');
    return lpPoint ? (int)strlen(lpPoint + 1) : 0;
}

std::string CleanNumberText(const char* lpText)
{
    std::string strOut;
    for (size_t i = 0; lpText[i];) {
        if (IsDbcsPair(lpText + i)) {
            i += 2;
            continue;
        }
        char c = lpText[i];
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && strOut.empty())) {
            strOut += c;
        }
        i++;
    }
    return strOut;
}

long long ParseSaturated(const char* lpText)
{
    const char* p = lpText;
    BOOL bNegative = FALSE;
    if (*p == '-' || *p == '+') {
        bNegative = *p == '-';
        p++;
    }
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        int d = *p - '0';
        if (n > (LLONG_MAX - d) / 10) {
            return bNegative ? LLONG_MIN : LLONG_MAX;
        }
        n = n * 10 + d;
    }
    return bNegative ? -n : n;
}

char FullWidthToAscii(const char* lpPair)
{
    static const char* s_Wide[] = { "１", "２", "３", "４", "５", "６", "７", "８", "９", "０", "－", "．" };
    static const char s_Ascii[] = "1234567890-.";
    for (int i = 0; i < 12; i++) {
        if (lpPair[0] == s_Wide[i][0] && lpPair[1] == s_Wide[i][1]) {
            return s_Ascii[i];
        }
    }
    return 0;
}

void SetUpDownRange(HWND hUpDown, long long nMin, long long nMax)
{
    if (hUpDown) {
        SendMessageA(hUpDown, UDM_SETRANGE32, (WPARAM)(int)nMin, (LPARAM)(int)nMax);
    }
}

void cCtrlEditValBase::Subclass()
{
    SubclassItem(EDITVAL_PROP, WndProc);
}

std::string cCtrlEditValBase::ReadText() const
{
    char szText[TEXT_BUFFER] = "";
    if (m_hWnd) {
        GetWindowTextA(m_hWnd, szText, sizeof(szText));
    }
    return szText;
}

void cCtrlEditValBase::WriteText(const std::string& strText)
{
    if (m_hWnd) {
        SetWindowTextA(m_hWnd, strText.c_str());
    }
}

LRESULT CALLBACK cCtrlEditValBase::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlEditValBase* lpCtrl = (cCtrlEditValBase*)GetPropA(hWnd, EDITVAL_PROP);
    if (!lpCtrl || !lpCtrl->m_lpfnSavedProc) {
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
    WNDPROC lpfnSaved = lpCtrl->m_lpfnSavedProc;
    switch (uMsg) {
    case WM_DESTROY:
        lpCtrl->UnsubclassItem(hWnd, EDITVAL_PROP);
        break;
    case WM_CHAR: {
        unsigned c = (unsigned)wParam;
        BOOL bPass = c == '-' || (c >= '0' && c <= '9') || (c == '.' && lpCtrl->m_bFloat) || (c >= 1 && c <= 31);
        if (!bPass) {
            return 0;
        }
        break;
    }
    case WM_IME_COMPOSITION: {
        cImeContext ime(hWnd);
        if (!(lParam & GCS_RESULTSTR) || !ime.Get()) {
            break;
        }
        // Full-width digits, minus and point are entered as their ASCII
        // counterparts; everything else of the result is dropped.
        char szResult[TEXT_BUFFER] = {};
        ImmGetCompositionStringA(ime.Get(), GCS_RESULTSTR, szResult, sizeof(szResult) - 1);
        for (size_t i = 0; szResult[i];) {
            if (IsDbcsPair(szResult + i)) {
                char c = FullWidthToAscii(szResult + i);
                if (c) {
                    SendMessageA(hWnd, WM_CHAR, (WPARAM)(unsigned char)c, 1);
                }
                i += 2;
            } else {
                i++;
            }
        }
        return 0;
    }
    default:
        break;
    }
    return CallWindowProcA(lpfnSaved, hWnd, uMsg, wParam, lParam);
}
