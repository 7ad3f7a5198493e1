// The palette clipboard: one copied palette entry, kept with where it came
// from, pasted over another entry of a palette of the same kind.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/shell/EditBuffer.h"

// Copies entry nEntry of that kind's stage palette (bStage) or common palette.
BOOL CopyPaletteEntry(cEditBuffer& buf, const cEdStage& stage, int nKind, BOOL bStage, int nEntry);
// Pastes the clipboard's entry over entry nEntry (not entry 0, the empty
// definition) of a palette of its kind; the objects inheriting from it take
// the new values, and the palette is marked changed.
BOOL PastePaletteEntry(cEditBuffer& buf, cEdStage& stage, int nKind, BOOL bStage, int nEntry);
// Cuts entry nEntry (not entry 0): the clipboard holds it as a cut, and the
// next paste moves it to the entry pasted on.
BOOL CutPaletteEntry(cEditBuffer& buf, const cEdStage& stage, int nKind, BOOL bStage, int nEntry);
// Moves, copies or deletes a range of a palette list (the data-move step):
// the stage's references follow, inheritance is re-applied, the clipboard's
// entry is renumbered, the undo history cleared and the palette marked
// changed. A step on the common palette first carries the renumbering into
// the project's stage and stage palette files and writes the common palette
// with them; when that fails a box says why and nothing changes
// (PALETTE_MOVE_FILES_FAILED). The step's result (PALETTE_MOVE_...).
int MovePaletteRange(cEditBuffer& buf, cEdStage& stage, int nKind, BOOL bStage, int nOp, int nFirst, int nLast,
                     int nDest);
// The most definitions "データ数の変更" gives a palette list.
const int PALETTE_DATA_COUNT_MAX = 999;
// Makes a palette list hold nData definitions after its empty entry 0: new
// ones are the project's default of the kind (on the stage palette
// inheriting as the project options say), removed ones go as a deletion of
// the range does. FALSE for fewer than 1, or growing past the most.
BOOL SetPaletteDataCount(cEditBuffer& buf, cEdStage& stage, int nKind, BOOL bStage, int nData);
// The stage palette was replaced (another stage opened or made, a palette
// file imported): an entry taken from it no longer has its place there, so a
// cut is pasted as a copy and the index follows nothing.
void DetachStagePaletteClip(cEditBuffer& buf);
// Keeps the clipboard's entry index right when a palette gains or loses an
// entry: an entry inserted at or before it moves it up by one, one removed
// before it moves it down by one, its own removal empties the clipboard.
void OnPaletteEntryInserted(cEditBuffer& buf, int nKind, BOOL bStage, int nIndex);
void OnPaletteEntryRemoved(cEditBuffer& buf, int nKind, BOOL bStage, int nIndex);
