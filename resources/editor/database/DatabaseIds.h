// Dialog and item IDs of the database window's pages and of the value input.
// The pages share the record-list buttons and the name and file items.
#pragma once

#define IDD_VALUE_INPUT 101
#define IDD_DB_SOUND 199
#define IDD_DB_BGM 220
#define IDD_DB_PICTURE 237

// The value input's edit and its up-down (OK and Cancel are 1000 and 1001).
#define IDC_VALUE_EDIT 1003
#define IDC_VALUE_SPIN 1004

// The record lists.
#define IDC_DB_SOUND_LIST 1057
#define IDC_DB_BGM_LIST 1198
#define IDC_DB_PICTURE_LIST 1232

#define IDC_DB_NAME 1002
#define IDC_DB_PATH 1003
#define IDC_DB_BROWSE 1055
#define IDC_DB_CLEAR 1056
#define IDC_DB_NEW 1066
#define IDC_DB_COUNT 11071
#define IDC_DB_SAME_NAME 14390
#define IDC_DB_PLAY 1309
#define IDC_DB_SOUND_NOTE 1455
#define IDC_DB_VOLUME_VAL 1490
#define IDC_DB_VOLUME 1491
