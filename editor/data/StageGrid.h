// Setting a definition's inheritance source, and the scope in which a palette
// is the one that definitions inherit from.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdPaletteLists.h"

class cEdBlock;
class cEdChara;
class cEdItem;
class cEdStage;

// One screen, in cells: the scroll limits keep at least this much in view.
const int STAGE_SCREEN_WIDTH = 20;
const int STAGE_SCREEN_HEIGHT = 15;

// Calls f (x, y, index) for each cell of a stage's grid in row-major order:
// rows from the top, each row from the left.
template <class S, class F>
void ForEachGridCell(const S& stage, F f)
{
    for (int y = 0; y < stage.m_nHeight; y++) {
        for (int x = 0; x < stage.m_nWidth; x++) {
            f(x, y, stage.GetCellIndex(x, y));
        }
    }
}

// Sets the source (kind, index) and the flags of a definition and applies
// them; a source past the end of its palette list clears source and flags.
void SetInheritBlock(cEdBlock& def, int nType, int nKind, short sIndex, cVector<BYTE> flags);
void SetInheritChara(cEdChara& def, int nType, int nKind, short sIndex, cVector<BYTE> flags);
void SetInheritItem(cEdItem& def, int nType, int nKind, short sIndex, cVector<BYTE> flags);

// While it lives, the lists are the registered palette of the source kind
// (SRC_COMMON or SRC_STAGE); the registration before it comes back afterwards.
// A palette or stage read or written apart from the one being edited thereby
// inherits from, and is checked against, its own lists.
class cPaletteScope {
public:
    cPaletteScope(int nSrcKind, const cEdPaletteLists& lists);
    // The stage's own palette as the stage palette.
    explicit cPaletteScope(cEdStage& stage);
    ~cPaletteScope();
    cPaletteScope(const cPaletteScope&) = delete;
    cPaletteScope& operator=(const cPaletteScope&) = delete;

private:
    int m_nSrcKind;
    cEdPaletteLists m_Previous;
};
