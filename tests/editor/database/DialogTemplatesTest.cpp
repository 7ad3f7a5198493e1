// Every dialog template of the data editors and of the command dialogs their
// flow pages open: each control ID the windows bind exists with its class and
// style (a missing one would end the editor through the control lookup, or
// leave a value bound to nothing), and at the editor's dialog scale no control
// overlaps another, leaves its page or its group box, or cuts its text.
#include "framework/Base.h"
#include "editor/data/SheetSize.h"
#include "framework/Dialog.h"
#include "framework/PropSheet.h"
#include "framework/WindowList.h"
#include "resources/editor/database/CharaDataIds.h"
#include "resources/editor/database/BlockDataIds.h"
#include "resources/editor/database/ItemDataIds.h"
#include "resources/editor/database/CharaFlowIds.h"
#include "resources/editor/flow/CmdDialogIds.h"
#include "resources/editor/flow/CodeIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/GameIds.h"
#include "resources/editor/flow/GraphicIds.h"
#include "resources/editor/flow/MediaIds.h"
#include "resources/editor/flow/MoveIds.h"
#include "resources/editor/flow/ShotIds.h"
#include "resources/editor/flow/StatusIds.h"
#include "tests/editor/database/DatabaseTestIds.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

enum eKind { EDIT, UPDOWN, COMBO, PUSH, CHECK, STATIC, LIST, TRACKBAR };

struct CTRLSPEC {
    WORD nId;
    eKind nKind;
};

struct TEMPLATESPEC {
    WORD nDialog;
    std::vector<CTRLSPEC> vCtrls;
};

