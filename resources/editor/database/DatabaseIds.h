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

// The world-chip page.
#define IDD_DB_WORLD_CHIP 283
#define IDC_DB_CHIP_LIST 1486
#define IDC_DB_CHIP_IMPASSABLE 1487
#define IDC_DB_CHIP_GRAPHIC 1488
#define IDC_DB_CHIP_GRAPHIC_SPIN 1489
#define IDC_DB_CHIP_PICTURE 1070

// The character special-bitmap page.
#define IDD_DB_CHARA_BITMAP 141
#define IDC_DB_CHARA_BITMAP_LIST 1054
#define IDC_DB_GIANT 14391
#define IDC_DB_GIANT_SIZE 1266

// The character-effect and screen-effect pages.
#define IDD_DB_CHARA_EFFECT 210
#define IDD_DB_SCREEN_EFFECT 235
#define IDC_DB_CHARA_EFFECT_LIST 1157
#define IDC_DB_SCREEN_EFFECT_LIST 1224
#define IDC_DB_EFFECT_KIND 1040
#define IDC_DB_EFFECT_NOTE 1455
#define IDC_DB_PARAM_1 1160
#define IDC_DB_PARAM_2 1161
#define IDC_DB_PARAM_3 1162
#define IDC_DB_PARAM_4 1169
#define IDC_DB_PARAM_5 1171
#define IDC_DB_PARAM_1_SPIN 1163
#define IDC_DB_PARAM_2_SPIN 1164
#define IDC_DB_PARAM_3_SPIN 1057
#define IDC_DB_PARAM_4_SPIN 1058
#define IDC_DB_PARAM_5_SPIN 1059
#define IDC_DB_PARAM_1_LABEL 1165
#define IDC_DB_PARAM_2_LABEL 1166
#define IDC_DB_PARAM_3_LABEL 1167
#define IDC_DB_PARAM_4_LABEL 1168
#define IDC_DB_PARAM_5_LABEL 1170
#define IDC_DB_SWATCH 1185

// The effect page and the effect-frame dialog.
#define IDD_DB_EFFECT 211
#define IDD_DB_EFFECT_FRAME 236
#define IDC_DB_EFFECT_LIST 1158
#define IDC_DB_CELL_WIDTH 11210
#define IDC_DB_CELL_HEIGHT 11211
#define IDC_DB_CELL_WIDTH_SPIN 11212
#define IDC_DB_CELL_HEIGHT_SPIN 11166
#define IDC_DB_ALLOW_ENLARGE 1225
#define IDC_DB_FRAME_LIST 1206
#define IDC_DB_FRAME_INSERT 1227
#define IDC_DB_FRAME_EDIT 1228
#define IDC_DB_FRAME_DELETE 1229
#define IDC_DB_FRAME_NUMBER 1202
#define IDC_DB_FRAME_NUMBER_SPIN 1203
#define IDC_DB_FRAME_TIME 1204
#define IDC_DB_FRAME_TIME_SPIN 1205
