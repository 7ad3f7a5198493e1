#include "framework/Base.h"
#include "framework/Dbcs.h"

BOOL IsDbcsPair(const char* lpBytes)
{
    BYTE b0 = (BYTE)lpBytes[0];
    if (b0 == 0 || !IsDBCSLeadByteEx(932, b0)) {
        return FALSE;
    }
    BYTE b1 = (BYTE)lpBytes[1];
    return (b1 >= 0x40 && b1 <= 0x7E) || (b1 >= 0x80 && b1 <= 0xFC);
}

int CountChars(const char* lpText)
{
    int nCount = 0;
    for (const char* p = lpText; *p;) {
        if (IsDbcsPair(p)) {
            nCount++;
            p += 2;
            continue;
        }
        if (*p != '\n') {
            nCount++;
        }
        p++;
    }
    return nCount;
}

const char* FindLastSeparator(const char* lpText)
{
    // Scanning from the start is the only way to know which bytes are trail bytes.
    const char* lpLast = nullptr;
    for (const char* p = lpText; *p;) {
        if (IsDbcsPair(p)) {
            p += 2;
            continue;
        }
        if (*p == '\\') {
            lpLast = p;
        }
        p++;
    }
    return lpLast;
}
