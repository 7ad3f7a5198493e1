// Resource numbers of the command dialogs with a sound, and of the small ones.
#pragma once
#define IDD_CMD_TURN 263
#define IDD_CMD_JUMP 243
#define IDC_CMD_ANIME 1263
#define IDC_CMD_SOUND 1131
#define IDC_TURN_FACING 1127
#define IDC_JUMP_TYPE 1178
#define IDC_JUMP_MAX_SPEED 1309
#define IDC_JUMP_MAX_SPEED_UD 1310
#define IDC_JUMP_MAX_HEIGHT 1305
#define IDC_JUMP_MAX_HEIGHT_UD 1306
#define IDC_JUMP_MIN_SPEED 1311
#define IDC_JUMP_MIN_SPEED_UD 1312
#define IDC_JUMP_MIN_HEIGHT 1307
#define IDC_JUMP_MIN_HEIGHT_UD 1308
#define IDC_CMD_MUTE_OFF_SCREEN 1435
// The game wait and the sound effect.
#define IDD_CMD_GAME_WAIT 244
#define IDD_CMD_SOUND 228
