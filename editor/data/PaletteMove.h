// Moving, copying and deleting a range of palette entries in one step, and
// keeping the open stage's references to the entries on the definitions they
// named before: placed objects and stage-palette entries that inherit from a
// moved entry follow it, those that inherited from a deleted one stop.
#pragma once
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"

#include <vector>

enum ePaletteMoveOp {
    PALETTE_OP_MOVE = 0,    // "移動"
    PALETTE_OP_COPY = 1,    // "コピー＆挿入"
    PALETTE_OP_DELETE = 2,  // "削除"
};

// The fewest entries a palette list keeps: the empty entry 0 and one more.
const int PALETTE_MIN_ENTRIES = 2;

// The new order of a list: for each new place the old entry it holds, and
// whether it is a copy (a copy is a new definition nothing refers to yet).
struct PALETTEPLACE {
    int nFrom;
    bool bCopy;
};

enum ePaletteMoveResult {
    PALETTE_MOVE_DONE = 0,      // the plan holds the new order (it may equal the old)
    PALETTE_MOVE_BAD_RANGE = 1, // a position outside the list
    PALETTE_MOVE_TOO_FEW = 2,   // a deletion would leave fewer than PALETTE_MIN_ENTRIES
    PALETTE_MOVE_FILES_FAILED = 3, // the project's files could not follow (already said)
};

// The new order of a list of nCount entries for the operation on entries
// nFirst..nLast with destination nDest (1..nCount, counted before the
// removal). Entry 0 never moves; a last entry before the first changes nothing.
int PlanPaletteMove(int nCount, int nOp, int nFirst, int nLast, int nDest, std::vector<PALETTEPLACE>& vPlan);

// For each old entry its new number; -1 for a deleted one.
std::vector<int> PaletteRenumbering(int nCount, const std::vector<PALETTEPLACE>& vPlan);

template <class T>
void ApplyPalettePlan(cVector<T>& vList, const std::vector<PALETTEPLACE>& vPlan)
{
    cVector<T> vNew;
    vNew.reserve(vPlan.size());
    for (const PALETTEPLACE& place : vPlan) {
        vNew.push_back(vList[(size_t)place.nFrom]);
    }
    vList.swap(vNew);
}

// Renumbers the stage's references to entries of one list: nKind 0 block,
// 1 character, 2 item; bStage the stage palette (else the common palette).
// The references are the inheritance sources, a block's item and the
// commands that name an entry (summons, acquired items). Inheritance from a
// deleted entry is lost; a command naming one is treated as its palette check
// treats an entry past the end.
void RenumberPaletteRefs(cEdStage& stage, int nKind, BOOL bStage, const std::vector<int>& vNewIndex);
// The same for the common palette's own entries, after its list nKind moved
// (they name common entries only as far as the move is concerned: what they
// say of a stage palette holds for whichever stage plays them).
void RenumberCommonPaletteRefs(cEdCommonPalette& common, int nKind, const std::vector<int>& vNewIndex);
// Whether a renumbering leaves every entry where it was.
BOOL IsIdentityRenumbering(const std::vector<int>& vNewIndex);

// The whole step on the stage's palette list (bStage) or the common one,
// with the references renumbered and the inheritance re-applied. The result
// as PlanPaletteMove's; nothing changes unless PALETTE_MOVE_DONE. The
// renumbering goes to lpNewIndex when given.
int MovePaletteEntries(cEdStage& stage, cEdCommonPalette& common, int nKind, BOOL bStage, int nOp, int nFirst,
                       int nLast, int nDest, std::vector<int>* lpNewIndex = nullptr);
