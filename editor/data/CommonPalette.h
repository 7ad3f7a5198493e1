// The project's common palette: three lists of definitions shared by all
// stages, kept in "data\\CommonPalette.cplt4". Its entries inherit from
// nothing. Both programs read it; under the game's read rules a too-short list
// is padded with default entries rather than from the project options.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdPaletteLists.h"

extern const char* const g_lpCommonPalettePath;

class cEdCommonPalette : public cRecord {
public:
    RECORD_LOAD_COPY(cEdCommonPalette)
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
    // This palette as the source of inheritance kind 1.
    void RegisterAsCommon();
};
