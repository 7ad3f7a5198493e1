// What the game shell shares with the scenes and the stage play: the start
// flags, the application state and the requests that other threads make of
// the window thread. Every flag is written by one thread and read by another.
#pragma once
#include "framework/Base.h"

// Requests to the window thread (WM_USER = 0x400).
enum eWindowRequest {
    WM_GAME_RANKING_NAME = WM_USER + 1,   // SendMessage; ranking-name dialog
    WM_GAME_OPEN_STAGE = WM_USER + 2,     // from the idle hook; file dialog, stage
    WM_GAME_OPEN_REPLAY = WM_USER + 3,    // from the idle hook; file dialog, replay open
    WM_GAME_SAVE_REPLAY = WM_USER + 4,    // from the idle hook; wParam = previous-play selector
    WM_GAME_SOUND = WM_USER + 5,          // SendMessage; wParam = sound slot
    WM_GAME_MUSIC = WM_USER + 6,          // SendMessage; wParam = music slot 0-6, lParam = BGM index for 6
    WM_GAME_REPLAY_QUESTION = WM_USER + 9, // SendMessage; wParam = previous-play selector
    WM_GAME_ERROR_BOX = WM_USER + 10,     // SendMessage; lParam = the box's text
    WM_GAME_MUSIC_SWITCH = WM_USER + 11,  // SendMessage; wParam = the options' music switch
    WM_GAME_RESTORE_DEVICE = WM_USER + 100, // SendMessage; Direct3D device reset
};

// 1 when the editor started the game for a test play (show command SW_SHOW).
extern std::atomic<int> g_bTestPlay;
// Set just before the game loop starts.
extern std::atomic<int> g_bGameStarted;
// The wParam of the last WM_ACTIVATEAPP: frames run only while it is 1.
extern std::atomic<int> g_bAppActive;
// Start-up played a single stage directly (the "FreeStage" stage or a test-play
// stage); the title screen clears it.
extern std::atomic<int> g_bSingleStage;
// That stage is the game's opening: the title follows it, no ranking and no
// automatic replay save.
extern std::atomic<int> g_bOpeningStage;

// Request flags that the window thread's idle hook turns into messages to itself.
struct GAMEREQUESTS {
    std::atomic<int> bOpenStage;
    std::atomic<int> bOpenReplay;
    std::atomic<int> bSaveReplay;
    std::atomic<int> nSaveReplayPrevious; // 0 = the play just finished, 1 = the one before
    std::atomic<int> bDone;
    std::atomic<int> nResult;             // 1 = a file was chosen and handled, 0 = cancelled
    std::atomic<int> bReplayQuestionDone;
    std::atomic<int> bRankingNameDone;
};
extern GAMEREQUESTS g_Requests;

// Worker threads: asks the window thread for one of the three flag requests
// and waits for it to be done; returns the request result. The wait counts as
// paused for the window thread's dialogs.
int AskWindowThread(std::atomic<int>& bRequest, int nPrevious = 0);
// Worker threads: SendMessage to the main window; the wait counts as paused.
LRESULT SendToWindowThread(UINT uMsg, WPARAM wParam, LPARAM lParam);
