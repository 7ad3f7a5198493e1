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

// The graphic kinds of a definition (its m_cSheet, g_GraphicSheetTable):
// where its graphic number points.
enum eGraphicKind {
    GRAPHIC_KIND_BLOCK = 0,
    GRAPHIC_KIND_CHARA = 1,
    GRAPHIC_KIND_ITEM = 2,
    GRAPHIC_KIND_SHOT = 3,
    // A character special bitmap of the database: no sheet of cells.
    GRAPHIC_KIND_SPECIAL = 4,
};

// The sheets the editor draws and picks graphics from: the sheet of each
// kind that has one, then the marks, which no definition's kind names.
enum eGraphicSheet {
    SHEET_BLOCK = GRAPHIC_KIND_BLOCK,
    SHEET_CHARA = GRAPHIC_KIND_CHARA,
    SHEET_ITEM = GRAPHIC_KIND_ITEM,
    SHEET_SHOT = GRAPHIC_KIND_SHOT,
    SHEET_MARK = 4,
    SHEET_COUNT = 5,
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
