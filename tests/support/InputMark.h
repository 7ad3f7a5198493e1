// Input sent with SendInput, and messages posted, reach a thread late on a
// loaded machine, and their handlers may post more: a test waits until its
// thread has handled them, never a fixed time. Each wait runs the test's own
// step of its message loop (so a modal loop that a click opens runs inside
// a step, and the step returns when it ends).
#pragma once
#include "framework/Base.h"

#include <functional>

// Every key and click sent so far with SendInput has been taken and
// handled, and then what their handlers posted: steps run until no input
// is left in this thread's queue (under Wine SendInput has put it there
// when it returns), then as WaitPostedTaken. False after nMs.
bool WaitInputTaken(const std::function<void()>& pumpStep, DWORD nMs = 10000);
// Every message posted to this thread so far has been taken and handled:
// a marker is posted behind them (posted messages leave the queue in order)
// and steps run until the thread has taken it, in whatever loop, as a hook
// on its message retrieval sees, then once more. False after nMs.
bool WaitPostedTaken(const std::function<void()>& pumpStep, DWORD nMs = 10000);
