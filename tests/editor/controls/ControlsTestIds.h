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

// The record-list tests: a page with three lists, the media page's lists and
// an item sub-dialog.
#define IDD_LIST_TEST 9102
#define IDD_MEDIA_TEST 9103
#define IDD_ITEM_TEST 9104
#define IDC_L_MULTI 1160
#define IDC_L_SINGLE 1159
#define IDC_L_VAR 1161
#define IDC_L_NAME 1002
#define IDC_I_FRAME 1202
#define IDC_I_FRAME_UD 1203
#define IDC_I_TIME 1204
#define IDC_I_TIME_UD 1205
#define IDC_I_OK 1000
#define IDC_I_CANCEL 1001
#define IDC_M_BGM 1198
#define IDC_M_CHARA_BITMAP 1054
#define IDC_M_EFFECT 1158
#define IDC_M_EFFECT_FRAME 1206
#define IDC_M_CHARA_EFFECT 1157
#define IDC_M_PICTURE 1232
#define IDC_M_VOLUME 1491
#define IDC_M_VOLUME_VAL 1490
