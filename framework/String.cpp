#include "framework/Base.h"
#include "framework/String.h"

namespace {
const size_t FORMAT_BUFFER = 5120;
const char s_szEmpty[1] = "";

} // namespace

void FormatIntoV(char* lpBuf, size_t nSize, const char* lpFormat, va_list ap)
{
    if (!lpFormat) {
        lpFormat = "";
    }
    va_list ap2;
    va_copy(ap2, ap);
    int n = vsnprintf(nullptr, 0, lpFormat, ap2);
    va_end(ap2);
    if (n < 0) {
        lpBuf[0] = 0;
        return;
    }
    if ((size_t)n < nSize) {
        vsnprintf(lpBuf, nSize, lpFormat, ap);
        return;
    }
    // Too long for the buffer: format whole, then keep what fits without
    // splitting a double-byte character (only the whole text shows whether
    // the last byte kept is a lead byte).
    std::vector<char> full(n + 1);
    vsnprintf(full.data(), full.size(), lpFormat, ap);
    size_t nKeep = CutAtCharBoundary(full.data(), nSize - 1);
    memcpy(lpBuf, full.data(), nKeep);
    lpBuf[nKeep] = 0;
}

size_t CutAtCharBoundary(const char* lpText, size_t nMax)
{
    size_t i = 0;
    while (i < nMax && lpText[i]) {
        size_t nStep = IsDBCSLeadByteEx(932, (BYTE)lpText[i]) && lpText[i + 1] ? 2 : 1;
        if (i + nStep > nMax) {
            break;
        }
        i += nStep;
    }
    return i;
}

cString& cString::operator=(const cString& src)
{
    if (src.empty()) {
        clear();
    } else {
        std::string::operator=(src);
    }
    return *this;
}

const char* cString::Set(const char* lpText)
{
    if (!lpText) {
        clear();
        return nullptr;
    }
    std::string::assign(lpText);
    return c_str();
}

cString& cString::SetInt(int nValue)
{
    char szBuf[16];
    snprintf(szBuf, sizeof(szBuf), "%d", nValue);
    std::string::assign(szBuf);
    return *this;
}

const char* cString::GetStr() const
{
    return empty() ? s_szEmpty : c_str();
}

int cString::SyncLength()
{
    size_t nNul = find('\0');
    if (nNul != npos) {
        resize(nNul);
    }
    return (int)size();
}

const char* cString::FormatV(const char* lpFormat, va_list ap)
{
    char szBuf[FORMAT_BUFFER];
    FormatIntoV(szBuf, sizeof(szBuf), lpFormat, ap);
    return Set(szBuf);
}

const char* cString::Format(const char* lpFormat, ...)
{
    va_list ap;
    va_start(ap, lpFormat);
    const char* lp = FormatV(lpFormat, ap);
    va_end(ap);
    return lp;
}

void cString::AppendFormat(const char* lpFormat, ...)
{
    char szBuf[FORMAT_BUFFER];
    va_list ap;
    va_start(ap, lpFormat);
    FormatIntoV(szBuf, sizeof(szBuf), lpFormat, ap);
    va_end(ap);
    append(szBuf);
}

cString cString::Mid(int nStart, int nCount) const
{
    if (nStart < 0) {
        nCount += nStart;
        nStart = 0;
    }
    int nLen = (int)size();
    if (nStart >= nLen || nCount == 0) {
        return cString();
    }
    // A negative count, like a span past the end, stops at the end.
    if (nCount < 0 || nCount > nLen - nStart) {
        nCount = nLen - nStart;
    }
    return cString(substr(nStart, nCount));
}
