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
