// Item IDs of the character flow page (also the nested flow editor). The
// navigation, inheritance and preview items are the other pages' IDs.
#pragma once
#include "CharaDataIds.h"

#define IDD_CHARA_FLOW 201

#define IDC_CF_OK 1000
#define IDC_CF_CANCEL 1001
#define IDC_CF_TEST 1046
#define IDC_CF_INHERIT 1024

#define IDC_CF_FLOWS 1082
#define IDC_CF_FLOW_INSERT 1066
#define IDC_CF_FLOW_DELETE 1067
#define IDC_CF_MEMO 1468
#define IDC_CF_ID 1096
#define IDC_CF_GROUP 1097
#define IDC_CF_TEST_ONLY 1416

#define IDC_CF_TIMING 1089
#define IDC_CF_TIMING_NOTE 1417
#define IDC_CF_TARGET_SET 1418
#define IDC_CF_TARGET_NO 1098

#define IDC_CF_CONDS 1086
#define IDC_CF_COND_INSERT 1083
#define IDC_CF_COND_EDIT 1084
#define IDC_CF_COND_DELETE 1085
#define IDC_CF_JUDGE 1087
#define IDC_CF_ONCE 1088

#define IDC_CF_KEYS 1094
#define IDC_CF_KEY_INSERT 1091
#define IDC_CF_KEY_EDIT 1092
#define IDC_CF_KEY_DELETE 1093
#define IDC_CF_KEY_EASE 1081
#define IDC_CF_KEY_EASE_SPIN 1090
#define IDC_CF_KEY_REPEAT 1433

#define IDC_CF_CMDS 1095
#define IDC_CF_CMD_INSERT 1068
#define IDC_CF_CMD_EDIT 1070
#define IDC_CF_CMD_DELETE 1069
