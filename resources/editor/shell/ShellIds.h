// Resource numbers of the editor shell, shared by its script and its code.
#pragma once

#define IDM_STAGE_EDITOR 128
#define IDM_PALETTE 168
#define IDD_NEW_STAGE 247
#define IDD_SHEET_MEASURE 285

#define IDM_FILE_NEW 40001
#define IDM_FILE_OPEN 40002
#define IDM_FILE_SAVE 40003
#define IDM_FILE_SAVE_AS 40004
#define IDM_FILE_TEST_PLAY 40005
#define IDM_FILE_EXIT 40006
#define IDM_FILE_IMPORT_PALETTE 40007
#define IDM_FILE_EXPORT_PALETTE 40008

#define IDC_NEW_MODE_KEEP 1201
#define IDC_NEW_MODE_EMPTY 1202
#define IDC_NEW_MODE_COMMON 1203
#define IDC_NEW_MODE_FILE 1204
#define IDC_NEW_TEMPLATE 1205
#define IDC_NEW_PALETTE_FILE 1206

// The stage editor's edit, tool, window and project commands.
#define IDM_EDIT_UNDO 40140
#define IDM_EDIT_REDO 40141
#define IDM_TOOL_PEN 40150
#define IDM_TOOL_LINE 40151
#define IDM_TOOL_RECT 40152
#define IDM_TOOL_FILL 40153
#define IDM_TOOL_EDIT 40154
#define IDM_LAYER_NEXT 40155
#define IDM_WINDOW_PALETTE_FIRST 40160 // six: common block, character, item; stage block, character, item
#define IDM_PROJECT_DATABASE 40063
#define IDM_PROJECT_OPTIONS 40062
#define IDM_STAGE_OPTIONS 40085
#define IDM_PROJECT_SYSTEM 40122
// The palette windows' menu.
#define IDM_PALETTE_COUNT 40088
#define IDM_PALETTE_MOVE 40089
#define IDM_PALETTE_EDIT_ENTRY 40090
