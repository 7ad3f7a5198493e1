// The string class of both programs: the standard string in code page 932.
#pragma once
#include "framework/Base.h"

class cString : public std::string {
public:
    cString() {}
    cString(const cString& src) : std::string(src) {}
    cString(const std::string& src) : std::string(src) {}
    cString(const char* lpText) : std::string(lpText ? lpText : "") {}

    cString& operator=(const cString& src);
    cString& operator=(const std::string& src) { std::string::operator=(src); return *this; }
    cString& operator=(const char* lpText) { Assign(lpText); return *this; }

    // Assigns the text and returns the string's characters; a null text empties
    // the string and returns null.
    const char* Set(const char* lpText);
    void Assign(const char* lpText) { std::string::assign(lpText ? lpText : ""); }
    cString& SetInt(int nValue);
    const char* CStr() const { return c_str(); }
    // Never null: an empty string gives a static empty text.
    const char* GetStr() const;
    BOOL IsEmpty() const { return empty(); }
    BOOL HasText() const { return !empty(); }
    int SyncLength();
    int GetLength() { return SyncLength(); }
    char GetAt(int nIndex) const { return (*this)[nIndex]; }
    // printf-style formatting; at most 5119 characters, cut at a character boundary.
    const char* Format(const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
    const char* FormatV(const char* lpFormat, va_list ap);
    void AppendFormat(const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
    // Count characters from nStart: a negative start is added to the count;
    // a count that is negative, or runs past the end, stops at the end.
    cString Mid(int nStart, int nCount) const;

    BOOL operator==(const cString& other) const { return lstrcmpA(GetStr(), other.GetStr()) == 0; }
    BOOL operator!=(const cString& other) const { return !(*this == other); }
};

// The length of the longest prefix of lpText, at most nMax bytes, that does not
// end inside a double-byte character of code page 932.
size_t CutAtCharBoundary(const char* lpText, size_t nMax);
// printf-style formatting into a buffer of nSize bytes; a text that does not
// fit is cut before the first character that would not fit whole.
void FormatIntoV(char* lpBuf, size_t nSize, const char* lpFormat, va_list ap);
