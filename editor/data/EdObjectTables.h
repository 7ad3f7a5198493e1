// The choice lists of the block, character and item definitions and of their
// data windows. A stored choice is a row number of its list (unless the list
// says otherwise), so the row order is part of the file formats.
#pragma once
#include "editor/data/OptionTable.h"

// Shared by the three definitions.
extern const cTextTable g_InheritSourceTable;       // a cell: none, common, stage
extern const cTextTable g_InheritSourceCommonTable; // a stage palette entry: none, common
extern const cTextTable g_InheritSourceNoneTable;   // a common palette entry: none
// The default definitions of the project options.
extern const cTextTable g_DefaultSourceCommonTable;
extern const cTextTable g_DefaultSourceStageTable;
extern const cTextTable g_JudgeTable;
extern const cTextTable g_GraphicSheetTable;
extern const cTextTable g_SwitchTable;
extern const cTextTable g_MarkTable;
// Stored as row + 1: 1 is normal size, n is n x n cells.
extern const cTextTable g_GiantTable;
extern const cTextTable g_ItemSourceTable;
extern const cTextTable g_ItemSourceCommonTable;
// The size of a giant character bitmap of the database.
extern const cTextTable g_GiantBmpTable;

// Graphic sheets.
enum {
    SHEET_BLOCK = 0,
    SHEET_CHARA = 1,
    SHEET_ITEM = 2,
    SHEET_SHOT = 3,
    SHEET_CHARA_EXC = 4,
};

// Blocks.
extern const cTextTable g_BlockTypeTable;
// Stored as row - 1: row 0 "なし" is 255.
extern const cTextTable g_DisabledForceTable;
extern const cTextTable g_BlockActionTable;

// Characters.
extern const cTextTable g_EffectRunTypeTable;
extern const cTextTable g_ControlTable;
extern const cTextTable g_FlightTable;
extern const cTextTable g_InvincibleTable;
extern const cTextTable g_SightTable;
extern const cTextTable g_BodyHitRangeTable;
extern const cTextTable g_ActionRangeTable;
extern const cTextTable g_ActionJudgeTable;

// Items.
extern const cTextTable g_PickupTypeTable;

// Puts the character lists in as the value labels of the character states
// that the state command and conditions offer; called once at start-up.
void InstallCharaStateLabels();
