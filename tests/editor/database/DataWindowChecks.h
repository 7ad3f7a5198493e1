// The four places a data window edits (a placed cell, a stage palette entry,
// a common palette entry, the project default) and the checks the block,
// character and item windows' tests make of each: what OK marked, that Cancel
// marked nothing, and the inheritance sources the place offers.
#pragma once
#include "framework/Base.h"

#include <vector>

// One place: the editor kind, the entry opened there, what OK must mark (the
// stage, the common palette, the undo steps taken) and the inheritance-source
// lines the place offers and whether the source can be chosen.
struct EDITPLACE {
    int nKind;
    int nIndex;
    BOOL bStage;
    BOOL bCommon;
    int nUndo;
    int nSources;
    BOOL bSourceChoosable;
};

// The four places in kind order, opened on the entries given (the default
// on entry 0).
std::vector<EDITPLACE> EditPlaces(int nCellIndex, int nStageIndex, int nCommonIndex);

// What OK marked at the place, with an undo step of nUndoLayers where it
// takes one; then the marks and the undo count are cleared for the next case.
void ExpectCommitMarks(const EDITPLACE& place, int nUndoLayers);
// Nothing marked and no undo step taken (after Cancel).
void ExpectNothingMarked(int nKind);
// The source combo of the page offers the place's lines, choosable or not.
void ExpectSources(HWND hPage, WORD nComboId, const EDITPLACE& place);
