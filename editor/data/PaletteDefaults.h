// What the palettes share: the project's defaults that a too-short palette
// takes its second entry from, and the passes over a list of definitions.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/ReadRules.h"

// The project options' default definition of each kind.
const cEdBlock& GetDefaultPaletteEntry(const cEdBlock*);
const cEdChara& GetDefaultPaletteEntry(const cEdChara*);
const cEdItem& GetDefaultPaletteEntry(const cEdItem*);
// The source kind and flags the second entry of a stage palette of a type
// (PALETTE_TYPE_...) gets.
int GetDefaultStageSource(int nType);
cVector<BYTE> GetDefaultStageFlags(int nType);

// A list of fewer than two entries is made two long, entry 1 a copy of the
// project's default of its kind; 1 when it was. The game has no project
// options loaded: its entry 1 is a record with its class's defaults, and 0
// is returned (nothing more to set up).
template <class T>
BOOL EnsureSecondEntry(cVector<T>& v)
{
    if (v.size() >= 2) {
        return FALSE;
    }
    v.resize(2);
    if (IsGameReadRules()) {
        return FALSE;
    }
    v[1] = GetDefaultPaletteEntry((const T*)nullptr);
    return TRUE;
}

template <class T>
void ValidateEach(cVector<T>& v)
{
    for (auto& def : v) {
        def.Validate();
    }
}

template <class T>
void CheckPaletteRefsEach(cVector<T>& v)
{
    for (auto& def : v) {
        def.CheckPaletteRefs();
    }
}

template <class T>
void ValidateAndCheckEach(cVector<T>& v)
{
    for (auto& def : v) {
        def.Validate();
        def.CheckPaletteRefs();
    }
}
