// Log file, error trace and system report.
#pragma once
#include "framework/Base.h"

BOOL SetLogFile(const char* lpPath);
const char* GetLogFile();
// Until ReleaseLogLines, lines written to the log wait in memory (each write
// returns 1); ReleaseLogLines writes lpFirst, then the waiting lines in their
// order. 0 when the log cannot be opened then.
void HoldLogLines();
BOOL ReleaseLogLines(const char* lpFirst);
BOOL WriteLog(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
BOOL WriteLogStr(const char* lpText);
// Appends the text as it is and a line end, with no trace copy; 0 when the log
// cannot be opened.
BOOL WriteLogLine(const char* lpText);
// Appends a ready text as it is, with no line end added.
BOOL AppendLogText(const char* lpText);
BOOL WriteLogAndTrace(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
// Formats into lpText (nSize bytes, cut at a character boundary), writes the
// log line and traces it; FALSE (and no trace) when the log cannot be opened.
BOOL WriteLogAndTraceV(char* lpText, size_t nSize, const char* lpFormat, va_list ap);
void SetTraceFile(int nEnabled, const char* lpPath);
BOOL IsTraceEnabled();
void WriteTrace(const char* lpText);
void WriteTraceF(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));

// Whether WriteLogStr also traces the text: the editor's does, the game's does not.
void SetLogStrTraces(BOOL bTraces);

