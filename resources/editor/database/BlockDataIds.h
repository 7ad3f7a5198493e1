// Item IDs of the block data window's page. The navigation, inheritance,
// preview and appearance-condition items are the character pages' IDs.
#pragma once
#include "CharaDataIds.h"

#define IDD_BLOCK_PAGE 137

#define IDC_BK_SOURCE 1268
#define IDC_BK_ENTRY 1269
#define IDC_BK_NAME 1002
#define IDC_BK_CONDS 1044
#define IDC_BK_INSERT 1041
#define IDC_BK_EDIT 1042
#define IDC_BK_DELETE 1043
#define IDC_BK_JUDGE 1255
#define IDC_BK_ONCE 1051
#define IDC_BK_SHEET 1254
#define IDC_BK_GRAPHIC 1036
#define IDC_BK_GRAPHIC_SPIN 1037
#define IDC_BK_GRAPHIC_LIST 1446
#define IDC_BK_PREVIEW_2 1070
#define IDC_BK_FRAME 1038
#define IDC_BK_FRAME_SPIN 1039
#define IDC_BK_FRONT 1181
#define IDC_BK_TRANSPARENT 1258
#define IDC_BK_MARK 1260
#define IDC_BK_MARK_NO 11040
#define IDC_BK_MARK_NO_SPIN 1047
#define IDC_BK_MARK_LIST 1445
#define IDC_BK_TYPE 1259
#define IDC_BK_FORCE 1262
#define IDC_BK_ACTION 1263
#define IDC_BK_ACTION_X 1130
#define IDC_BK_ACTION_X_SPIN 1087
#define IDC_BK_ITEM_SOURCE 1270
#define IDC_BK_ITEM_ENTRY 12640
#define IDC_BK_SUMMON_LOCK 1182
