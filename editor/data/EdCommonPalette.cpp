#include "framework/Base.h"
#include "editor/data/EdCommonPalette.h"

const char* const g_lpCommonPalettePath = "data\\CommonPalette.cplt4";

namespace {
// No entry of the common palette inherits.
template <class T>
void ClearInheritFlags(cVector<T>& v)
{
    for (T& entry : v) {
        entry.m_bbInherit.Fill(0);
    }
}
} // namespace

cEdCommonPalette::cEdCommonPalette()
{
    DeclareFields(DATA_VERSION);
    SetDefaults();
}

void cEdCommonPalette::SetDefaults()
{
    Clear();
    m_vBlock.Reset(1);
    m_vChara.Reset(1);
    m_vItem.Reset(1);
}

void cEdCommonPalette::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadPaletteList(m_vBlock, fp);
    ReadPaletteList(m_vChara, fp);
    ReadPaletteList(m_vItem, fp);
    if (DataIsFailed(fp)) {
        return;
    }
    ClearInheritFlags(m_vBlock);
    ClearInheritFlags(m_vChara);
    ClearInheritFlags(m_vItem);
    Normalize();
}

void cEdCommonPalette::Write(FILE* fp)
{
    Normalize();
    cRecord::Write(fp);
    WriteVector(m_vBlock, fp);
    WriteVector(m_vChara, fp);
    WriteVector(m_vItem, fp);
}

void cEdCommonPalette::Normalize()
{
    NormalizePaletteList(m_vBlock);
    NormalizePaletteList(m_vChara);
    NormalizePaletteList(m_vItem);
}

void cEdCommonPalette::RegisterAsCommon()
{
    cEdPaletteLists lists;
    lists.m_lpBlocks = &m_vBlock;
    lists.m_lpCharas = &m_vChara;
    lists.m_lpItems = &m_vItem;
    SetCommonPaletteLists(lists);
}
