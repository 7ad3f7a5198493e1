// Waits of a test's thread that go on handling its messages: a window of
// this thread, or another thread that sends to one, is never left waiting
// on the test, and every wait is bounded.
#pragma once
#include "framework/Base.h"

#include <functional>

class cWindowList;

// Dispatches this thread's messages for nMs (one pass at least, so what
// the test just posted is handled even when the thread lost the whole span).
void Pump(DWORD nMs);
// The same through the window list's filter when one is given, as the
// editor's loop runs it: each pass posts the thread a message of its own,
// at which the list takes down a finished sheet.
void PumpFor(DWORD nMs, cWindowList* lpList = nullptr);
// Dispatches as PumpFor does until every key and click sent so far with
// SendInput, and what their handlers posted, has been handled (see
// WaitInputTaken); false after nMs.
bool WaitInputHandled(cWindowList* lpList = nullptr, DWORD nMs = 10000);
// Dispatches as PumpFor does until every message posted to this thread so
// far has been handled (see WaitPostedTaken); false after nMs.
bool WaitPostedHandled(cWindowList* lpList = nullptr, DWORD nMs = 10000);
// Dispatches as PumpFor does until done() holds; false after nMs.
bool PumpForUntil(const std::function<bool()>& done, cWindowList* lpList = nullptr, DWORD nMs = 10000);
// Dispatches this thread's messages until done() holds or nMs pass; true
// when it held. done() is asked first, so a condition that already holds
// costs no wait.
bool PumpUntil(const std::function<bool()>& done, DWORD nMs);
// The pixel at client point (x, y) of a window of this thread once what was
// posted to this thread has been handled and the window has painted what
// is waiting to be painted.
COLORREF PaintedPixel(HWND hWnd, int x, int y);
// Dispatches this thread's messages until done() holds, for as long as
// progress() keeps changing; false once it has stood still for nStallMs. For
// what another program does at its own pace (the frames it traces), so that
// a machine running it slowly only makes the wait longer.
bool PumpWhileProgressing(const std::function<bool()>& done, const std::function<size_t()>& progress,
                          DWORD nStallMs);
