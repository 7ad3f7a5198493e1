// Waits of a test's thread that go on handling its messages: a window of
// this thread, or another thread that sends to one, is never left waiting
// on the test, and every wait is bounded.
#pragma once
#include "framework/Base.h"

#include <functional>

// Dispatches this thread's messages for nMs (one pass at least, so what
// the test just posted is handled even when the thread lost the whole span).
void Pump(DWORD nMs);
// Dispatches this thread's messages until done() holds or nMs pass; true
// when it held. done() is asked first, so a condition that already holds
// costs no wait.
bool PumpUntil(const std::function<bool()>& done, DWORD nMs);
