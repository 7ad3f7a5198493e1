#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/PaletteDefaults.h"
#include "editor/data/StageGrid.h"

const char* const g_lpCommonPalettePath = "data\\CommonPalette.cplt4";

namespace {
// Entry 0 back to the empty definition, and no entry inheriting.
template <class T>
void ClearInheritance(cVector<T>& v)
{
    if (!v.empty()) {
        v[0].SetDefaults();
    }
    for (auto& def : v) {
        def.m_bbInherit.Fill(0);
    }
}
} // namespace

cEdCommonPalette::cEdCommonPalette()
{
    SetDefaults();
}

void cEdCommonPalette::DeclareFields(int nVersion)
{
    ClearFieldTables();
}

void cEdCommonPalette::SetDefaults()
{
    Clear();
    m_vBlock.Reset(1);
    m_vChara.Reset(1);
    m_vItem.Reset(1);
}

cEdPaletteLists cEdCommonPalette::GetPaletteLists()
{
    return { &m_vBlock, &m_vChara, &m_vItem };
}

void cEdCommonPalette::RegisterAsCommon()
{
    SetCommonPaletteLists(GetPaletteLists());
}

void cEdCommonPalette::Read(FILE* fp)
{
    cPaletteScope scope(SRC_COMMON, GetPaletteLists());
    cRecord::Read(fp);
    ReadVector(m_vBlock, fp);
    ReadVector(m_vChara, fp);
    ReadVector(m_vItem, fp);
    if (DataIsFailed(fp)) {
        return;
    }
    ClearInheritance(m_vBlock);
    ClearInheritance(m_vChara);
    ClearInheritance(m_vItem);
    Normalize();
}

void cEdCommonPalette::Write(FILE* fp)
{
    cPaletteScope scope(SRC_COMMON, GetPaletteLists());
    Normalize();
    cRecord::Write(fp);
    WriteVector(m_vBlock, fp);
    WriteVector(m_vChara, fp);
    WriteVector(m_vItem, fp);
}

void cEdCommonPalette::Normalize()
{
    EnsureSecondEntry(m_vBlock);
    EnsureSecondEntry(m_vChara);
    EnsureSecondEntry(m_vItem);
    ValidateAndCheckEach(m_vBlock);
    ValidateAndCheckEach(m_vChara);
    ValidateAndCheckEach(m_vItem);
}

void cEdCommonPalette::ValidateAll(BOOL bDeep)
{
    ValidateEach(m_vBlock);
    ValidateEach(m_vChara);
    ValidateEach(m_vItem);
    if (bDeep) {
        CheckPaletteRefsEach(m_vBlock);
        CheckPaletteRefsEach(m_vChara);
        CheckPaletteRefsEach(m_vItem);
    }
}
