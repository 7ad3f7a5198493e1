// Message and error boxes of both programs. While the game's graphics layer
// runs full screen, boxes go through its own box so none opens behind it.
#pragma once
#include "framework/Base.h"

int MesBox(HWND hOwner, const char* lpText, const char* lpCaption, UINT uType);
// MesBox owned by the active window.
int MesBoxActive(const char* lpText, const char* lpCaption, UINT uType);
// A box captioned "エラー" with the text.
void ErrorBoxText(const char* lpText);
// A box captioned "エラー" with the formatted text (cut to 1023 bytes).
void ErrorBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
void ErrorBoxOwner(HWND hOwner, const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
// As ErrorBox, but only while the trace file is enabled.
void DebugErrorBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
// 1 when the user answers Yes to the quit question.
BOOL ConfirmQuit(HWND hOwner, BOOL bEnglish);

// Formats into a buffer of nSize bytes; text that does not fit is cut at a
// character boundary.
void FormatBoxTextV(char* lpOut, size_t nSize, const char* lpFormat, va_list ap);
