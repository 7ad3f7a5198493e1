// Dialog and item IDs of the character data window's pages and of the
// graphic picker. Pages share the navigation and inheritance item IDs.
#pragma once

#define IDD_CHARA_GRAPHIC 200
#define IDD_CHARA_ABILITY 143
#define IDD_GRAPHIC_PICKER 276

// Every framework dialog's picture item (hidden by the pages, the picker's
// drawing surface).
#define IDC_DLG_PICTURE 1006

// Navigation of the palette kinds.
#define IDC_NAV_PREV 1021
#define IDC_NAV_NEXT 1022
#define IDC_NAV_NUMBER 1023

// The "継承→" check boxes, in page order.
#define IDC_INHERIT_1 1024
#define IDC_INHERIT_2 1025
#define IDC_INHERIT_3 1026
#define IDC_INHERIT_4 1027
#define IDC_INHERIT_5 1028
#define IDC_INHERIT_6 1029
#define IDC_INHERIT_7 1030
#define IDC_INHERIT_8 1031
#define IDC_INHERIT_9 1032
#define IDC_INHERIT_10 1033
#define IDC_INHERIT_11 1034
#define IDC_INHERIT_12 1035
#define IDC_INHERIT_13 11036
#define IDC_INHERIT_14 1041

// The preview pictures.
#define IDC_PREVIEW 1060
#define IDC_PREVIEW_2 1070

// Graphic page.
#define IDC_CG_SHEET 1254
#define IDC_CG_GRAPHIC 1036
#define IDC_CG_GRAPHIC_SPIN 1037
#define IDC_CG_GRAPHIC_LIST 1446
#define IDC_CG_SHIFT 1038
#define IDC_CG_SHIFT_SPIN 1039
#define IDC_CG_ANIMESET 1263
#define IDC_CG_Z 1256
#define IDC_CG_Z_SPIN 1257
#define IDC_CG_TRANSPARENT 1258
#define IDC_CG_INIT_EFFECT 1270
#define IDC_CG_INIT_EFFECT_TYPE 1452
#define IDC_CG_INIT_EFFECT_LOOP 1186
#define IDC_CG_DEATH_EFFECT 1264
#define IDC_CG_DEATH_EFFECT_TYPE 1179
#define IDC_CG_MARK_KIND 1260
#define IDC_CG_MARK 11040
#define IDC_CG_MARK_SPIN 1047
#define IDC_CG_MARK_LIST 1445
#define IDC_CG_FIXED_DIR 1059
#define IDC_CG_FLIGHT 1265
#define IDC_CG_INVINCIBLE 1261
#define IDC_CG_INVINCIBLE_EFFECT 1271
#define IDC_CG_BLOCK 1262
#define IDC_CG_GIANT 1266
#define IDC_CG_SCROLL_SYNC 1061
#define IDC_CG_SIGHT 1267
#define IDC_CG_SIGHT_RANGE 1268
#define IDC_CG_SIGHT_RANGE_SPIN 1269

// Ability page.
#define IDC_CA_HP 1061
#define IDC_CA_HP_SPIN 1062
#define IDC_CA_SP 1063
#define IDC_CA_SP_SPIN 1064
#define IDC_CA_BODY_RANGE 1231
#define IDC_CA_BODY_POWER 1065
#define IDC_CA_BODY_POWER_SPIN 1066
#define IDC_CA_BODY_IMPACT 1067
#define IDC_CA_BODY_IMPACT_SPIN 1068
#define IDC_CA_BODY_EFFECT 1230
#define IDC_CA_DEFENCE 1081
#define IDC_CA_DEFENCE_SPIN 1082
#define IDC_CA_IMPACT_RESIST 1069
#define IDC_CA_IMPACT_RESIST_SPIN 1070
#define IDC_CA_STOP_EASE 1259
#define IDC_CA_STOP_EASE_SPIN 1260
#define IDC_CA_ACT_RANGE 1257
#define IDC_CA_ACT_JUDGE 1078
#define IDC_CA_GROUP_ON 1180
#define IDC_CA_GROUP_NO 1079
#define IDC_CA_GROUP_NO_SPIN 1080
#define IDC_CA_SCORE 1071
#define IDC_CA_SCORE_SPIN 1072
#define IDC_CA_CARRY_ITEM 1077
