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
// Keeps the clipboard's entry index right when a palette gains or loses an
// entry: an entry inserted at or before it moves it up by one, one removed
// before it moves it down by one, its own removal empties the clipboard.
void OnPaletteEntryInserted(cEditBuffer& buf, int nKind, BOOL bStage, int nIndex);
void OnPaletteEntryRemoved(cEditBuffer& buf, int nKind, BOOL bStage, int nIndex);
