// Resource ids of the game program.
#pragma once

#define IDI_GAME 101
#define IDD_STARTUP 103

#define IDC_STARTUP_START 1000
#define IDC_STARTUP_CANCEL 1001
#define IDC_STARTUP_D3D 1002
#define IDC_STARTUP_DDRAW 1003
#define IDC_STARTUP_NOASK 1004
#define IDC_STARTUP_NOTE 1005
#define IDC_STARTUP_GROUP 1006

// The window-thread dialogs: ranking name, file selection host, replay save.
#define IDD_RANKING_NAME 102
#define IDD_FILE_SELECT 104
#define IDD_REPLAY_SAVE 105

#define IDC_RANK_OK 1000
#define IDC_RANK_CANCEL 1001
#define IDC_RANK_NAME 1003
#define IDC_RANK_LABEL 1007

#define IDC_REPLAY_CANCEL 1001
#define IDC_REPLAY_NOT_CLEARED 1002
#define IDC_REPLAY_CLEARED 1011
#define IDC_REPLAY_QUESTION 1012