const std::vector<TEMPLATESPEC>& Templates()
{
    static const std::vector<TEMPLATESPEC> s_Templates = {
        { IDD_CHARA_BASIC,
          { { 1268, COMBO }, { 1269, COMBO },  { 1002, EDIT },   { 1256, COMBO },  { 1257, COMBO },  { 1261, EDIT },
            { 1262, UPDOWN }, { 1263, EDIT },  { 1264, UPDOWN }, { 1044, LIST },   { 1041, PUSH },   { 1042, PUSH },
            { 1043, PUSH },  { 1255, COMBO },  { 1051, CHECK },  { 1052, CHECK },  { 1259, EDIT },   { 1260, UPDOWN },
            { 1040, EDIT },  { 1045, UPDOWN }, { 1046, EDIT },   { 1047, UPDOWN }, { 1053, CHECK },  { 1048, EDIT },
            { 1049, UPDOWN }, { 1050, EDIT },  { 1054, UPDOWN }, { 1055, CHECK },  { 1024, CHECK },  { 1025, CHECK },
            { 1026, CHECK }, { 1027, CHECK },  { 1028, CHECK },  { 1029, CHECK },  { 1030, CHECK },  { 1031, CHECK },
            { 1032, CHECK }, { 1060, STATIC }, { 1021, PUSH },   { 1022, PUSH },   { 1023, STATIC }, { 1006, STATIC } } },
        { IDD_CHARA_GRAPHIC,
          { { 1254, COMBO }, { 1036, EDIT },   { 1037, UPDOWN }, { 1446, PUSH },   { 1038, EDIT },   { 1039, UPDOWN },
            { 1263, COMBO }, { 1256, EDIT },   { 1257, UPDOWN }, { 1258, COMBO },  { 1270, COMBO },  { 1452, COMBO },
            { 1186, CHECK }, { 1264, COMBO },  { 1179, COMBO },  { 1260, COMBO },  { 11040, EDIT },  { 1047, UPDOWN },
            { 1445, PUSH },  { 1059, CHECK },  { 1265, COMBO },  { 1261, COMBO },  { 1271, COMBO },  { 1262, COMBO },
            { 1266, COMBO }, { 1061, CHECK },  { 1267, COMBO },  { 1268, EDIT },   { 1269, UPDOWN }, { 1024, CHECK },
            { 1025, CHECK }, { 1026, CHECK },  { 1027, CHECK },  { 1028, CHECK },  { 1029, CHECK },  { 1030, CHECK },
            { 1031, CHECK }, { 1032, CHECK },  { 1033, CHECK },  { 1034, CHECK },  { 1035, CHECK },  { 11036, CHECK },
            { 1041, CHECK }, { 1060, STATIC }, { 1070, STATIC }, { 1021, PUSH },   { 1022, PUSH },   { 1023, STATIC },
            { 1006, STATIC } } },
        { IDD_CHARA_ABILITY,
          { { 1061, EDIT },  { 1062, UPDOWN }, { 1063, EDIT },   { 1064, UPDOWN }, { 1231, COMBO },  { 1065, EDIT },
            { 1066, UPDOWN }, { 1067, EDIT },  { 1068, UPDOWN }, { 1230, COMBO },  { 1081, EDIT },   { 1082, UPDOWN },
            { 1069, EDIT },  { 1070, UPDOWN }, { 1259, EDIT },   { 1260, UPDOWN }, { 1257, COMBO },  { 1078, COMBO },
            { 1180, CHECK }, { 1079, EDIT },   { 1080, UPDOWN }, { 1071, EDIT },   { 1072, UPDOWN }, { 1077, CHECK },
            { 1024, CHECK }, { 1025, CHECK },  { 1026, CHECK },  { 1027, CHECK },  { 1028, CHECK },  { 1029, CHECK },
            { 1030, CHECK }, { 1031, CHECK },  { 1032, CHECK },  { 1033, CHECK },  { 1034, CHECK },  { 1035, CHECK },
            { 11036, CHECK }, { 1060, STATIC }, { 1021, PUSH },  { 1022, PUSH },   { 1023, STATIC }, { 1006, STATIC } } },
        { IDD_CHARA_FLOW,
          { { 1082, LIST },  { 1066, PUSH },   { 1067, PUSH },   { 1468, EDIT },   { 1096, COMBO },  { 1097, COMBO },
            { 1416, CHECK }, { 1089, COMBO },  { 1417, STATIC }, { 1418, CHECK },  { 1098, COMBO },  { 1086, LIST },
            { 1083, PUSH },  { 1084, PUSH },   { 1085, PUSH },   { 1087, COMBO },  { 1088, CHECK },  { 1094, LIST },
            { 1091, PUSH },  { 1092, PUSH },   { 1093, PUSH },   { 1081, EDIT },   { 1090, UPDOWN }, { 1433, CHECK },
            { 1095, LIST },  { 1068, PUSH },   { 1070, PUSH },   { 1069, PUSH },   { 1024, CHECK },  { 1060, STATIC },
            { 1021, PUSH },  { 1022, PUSH },   { 1023, STATIC }, { 1000, PUSH },   { 1001, PUSH },   { 1046, PUSH },
            { 1006, STATIC } } },
        { IDD_BLOCK_PAGE,
          { { 1268, COMBO }, { 1269, COMBO },  { 1002, EDIT },   { 1044, LIST },   { 1041, PUSH },   { 1042, PUSH },
            { 1043, PUSH },  { 1255, COMBO },  { 1051, CHECK },  { 1254, COMBO },  { 1036, EDIT },   { 1037, UPDOWN },
            { 1446, PUSH },  { 1070, STATIC }, { 1038, EDIT },   { 1039, UPDOWN }, { 1181, CHECK },  { 1258, COMBO },
            { 1260, COMBO }, { 11040, EDIT },  { 1047, UPDOWN }, { 1445, PUSH },   { 1259, COMBO },  { 1262, COMBO },
            { 1263, COMBO }, { 1130, EDIT },   { 1087, UPDOWN }, { 1270, COMBO },  { 12640, COMBO }, { 1182, CHECK },
            { 1024, CHECK }, { 1025, CHECK },  { 1026, CHECK },  { 1027, CHECK },  { 1028, CHECK },  { 1029, CHECK },
            { 1030, CHECK }, { 1031, CHECK },  { 1032, CHECK },  { 1033, CHECK },  { 1034, CHECK },  { 1021, PUSH },
            { 1022, PUSH },  { 1023, STATIC }, { 1060, STATIC }, { 1006, STATIC } } },
        { IDD_ITEM_BASIC,
          { { 1268, COMBO }, { 1269, COMBO },  { 1024, CHECK },  { 1025, CHECK },  { 1026, CHECK },  { 1027, CHECK },
            { 1028, CHECK }, { 1029, CHECK },  { 1030, CHECK },  { 1031, CHECK },  { 1032, CHECK },  { 1002, EDIT },
            { 1044, LIST },  { 1041, PUSH },   { 1042, PUSH },   { 1043, PUSH },   { 1255, COMBO },  { 1051, CHECK },
            { 1040, EDIT },  { 1045, UPDOWN }, { 1048, EDIT },   { 1049, UPDOWN }, { 1254, COMBO },  { 1036, EDIT },
            { 1037, UPDOWN }, { 1446, PUSH },  { 1038, EDIT },   { 1039, UPDOWN }, { 1070, STATIC }, { 1256, EDIT },
            { 1257, UPDOWN }, { 1258, COMBO }, { 1260, COMBO },  { 11040, EDIT },  { 1047, UPDOWN }, { 1445, PUSH },
            { 1021, PUSH },  { 1022, PUSH },   { 1023, STATIC }, { 1060, STATIC }, { 1006, STATIC } } },
        { IDD_ITEM_GET,
          { { 1024, CHECK }, { 1025, CHECK },  { 1026, CHECK },  { 1027, CHECK },  { 1028, CHECK },  { 1266, COMBO },
            { 1265, COMBO }, { 1177, CHECK },  { 1131, COMBO },  { 1095, LIST },   { 1068, PUSH },   { 1070, PUSH },
            { 1069, PUSH },  { 1021, PUSH },   { 1022, PUSH },   { 1023, STATIC }, { 1060, STATIC }, { 1006, STATIC } } },
        { IDD_GRAPHIC_PICKER, { { 1006, STATIC } } },
        // The command dialogs the flow pages open.
        { IDD_CMD_GRAPHIC,
          { { 1254, COMBO }, { 1036, EDIT }, { 1037, UPDOWN }, { 1446, PUSH }, { 1038, EDIT }, { 1039, UPDOWN },
            { 1070, STATIC } } },
        { IDD_CMD_ANIME_SET, { { 1223, COMBO } } },
        { IDD_CMD_ANIME, { { 1263, COMBO }, { 1496, CHECK } } },
        { IDD_CMD_EFFECT,
          { { 1230, COMBO }, { 1232, COMBO }, { 1499, COMBO }, { 1206, EDIT }, { 1207, UPDOWN }, { 1210, EDIT },
            { 1211, UPDOWN }, { 1040, EDIT }, { 1045, UPDOWN }, { 1048, EDIT }, { 1049, UPDOWN }, { 1208, EDIT },
            { 1209, UPDOWN }, { 1231, CHECK } } },
        { IDD_CMD_CHARA_EFFECT, { { 1264, COMBO }, { 1178, COMBO }, { 1168, CHECK } } },
        { IDD_CMD_SCR_EFFECT, { { 1235, COMBO }, { 1178, COMBO }, { 1168, CHECK } } },
        { IDD_CMD_PICTURE,
          { { 1234, COMBO }, { 1460, CHECK }, { 1461, EDIT },   { 1462, UPDOWN }, { 1232, COMBO }, { 1499, COMBO },
            { 1206, EDIT },  { 1207, UPDOWN }, { 1210, EDIT },  { 1211, UPDOWN }, { 1040, EDIT },  { 1045, UPDOWN },
            { 1048, EDIT },  { 1049, UPDOWN }, { 1208, EDIT },  { 1209, UPDOWN }, { 1456, CHECK }, { 1181, CHECK },
            { 1233, COMBO }, { 1113, EDIT },   { 1114, UPDOWN }, { 1239, CHECK }, { 1231, CHECK } } },
        { IDD_CMD_SCREEN_COLOR,
          { { 1245, TRACKBAR }, { 1246, TRACKBAR }, { 1247, TRACKBAR }, { 1251, TRACKBAR }, { 1242, EDIT },
            { 1243, EDIT }, { 1244, EDIT }, { 1250, EDIT }, { 1249, STATIC }, { 1241, CHECK }, { 1113, EDIT },
            { 1114, UPDOWN }, { 1248, CHECK }, { 1208, EDIT }, { 1209, UPDOWN } } },
        { IDD_CMD_BACKGROUND, { { 1259, EDIT }, { 1260, UPDOWN }, { 1261, COMBO } } },
        { IDD_CMD_SOUND, { { 1131, COMBO }, { 1435, CHECK } } },
        { IDD_CMD_BGM, { { 11222, COMBO }, { 1168, CHECK }, { 1309, PUSH } } },
        { IDD_CMD_LOOP, { { 1183, EDIT }, { 1184, UPDOWN }, { 1261, EDIT }, { 1262, UPDOWN } } },
        { IDD_CMD_FLOW_OP,
          { { 11174, COMBO }, { 11175, COMBO }, { 1178, COMBO }, { 1096, COMBO }, { 1482, CHECK }, { 1255, COMBO },
            { 1044, LIST }, { 1041, PUSH }, { 1042, PUSH }, { 1043, PUSH } } },
        { IDD_CMD_WARP,
          { { 1127, COMBO }, { 1128, COMBO },  { 1122, EDIT },   { 1123, UPDOWN }, { 11240, EDIT }, { 11270, UPDOWN },
            { 1129, COMBO }, { 1151, COMBO },  { 1130, COMBO },  { 1397, CHECK },  { 1135, EDIT },  { 1136, UPDOWN },
            { 1137, EDIT },  { 1138, UPDOWN }, { 1144, CHECK },  { 1149, CHECK },  { 1388, EDIT },  { 1389, UPDOWN },
            { 1390, EDIT },  { 1391, UPDOWN }, { 1145, CHECK } } },
        { IDD_CMD_TARGET,
          { { 1483, COMBO }, { 1390, COMBO }, { 1391, COMBO },  { 1261, EDIT },  { 1262, UPDOWN }, { 1397, CHECK },
            { 1395, CHECK }, { 1263, EDIT },  { 1264, UPDOWN }, { 1398, CHECK }, { 1429, COMBO },  { 1477, EDIT },
            { 1478, UPDOWN }, { 1479, COMBO }, { 1392, CHECK }, { 1393, CHECK }, { 1396, CHECK },  { 1394, CHECK },
            { 1399, COMBO } } },
        { IDD_CMD_VANISH, { { 11175, COMBO }, { 1391, COMBO }, { 1261, EDIT }, { 1262, UPDOWN } } },
        { IDD_CMD_GET_ITEM, { { 1408, COMBO }, { 1409, COMBO }, { 1450, STATIC } } },
        { IDD_CMD_CODE, { { 1377, EDIT }, { 1045, COMBO }, { 1378, PUSH }, { 1049, COMBO }, { 1051, PUSH } } },
        { IDD_CMD_ARRANGE,
          { { 1473, COMBO }, { 1470, COMBO }, { 1174, COMBO }, { 1471, COMBO }, { 1472, COMBO }, { 1050, PUSH } } },
        { IDD_CMD_WAIT,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN } } },
        { IDD_CMD_LINE_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1126, COMBO },
            { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1122, EDIT }, { 1123, UPDOWN },
            { 11240, EDIT }, { 11270, UPDOWN }, { 1131, COMBO }, { 1440, STATIC }, { 1441, STATIC }, { 1143, CHECK },
            { 1139, EDIT }, { 1140, UPDOWN }, { 1141, EDIT }, { 1142, UPDOWN }, { 1264, COMBO }, { 1263, COMBO },
            { 1127, COMBO }, { 1128, COMBO }, { 1398, CHECK }, { 1129, COMBO }, { 1151, COMBO }, { 1397, CHECK },
            { 1135, EDIT }, { 1136, UPDOWN }, { 1137, EDIT }, { 1138, UPDOWN }, { 1144, CHECK }, { 1149, CHECK },
            { 1388, EDIT }, { 1389, UPDOWN }, { 1390, EDIT }, { 1391, UPDOWN }, { 1145, CHECK }, { 1146, CHECK },
            { 1147, CHECK }, { 1130, EDIT }, { 1132, UPDOWN }, { 1133, EDIT }, { 1134, UPDOWN }, { 1150, CHECK },
            { 1396, CHECK }, { 1148, CHECK }, { 1399, CHECK } } },
        { IDD_CMD_GROUND_TURN_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1126, COMBO },
            { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1122, EDIT }, { 1123, UPDOWN },
            { 11240, EDIT }, { 11270, UPDOWN }, { 1131, COMBO }, { 1440, STATIC }, { 1441, STATIC }, { 1143, CHECK },
            { 1139, EDIT }, { 1140, UPDOWN }, { 1141, EDIT }, { 1142, UPDOWN }, { 1264, COMBO }, { 1263, COMBO } } },
        { IDD_CMD_CIRCLE_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1264, COMBO },
            { 1144, CHECK }, { 1145, CHECK }, { 1146, CHECK }, { 1148, CHECK }, { 1399, CHECK }, { 1126, COMBO },
            { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1382, EDIT }, { 1383, UPDOWN },
            { 1384, EDIT }, { 1385, UPDOWN }, { 1124, EDIT }, { 1125, UPDOWN }, { 11241, EDIT }, { 11271, UPDOWN },
            { 1183, EDIT }, { 1184, UPDOWN }, { 1386, EDIT }, { 1387, UPDOWN }, { 1265, COMBO }, { 1263, COMBO } } },
        { IDD_CMD_CHARGE_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1126, COMBO },
            { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1122, EDIT }, { 1123, UPDOWN },
            { 11240, EDIT }, { 11270, UPDOWN }, { 1131, COMBO }, { 1440, STATIC }, { 1441, STATIC }, { 1143, CHECK },
            { 1139, EDIT }, { 1140, UPDOWN }, { 1141, EDIT }, { 1142, UPDOWN }, { 1264, COMBO }, { 1263, COMBO },
            { 1483, COMBO }, { 1135, EDIT }, { 1136, UPDOWN }, { 1137, EDIT }, { 1138, UPDOWN }, { 1144, CHECK },
            { 1388, EDIT }, { 1389, UPDOWN }, { 1390, EDIT }, { 1391, UPDOWN }, { 1145, CHECK }, { 1130, EDIT },
            { 1132, UPDOWN }, { 1133, EDIT }, { 1134, UPDOWN }, { 1150, CHECK }, { 1146, CHECK }, { 1148, CHECK },
            { 1399, CHECK } } },
        { IDD_CMD_HOMING_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1126, COMBO },
            { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1122, EDIT }, { 1123, UPDOWN },
            { 11240, EDIT }, { 11270, UPDOWN }, { 1131, COMBO }, { 1440, STATIC }, { 1441, STATIC }, { 1143, CHECK },
            { 1139, EDIT }, { 1140, UPDOWN }, { 1141, EDIT }, { 1142, UPDOWN }, { 1264, COMBO }, { 1263, COMBO },
            { 1483, COMBO }, { 1135, EDIT }, { 1136, UPDOWN }, { 1137, EDIT }, { 1138, UPDOWN }, { 1144, CHECK },
            { 1388, EDIT }, { 1389, UPDOWN }, { 1390, EDIT }, { 1391, UPDOWN }, { 1145, CHECK }, { 1146, CHECK },
            { 1148, CHECK }, { 1399, CHECK }, { 1169, EDIT }, { 1170, UPDOWN }, { 1171, EDIT }, { 1172, UPDOWN },
            { 1147, CHECK } } },
        { IDD_CMD_AVOID_EDGE_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1126, COMBO },
            { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1122, EDIT }, { 1123, UPDOWN },
            { 11240, EDIT }, { 11270, UPDOWN }, { 1131, COMBO }, { 1440, STATIC }, { 1441, STATIC }, { 1143, CHECK },
            { 1139, EDIT }, { 1140, UPDOWN }, { 1141, EDIT }, { 1142, UPDOWN }, { 1264, COMBO }, { 1263, COMBO },
            { 1128, COMBO }, { 1399, CHECK } } },
        { IDD_CMD_CANCEL_MOVE,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN } } },
        { IDD_CMD_TURN,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1127, COMBO },
            { 1263, COMBO }, { 1131, COMBO } } },
        { IDD_CMD_JUMP,
          { { 1178, COMBO }, { 1309, EDIT }, { 1310, UPDOWN }, { 1305, EDIT }, { 1306, UPDOWN }, { 1311, EDIT },
            { 1312, UPDOWN }, { 1307, EDIT }, { 1308, UPDOWN }, { 1263, COMBO }, { 1131, COMBO }, { 1435, CHECK } } },
        { IDD_CMD_SHOT,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1036, EDIT },
            { 1037, UPDOWN }, { 1446, PUSH }, { 1070, STATIC }, { 1147, CHECK }, { 1256, EDIT }, { 1257, UPDOWN },
            { 12641, COMBO }, { 1041, EDIT }, { 1042, EDIT }, { 1043, EDIT }, { 1051, UPDOWN }, { 1052, UPDOWN },
            { 1056, UPDOWN }, { 1136, COMBO }, { 1069, EDIT }, { 1071, UPDOWN }, { 1259, EDIT }, { 1260, UPDOWN },
            { 1128, COMBO }, { 1063, CHECK }, { 1484, COMBO }, { 1130, EDIT }, { 1132, UPDOWN }, { 1133, EDIT },
            { 1134, UPDOWN }, { 1158, CHECK }, { 11135, EDIT }, { 11136, UPDOWN }, { 1062, CHECK }, { 1040, EDIT },
            { 1045, UPDOWN }, { 1046, EDIT }, { 1047, UPDOWN }, { 1053, CHECK }, { 1048, EDIT }, { 1049, UPDOWN },
            { 1050, EDIT }, { 1054, UPDOWN }, { 1055, CHECK }, { 1263, COMBO }, { 1131, COMBO }, { 1435, CHECK },
            { 1261, EDIT }, { 1262, UPDOWN }, { 1148, CHECK }, { 1266, COMBO }, { 1265, COMBO }, { 1044, EDIT },
            { 1058, EDIT }, { 1060, EDIT }, { 1057, UPDOWN }, { 1059, UPDOWN }, { 1061, UPDOWN }, { 1483, COMBO },
            { 1064, CHECK }, { 1118, EDIT }, { 1119, UPDOWN }, { 1120, EDIT }, { 1121, UPDOWN }, { 1177, CHECK },
            { 1126, EDIT }, { 1127, UPDOWN }, { 1129, EDIT }, { 1135, UPDOWN }, { 1176, CHECK }, { 1122, EDIT },
            { 1123, UPDOWN }, { 11240, EDIT }, { 11270, UPDOWN }, { 1157, CHECK }, { 1393, CHECK }, { 1394, EDIT },
            { 1395, UPDOWN }, { 11241, EDIT }, { 11271, UPDOWN }, { 1146, CHECK }, { 1124, EDIT }, { 1125, UPDOWN },
            { 1149, CHECK }, { 1150, CHECK }, { 1159, CHECK }, { 1065, EDIT }, { 1066, UPDOWN }, { 1067, EDIT },
            { 1068, UPDOWN }, { 1230, COMBO }, { 1160, CHECK }, { 1231, COMBO }, { 1270, COMBO }, { 12640, COMBO } } },
        { IDD_CMD_SWORD,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1261, EDIT }, { 1262, UPDOWN }, { 1148, CHECK },
            { 1221, COMBO }, { 1266, COMBO }, { 1065, EDIT }, { 1066, UPDOWN }, { 1067, EDIT }, { 1068, UPDOWN },
            { 1230, COMBO }, { 1160, CHECK }, { 1231, COMBO }, { 1270, COMBO }, { 12640, COMBO }, { 1147, CHECK },
            { 1256, EDIT }, { 1257, UPDOWN }, { 1263, COMBO }, { 1131, COMBO }, { 1435, CHECK } } },
        { IDD_CMD_BLOCK_SUMMON,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1379, COMBO },
            { 1385, COMBO }, { 12641, COMBO }, { 1041, EDIT }, { 1042, EDIT }, { 1043, EDIT }, { 1051, UPDOWN },
            { 1052, UPDOWN }, { 1056, UPDOWN }, { 1069, EDIT }, { 1071, UPDOWN }, { 1128, COMBO }, { 1136, COMBO },
            { 1484, COMBO }, { 1040, EDIT }, { 1045, UPDOWN }, { 1053, CHECK }, { 1048, EDIT }, { 1049, UPDOWN },
            { 1055, CHECK }, { 1263, COMBO }, { 1131, COMBO }, { 1435, CHECK }, { 1129, COMBO }, { 1054, CHECK },
            { 1057, CHECK } } },
        { IDD_CMD_CHARA_SUMMON,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1379, COMBO },
            { 1385, COMBO }, { 12641, COMBO }, { 1041, EDIT }, { 1042, EDIT }, { 1043, EDIT }, { 1051, UPDOWN },
            { 1052, UPDOWN }, { 1056, UPDOWN }, { 1069, EDIT }, { 1071, UPDOWN }, { 1128, COMBO }, { 1136, COMBO },
            { 1484, COMBO }, { 1040, EDIT }, { 1045, UPDOWN }, { 1053, CHECK }, { 1048, EDIT }, { 1049, UPDOWN },
            { 1055, CHECK }, { 1263, COMBO }, { 1131, COMBO }, { 1435, CHECK }, { 1393, CHECK }, { 1394, EDIT },
            { 1395, UPDOWN }, { 1129, COMBO }, { 1261, EDIT }, { 1262, UPDOWN }, { 1382, CHECK }, { 1160, CHECK },
            { 1231, COMBO }, { 1381, CHECK } } },
        { IDD_CMD_ITEM_SUMMON,
          { { 1117, CHECK }, { 1113, EDIT }, { 1114, UPDOWN }, { 1115, EDIT }, { 1116, UPDOWN }, { 1379, COMBO },
            { 1385, COMBO }, { 12641, COMBO }, { 1041, EDIT }, { 1042, EDIT }, { 1043, EDIT }, { 1051, UPDOWN },
            { 1052, UPDOWN }, { 1056, UPDOWN }, { 1069, EDIT }, { 1071, UPDOWN }, { 1128, COMBO }, { 1136, COMBO },
            { 1484, COMBO }, { 1040, EDIT }, { 1045, UPDOWN }, { 1053, CHECK }, { 1048, EDIT }, { 1049, UPDOWN },
            { 1055, CHECK }, { 1263, COMBO }, { 1131, COMBO }, { 1435, CHECK }, { 1393, CHECK }, { 1394, EDIT },
            { 1395, UPDOWN } } },
        { IDD_CMD_STAGE_CLEAR,
          { { 1313, COMBO }, { 1314, EDIT }, { 1315, UPDOWN }, { 1247, EDIT }, { 1248, PUSH }, { 1438, CHECK },
            { 1320, EDIT }, { 1321, UPDOWN }, { 1322, EDIT }, { 1323, UPDOWN }, { 1324, COMBO }, { 1437, CHECK },
            { 1316, EDIT }, { 1317, UPDOWN }, { 1318, EDIT }, { 1319, UPDOWN }, { 1439, CHECK }, { 1440, CHECK } } },
        { IDD_CMD_GAME_WAIT,
          { { 1113, EDIT }, { 1114, UPDOWN } } },
        { IDD_CMD_MESSAGE,
          { { 1002, EDIT }, { 1235, CHECK }, { 1236, CHECK }, { 1115, EDIT }, { 1116, UPDOWN }, { 1046, COMBO },
            { 1378, PUSH }, { 1050, COMBO }, { 1051, PUSH }, { 1238, CHECK }, { 1237, CHECK }, { 1457, CHECK },
            { 1458, EDIT }, { 1459, UPDOWN }, { 1232, COMBO }, { 1499, COMBO }, { 1206, EDIT }, { 1207, UPDOWN },
            { 1210, EDIT }, { 1211, UPDOWN }, { 1040, EDIT }, { 1045, UPDOWN }, { 1048, EDIT }, { 1049, UPDOWN },
            { 1234, CHECK }, { 1456, CHECK }, { 1233, COMBO }, { 1113, EDIT }, { 1114, UPDOWN }, { 1239, CHECK },
            { 1231, CHECK } } },
        { IDD_CMD_STATUS,
          { { 11175, COMBO }, { 1400, COMBO }, { 1401, COMBO }, { 11176, COMBO }, { 1402, COMBO }, { 1405, PUSH },
            { 1174, COMBO }, { 11177, COMBO }, { 1403, EDIT }, { 1404, UPDOWN }, { 1048, EDIT }, { 1053, UPDOWN },
            { 1054, EDIT }, { 1055, UPDOWN }, { 11178, COMBO }, { 1176, COMBO }, { 11179, COMBO }, { 1051, COMBO },
            { 1052, PUSH }, { 1175, CHECK }, { 11180, COMBO }, { 1398, CHECK }, { 1399, CHECK }, { 1498, COMBO },
            { 1500, COMBO }, { 1499, COMBO }, { 1501, COMBO } } },
        { IDD_CMD_STATUS2,
          { { 11174, COMBO }, { 1173, COMBO }, { 1397, COMBO }, { 1492, CHECK }, { 1493, CHECK }, { 1494, STATIC },
            { 1495, STATIC } } },
    };
    return s_Templates;
}

