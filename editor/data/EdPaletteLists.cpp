#include "framework/Base.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"

namespace {
cEdPaletteLists s_Common;
cEdPaletteLists s_Stage;
const cEdPaletteLists s_None;
} // namespace

int cEdPaletteLists::GetLength(int nType) const
{
    if (!IsRegistered()) {
        return -1;
    }
    switch (nType) {
    case PALETTE_TYPE_BLOCK: return (int)m_lpBlocks->size();
    case PALETTE_TYPE_CHARA: return (int)m_lpCharas->size();
    case PALETTE_TYPE_ITEM: return (int)m_lpItems->size();
    }
    return -1;
}

void SetCommonPaletteLists(const cEdPaletteLists& lists)
{
    s_Common = lists;
}

void SetStagePaletteLists(const cEdPaletteLists& lists)
{
    s_Stage = lists;
}

const cEdPaletteLists& GetPaletteLists(int nSrcKind)
{
    switch (nSrcKind) {
    case SRC_COMMON: return s_Common;
    case SRC_STAGE: return s_Stage;
    }
    return s_None;
}
