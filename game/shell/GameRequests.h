// The window thread's side of the requests: the idle hook that turns request
// flags into messages to itself, the handlers of the request messages, and the
// pausing of the worker threads around every modal dialog.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "game/media/DSound.h"

// The loaded sound slots (system sounds 0-16, database sound n at n + 16) and
// their descriptions, filled by start-up.
extern cVector<DSSOUNDDATA> g_vSoundSlots;
extern cVector<DSSOUNDINFO> g_vSoundInfos;

// Pauses the game loop and the nested frame-loop threads at their safe points
// (a thread waiting for the window thread counts as paused); the stage loader
// reads only its own file and runs on. Resume undoes one pause.
void SuspendWorkerThreads();
void ResumeWorkerThreads();

// The window thread's restore of a lost Direct3D device (the request of a
// failed present and of full-screen re-activation): the worker threads are
// held at their safe points around the reset; 0 when a worker did not stop
// or the device cannot be reset yet (the next request tries again).
int RestoreDeviceWithWorkersHeld();

// At most one flag request per call, in the order open stage, open replay,
// save replay; returns 1.
int OnIdleRequests();

// Handles a request message; FALSE when uMsg is none.
BOOL HandleWindowRequest(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT* lpResult);

// The game thread's request for the ranking-name dialog: returns once the
// window thread has closed it (or the window is gone).
void AskRankingName();
// The game's threads: the stage's music (BGM list index, 0 stops) with its
// play option, which the window thread reads beside the id it is sent.
void RequestStageBgm(int nId, int nOption);
