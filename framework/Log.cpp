#include "framework/Base.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"
#include "framework/String.h"

#include <mutex>
#include <string>

namespace {

// Every line is opened, written and closed as one step under this lock, so
// lines written from several threads never interleave or get lost.
std::mutex s_LogLock;
char s_szLogPath[MAX_PATH] = "";

struct TRACESTATE {
    char szPath[MAX_PATH];
    int nEnabled;
    BYTE bWritten;
};
TRACESTATE s_Trace = { "", 0, 0 };
BOOL s_bLogStrTraces = TRUE;
// While held (the system report is still being measured) lines wait here,
// so that they follow the report in the file.
BOOL s_bHeld = FALSE;
std::string s_Held;

BOOL AppendLog(const char* lpText, const char* lpEnd)
{
    std::lock_guard<std::mutex> lock(s_LogLock);
    if (s_szLogPath[0] == 0) {
        return FALSE;
    }
    if (s_bHeld) {
        s_Held += lpText;
        s_Held += lpEnd;
        return TRUE;
    }
    cStdFile fp(fopen(s_szLogPath, "rt+"));
    if (!fp.IsValid()) {
        return FALSE;
    }
    fseek(fp.Get(), 0, SEEK_END);
    fputs(lpText, fp.Get());
    fputs(lpEnd, fp.Get());
    return TRUE;
}

BOOL AppendLogLine(const char* lpText)
{
    return AppendLog(lpText, "\n");
}

} // namespace

BOOL SetLogFile(const char* lpPath)
{
    if (!lpPath || strlen(lpPath) >= MAX_PATH) {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(s_LogLock);
    cStdFile fp(fopen(lpPath, "wt"));
    if (!fp.IsValid()) {
        return FALSE;
    }
    fp.Reset();
    lstrcpynA(s_szLogPath, lpPath, MAX_PATH);
    return TRUE;
}

void HoldLogLines()
{
    std::lock_guard<std::mutex> lock(s_LogLock);
    s_bHeld = TRUE;
}

BOOL ReleaseLogLines(const char* lpFirst)
{
    std::string strText;
    {
        std::lock_guard<std::mutex> lock(s_LogLock);
        strText = std::string(lpFirst ? lpFirst : "") + s_Held;
        s_Held.clear();
        s_bHeld = FALSE;
    }
    return AppendLog(strText.c_str(), "");
}

const char* GetLogFile()
{
    return s_szLogPath;
}

BOOL WriteLog(const char* lpFormat, ...)
{
    std::vector<char> buf(5120);
    va_list ap;
    va_start(ap, lpFormat);
    int n = vsnprintf(buf.data(), buf.size(), lpFormat, ap);
    va_end(ap);
    if (n >= (int)buf.size()) {
        // A long line is written whole rather than cut.
        buf.resize(n + 1);
        va_start(ap, lpFormat);
        vsnprintf(buf.data(), buf.size(), lpFormat, ap);
        va_end(ap);
    } else if (n < 0) {
        buf[0] = 0;
    }
    return AppendLogLine(buf.data());
}

BOOL WriteLogStr(const char* lpText)
{
    BOOL bOk = AppendLogLine(lpText ? lpText : "");
    if (s_bLogStrTraces) {
        WriteTrace(lpText ? lpText : "");
    }
    return bOk;
}

BOOL WriteLogLine(const char* lpText)
{
    return AppendLogLine(lpText ? lpText : "");
}

BOOL AppendLogText(const char* lpText)
{
    return AppendLog(lpText ? lpText : "", "");
}

void SetLogStrTraces(BOOL bTraces)
{
    s_bLogStrTraces = bTraces;
}

BOOL WriteLogAndTraceV(char* lpText, size_t nSize, const char* lpFormat, va_list ap)
{
    FormatIntoV(lpText, nSize, lpFormat, ap);
    if (!AppendLogLine(lpText)) {
        return FALSE;
    }
    WriteTrace(lpText);
    return TRUE;
}

BOOL WriteLogAndTrace(const char* lpFormat, ...)
{
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    BOOL bOk = WriteLogAndTraceV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    return bOk;
}

void SetTraceFile(int nEnabled, const char* lpPath)
{
    std::lock_guard<std::mutex> lock(s_LogLock);
    s_Trace.nEnabled = nEnabled;
    lstrcpynA(s_Trace.szPath, lpPath ? lpPath : "", MAX_PATH);
}

BOOL IsTraceEnabled()
{
    std::lock_guard<std::mutex> lock(s_LogLock);
    return s_Trace.nEnabled != 0;
}

void WriteTrace(const char* lpText)
{
    std::lock_guard<std::mutex> lock(s_LogLock);
    if (!s_Trace.nEnabled) {
        return;
    }
    cStdFile fp(fopen(s_Trace.szPath, s_Trace.bWritten ? "at" : "wt"));
    if (!fp.IsValid()) {
        return;
    }
    s_Trace.bWritten = 1;
    fseek(fp.Get(), 0, SEEK_END);
    fputs(lpText ? lpText : "", fp.Get());
    fputs("\n", fp.Get());
}

void WriteTraceF(const char* lpFormat, ...)
{
    if (!IsTraceEnabled()) {
        return;
    }
    char szText[5120];
    va_list ap;
    va_start(ap, lpFormat);
    FormatIntoV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    WriteTrace(szText);
}
