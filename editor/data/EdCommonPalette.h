// The project's common palette: the block, character and item definitions that
// every stage can place or inherit from, kept in "data\\CommonPalette.cplt4".
// Entry 0 of each list is the empty entry; no entry inherits from anything.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"

extern const char* const g_lpCommonPalettePath;

// What both palettes of the game hold: at least two entries each.
const int MIN_PALETTE_ENTRIES = 2;

// A palette list from a file: its records, entry 0 reset to the empty entry.
template <class T>
void ReadPaletteList(cVector<T>& v, FILE* fp)
{
    cRecord::ReadVector(v, fp);
    if (!v.empty() && !DataIsFailed(fp)) {
        v[0].SetDefaults();
    }
}

// Each definition's own checks, then its references to palette entries.
template <class T>
void CheckDefinitions(cVector<T>& v)
{
    for (T& entry : v) {
        entry.Validate();
        entry.CheckPaletteRefs();
    }
}

// A short list gets default entries; every entry is checked.
template <class T>
void NormalizePaletteList(cVector<T>& v)
{
    if ((int)v.size() < MIN_PALETTE_ENTRIES) {
        v.resize(MIN_PALETTE_ENTRIES);
    }
    CheckDefinitions(v);
}

class cEdCommonPalette : public cRecord {
public:
    cVector<cEdBlock> m_vBlock;
    cVector<cEdChara> m_vChara;
    cVector<cEdItem> m_vItem;

    cEdCommonPalette();
    void SetDefaults();
    void DeclareFields(int nVersion) override { ClearFieldTables(); }
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    // Every list gets at least two entries; every entry is checked.
    void Normalize();
    // This palette as the source of inheritance kind 1.
    void RegisterAsCommon();
};
