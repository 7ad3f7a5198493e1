// What the validation of commands checks their references against: the lengths
// of the project database's lists, the total time of a sword type, and the
// lengths of the palettes' lists. The project registers its database and
// palettes through one source; while none is registered there is nothing to
// check against and references are left as they are.
#pragma once
#include "framework/Base.h"
#include "editor/data/DatabaseLists.h"


// Palettes and their lists, as commands number them.
enum ePaletteSel {
    PALETTE_COMMON = 0,
    PALETTE_STAGE = 1,
};
enum ePaletteList {
    PALETTE_BLOCK = 0,
    PALETTE_CHARA = 1,
    PALETTE_ITEM = 2,
};

class cCmdRefSource {
public:
    virtual ~cCmdRefSource() {}
    virtual int GetListLength(int nList) const = 0;
    // The sum of the display times of the sword type's positions; called only
    // for a sword type inside its list.
    virtual long long GetSwordTypeTime(int nSwordType) const = 0;
    virtual int GetPaletteLength(int nPalette, int nList) const = 0;
};

// The source in use, or null; the caller keeps it alive while it is set.
// Setting it also gives shot records the length of its effect list.
void SetCmdRefSource(const cCmdRefSource* lpSource);
const cCmdRefSource* GetCmdRefSource();

// Whether nIndex lies inside the list (0 <= nIndex < length).
BOOL IsInList(const cCmdRefSource& src, int nList, int nIndex);
BOOL IsInPalette(const cCmdRefSource& src, int nPalette, int nList, int nIndex);
