// Error boxes asked for by the game's threads: the box is shown by the window
// thread, with the game paused for as long as it is open, never on the
// asking thread.
#pragma once
#include "framework/Base.h"

// Logs the text and shows it in a box captioned "エラー". On the window thread
// (or before the main window exists) the box opens at once; from any other
// thread the window thread is asked and the call returns once it is closed.
void GameErrorBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
// The box itself, on the calling thread (the window thread's request handler).
void ShowGameErrorBoxNow(const char* lpText);
// Replaces the box (tests record the text); null restores the real box.
typedef void (*LPGAMEBOXFUNC)(const char* lpText);
void SetGameErrorBoxFunc(LPGAMEBOXFUNC lpBox);
