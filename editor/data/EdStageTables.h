// The name tables of the stage settings; a stored choice is a row number.
#pragma once
#include "editor/data/OptionTable.h"

extern const cTextTable g_ScrollModeTable;
extern const cTextTable g_ResizeDirXTable;
extern const cTextTable g_ResizeDirYTable;
// Row i is hit-detection level i + 1.
extern const cTextTable g_HitLevelTable;
extern const cTextTable g_ShotPrecisionTable;
extern const cTextTable g_AreaPosTable;
extern const cTextTable g_AreaPosShortTable;
extern const cTextTable g_AreaDisplayTable;
// The same table as the distance condition's colours.
extern const cTextTable& g_AreaColorTable;
extern const cTextTable g_WheelDirectionTable;