INT_PTR CALLBACK PlainProc(HWND, UINT uMsg, WPARAM, LPARAM)
{
    return uMsg == WM_INITDIALOG;
}

std::string ClassOf(HWND hWnd)
{
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    std::string s = szClass;
    for (char& c : s) {
        c = (char)tolower((unsigned char)c);
    }
    return s;
}

// A page template made a child of a plain window, as the sheet makes it.
struct cTemplateWindow {
    explicit cTemplateWindow(WORD nId)
    {
        m_hParent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 900, 800, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        m_hDlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nId), m_hParent, PlainProc, 0);
    }
    ~cTemplateWindow()
    {
        if (m_hDlg) {
            DestroyWindow(m_hDlg);
        }
        DestroyWindow(m_hParent);
    }
    HWND m_hParent;
    HWND m_hDlg;
};

TEST(DialogTemplates, EveryBoundControlExistsWithItsClassAndStyle)
{
    for (const TEMPLATESPEC& t : Templates()) {
        cTemplateWindow w(t.nDialog);
        ASSERT_TRUE(w.m_hDlg) << t.nDialog;
        for (const CTRLSPEC& c : t.vCtrls) {
            HWND hItem = GetDlgItem(w.m_hDlg, c.nId);
            ASSERT_TRUE(hItem) << t.nDialog << " " << c.nId;
            DWORD nStyle = (DWORD)GetWindowLongA(hItem, GWL_STYLE);
            std::string strClass = ClassOf(hItem);
            switch (c.nKind) {
            case EDIT:
                EXPECT_EQ("edit", strClass) << c.nId;
                EXPECT_FALSE(nStyle & ES_NUMBER) << c.nId;
                break;
            case UPDOWN:
                EXPECT_EQ("msctls_updown32", strClass) << c.nId;
                EXPECT_FALSE(nStyle & (UDS_SETBUDDYINT | UDS_AUTOBUDDY)) << c.nId;
                break;
            case COMBO:
                EXPECT_EQ("combobox", strClass) << c.nId;
                EXPECT_EQ((DWORD)CBS_DROPDOWNLIST, nStyle & 3) << c.nId;
                EXPECT_FALSE(nStyle & CBS_SORT) << c.nId;
                break;
            case PUSH:
                EXPECT_EQ("button", strClass) << c.nId;
                EXPECT_EQ((DWORD)BS_PUSHBUTTON, nStyle & BS_TYPEMASK) << c.nId;
                break;
            case CHECK:
                EXPECT_EQ("button", strClass) << c.nId;
                EXPECT_EQ((DWORD)BS_AUTOCHECKBOX, nStyle & BS_TYPEMASK) << c.nId;
                break;
            case STATIC:
                EXPECT_EQ("static", strClass) << c.nId;
                break;
            case TRACKBAR:
                EXPECT_EQ("msctls_trackbar32", strClass) << c.nId;
                break;
            case LIST:
                EXPECT_EQ("listbox", strClass) << c.nId;
                EXPECT_TRUE(nStyle & LBS_EXTENDEDSEL) << c.nId;
                EXPECT_TRUE(nStyle & LBS_NOTIFY) << c.nId;
                EXPECT_FALSE(nStyle & LBS_SORT) << c.nId;
                break;
            }
        }
    }
}

