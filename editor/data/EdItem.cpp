#include "framework/Base.h"
#include "editor/data/EdItem.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/EdObjectTables.h"

namespace {
typedef cEdItem I;
void (*const s_ItemGroups[ITEM_GROUP_COUNT])(I&, const I&) = {
    CopyNameGroup<I>,
    CopyAppearanceGroup<I>,
    CopyMembers<I, &I::m_sStartX>,
    CopyMembers<I, &I::m_sStartY>,
    CopyMembers<I, &I::m_cSheet, &I::m_sGraphic, &I::m_sFrame>,
    CopyMembers<I, &I::m_cZ>,
    CopyMembers<I, &I::m_cTransparent>,
    CopyMembers<I, &I::m_cMark, &I::m_sMarkNo>,
    CopyMembers<I, &I::m_cGiant>,
    CopyMembers<I, &I::m_cPickupType>,
    CopyMembers<I, &I::m_cHeadDisplay>,
    CopyMembers<I, &I::m_sSound>,
    CopyMembers<I, &I::m_vEffect>,
};
} // namespace

cEdItem::cEdItem()
{
    SetDefaults();
}

void cEdItem::SetDefaults()
{
    ClearHead(ITEM_GROUP_COUNT);
    m_cSheet = GRAPHIC_KIND_ITEM;
    m_sGraphic = 0;
    m_cHeadDisplay = 1;
    m_cGiant = 1;
    m_cZ = 6;
}

void cEdItem::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareHeadFields();
    DeclareField(&m_sStartX);
    DeclareField(&m_sStartY);
    DeclareField(&m_sGraphic);
    DeclareField(&m_cSheet);
    DeclareField(&m_sFrame);
    DeclareField(&m_cZ);
    DeclareField(&m_cTransparent);
    DeclareField(&m_cMark);
    DeclareField(&m_sMarkNo);
    DeclareField(&m_cHeadDisplay);
    DeclareField(&m_cPickupType);
    DeclareField(&m_cGiant);
    DeclareField(&m_sSound);
}

void cEdItem::ApplyVersionFixes(int nFileVersion)
{
    FixShotSheetNumber(nFileVersion);
}

void cEdItem::ApplyInheritance()
{
    InheritGroups(*this, s_ItemGroups);
}

void cEdItem::Validate()
{
    ValidateHead();
    if (m_cGiant <= 0) {
        m_cGiant = 1;
    }
    ResetPastDatabaseList(m_sSound, DBLIST_SOUND);
    for (auto& cmd : m_vEffect) {
        cmd.Validate();
    }
}

void cEdItem::CheckPaletteRefs()
{
    for (auto& cmd : m_vEffect) {
        cmd.CheckPaletteRefs();
    }
}

bool cEdItem::operator==(const cEdItem& other) const
{
    if (IsEmpty() && other.IsEmpty()) {
        return true;
    }
    return IsHeadEqual(other) && m_vEffect == other.m_vEffect;
}

cEdItem* GetPaletteItem(int nSrcKind, int nIndex)
{
    cVector<cEdItem>* lpList = GetPaletteLists(nSrcKind).m_lpItems;
    if (!lpList || !IsListIndex(nIndex, (int)lpList->size())) {
        return nullptr;
    }
    return &(*lpList)[nIndex];
}
