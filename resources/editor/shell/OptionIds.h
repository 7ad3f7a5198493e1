// Dialogs of the project options, the edit and stage options, the system
// settings and the data-move dialog.
#pragma once

#define IDD_DATA_MOVE 138
#define IDC_MOVE_FIRST 1038
#define IDC_MOVE_FIRST_SPIN 1039
#define IDC_MOVE_LAST 1004
#define IDC_MOVE_LAST_SPIN 1012
#define IDC_MOVE_DEST 1005
#define IDC_MOVE_DEST_SPIN 1013
#define IDC_MOVE_OPERATION 1040
#define IDC_OPTION_PICTURE 1006
#define IDC_OPTION_OK 1000
#define IDC_OPTION_CANCEL 1001

// Project options: general page, inheritance defaults page.
#define IDD_PRJ_GENERAL 193
#define IDC_PRJ_DEF_BLOCK 1430
#define IDC_PRJ_DEF_CHARA 1431
#define IDC_PRJ_DEF_ITEM 1432
#define IDC_PRJ_AUTO_EXE 1373
#define IDC_PRJ_EXE_PATH 1372
#define IDC_PRJ_EXE_BROWSE 1371
#define IDC_PRJ_OLD_STAGE 1436
#define IDC_PRJ_BACKUP_ON_START 1502
#define IDC_PRJ_BACKUP_HOURS 1503
#define IDC_PRJ_BACKUP_HOURS_SPIN 1505
#define IDC_PRJ_BACKUP_NOTE 1507
#define IDD_PRJ_INHERIT 146
#define IDC_INH_BLOCK_NEW 1255
#define IDC_INH_BLOCK_COMMON 1304
#define IDC_INH_BLOCK_STAGE 1256
#define IDC_INH_CHARA_NEW 1266
#define IDC_INH_CHARA_COMMON 1305
#define IDC_INH_CHARA_STAGE 1267
#define IDC_INH_ITEM_NEW 1230
#define IDC_INH_ITEM_COMMON 1306
#define IDC_INH_ITEM_STAGE 1254

// Edit options and stage options.
#define IDD_EDIT_OPTIONS 194
#define IDD_STAGE_OPTIONS 195
#define IDC_STAGE_UNDO 1036
#define IDC_STAGE_UNDO_SPIN 1037
#define IDC_STAGE_WHEEL 1288
