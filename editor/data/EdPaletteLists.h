// The palettes in which the definitions look up their inheritance source: the
// project's common palette (source kind 1) and the palette of the stage being
// edited or played (source kind 2). Their owners register the three lists of
// each; while a palette is not registered there is nothing to look up or check
// against, and sources that name it are left as they are.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// Source kinds of a definition (m_cSrcKind).
enum {
    SRC_NONE = 0,
    SRC_COMMON = 1,
    SRC_STAGE = 2,
};

// The type numbers of the lists of a palette.
enum {
    PALETTE_TYPE_BLOCK = 0,
    PALETTE_TYPE_CHARA = 1,
    PALETTE_TYPE_ITEM = 2,
};

struct cEdPaletteLists {
    cVector<cEdBlock>* m_lpBlocks = nullptr;
    cVector<cEdChara>* m_lpCharas = nullptr;
    cVector<cEdItem>* m_lpItems = nullptr;

    BOOL IsRegistered() const { return m_lpBlocks && m_lpCharas && m_lpItems; }
    // The length of the list of a type; -1 when the palette is not registered.
    int GetLength(int nType) const;
    cVector<cEdBlock>* GetList(const cEdBlock*) const { return m_lpBlocks; }
    cVector<cEdChara>* GetList(const cEdChara*) const { return m_lpCharas; }
    cVector<cEdItem>* GetList(const cEdItem*) const { return m_lpItems; }
};

// The caller keeps the lists alive while they are registered; an empty
// cEdPaletteLists unregisters.
void SetCommonPaletteLists(const cEdPaletteLists& lists);
void SetStagePaletteLists(const cEdPaletteLists& lists);
// The palette of a source kind; an unregistered one for any other kind.
const cEdPaletteLists& GetPaletteLists(int nSrcKind);

// Whether an index names an entry of a list of nLength entries; a negative
// index counts as past the end.
inline BOOL IsListIndex(int nIndex, int nLength)
{
    return nIndex >= 0 && nIndex < nLength;
}
