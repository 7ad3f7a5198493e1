// The project's common palette: three lists of definitions shared by all
// stages, kept in one file. Its entries inherit from nothing.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdPaletteLists.h"

class cEdCommonPalette : public cRecord {
public:
    // Entry 0 of each is the empty definition.
    cVector<cEdBlock> m_vBlock;
    cVector<cEdChara> m_vChara;
    cVector<cEdItem> m_vItem;

    cEdCommonPalette();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    // Each list exactly one default entry.
    void SetDefaults();
    // At least two entries a list, each entry validated.
    void Normalize();
    void ValidateAll(BOOL bDeep);
    cEdPaletteLists GetPaletteLists();
};
