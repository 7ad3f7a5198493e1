#include "framework/Base.h"
#include "editor/data/PaletteDefaults.h"
#include "editor/data/PrjOption.h"

// The palette types number the kinds as the project options do.
static_assert((int)PALETTE_TYPE_BLOCK == (int)OBJ_KIND_BLOCK && (int)PALETTE_TYPE_CHARA == (int)OBJ_KIND_CHARA &&
                  (int)PALETTE_TYPE_ITEM == (int)OBJ_KIND_ITEM,
              "palette types and option kinds differ");

const cEdBlock& GetDefaultPaletteEntry(const cEdBlock*)
{
    return g_EdPrjOption.m_DefBlock;
}

const cEdChara& GetDefaultPaletteEntry(const cEdChara*)
{
    return g_EdPrjOption.m_DefChara;
}

const cEdItem& GetDefaultPaletteEntry(const cEdItem*)
{
    return g_EdPrjOption.m_DefItem;
}

int GetDefaultStageSource(int nType)
{
    return g_EdPrjOption.DefaultSource(PLACE_STAGE_PALETTE, nType);
}

cVector<BYTE> GetDefaultStageFlags(int nType)
{
    return g_EdPrjOption.DefaultFlags(PLACE_STAGE_PALETTE, nType);
}
