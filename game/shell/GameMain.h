// The game program's entry: the log, the single running copy, the test-play
// recognition, the main window, start-up, the game loop thread and the window
// thread's message loop, and shutdown.
#pragma once
#include "framework/Base.h"

extern const char* const g_lpGameMutexName; // "ゲーム"

// The body of WinMain; returns the process exit code.
int GameMain(HINSTANCE hInstance, const char* lpCmdLine, int nCmdShow);

// The thread procedure of thGame.
unsigned __stdcall GameLoop(void* lpArg);
