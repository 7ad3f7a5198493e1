#include "framework/Base.h"
#include "tests/editor/database/DataWindowChecks.h"
#include "editor/database/DataContext.h"
#include "tests/editor/database/CharaTestSupport.h"

#include <gtest/gtest.h>

std::vector<EDITPLACE> EditPlaces(int nCellIndex, int nStageIndex, int nCommonIndex)
{
    // A placed object marks the stage and takes an undo step; an entry marks
    // its palette; the default marks nothing. A placed object inherits from
    // either palette, a stage entry from the common one, the others not at all.
    return {
        { EDIT_KIND_CELL, nCellIndex, TRUE, FALSE, 1, 3, TRUE },
        { EDIT_KIND_STAGE, nStageIndex, TRUE, FALSE, 0, 2, TRUE },
        { EDIT_KIND_COMMON, nCommonIndex, FALSE, TRUE, 0, 1, FALSE },
        { EDIT_KIND_DEFAULT, 0, FALSE, FALSE, 0, 1, FALSE },
    };
}

void ExpectCommitMarks(const EDITPLACE& place, int nUndoLayers)
{
    EXPECT_EQ(place.bStage, g_bStageModified) << place.nKind;
    EXPECT_EQ(place.bCommon, g_bCommonModified) << place.nKind;
    EXPECT_EQ(place.nUndo, g_TestHooks.nUndo) << place.nKind;
    if (place.nUndo) {
        EXPECT_EQ(nUndoLayers, g_TestHooks.nUndoLayers) << place.nKind;
    }
    g_bStageModified = g_bCommonModified = FALSE;
    g_TestHooks.nUndo = 0;
}

void ExpectNothingMarked(int nKind)
{
    EXPECT_FALSE(g_bStageModified) << nKind;
    EXPECT_FALSE(g_bCommonModified) << nKind;
    EXPECT_EQ(0, g_TestHooks.nUndo) << nKind;
}

void ExpectSources(HWND hPage, WORD nComboId, const EDITPLACE& place)
{
    EXPECT_EQ(place.nSources, (int)SendDlgItemMessageA(hPage, nComboId, CB_GETCOUNT, 0, 0)) << place.nKind;
    EXPECT_EQ(place.bSourceChoosable, IsWindowEnabled(GetDlgItem(hPage, nComboId))) << place.nKind;
}
