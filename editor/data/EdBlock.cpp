#include "framework/Base.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdObjectTables.h"

namespace {
typedef cEdBlock B;
void (*const s_BlockGroups[BLOCK_GROUP_COUNT])(B&, const B&) = {
    CopyNameGroup<B>,
    CopyAppearanceGroup<B>,
    CopyMembers<B, &B::m_cSheet, &B::m_sGraphic, &B::m_sFrame>,
    CopyMembers<B, &B::m_cFront>,
    CopyMembers<B, &B::m_cTransparent>,
    CopyMembers<B, &B::m_cMark, &B::m_sMarkNo>,
    CopyMembers<B, &B::m_cBlockType>,
    CopyMembers<B, &B::m_cDisabledForce>,
    CopyMembers<B, &B::m_cAction, &B::m_nActionValue>,
    CopyMembers<B, &B::m_cItemSrc, &B::m_sItemIndex>,
    CopyMembers<B, &B::m_cSummonLock>,
};
} // namespace

cEdBlock::cEdBlock()
{
    SetDefaults();
}

void cEdBlock::SetDefaults()
{
    ClearHead(BLOCK_GROUP_COUNT);
    m_cBlockType = BLOCK_TYPE_SOLID;
    m_cDisabledForce = BLOCK_NO_FORCE;
    m_sGraphic = 0;
}

void cEdBlock::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareHeadFields();
    DeclareField(&m_sGraphic);
    DeclareField(&m_cSheet);
    DeclareField(&m_sFrame);
    DeclareField(&m_cFront);
    DeclareField(&m_cTransparent);
    DeclareField(&m_cMark);
    DeclareField(&m_sMarkNo);
    DeclareField(&m_cBlockType);
    DeclareField(&m_cDisabledForce);
    DeclareField(&m_cAction);
    DeclareField(&m_nActionValue);
    DeclareField(&m_cItemSrc);
    DeclareField(&m_sItemIndex);
    DeclareField(&m_cSummonLock);
}

void cEdBlock::ApplyVersionFixes(int nFileVersion)
{
    FixShotSheetNumber(nFileVersion);
}

void cEdBlock::ApplyInheritance()
{
    InheritGroups(*this, s_BlockGroups);
}

void cEdBlock::Validate()
{
    ValidateHead();
    if (m_sGraphic == 0) {
        m_cBlockType = BLOCK_TYPE_NONE;
        m_cSummonLock = 0;
    }
}

void cEdBlock::CheckPaletteRefs()
{
    if (m_cItemSrc != SRC_COMMON && m_cItemSrc != SRC_STAGE) {
        return;
    }
    int nLength = GetPaletteLists(m_cItemSrc).GetLength(PALETTE_TYPE_ITEM);
    if (nLength >= 0 && !IsListIndex(m_sItemIndex, nLength)) {
        m_cItemSrc = SRC_NONE;
        m_sItemIndex = 0;
    }
}

bool cEdBlock::operator==(const cEdBlock& other) const
{
    if (IsEmpty() && other.IsEmpty()) {
        return true;
    }
    return IsHeadEqual(other);
}