TEST(DialogTemplates, CaptionsAndSizesInDialogUnits)
{
    struct {
        WORD nId;
        const wchar_t* lpCaption;
        int nWidth;
        int nHeight;
        BOOL bChild;
    } cases[] = {
        { IDD_CHARA_BASIC, L"1", 401, 381, TRUE },
        { IDD_CHARA_GRAPHIC, L"2", 401, 381, TRUE },
        { IDD_CHARA_ABILITY, L"3", 401, 381, TRUE },
        // Also the modal nested-flow editor; the sheet makes it a child.
        { IDD_CHARA_FLOW, L"4", 402, 415, FALSE },
        { IDD_BLOCK_PAGE, L"1", 351, 401, TRUE },
        { IDD_ITEM_BASIC, L"1", 351, 361, TRUE },
        { IDD_ITEM_GET, L"2", 351, 361, TRUE },
        { IDD_GRAPHIC_PICKER, L"グラフィック", 179, 301, FALSE },
    };
    for (const auto& c : cases) {
        cTemplateWindow w(c.nId);
        ASSERT_TRUE(w.m_hDlg);
        wchar_t szCaption[64] = L"";
        GetWindowTextW(w.m_hDlg, szCaption, 64);
        EXPECT_STREQ(c.lpCaption, szCaption) << c.nId;
        RECT rcUnits = { 0, 0, c.nWidth, c.nHeight };
        MapDialogRect(w.m_hDlg, &rcUnits);
        RECT rc;
        GetClientRect(w.m_hDlg, &rc);
        EXPECT_EQ(rcUnits.right, rc.right) << c.nId;
        EXPECT_EQ(rcUnits.bottom, rc.bottom) << c.nId;
        EXPECT_EQ(c.bChild, (GetWindowLongA(w.m_hDlg, GWL_STYLE) & WS_CHILD) != 0) << c.nId;
    }
}

} // namespace

// The editor's dialog scale, measured as the editor does on its start: the
// client size of a one-page sheet of a 262 x 157 page against 393 x 235.
void MeasureEditorScale(double* lpX, double* lpY)
{
    SetDialogScale(1.0, 1.0);
    cWindowList list;
    class cMeasurePage : public cDialog {
    public:
        explicit cMeasurePage(cWindowList* lpList) : cDialog(IDD_TEST_MEASURE, nullptr, WINDOW_KIND_PAGE, lpList) {}
        LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
        {
            return BaseProc(hWnd, uMsg, wParam, lParam);
        }
    } page(&list);
    cPropSheet* lpSheet = new cPropSheet(1, nullptr, &list);
    list.AddSheet(lpSheet, &lpSheet);
    lpSheet->AddPage(&page);
    *lpX = 1.0;
    *lpY = 1.0;
    if (lpSheet->Create()) {
        RECT rc = {};
        GetClientRect(lpSheet->GetCurrentPageWindow(), &rc);
        *lpX = SheetRate(393, rc.right);
        *lpY = SheetRate(235, rc.bottom);
    }
    lpSheet->Destroy();
    delete lpSheet;
}
