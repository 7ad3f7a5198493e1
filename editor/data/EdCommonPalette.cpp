#include "framework/Base.h"
#include "editor/data/EdCommonPalette.h"

const char* const g_lpCommonPalettePath = "data\\CommonPalette.cplt4";

namespace {

const int MIN_PALETTE_ENTRIES = 2;

template <class T>
void ResetEntryZeroAndFlags(cVector<T>& v)
{
    if (!v.empty()) {
        v[0].SetDefaults();
    }
    for (T& entry : v) {
        entry.m_bbInherit.Fill(0);
    }
}

// Entry 1 and up are the palette's own; a short list gets default entries.
template <class T>
void PadAndCheck(cVector<T>& v)
{
    if ((int)v.size() < MIN_PALETTE_ENTRIES) {
        v.resize(MIN_PALETTE_ENTRIES);
    }
    for (T& entry : v) {
        entry.Validate();
        entry.CheckPaletteRefs();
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
    ReadVector(m_vBlock, fp);
    ReadVector(m_vChara, fp);
    ReadVector(m_vItem, fp);
    if (DataIsFailed(fp)) {
        return;
    }
    ResetEntryZeroAndFlags(m_vBlock);
    ResetEntryZeroAndFlags(m_vChara);
    ResetEntryZeroAndFlags(m_vItem);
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
    PadAndCheck(m_vBlock);
    PadAndCheck(m_vChara);
    PadAndCheck(m_vItem);
}

void cEdCommonPalette::RegisterAsCommon()
{
    cEdPaletteLists lists;
    lists.m_lpBlocks = &m_vBlock;
    lists.m_lpCharas = &m_vChara;
    lists.m_lpItems = &m_vItem;
    SetCommonPaletteLists(lists);
}
