// The dialog template of the bound-control tests.
#pragma once
#define IDD_CTRL_TEST 9101
#define IDC_T_INT 201
#define IDC_T_INT_UD 202
#define IDC_T_SHORT 203
#define IDC_T_SHORT_UD 204
#define IDC_T_CHAR 205
#define IDC_T_BYTE 206
#define IDC_T_DOUBLE 207
#define IDC_T_DOUBLE_UD 208
#define IDC_T_NAME 209
#define IDC_T_CHECK 210
#define IDC_T_COMBO 211
#define IDC_T_PICTURE 212
#define IDC_T_BUTTON 213
#define IDC_T_TRACK 214
#define IDC_T_TRACKVAL 215
#define IDC_T_MISSING 299
