// Item IDs of the item data window's two pages. The navigation, inheritance,
// preview and appearance-condition items are the character pages' IDs.
#pragma once
#include "CharaDataIds.h"

#define IDD_ITEM_BASIC 202
#define IDD_ITEM_GET 203

// Page "1".
#define IDC_IT_SOURCE 1268
#define IDC_IT_ENTRY 1269
#define IDC_IT_UNUSED_INHERIT 1032
#define IDC_IT_NAME 1002
#define IDC_IT_CONDS 1044
#define IDC_IT_INSERT 1041
#define IDC_IT_EDIT 1042
#define IDC_IT_DELETE 1043
#define IDC_IT_JUDGE 1255
#define IDC_IT_ONCE 1051
#define IDC_IT_START_X 1040
#define IDC_IT_START_X_SPIN 1045
#define IDC_IT_START_Y 1048
#define IDC_IT_START_Y_SPIN 1049
#define IDC_IT_SHEET 1254
#define IDC_IT_GRAPHIC 1036
#define IDC_IT_GRAPHIC_SPIN 1037
#define IDC_IT_GRAPHIC_LIST 1446
#define IDC_IT_FRAME 1038
#define IDC_IT_FRAME_SPIN 1039
#define IDC_IT_Z 1256
#define IDC_IT_Z_SPIN 1257
#define IDC_IT_TRANSPARENT 1258
#define IDC_IT_MARK 1260
#define IDC_IT_MARK_NO 11040
#define IDC_IT_MARK_NO_SPIN 1047
#define IDC_IT_MARK_LIST 1445

// Page "2".
#define IDC_IT_GIANT 1266
#define IDC_IT_PICKUP 1265
#define IDC_IT_HEAD 1177
#define IDC_IT_SOUND 1131
#define IDC_IT_EFFECTS 1095
#define IDC_IT_EFFECT_INSERT 1068
#define IDC_IT_EFFECT_EDIT 1070
#define IDC_IT_EFFECT_DELETE 1069
