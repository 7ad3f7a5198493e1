// Resource numbers of the flow, condition and command editors, shared by their
// scripts and their code.
#pragma once

// The command-kind chooser and the parameter dialogs built so far.
#define IDD_CMD_KIND 205
#define IDD_CMD_WAIT 207
#define IDD_CMD_CANCEL_MOVE 273
// Kind buttons: kinds 1-32 are 1267-1298, kinds 33-45 are 1300-1312.
#define IDC_CMD_KIND_FIRST 1267
#define IDC_CMD_KIND_LAST 1312
// Shared header controls of the parameter dialogs.
#define IDC_CMD_TIME 1113
#define IDC_CMD_TIME_UD 1114
#define IDC_CMD_CLONE 1115
#define IDC_CMD_CLONE_UD 1116
#define IDC_CMD_PARALLEL 1117
#define IDC_DLG_OK 1000
#define IDC_DLG_CANCEL 1001

// The condition-kind chooser and the seven condition dialogs.
#define IDD_COND_KIND 170
#define IDD_COND_COMMON_VAR 196
#define IDD_COND_STAGE_VAR 197
#define IDD_COND_CHARA_VAR 218
#define IDD_COND_STATUS 269
#define IDD_COND_STATUS2 274
#define IDD_COND_STATUS3 275
#define IDD_COND_DISTANCE 219
// Kind buttons 1-7.
#define IDC_COND_KIND_FIRST 1267
#define IDC_COND_KIND_LAST 1273

// Variable conditions.
#define IDC_COND_COMMON_VAR 1045
#define IDC_COND_VALUE 1046
#define IDC_COND_VALUE_UD 1047
#define IDC_COND_COMPARE 1048
#define IDC_COND_STAGE_VAR 1049
#define IDC_COND_RENAME 1050
#define IDC_COND_CHARA_VAR 1429
// Status condition 2 and 3.
#define IDC_COND_SUBJECT 11174
#define IDC_COND_ITEM 1173
#define IDC_COND_STATE_VALUE 1397
// Distance condition.
#define IDC_DIST_TARGET 1464
#define IDC_DIST_KIND 1049
#define IDC_DIST_VALUE 1183
#define IDC_DIST_VALUE_UD 1184
#define IDC_DIST_DOTS 1185
#define IDC_DIST_DOTS_UD 1186
#define IDC_DIST_INSIDE 1048
#define IDC_DIST_DISPLAY 1475
#define IDC_DIST_COLOR 1476
#define IDC_DIST_UNAPPEARED 1474
#define IDC_DIST_TRANSPARENT 1477

// The text input of a name.
#define IDD_INPUT_TEXT 102
#define IDC_INPUT_TEXT 1002

// The status condition.
#define IDC_CS_LEFT_TYPE 11175
#define IDC_CS_LEFT_SUBJECT 1400
#define IDC_CS_LEFT_ITEM 1401
#define IDC_CS_LEFT_SCOPE 11176
#define IDC_CS_LEFT_VAR 1402
#define IDC_CS_LEFT_RENAME 1405
#define IDC_CS_LEFT_COORD 1498
#define IDC_CS_LEFT_ANCHOR 1500
#define IDC_CS_COMPARE 1407
#define IDC_CS_RIGHT_TYPE 11177
#define IDC_CS_VALUE 1403
#define IDC_CS_VALUE_UD 1404
#define IDC_CS_RAND_MIN 1048
#define IDC_CS_RAND_MIN_UD 1053
#define IDC_CS_RAND_MAX 1054
#define IDC_CS_RAND_MAX_UD 1055
#define IDC_CS_RIGHT_SUBJECT 11178
#define IDC_CS_RIGHT_ITEM 1176
#define IDC_CS_RIGHT_SCOPE 11179
#define IDC_CS_RIGHT_VAR 1051
#define IDC_CS_RIGHT_RENAME 1052
#define IDC_CS_PERCENT 1175
#define IDC_CS_RIGHT_COORD 1499
#define IDC_CS_RIGHT_ANCHOR 1501

// The key-condition dialog.
#define IDD_KEY_COND 204
#define IDC_KEY_TIME_MIN 1038
#define IDC_KEY_TIME_MIN_UD 1039
#define IDC_KEY_SWAP 1108
#define IDC_KEY_TIME_MAX 1109
#define IDC_KEY_TIME_MAX_UD 1110
#define IDC_KEY_INFINITE 1111
#define IDC_KEY_JUDGE 1112
