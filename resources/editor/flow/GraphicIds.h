// Resource numbers of the graphic, animation and effect command dialogs.
#pragma once
#define IDD_CMD_GRAPHIC 232
#define IDD_CMD_ANIME_SET 230
#define IDD_CMD_ANIME 227
#define IDD_CMD_EFFECT 234
#define IDD_CMD_CHARA_EFFECT 213
#define IDD_CMD_SCR_EFFECT 231

#define IDC_GR_KIND 1254
#define IDC_GR_NUMBER 1036
#define IDC_GR_NUMBER_UD 1037
#define IDC_GR_PICK 1446
#define IDC_GR_SHIFT 1038
#define IDC_GR_SHIFT_UD 1039
#define IDC_GR_PREVIEW 1070

#define IDC_AS_SET 1223
#define IDC_AN_ANIME 1263
#define IDC_AN_END 1496

#define IDC_EF_EFFECT 1230
#define IDC_EF_POS 1232
#define IDC_EF_UNIT 1499
#define IDC_EF_X 1206
#define IDC_EF_X_UD 1207
#define IDC_EF_Y 1210
#define IDC_EF_Y_UD 1211
#define IDC_EF_DX 1040
#define IDC_EF_DX_UD 1045
#define IDC_EF_DY 1048
#define IDC_EF_DY_UD 1049
#define IDC_EF_SCALE 1208
#define IDC_EF_SCALE_UD 1209
#define IDC_EF_PAUSE 1231

#define IDC_CE_EFFECT 1264
#define IDC_SE_EFFECT 1235
#define IDC_XE_RUN_TYPE 1178
#define IDC_XE_LOOP 1168
